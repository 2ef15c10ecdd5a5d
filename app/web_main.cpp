// Program entry of the web page: the browser backend instead of the
// terminal, the whole-war switch from the page, and every end of the run
// shown in the page with a way to start again.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <random>
#include <string>

#include "app/run_seeds.h"
#include "app/session.h"
#include "app/shell.h"
#include "console/console.h"
#include "console/web/web.h"
#include "core/dice.h"
#include "core/errors.h"
#include "files/force_report.h"
#include "files/scenario_card.h"

// The bodies are JavaScript, which the layout check must not touch.
// clang-format off
EM_JS(int, zeb_js_whole_war, (), { return Zeb.wholeWar() ? 1 : 0; });
// 1 while a scenario or a purchase is under way, 0 when it is left (the
// page asks before it is closed on one that went to no file), -1 when the
// scenario is erased.
EM_JS(void, zeb_js_work, (int state), { Zeb.work(state); });
// The page's ?seed= (-1 when none) and ?scenario= (1 when none), and the
// seed and number of the scenario just rolled, for the page to share.
EM_JS(double, zeb_js_seed, (), { return Zeb.seed(); });
EM_JS(double, zeb_js_first_scenario, (), { return Zeb.firstScenario(); });
EM_JS(void, zeb_js_scenario_seed, (double seed, double number), { Zeb.scenarioSeed(seed, number); });
// The printable card of the current scenario; empty when there is none.
EM_JS(void, zeb_js_card, (const char* html), { Zeb.card(UTF8ToString(html)); });
// clang-format on

namespace {

// The browser's own random source (crypto.getRandomValues underneath).
core::SeedSource entropy_seeds() {
    return
        [device = std::make_shared<std::random_device>()] { return static_cast<std::uint32_t>((*device)()); };
}

// The force report of each side of the current scenario, its last purchase;
// empty for a side not bought for.
using Forces = std::array<std::string, 2>;

// The card document of `rec`, as zebmuster scenario --format html writes it,
// with the forces bought for it.
void offer_card(const core::ScenarioRecord& rec, const Forces& forces) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&text, &size);
    if (!f) return;
    const bool ok =
        files::write_card_head(f) && files::write_card(rec, f, forces) && files::write_card_tail(f);
    std::fclose(f);
    zeb_js_card(ok ? text : "");
    std::free(text);
}

// A completed purchase for a side of the current scenario kept in `forces`;
// one for a different scenario is not that scenario's.
void keep_force(Forces& forces, const core::Purchase& purchase) {
    if (!purchase.for_scenario() || purchase.side < 0 || purchase.side > 1) return;
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&text, &size);
    if (!f) return;
    const bool ok = files::write_force_report(f, purchase);
    std::fclose(f);
    if (ok) forces[static_cast<std::size_t>(purchase.side)].assign(text, size);
    std::free(text);
}

// The program's own actions, each telling the page when it starts and ends.
app::Actions page_actions(const app::Session& session, const app::Actions& base, Forces& forces) {
    app::Actions a = base;
    a.generate = [generate = base.generate, &session, &forces] {
        zeb_js_work(1);
        zeb_js_card("");  // no card of a scenario being replaced
        forces = {};
        generate();
        offer_card(session.scenario, forces);
        zeb_js_work(0);
    };
    a.check_pre_existing = [check = base.check_pre_existing, &forces] {
        const int r = check();
        if (r == -20) {  // the scenario erased: nothing left to lose, nothing to print
            zeb_js_work(-1);
            zeb_js_card("");
            forces = {};
        }
        return r;
    };
    a.purchase = [purchase = a.purchase, &session, &forces](int side) {
        zeb_js_work(1);
        const Forces before = forces;
        purchase(side);
        // Only a purchase for the current scenario changes its card.
        if (forces != before) offer_card(session.scenario, forces);
        zeb_js_work(0);
    };
    return a;
}

}  // namespace

int main() {
    app::Session session(core::Edition(zeb_js_whole_war() != 0), entropy_seeds());
    Forces forces;
    session.purchase_done = [&forces](const core::Purchase& p) { keep_force(forces, p); };

    con::web::Web web;
    con::set_backend(&web);

    const double asked = zeb_js_seed();
    app::RunSeeds seeds(asked >= 0 ? static_cast<std::uint32_t>(asked) : session.seeds(),
                        static_cast<std::uint64_t>(zeb_js_first_scenario()));
    const app::Actions seeded = seeds.actions(session, app::real_actions(session), [&seeds] {
        zeb_js_scenario_seed(seeds.run_seed(), static_cast<double>(seeds.current()));
    });

    int status;
    try {
        status = app::run(session, page_actions(session, seeded, forces));
    } catch (const core::FatalError& e) {
        con::flush();  // the page shows what the program drew last
        con::web::show_end(core::fatal_text(e.number, e.reason).c_str());
        con::web::halt();
    } catch (const std::exception& e) {
        con::web::show_end((std::string("Internal error: ") + e.what()).c_str());
        return 70;
    } catch (...) {
        con::web::show_end("Internal error.");
        return 70;
    }
    con::web::show_end("");
    return status;
}
