#include "core/theatre_data.h"

namespace core {

TheatreData ef{}, wf{}, ib{}, china{}, na{}, pac{};

TheatreData& theatre_table(int code) {
    switch (code) {
    case 0: return ef;
    case 1: return wf;
    case 2: return ib;
    case 3: return china;
    case 4: return na;
    default: return pac;
    }
}

}  // namespace core
