#include "screens/generator_screen.h"

#include "console/console.h"
#include "core/dice.h"
#include "core/generator.h"
#include "files/scenario_report.h"
#include "screens/filename.h"
#include "screens/input.h"
#include "screens/keys.h"
#include "screens/scenario_screen.h"
#include "screens/windows.h"

namespace scr {

void zebgen(core::ScenarioRecord& r, const core::Edition& edition, const core::Configuration& config,
            const core::TheatreTables& theatres, const core::SeedSource& seeds,
            const std::function<void()>& before_each) {
    core::seed_for_run(seeds, static_cast<long long>(con::now()));
    std::int16_t result;
    do {
        set(7, 1);
        con::clrscr();
        if (before_each) before_each();
        core::reset_for_generation(r);
        result = rand_scen(r, edition, config, theatres);
        pop = 0;  // the next scenario reuses the box already on screen
    } while (result == 1);
    pop = 1;
}

std::int16_t rand_scen(core::ScenarioRecord& r, const core::Edition& edition, const core::Configuration& config,
                       const core::TheatreTables& theatres) {
    core::generate_scenario(r, edition, config, theatres);
    PrintScreen(r);

    con::gotoxy(55, 21);
    set(1, 7);
    con::cprintf("Is this OK? ");
    for (;;) {
        const std::int16_t answer = yes_no(0);
        if (answer == code::Esc) return 0;
        if (answer == code::No) return 1;
        if (answer == code::Yes) break;
    }

    con::gotoxy(55, 21);
    con::cprintf("Print to file? ");
    const std::int16_t answer = yes_no(1);
    if (answer == code::Yes) {
        file_write(r);
        return 0;
    }
    if (answer == code::No || answer == code::Esc) return 0;
    return 1;
}

void file_write(core::ScenarioRecord& r) {
    WriteReport(
        r,
        [&r](std::FILE* f) {
            con::clrscr();
            return files::write_scenario_report(r, f);
        },
        kScenarioReport);
}

}  // namespace scr
