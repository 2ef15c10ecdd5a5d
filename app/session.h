// What one run of the program works on, built by one start-up for the
// terminal, the web page and `zebmuster scenario`, and passed down to the
// screens and the generator. The current scenario is the shell's.
#pragma once

#include "core/config.h"
#include "core/edition.h"
#include "core/theatre_data.h"

namespace app {

struct Session {
    explicit Session(core::Edition e) : edition(e) {}

    core::Edition edition;
    core::Configuration config;     // the built-ins until zeb.cfg is read
    core::TheatreTables theatres;   // empty until theatre.dat is read
};

// The start-up's reading of the data files into the session.
void load_config(Session& session);        // "zeb.cfg", when there is one
void load_theatre_data(Session& session);  // "theatre.dat"; fatal errors 8 and 9
// Both, as every start-up does.
void load_data(Session& session);

}  // namespace app
