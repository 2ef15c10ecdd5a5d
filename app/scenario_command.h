// `zebmuster scenario`: scenarios rolled exactly as "Generate a Random
// Scenario" rolls them, with the configuration and theatre data of the
// current directory, their reports written without the screen.
#pragma once

#include <cstdint>
#include <cstdio>

#include "app/command_line.h"

namespace app {

// A fresh seed from the system's entropy source.
std::uint32_t entropy_seed();

// The seed of scenario `index` (from 0) of a run with seed `run_seed`: the
// same on every platform, and different for neighbouring indexes and seeds.
std::uint32_t scenario_seed(std::uint32_t run_seed, std::uint64_t index);

// Loads "zeb.cfg" (when present) and "theatre.dat", rolls the scenarios and
// writes their reports to `out`, or appends them all to options.output as
// the interactive reports are written (nothing is left of a run that could
// not be written in full). Returns the exit status: 0 written; 1 the
// reports could not be written (a message on `err`); 255 a fatal error of
// the data or the configuration, whose numbered text goes to `out` as the
// interactive program prints it.
int run_scenarios(const ScenarioOptions& options, std::FILE* out, std::FILE* err);

}  // namespace app
