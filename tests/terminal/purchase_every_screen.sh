# A force purchase for a scenario of one's own in a real terminal, buying
# something in every purchase screen: infantry (twice), ordnance, vehicles,
# OBA, fortifications and the capabilities.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"

zt_start "$1" "$2"

# Every prompt throws away keys typed ahead, so keys go one at a time.
key() {
    local k
    for k in "$@"; do
        zt_keys "$k"
        sleep 0.25
    done
}
points_left() { zt_text 50 3 5 | tr -d ' '; }
wait_re() {
    local i=0
    while [ "$i" -lt 100 ]; do
        zt_screen | grep -qE -- "$1" && return 0
        sleep 0.1
        i=$((i + 1))
    done
    zt_fail "screen never matched /$1/"
}
expect_fewer_points() {
    local now
    now=$(points_left)
    [ "$now" -lt "$1" ] || zt_fail "$2: points remaining $now, not below $1"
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
[ "$(points_left)" = 1200 ] || zt_fail "header does not show the 1200 points"
# Three assault engineers of the second type: the price appears in the MPV column.
key Down Enter 3 Enter Down
zt_wait_for "Assault Engineer"
key Enter
wait_re "5-4-8 +E +[0-9]+ +-- +3( +--){6} +3 "
expect_fewer_points 1200 "infantry"
before=$(points_left)
key Escape

zt_wait_for "SAN costs"
key n
zt_wait_for "Ordnance RF:"
sleep 0.3
if zt_screen | grep -qF "None Available"; then
    sleep 3
else
    zt_wait_for "Ordnance Purchase"
    key i
    zt_wait_for "Detailed Ordnance Info"
    key x Enter 1 Enter
    sleep 0.5
    expect_fewer_points "$before" "ordnance"
    before=$(points_left)
    key Escape
fi

sleep 0.5
if ! zt_screen | grep -qF "None Available"; then
    zt_wait_for "Vehicle Purchase"
    key i
    zt_wait_for "Detailed Vehicle Info"
    key x End Enter 1 Enter
    sleep 0.5
    expect_fewer_points "$before" "vehicles"
    key Escape
    # A scenario of one's own: offered whatever the weather.
    zt_wait_for "your vehicles for"
    key y
    before=$(points_left)
    vehicle_camouflage=1
fi

zt_wait_for "OBA Purchase"
zt_wait_for "Batteries remaining: 2"
key s
zt_wait_for "Batteries remaining: 1"
key Escape
zt_wait_for "preregister any fire"
key y 2 Enter
zt_wait_for "purchase a bombardment"
expect_fewer_points "$before" "OBA"
before=$(points_left)
key n

zt_wait_for "Fortification Purchase"
zt_wait_for "-more-"
key Down Down Down Enter 3 Enter
wait_re "Trench Hex +9 +3 "
expect_fewer_points "$before" "fortifications"
before=$(points_left)
key Escape

zt_wait_for "Infantry Purchase"
wait_re "5-4-8 +E +[0-9]+ +-- +3( +--){6} +3 "
key Enter 2 Enter Enter
sleep 0.5
expect_fewer_points "$before" "second infantry pass"
key Escape

zt_wait_for "MOL capability for 5 points?"
key y
zt_wait_for "ski capability for your"
key y
zt_wait_for "your infantry for 5 points?"
key y
zt_wait_for "parachute capability"
key n

# Through the summaries to the listing of the capabilities.
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
    zt_screen | grep -qF "Special Purchases & Capabilities" && break
    key Enter
    sleep 0.3
done
zt_wait_for "All elite infantry have Ski capability."
zt_wait_for "All infantry have MOL capability."
zt_wait_for "All infantry have winter camouflage."
[ -z "${vehicle_camouflage:-}" ] || zt_wait_for "All vehicles have winter camouflage."
key Enter
zt_wait_for "Print to file?"
key n
zt_wait_for "Generate a Random Scenario"
key Escape
zt_wait_for "Exit to DOS? (y/n)"
key y
zt_wait_exit
[ "$ZT_STATUS" = 1 ] || zt_fail "exit status $ZT_STATUS, expected 1"
zt_check_sane
echo "PASS"
