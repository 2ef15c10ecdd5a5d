// Temporary stand-in for the OBA notes legend of the OBA purchase screen
// until that screen lands on this branch; delete it then.
#include "console/console.h"
#include "screens/windows.h"

namespace scr {

void print_notes() {
    set(14, 1);
    con::gotoxy(53, 10);
    con::cputs("-OBA  Notes-");
    con::textcolor(15);
}

}  // namespace scr
