// What the main menu calls, in the layers below.
#include "app/actions.h"

#include <utility>

#include "files/config_file.h"
#include "files/theatre_file.h"
#include "screens/config_screens.h"
#include "screens/generator_screen.h"
#include "screens/purchase_driver.h"

namespace app {

void load_config(Session& s) {
    if (auto read = files::read_config_file(s.config)) s.config = std::move(*read);
}
void load_theatre_data(Session& s) { s.theatres = files::load_theatre_data(); }
void load_data(Session& s) {
    load_config(s);
    load_theatre_data(s);
}
void generate_scenario(Session& s) {
    scr::zebgen(s.screen_buffer, s.scenario, s.edition, s.config, s.theatres, s.rng, s.seeds);
}
void generate_each_seeded(Session& s, const std::function<void()>& before_each) {
    scr::zebgen(s.screen_buffer, s.scenario, s.edition, s.config, s.theatres, s.rng, s.seeds, before_each);
}
int check_pre_existing(Session& s) { return scr::CheckPreExisting(s.screen_buffer, s.scenario, s.edition); }
void purchase_forces(Session& s, int side) {
    scr::dyo(s.screen_buffer, s.scenario, side, s.edition, s.theatres, s.rng, s.seeds, s.purchase_done);
}
void change_configuration(Session& s) { scr::zeb_config(s.screen_buffer, s.config, s.edition); }

}  // namespace app
