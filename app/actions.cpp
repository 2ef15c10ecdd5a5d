// What the main menu calls, in the layers below.
#include "app/actions.h"

#include "files/config_file.h"
#include "files/theatre_file.h"
#include "screens/config_screens.h"
#include "screens/generator_screen.h"
#include "screens/purchase_driver.h"

namespace app {

void load_config(Session& s) { files::read_config_file(s.config); }
void load_theatre_data(Session& s) { files::load_theatre_data(s.theatres); }
void load_data(Session& s) {
    load_config(s);
    load_theatre_data(s);
}
void generate_scenario(Session& s, core::ScenarioRecord& rec) { scr::zebgen(s.screen_buffer, rec, s.edition, s.config, s.theatres, s.seeds); }
void generate_each_seeded(Session& s, core::ScenarioRecord& rec, const std::function<void()>& before_each) {
    scr::zebgen(s.screen_buffer, rec, s.edition, s.config, s.theatres, s.seeds, before_each);
}
int check_pre_existing(Session& s, core::ScenarioRecord& rec) { return scr::CheckPreExisting(s.screen_buffer, rec, s.edition); }
void purchase_forces(Session& s, core::ScenarioRecord& rec, int side) {
    scr::dyo(s.screen_buffer, rec, side, s.edition, s.theatres, s.seeds, s.purchase_done);
}
void change_configuration(Session& s) { scr::zeb_config(s.screen_buffer, s.config, s.edition); }

}  // namespace app
