// What one run of the program works on, built by one start-up for the
// terminal, the web page and `zebmuster scenario`, and passed down to the
// screens and the generator.
#pragma once

#include <functional>
#include <utility>

#include "core/config.h"
#include "core/dice.h"
#include "core/edition.h"
#include "core/purchase.h"
#include "core/scenario.h"
#include "core/theatre_data.h"
#include "screens/toolkit/windows.h"

namespace app {

struct Session {
    Session(core::Edition e, core::SeedSource s) : edition(e), seeds(std::move(s)) {}

    core::Edition edition;
    core::SeedSource seeds;         // of every generation run and purchase
    core::Lcg15 rng;                // every roll of the run is drawn from it
    core::Configuration config;     // the built-ins until zeb.cfg is read
    core::TheatreTables theatres;   // empty until theatre.dat is read
    core::ScenarioRecord scenario;  // the one generated last, or a fresh one
    bool scenario_current = false;  // true once generated, until erased
    // Shown each completed purchase; the web page's card keeps the forces.
    std::function<void(const core::Purchase&)> purchase_done;
    // The background picture the screens paint, made by the title screen.
    scr::ScreenBuffer screen_buffer;
};

// The start-up's reading of the data files into the session.
void load_config(Session& session);        // "zeb.cfg", when there is one
void load_theatre_data(Session& session);  // "theatre.dat"; fatal errors 8 and 9
// Both, as every start-up does.
void load_data(Session& session);

}  // namespace app
