#include "core/scenario.h"

#include <cstring>

namespace core {

void Init(ScenarioRecord& r) {
    auto stream = r.stream;
    r.night_info.reset();
    r.river_info.reset();
    r = ScenarioRecord{};
    r.stream = stream;
}

}  // namespace core
