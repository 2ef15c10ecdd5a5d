// The numbered fatal errors. Raising one ends the program through the
// handler the application installs (restore the terminal, print, exit 255);
// without one it throws FatalError, which is what tests see.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace core {

extern const char* const ErrorMessages[12];

struct FatalError : std::runtime_error {
    int number;
    explicit FatalError(int n);
};

// A handler must not return.
using FatalHandler = std::function<void(int number)>;
void set_fatal_handler(FatalHandler h);

[[noreturn]] void error_fun(int number);

// Exact text written to standard output for an error: "\n\n%s\n".
std::string fatal_text(int number);

}  // namespace core
