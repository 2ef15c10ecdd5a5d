// Whether a terminal type can show the 80 x 25 screen at all.
#pragma once

#include <string>

namespace con::term {

// What the screen cannot do without on terminal type `term_name`, in words
// for the user; empty when it has all it needs or the type is unknown (the
// caller reports that). Reads the terminfo entry only: sends nothing.
std::string missing_capabilities(const char* term_name, int fd);

}  // namespace con::term
