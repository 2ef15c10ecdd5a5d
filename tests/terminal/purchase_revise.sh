# Revising a force purchase in a real terminal: squads and fortifications
# bought and some returned with '-', the window of what was bought ('B'), a
# new start of the side's purchase ('R'), and the report of what was bought
# after it.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

zt_play_dir "$2"
zt_start "$1" "$ZT_PLAY"

# Every prompt throws away keys typed ahead, so keys go one at a time.
key() {
    local k
    for k in "$@"; do
        zt_keys "$k"
        sleep 0.25
    done
}
points_left() { zt_text 50 3 5 | tr -d ' '; }
wait_points() {
    local i=0
    while [ "$i" -lt 50 ]; do
        [ "$(points_left)" = "$1" ] && return 0
        sleep 0.1
        i=$((i + 1))
    done
    zt_fail "$2: points remaining $(points_left), expected $1"
}
wait_re() {
    local i=0
    while [ "$i" -lt 100 ]; do
        zt_screen | grep -qE -- "$1" && return 0
        sleep 0.1
        i=$((i + 1))
    done
    zt_fail "screen never matched /$1/"
}
# Ordnance and vehicle screens, whichever the rolled RFs left: Esc or wait.
skip_list() {
    sleep 0.5
    if zt_screen | grep -qF "None Available"; then
        sleep 3
    else
        zt_wait_for "$1"
        key Escape
    fi
}

zt_wait_for "Hit ENTER to Continue"
key Enter
zt_wait_for "Purchase Forces"
key p
zt_wait_for "Nationalities"
key Enter                        # German
zt_wait_for "Theatres"
key Enter                        # Eastern Front
zt_wait_for "In what year"
key 4 4 Enter
zt_wait_for "What month"
key 6 Enter
zt_wait_for "Total Point Value"
key 1 2 0 0 Enter
zt_wait_for "rarity factor"
key n

zt_wait_for "Infantry Purchase"
wait_points 1200 "start"
# Three assault engineers of the second type, then one of them back.
key Down Enter 3 Enter Down
zt_wait_for "Assault Engineer"
key Enter
wait_re "5-4-8 +E +[0-9]+ +-- +3( +--){6} +3 "
bought=$(points_left)
price=$(( (1200 - bought) / 3 ))
[ $((1200 - 3 * price)) = "$bought" ] || zt_fail "three squads did not cost three times one"
key -
zt_wait_for "How many 5-4-8's would you like to return?"
key 5 Enter
zt_wait_for "Not That Many Purchased"
zt_wait_gone "Not That Many Purchased"
key 1 Enter
zt_wait_for "Assault Engineer"
key Enter
wait_re "5-4-8 +E +[0-9]+ +-- +2( +--){6} +2 "
wait_points $((1200 - 2 * price)) "one squad returned"

key b
zt_wait_for "Bought So Far"
wait_re "Infantry +5-4-8 E +Assault Engineer +2 +$((2 * price)) "
zt_wait_for "Points spent: $((2 * price))    Points left: $((1200 - 2 * price))    Total points: 1200"
key Enter
zt_wait_gone "Bought So Far"
key Escape

zt_wait_for "SAN costs"
key n
skip_list "Ordnance Purchase"
skip_list "Vehicle Purchase"

zt_wait_for "OBA Purchase"
zt_wait_for "Batteries remaining: 2"
key Escape
zt_wait_for "Batteries remaining: 1"
key Escape
zt_wait_for "purchase a bombardment"
key n

zt_wait_for "Fortification Purchase"
key Down Down Down Enter 3 Enter
wait_re "Trench Hex +9 +3 "
wait_points $((1200 - 2 * price - 27)) "fortifications"
key - 2 Enter
wait_re "Trench Hex +9 +1 "
wait_points $((1200 - 2 * price - 9)) "fortifications returned"

# A new start: asked first, then the infantry screen with every point back.
key r
zt_wait_for "Start Again"
zt_wait_for "purchase again from the infantry? (y/n)"
key y
zt_wait_for "Infantry Purchase"
wait_points 1200 "after the new start"
wait_re "5-4-8 +E +[0-9]+ +-- +--( +--){6} +\\│"

# The new purchase: two squads of the first type.
key Enter 2 Enter Enter
wait_re "4-6-8 +E +[0-9]+ +2 +--( +--){6} +2 "
after=$(points_left)
key Escape
zt_wait_for "SAN costs"
key n
skip_list "Ordnance Purchase"
skip_list "Vehicle Purchase"
zt_wait_for "Batteries remaining: 2"
key Escape
zt_wait_for "Batteries remaining: 1"
key Escape
zt_wait_for "purchase a bombardment"
key n
zt_wait_for "Fortification Purchase"
wait_re "Trench Hex +9 +│"
key Escape
zt_wait_for "Infantry Purchase"
wait_points "$after" "second infantry pass"
key Escape

zt_wait_for "MOL capability for 2 points?"
key n
zt_wait_for "ski capability for your"
key n
zt_wait_for "your infantry for 2 points?"
key n
zt_wait_for "parachute capability"
key n

# The ELR questions and the summaries, up to the report.
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
    zt_screen | grep -qF "Print to file?" && break
    key Enter
    sleep 0.3
done
zt_wait_for "Print to file?"
key y
zt_wait_for "File name or <ENTER> for default?"
key Enter
zt_wait_for "Scenario data written to file"
zt_wait_for "Generate a Random Scenario"

report="$ZT_PLAY/scen.txt"
[ -f "$report" ] || zt_fail "no report written"
squeeze() { tr -s ' ' | sed 's/^ //; s/ $//'; }
grep -F "4-6-8" "$report" | squeeze | grep -qx "4-6-8 E 2 Normal" ||
    zt_fail "report does not list the two 4-6-8: $(grep -F 4-6-8 "$report")"
grep -qF "5-4-8" "$report" && zt_fail "report lists the squads returned by the new start"
grep -qF "Trench" "$report" && zt_fail "report lists the fortifications returned by the new start"
grep -qF "Fortifications" "$report" && zt_fail "report has a fortification section"
grep -q "SAN: 2 " "$report" || zt_fail "report SAN is not 2"
grep -q " 2  Equivalent Squads" "$report" || zt_fail "squad equivalents are not those of the two squads held"

zt_quit
echo "PASS"
