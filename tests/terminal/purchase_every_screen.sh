# A force purchase for a scenario of one's own in a real terminal, buying
# something in every purchase screen: infantry (twice), ordnance, vehicles,
# OBA, fortifications and the capabilities.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"

zt_start "$1" "$2"

expect_fewer_points() {
    local now
    now=$(zt_points_left)
    [ "$now" -lt "$1" ] || zt_fail "$2: points remaining $now, not below $1"
}

# German, Eastern Front, June 1944, 1200 points.
zt_own_german_purchase
[ "$(zt_points_left)" = 1200 ] || zt_fail "header does not show the 1200 points"
# Three assault engineers of the second type: the price appears in the MPV column.
zt_key Down Enter 3 Enter Down
zt_wait_for "Assault Engineer"
zt_key Enter
zt_wait_re "5-4-8 +E +[0-9]+ +-- +3( +--){6} +3 "
expect_fewer_points 1200 "infantry"
before=$(zt_points_left)
zt_key Escape

zt_wait_for "SAN costs"
zt_key n
zt_wait_for "Ordnance RF:"
sleep 0.3
if zt_screen | grep -qF "None Available"; then
    sleep 3
else
    zt_wait_for "Ordnance Purchase"
    zt_key i
    zt_wait_for "Detailed Ordnance Info"
    zt_key x Enter 1 Enter
    sleep 0.5
    expect_fewer_points "$before" "ordnance"
    before=$(zt_points_left)
    zt_key Escape
fi

sleep 0.5
if ! zt_screen | grep -qF "None Available"; then
    zt_wait_for "Vehicle Purchase"
    zt_key i
    zt_wait_for "Detailed Vehicle Info"
    zt_key x End Enter 1 Enter
    sleep 0.5
    expect_fewer_points "$before" "vehicles"
    zt_key Escape
    # A scenario of one's own: offered whatever the weather.
    zt_wait_for "your vehicles for"
    zt_key y
    before=$(zt_points_left)
    vehicle_camouflage=1
fi

zt_wait_for "OBA Purchase"
zt_wait_for "Batteries remaining: 2"
zt_key s
zt_wait_for "Batteries remaining: 1"
zt_key Escape
zt_wait_for "preregister any fire"
zt_key y 2 Enter
zt_wait_for "purchase a bombardment"
expect_fewer_points "$before" "OBA"
before=$(zt_points_left)
zt_key n

zt_wait_for "Fortification Purchase"
zt_wait_for "-more-"
zt_key Down Down Down Enter 3 Enter
zt_wait_re "Trench Hex +9 +3 "
expect_fewer_points "$before" "fortifications"
before=$(zt_points_left)
zt_key Escape

zt_wait_for "Infantry Purchase"
zt_wait_re "5-4-8 +E +[0-9]+ +-- +3( +--){6} +3 "
zt_key Enter 2 Enter Enter
sleep 0.5
expect_fewer_points "$before" "second infantry pass"
zt_key Escape

zt_wait_for "MOL capability for 5 points?"
zt_key y
zt_wait_for "ski capability for your"
zt_key y
zt_wait_for "your infantry for 5 points?"
zt_key y
zt_wait_for "parachute capability"
zt_key n

# Through the summaries to the listing of the capabilities.
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
    zt_screen | grep -qF "Special Purchases & Capabilities" && break
    zt_key Enter
    sleep 0.3
done
zt_wait_for "All elite infantry have Ski capability."
zt_wait_for "All infantry have MOL capability."
zt_wait_for "All infantry have winter camouflage."
[ -z "${vehicle_camouflage:-}" ] || zt_wait_for "All vehicles have winter camouflage."
zt_key Enter
zt_wait_for "Print to file?"
zt_key n
zt_wait_for "Generate a Random Scenario"
zt_key Escape
zt_wait_for "Exit to DOS? (y/n)"
zt_key y
zt_wait_exit
[ "$ZT_STATUS" = 1 ] || zt_fail "exit status $ZT_STATUS, expected 1"
zt_check_sane
echo "PASS"
