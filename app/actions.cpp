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
void generate_scenario(core::ScenarioRecord& rec) { scr::zebgen(rec); }
void generate_each_seeded(core::ScenarioRecord& rec, const std::function<void()>& before_each) {
    scr::zebgen(rec, before_each);
}
int check_pre_existing(core::ScenarioRecord& rec) { return scr::CheckPreExisting(rec); }
void purchase_forces(core::ScenarioRecord& rec, int side) { scr::dyo(rec, side); }
void change_configuration() { scr::zeb_config(); }

}  // namespace app
