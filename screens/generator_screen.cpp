#include "screens/generator_screen.h"

#include "console/console.h"
#include "core/dice.h"
#include "core/generator.h"
#include "files/scenario_report.h"
#include "screens/filename.h"
#include "screens/scenario_screen.h"
#include "screens/toolkit/input.h"
#include "screens/toolkit/keys.h"
#include "screens/toolkit/windows.h"

namespace scr {

namespace {
// The questions after a scenario, one over the other at the same place in
// the scenario box.
constexpr int kQuestionX = 55, kQuestionY = 21;
}  // namespace

void zebgen(const ScreenBuffer& picture, core::ScenarioRecord& r, const core::Edition& edition,
            const core::Configuration& config, const core::TheatreTables& theatres, core::RandomSource& rng,
            const core::SeedSource& seeds, const std::function<void()>& before_each) {
    core::seed_for_run(rng, seeds, static_cast<long long>(con::now()));
    core::Dice dice(rng);
    std::int16_t result;
    Paint paint = Paint::Fresh;
    do {
        set(pal::kDimBox);
        con::clrscr();
        if (before_each) before_each();
        core::reset_for_generation(r);
        result = rand_scen(picture, r, edition, config, theatres, dice, paint);
        paint = Paint::Again;  // the next scenario reuses the box already on screen
    } while (result == 1);
}

std::int16_t rand_scen(const ScreenBuffer& picture, core::ScenarioRecord& r, const core::Edition& edition,
                       const core::Configuration& config, const core::TheatreTables& theatres,
                       core::Dice& dice, Paint paint) {
    core::generate_scenario(r, edition, config, theatres, dice);
    PrintScreen(picture, r, paint);

    con::gotoxy(kQuestionX, kQuestionY);
    set(pal::kHighlight);
    con::cprintf("Is this OK? ");
    for (;;) {
        const std::int16_t answer = yes_no(0);
        if (answer == code::Esc) return 0;
        if (answer == code::No) return 1;
        if (answer == code::Yes) break;
    }

    con::gotoxy(kQuestionX, kQuestionY);
    con::cprintf("Print to file? ");
    const std::int16_t answer = yes_no(1);
    if (answer == code::Yes) {
        file_write(picture, r);
        return 0;
    }
    if (answer == code::No || answer == code::Esc) return 0;
    return 1;
}

void file_write(const ScreenBuffer& picture, core::ScenarioRecord& r) {
    write_report(
        picture, r,
        [&r](std::FILE* f) {
            con::clrscr();
            return files::write_scenario_report(r, f);
        },
        kScenarioReport);
}

}  // namespace scr
