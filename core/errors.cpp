#include "core/errors.h"

#include <utility>

namespace core {

const char* const ErrorMessages[12] = {
    "No Error Given",
    "Could not find a data file for that nationality!",
    "Could not find a fortifications data file!",
    "Fortifications data file corrupt!",
    "Out of Memory error on record read!",
    "Infantry data corrupt",
    "Vehicle data corrupt!",
    "Ordnance data corrupt!",
    "Could not find a Theatre data file!",
    "Theatre data file corrupt!",
    "Illegal Nationality or Theatre configuration parameter.\n"
    "Probably the only selected combatants never fought, or never fought\n"
    "on the selected front.\n"
    "Use Option 3 to configure Zebmuster!",
    "Illegal Board configuration parameter.\n"
    "Not enough different boards for the chosen terrain.\n"
    "Use Option 3 to reconfigure board table!",
};

FatalError::FatalError(int n, std::string why)
    : std::runtime_error(fatal_text(n, why)), number(n), reason(std::move(why)) {}

std::string fatal_message(int number) {
    if (number < 0 || number > 11) number = 0;
    return std::string("\n\n") + ErrorMessages[number] + "\n";
}

std::string fatal_reason_line(const std::string& reason) { return reason.empty() ? reason : reason + "\n"; }

std::string fatal_text(int number, const std::string& reason) {
    return fatal_message(number) + fatal_reason_line(reason);
}

void error_fun(int number) { error_fun(number, {}); }

void error_fun(int number, const std::string& reason) { throw FatalError(number, reason); }

}  // namespace core
