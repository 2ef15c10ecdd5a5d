#include "core/force.h"

namespace core {

std::int16_t scen_flag = -1;

}  // namespace core
