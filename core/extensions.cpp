#include "core/extensions.h"

namespace core {

Extensions& extensions() {
    static Extensions e;
    return e;
}

}  // namespace core
