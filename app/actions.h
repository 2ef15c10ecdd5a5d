// What the main menu calls, in the layers below, on the session.
#pragma once

#include <functional>

#include "app/session.h"
#include "core/scenario.h"

namespace app {

void generate_scenario(Session& session, core::ScenarioRecord& rec);
// The same, calling `before_each` before each scenario is rolled.
void generate_each_seeded(Session& session, core::ScenarioRecord& rec, const std::function<void()>& before_each);
// The scenario query: -10 back to the menu, -20 erase the scenario,
// 0 Axis, 1 Allied, -1 a different scenario.
int check_pre_existing(Session& session, core::ScenarioRecord& rec);
void purchase_forces(Session& session, core::ScenarioRecord& rec, int side);
void change_configuration(Session& session);

}  // namespace app
