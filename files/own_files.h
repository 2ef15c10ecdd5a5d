// The files the program itself reads, and whether a name the user gives for
// a report would write into one of them.
#pragma once

#include <string>
#include <vector>

namespace files {

// theatre.dat, fort.dat, zeb.cfg and "<Nationality>.dat" for every
// nationality the purchase offers (the whole-war ones included: the same
// folder serves runs with and without the option).
std::vector<std::string> program_data_names();

// Whether writing to `name` would write into one of the program's own files
// in the current folder: compared by the path a write would end at (its
// folder resolved, links followed, whether or not the file at the end
// exists yet) and, for a file that is there, as the same file (a hard link).
bool is_program_data(const char* name);

}  // namespace files
