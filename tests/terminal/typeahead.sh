# Keys sent in one write, as a fast typist or a slow link delivers them:
# what a key opens never takes the keys that came with it (menus, fields,
# yes/no questions, "Hit Any Key" screens), while a menu's moves and a
# field's typing all count.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

# One key at a time, each after the screen has had time to answer.
key() {
    local k
    for k in "$@"; do
        zt_keys "$k"
        sleep 0.25
    done
}
# Sends TEXT in one write and gives the program time to act on all of it.
burst() {
    zt_keys -l "$1"
    sleep 1
}
shows() { zt_screen | grep -qF -- "$1"; }

zt_play_dir "$2"
zt_start "$1" "$ZT_PLAY"
zt_wait_for "Hit ENTER to Continue"
key Enter
zt_wait_for "Generate a Random Scenario"

# A menu's moves sent together all move: Down Down, then Enter, chooses
# the third entry.
zt_tmux send-keys -t "$ZT_SESSION" -H 1b 5b 42 1b 5b 42
sleep 0.5
key Enter
zt_wait_for "Zebmuster Configuration Menu"
key Escape
zt_wait_for "Generate a Random Scenario"

# "CN": the configuration menu, not the board editor behind it.
burst CN
shows "Instructions:" && zt_fail "\"CN\" opened the board editor"
zt_wait_for "Zebmuster Configuration Menu"
key Escape
zt_wait_for "Generate a Random Scenario"

# "CW": nothing is written before the configuration menu was seen.
burst CW
zt_wait_for "Zebmuster Configuration Menu"
[ -e "$ZT_PLAY/zeb.cfg" ] && zt_fail "\"CW\" wrote zeb.cfg"

# "nnn" on German: German changes, Finnish and Italian keep their "y".
key c
zt_wait_for "AXIS NATIONS"
[ "$(zt_text 20 4 1)$(zt_text 20 5 1)$(zt_text 20 6 1)" = yyy ] || zt_fail "flags not all y at the start"
burst nnn
zt_wait_at 20 4 n
flags="$(zt_text 20 4 1)$(zt_text 20 5 1)$(zt_text 20 6 1)"
[ "$flags" = nyy ] || zt_fail "\"nnn\" on German left German, Finnish, Italian as $flags"
key Escape
zt_wait_for "Is this OK? (y/n)"
key y
zt_wait_for "Save Configuration? (y/n)"
key n
zt_wait_for "Zebmuster Configuration Menu"
key Escape
zt_wait_for "Generate a Random Scenario"

# A purchase of one's own, up to its first list; "44" in one write is 1944.
key p
zt_wait_for "Nationalities"
key Enter
zt_wait_for "Theatres"
key Enter
zt_wait_for "In what year does the scenario take place?  19"
burst 44
zt_wait_for "take place?  1944"
key Enter
zt_wait_for "What month"
key 6 Enter
zt_wait_for "Total Point Value"
key 1 2 0 0 Enter
zt_wait_for "rarity factor"
key n
zt_wait_for "Infantry Purchase"

# A double press on the list's help: the help stays until the next key.
burst hh
shows "Hit Any Key to Continue" || zt_fail "\"hh\" skipped the help screen"
key x
zt_wait_gone "Hit Any Key to Continue"

# Two elite squads, then on to the fortifications (the lists before them
# may be empty and show a timed notice instead), and one foxhole bought.
key Enter
zt_wait_for "would you like to purchase?"
key 2 Enter
zt_wait_for "using"
key Enter
sleep 0.3
key Escape
zt_wait_for "SAN costs"
key n
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
    shows "Fortification Purchase" && break
    key Escape
    sleep 0.5
done
zt_wait_for "Fortification Purchase"
key Enter
zt_wait_for "would you like to purchase?"
key 1 Enter
sleep 0.3
key Escape
zt_wait_for "Infantry Purchase"
key Escape
for offer in "MOL capability" "ski capability" "your infantry for" "parachute capability"; do
    zt_wait_for "$offer"
    key n
done
zt_wait_for "Enter your ELR value."
key Enter
zt_wait_for "opponents ELR value."
key Enter

# A double press at a summary does not skip the next one.
zt_wait_for "Equivalent Squads" 15
burst xx
shows "Purchased Fortifications" || zt_fail "\"xx\" at the infantry summary skipped the fortifications"
key x
zt_wait_for "Print to file?"
key n
zt_wait_for "Generate a Random Scenario"
zt_quit
echo "PASS"
