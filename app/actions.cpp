// What the main menu calls, in the layers below.
#include "app/actions.h"
#include "files/config_file.h"
#include "files/theatre_file.h"
#include "screens/config_screens.h"
#include "screens/generator_screen.h"
#include "screens/purchase_driver.h"

namespace app {

void load_config() { files::read_config_file(); }
void load_theatre_data() { files::load_theatre_data(); }
void generate_scenario(core::ScenarioRecord& rec, const core::Edition& edition) { scr::zebgen(rec, edition); }
int check_pre_existing(core::ScenarioRecord& rec, const core::Edition& edition) {
    return scr::CheckPreExisting(rec, edition);
}
void purchase_forces(core::ScenarioRecord& rec, int side, const core::Edition& edition) {
    scr::dyo(rec, side, edition);
}
void change_configuration(const core::Edition& edition) { scr::zeb_config(edition); }

}  // namespace app
