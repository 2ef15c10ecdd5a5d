# Resizing: too small a terminal shows a notice (and keys wait), a larger
# one shows the screen centred.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"

zt_start "$1" "$2"
zt_wait_for "Hit ENTER to Continue"

zt_resize 70 20
zt_wait_for "Please enlarge the terminal to at least 80 x 25"
zt_screen | grep -qF "Hit ENTER" && zt_fail "screen still shown in a 70 x 20 terminal"
zt_keys Enter  # nobody can see what it would act on
sleep 0.3

zt_resize 100 30
# Centred: the screen's top left on column 11 of row 3.
zt_wait_at 31 7 "Zebmuster - Release Version 1.00"
[ "$(zt_text 10 3 1)" = " " ] && [ "$(zt_text 11 3 1)" = "▓" ] ||
    zt_fail "screen not starting at column 11 of row 3"
zt_screen | grep -qF "enlarge" && zt_fail "notice left on the screen"

zt_keys Enter
zt_wait_for "Generate a Random Scenario"
zt_resize 80 25
zt_wait_at 28 13 "Generate a Random Scenario"
zt_wait_at 1 25 "▓▓▓▓"

zt_keys Escape
zt_wait_for "Exit to DOS? (y/n)"
zt_keys y
zt_wait_exit
[ "$ZT_STATUS" = 1 ] || zt_fail "exit status $ZT_STATUS, expected 1"
zt_check_sane
echo "PASS"
