# A fatal error in the middle of a session: a purchase for a nationality
# whose data file is missing. The message stands readable as the last line
# on the user's own screen, the status is 255 and the terminal is sane.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

zt_play_dir "$2"
rm -f "$ZT_PLAY/German.dat"
zt_start "$1" "$ZT_PLAY"

step() {  # wait for TEXT, then type the keys one by one
    local text=$1 k
    shift
    zt_wait_for "$text"
    sleep 0.2  # prompts throw away keys typed ahead of them
    for k in "$@"; do zt_keys "$k"; sleep 0.1; done
}

step "Hit ENTER to Continue" Enter
step "Generate a Random Scenario" p
step "ALLIES" G
step "Eastern Front" Enter
step "In what year" 4 2 Enter
step "What month" 6 Enter
step "Total Point Value" 3 0 0 Enter
step "rarity factor" n
zt_wait_exit 10
[ "$ZT_STATUS" = 255 ] || zt_fail "exit status $ZT_STATUS, expected 255"
zt_wait_for "Could not find a data file for that nationality!"
zt_check_sane
zt_check_modes
[ "$(zt_screen | grep -v '^$' | tail -1)" = "Could not find a data file for that nationality!" ] ||
    zt_fail "message not the last line"
echo "PASS"
