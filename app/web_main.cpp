// Program entry of the web page: the browser backend instead of the
// terminal, the whole-war switch from the page, and every end of the run
// shown in the page with a way to start again.
#include <emscripten.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <random>
#include <string>

#include "app/session.h"
#include "app/shell.h"
#include "console/console.h"
#include "console/web/web.h"
#include "core/dice.h"
#include "core/errors.h"

EM_JS(int, zeb_js_whole_war, (), { return Zeb.wholeWar() ? 1 : 0; });
// 1 while a scenario or a purchase is under way, 0 when it is left (the
// page asks before it is closed on one that went to no file), -1 when the
// scenario is erased.
EM_JS(void, zeb_js_work, (int state), { Zeb.work(state); });

namespace {

// The browser's own random source (crypto.getRandomValues underneath).
core::SeedSource entropy_seeds() {
    return [device = std::make_shared<std::random_device>()] { return static_cast<std::uint32_t>((*device)()); };
}

// The program's own actions, each telling the page when it starts and ends.
app::Actions page_actions(app::Session& session) {
    app::Actions a = app::real_actions(session);
    a.generate = [generate = a.generate](core::ScenarioRecord& rec) {
        zeb_js_work(1);
        generate(rec);
        zeb_js_work(0);
    };
    a.check_pre_existing = [check = a.check_pre_existing](core::ScenarioRecord& rec) {
        const int r = check(rec);
        if (r == -20) zeb_js_work(-1);  // the scenario erased: nothing left to lose
        return r;
    };
    a.purchase = [purchase = a.purchase](core::ScenarioRecord& rec, int side) {
        zeb_js_work(1);
        purchase(rec, side);
        zeb_js_work(0);
    };
    return a;
}

}  // namespace

int main() {
    app::Session session(core::Edition(zeb_js_whole_war() != 0), entropy_seeds());

    static con::web::Web web;
    con::set_backend(&web);
    core::set_fatal_handler([](int number, const std::string& reason) {
        con::flush();  // the page shows what the program drew last
        con::web::show_end(core::fatal_text(number, reason).c_str());
        con::web::halt();
    });

    int status;
    try {
        status = app::run(page_actions(session));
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
