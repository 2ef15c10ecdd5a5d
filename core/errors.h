// The numbered fatal errors. Raising one throws FatalError; the program's
// entry points catch it and end the run with its message (status 255).
#pragma once

#include <stdexcept>
#include <string>

namespace core {

extern const char* const ErrorMessages[12];

struct FatalError : std::runtime_error {
    int number;
    std::string reason;  // the real cause, when one is known
    explicit FatalError(int n, std::string why = {});
};

[[noreturn]] void error_fun(int number);
// The same error with its real cause ("German.dat: larger than ..."), which
// is shown on a line of its own below the numbered message.
[[noreturn]] void error_fun(int number, const std::string& reason);

// Exactly what standard output gets for an error: "\n\n%s\n".
std::string fatal_message(int number);

// What standard error gets after it: the reason and a line end, or nothing
// when none is known.
std::string fatal_reason_line(const std::string& reason);

// Both, where there is only one place to show them (the web page).
std::string fatal_text(int number, const std::string& reason = {});

}  // namespace core
