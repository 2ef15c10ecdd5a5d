#include "core/theatre_data.h"

namespace core {

TheatreTables theatres;

TheatreData& theatre_table(int code) { return theatres[code]; }

}  // namespace core
