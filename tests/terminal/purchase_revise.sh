# Revising a force purchase in a real terminal: squads and fortifications
# bought and some returned with '-', the window of what was bought ('B'), a
# new start of the side's purchase ('R'), and the report of what was bought
# after it.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

zt_play_dir "$2"
zt_start "$1" "$ZT_PLAY"

wait_points() {
    local i=0
    while [ "$i" -lt 50 ]; do
        [ "$(zt_points_left)" = "$1" ] && return 0
        sleep 0.1
        i=$((i + 1))
    done
    zt_fail "$2: points remaining $(zt_points_left), expected $1"
}
# Ordnance and vehicle screens, whichever the rolled RFs left: Esc or wait.
skip_list() {
    sleep 0.5
    if zt_screen | grep -qF "None Available"; then
        sleep 3
    else
        zt_wait_for "$1"
        zt_key Escape
    fi
}

# German, Eastern Front, June 1944, 1200 points.
zt_own_german_purchase
wait_points 1200 "start"
# Three assault engineers of the second type, then one of them back.
zt_key Down Enter 3 Enter Down
zt_wait_for "Assault Engineer"
zt_key Enter
zt_wait_re "5-4-8 +E +[0-9]+ +-- +3( +--){6} +3 "
bought=$(zt_points_left)
price=$(( (1200 - bought) / 3 ))
[ $((1200 - 3 * price)) = "$bought" ] || zt_fail "three squads did not cost three times one"
zt_key -
zt_wait_for "How many 5-4-8's would you like to return?"
zt_key 5 Enter
zt_wait_for "Not That Many Purchased"
zt_wait_gone "Not That Many Purchased"
zt_key 1 Enter
zt_wait_for "Assault Engineer"
zt_key Enter
zt_wait_re "5-4-8 +E +[0-9]+ +-- +2( +--){6} +2 "
wait_points $((1200 - 2 * price)) "one squad returned"

zt_key b
zt_wait_for "Bought So Far"
zt_wait_re "Infantry +5-4-8 E +Assault Engineer +2 +$((2 * price)) "
zt_wait_for "Points spent: $((2 * price))    Points left: $((1200 - 2 * price))    Total points: 1200"
zt_key Enter
zt_wait_gone "Bought So Far"
zt_key Escape

zt_wait_for "SAN costs"
zt_key n
skip_list "Ordnance Purchase"
skip_list "Vehicle Purchase"

zt_wait_for "OBA Purchase"
zt_wait_for "Batteries remaining: 2"
zt_key Escape
zt_wait_for "Batteries remaining: 1"
zt_key Escape
zt_wait_for "purchase a bombardment"
zt_key n

zt_wait_for "Fortification Purchase"
zt_key Down Down Down Enter 3 Enter
zt_wait_re "Trench Hex +9 +3 "
wait_points $((1200 - 2 * price - 27)) "fortifications"
zt_key - 2 Enter
zt_wait_re "Trench Hex +9 +1 "
wait_points $((1200 - 2 * price - 9)) "fortifications returned"

# A new start: asked first, then the infantry screen with every point back.
zt_key r
zt_wait_for "Start Again"
zt_wait_for "purchase again from the infantry? (y/n)"
zt_key y
zt_wait_for "Infantry Purchase"
wait_points 1200 "after the new start"
zt_wait_re "5-4-8 +E +[0-9]+ +-- +--( +--){6} +\\│"

# The new purchase: two squads of the first type.
zt_key Enter 2 Enter Enter
zt_wait_re "4-6-8 +E +[0-9]+ +2 +--( +--){6} +2 "
after=$(zt_points_left)
zt_key Escape
zt_wait_for "SAN costs"
zt_key n
skip_list "Ordnance Purchase"
skip_list "Vehicle Purchase"
zt_wait_for "Batteries remaining: 2"
zt_key Escape
zt_wait_for "Batteries remaining: 1"
zt_key Escape
zt_wait_for "purchase a bombardment"
zt_key n
zt_wait_for "Fortification Purchase"
zt_wait_re "Trench Hex +9 +│"
zt_key Escape
zt_wait_for "Infantry Purchase"
wait_points "$after" "second infantry pass"
zt_key Escape

zt_wait_for "MOL capability for 2 points?"
zt_key n
zt_wait_for "ski capability for your"
zt_key n
zt_wait_for "your infantry for 2 points?"
zt_key n
zt_wait_for "parachute capability"
zt_key n

# The ELR questions and the summaries, up to the report.
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
    zt_screen | grep -qF "Print to file?" && break
    zt_key Enter
    sleep 0.3
done
zt_wait_for "Print to file?"
zt_key y
zt_wait_for "File name or <ENTER> for default?"
zt_key Enter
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
