// Placeholders until the real actions are wired in.
#include "app/actions.h"
#include "console/console.h"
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
void generate_scenario(core::ScenarioRecord&) { not_built_yet(); }
int check_pre_existing(core::ScenarioRecord&) { return -1; }
void purchase_forces(core::ScenarioRecord&, int) { not_built_yet(); }
void change_configuration() { not_built_yet(); }

}  // namespace app
