# Title screen, main menu and the normal exit in a real terminal.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"

zt_start "$1" "$2"

zt_wait_for "Zebmuster - Release Version 1.00"
# Where the title window puts it: column 21 of row 5 (12,3 inside the window from 10,3), frame corner at 9,2.
[ "$(zt_text 21 5 32)" = "Zebmuster - Release Version 1.00" ] ||
    zt_fail "title text not at column 21 of row 5"
[ "$(zt_text 9 2 1)" = "╒" ] || zt_fail "window frame not drawn in line characters"
[ "$(zt_text 1 1 3)" = "▓▓▓" ] || zt_fail "background shade missing"
zt_wait_for "Hit ENTER to Continue"

zt_keys Enter
zt_wait_for "Generate a Random Scenario"
zt_wait_for "<ESC> Exit Zebmuster"

zt_quit
echo "PASS"
