// What the main menu and the start-up call in the layers below.
#pragma once

#include <functional>

#include "core/scenario.h"

namespace app {

void load_config();        // "zeb.cfg", when there is one
void load_theatre_data();  // "theatre.dat"; fatal errors 8 and 9
void generate_scenario(core::ScenarioRecord& rec);
// The same, calling `before_each` before each scenario is rolled.
void generate_each_seeded(core::ScenarioRecord& rec, const std::function<void()>& before_each);
// The scenario query: -10 back to the menu, -20 erase the scenario,
// 0 Axis, 1 Allied, -1 a different scenario.
int check_pre_existing(core::ScenarioRecord& rec);
void purchase_forces(core::ScenarioRecord& rec, int side);
void change_configuration();

}  // namespace app
