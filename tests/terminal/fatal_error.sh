# A fatal error leaves a readable message on a sane terminal: started where
# there is no theatre.dat, the program reports it and ends with status 255.
# Standard output gets the numbered message alone, standard error the hint
# on how to start the program.
# Arguments: the program, the data directory (unused: an empty one is made).
. "$(dirname "$0")/lib/harness.sh"

empty="$ZT_WORK/empty"
mkdir "$empty"
ZT_STDERR=1 zt_start "$1" "$empty"

zt_wait_for "Hit ENTER to Continue"
zt_keys Enter
zt_wait_exit
[ "$ZT_STATUS" = 255 ] || zt_fail "exit status $ZT_STATUS, expected 255"
zt_wait_for "Could not find a Theatre data file!"
zt_check_sane
# The message is the last text on the user's own screen.
[ "$(zt_screen | grep -v '^$' | tail -1)" = "Could not find a Theatre data file!" ] ||
    zt_fail "message not the last line"
[ "$(zt_stderr)" = "Start it with \"make run\" in its source tree, or run the installed zebmuster." ] ||
    zt_fail "standard error: $(zt_stderr)"
echo "PASS"
