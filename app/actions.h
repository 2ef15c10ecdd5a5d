// What the main menu calls, in the layers below, on the session.
#pragma once

#include <functional>

#include "app/session.h"

namespace app {

// Each works on the session's scenario.
void generate_scenario(Session& session);
// The same, calling `before_each` before each scenario is rolled.
void generate_each_seeded(Session& session, const std::function<void()>& before_each);
// The scenario query: -10 back to the menu, -20 erase the scenario,
// 0 Axis, 1 Allied, -1 a different scenario.
int check_pre_existing(Session& session);
void purchase_forces(Session& session, int side);
void change_configuration(Session& session);

}  // namespace app
