// Placeholders until the real actions are wired in.
#include "app/actions.h"
#include "console/console.h"
#include "screens/generator_screen.h"
#include "screens/purchase_driver.h"
#include "screens/windows.h"

namespace app {
namespace {

void not_built_yet() {
    const scr::WindowSpec box{15, 4, 28, 11, 52, 15, "Sorry"};
    scr::MakeShadowWindow(&box);
    con::gotoxy(5, 2);
    con::cprintf("Not built yet");
    con::delay(1000);
}

}  // namespace

void load_config() {}
void load_theatre_data() {}
void generate_scenario(core::ScenarioRecord& rec) { scr::zebgen(rec); }
int check_pre_existing(core::ScenarioRecord& rec) { return scr::CheckPreExisting(rec); }
void purchase_forces(core::ScenarioRecord& rec, int side) { scr::dyo(rec, side); }
void change_configuration() { not_built_yet(); }

}  // namespace app
