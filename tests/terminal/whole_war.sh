# The whole war in a real terminal (zebmuster --whole-war): scenarios are
# generated until a Pacific and a China/Burma one have come up, and both are
# printed; a Japanese and a Chinese force are bought in every purchase screen
# and printed; a changed cell of the Pacific board table is saved and is
# still there after a restart.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"

bin=$(readlink -f "$1")
play=$(readlink -f "$2")
for n in Japanese Chinese; do
    [ -f "$play/$n.dat" ] || { echo "SKIP: no $n.dat in $play"; exit 77; }
done
dir="$ZT_WORK/play"
mkdir -p "$dir"
cp "$play"/*.dat "$dir/"
report="$dir/scen.txt"

cat > "$ZT_WORK/whole-war.sh" <<RUN
#!/bin/sh
exec "$bin" --whole-war
RUN
chmod +x "$ZT_WORK/whole-war.sh"

# "Print to file?" answered yes, to the default file, appended once it exists.
print_to_file() {
    local existed=no
    [ -f "$report" ] && existed=yes
    zt_act y
    zt_wait_for "File name or <ENTER> for default?"
    zt_act Enter
    if [ "$existed" = yes ]; then
        zt_wait_for "(A)ppend, (O)verwrite, or (ESC)?"
        zt_act a
    fi
    zt_wait_for "Scenario data written to file"
    zt_wait_for "Generate a Random Scenario" 15
}

zt_start "$ZT_WORK/whole-war.sh" "$dir"
zt_wait_for "Hit ENTER to Continue"
zt_act Enter
zt_wait_for "Generate a Random Scenario"

# ---- Scenarios until both new theatres have come up ----------------------
zt_act g
pacific=no china=no n=0
while [ "$pacific" = no ] || [ "$china" = no ]; do
    n=$((n + 1))
    [ "$n" -le 300 ] || zt_fail "no Pacific and China/Burma scenario in 300 (Pacific $pacific, China/Burma $china)"
    zt_wait_for "Is this OK?"
    theatre=$(zt_text 13 3 13)
    wanted=no
    case "$theatre" in
    "Pacific      ") [ "$pacific" = no ] && wanted=yes pacific=yes ;;
    "China/Burma  ") [ "$china" = no ] && wanted=yes china=yes ;;
    esac
    if [ "$wanted" = no ]; then
        zt_act n
        continue
    fi
    echo "--- scenario $n ---"
    zt_screen
    zt_act y
    zt_wait_for "Print to file?"
    print_to_file
    [ "$pacific" = yes ] && [ "$china" = yes ] || zt_act g
done
grep -q "Theatre: Pacific" "$report" || zt_fail "no Pacific scenario in the report"
grep -q "Theatre: China/Burma" "$report" || zt_fail "no China/Burma scenario in the report"

# ---- A force bought in every purchase screen -----------------------------
# Buys one of the first entry of every list (both infantry passes, ordnance,
# vehicles, fortifications), the first OBA battery, and every capability
# offered; declines the RF and SAN offers; pages through the summaries.
# Leaves the names of the screens it bought in in $bought.
run_purchase() {
    local n=0 s screen last="" done_here=no
    bought=""
    while [ "$n" -lt 400 ]; do
        n=$((n + 1))
        s=$(zt_screen)
        case "$s" in
        *"Print to file?"*) return 0 ;;
        *"How many"*"would you like to purchase?"*)
            done_here=yes
            bought="$bought|$last"
            zt_act 1 Enter ;;
        *"Select the type of the"*) zt_act Enter ;;
        *"How many hexes"*) zt_act 1 Enter ;;
        *"How many would you like to have parachutes?"*) zt_act Enter ;;
        *"does not list this nationality"*) zt_act y ;;
        *"increase your"* | *"Would you like to change this?"* | *"purchase a bombardment"*) zt_act n ;;
        *"preregister any fire"*) zt_act y ;;
        *"capability for"* | *"winter camouflage"*) zt_act y ;;
        *"Batteries remaining"*)
            if [ "$last" != OBA ]; then
                last=OBA
                bought="$bought|OBA"
                zt_act s
            else
                zt_act Escape
            fi ;;
        *"Purchase"*"? for Help"*)
            screen=$(printf '%s\n' "$s" | grep -oE '(Infantry|Ordnance|Vehicle|Fortification) Purchase' | head -n 1)
            if [ "$screen" != "$last" ]; then
                last=$screen
                done_here=no
            fi
            if [ "$done_here" = no ]; then zt_act Enter; else zt_act Escape; fi ;;
        *"None Available"*) sleep 0.5 ;;
        *)
            sleep 0.3
            [ "$(zt_screen)" = "$s" ] && zt_act Enter ;;
        esac
    done
    zt_fail "purchase never reached \"Print to file?\""
}

buy() {
    local nation_key=$1 theatre_key=$2 year=$3 month=$4 nation=$5 theatre=$6
    zt_act p
    zt_wait_for "Current Scenario Query"
    zt_act p                                  # a different scenario
    zt_wait_for "Nationalities"
    zt_act "$nation_key"
    zt_wait_for "Theatres"
    zt_act "$theatre_key"
    zt_wait_for "In what year"
    zt_act "${year%?}" "${year#?}" Enter
    zt_wait_for "What month"
    zt_act "$month" Enter
    zt_wait_for "Total Point Value"
    zt_act 1 5 0 0 Enter
    zt_wait_for "Date:  $month-$year, $theatre"
    zt_wait_for "Nationality:  $nation"
    run_purchase
    [ "$bought" = "|Infantry Purchase|Ordnance Purchase|Vehicle Purchase|OBA|Fortification Purchase|Infantry Purchase" ] ||
        zt_fail "$nation bought in \"$bought\", not in every screen"
    echo "--- $nation force: bought in $bought ---"
    print_to_file
    grep -q "Nationality: $nation" "$report" || zt_fail "no $nation force in the report"
}

buy j p 44 6 Japanese Pacific
buy c c 44 6 Chinese China/Burma
echo "--- report ---"
cat "$report"

# ---- The Pacific board table ---------------------------------------------
zt_act c
zt_wait_for "Zebmuster Configuration Menu"
zt_act p
zt_wait_for "Edit Pacific Board Table"
[ "$(zt_text 18 7 49)" = "Town      Village   Jungle    Hills     Jungle   " ] ||
    zt_fail "Pacific terrain names not shown: $(zt_text 18 7 49)"
[ "$(zt_text 19 9 2)" = "24" ] || zt_fail "first Pacific cell not 24: $(zt_text 19 9 2)"
zt_act 2 7 Enter
zt_wait_for "Sorry, desert board not allowed here!"
zt_wait_gone "Sorry, desert board"
zt_act 9 Space Enter
zt_wait_at 19 9 "9 "
zt_act Escape
zt_wait_for "Is this OK? (y/n)"
zt_act y
zt_wait_for "Save configuration file? (y/n)"
zt_act y
zt_wait_for "Zebmuster Configuration Menu"
grep -q "_ b_pac" "$dir/zeb.cfg" || zt_fail "zeb.cfg has no Pacific section"
tail -n 1 "$dir/zeb.cfg" | grep -q "^Town  Village  Jungle  Hills  Jungle  9 22 " ||
    zt_fail "changed Pacific cell not saved: $(tail -n 1 "$dir/zeb.cfg")"
zt_act Escape
zt_wait_for "Generate a Random Scenario"
zt_quit

zt_tmux kill-server >/dev/null 2>&1
rm -f "$ZT_WORK/status"
zt_start "$ZT_WORK/whole-war.sh" "$dir"
zt_wait_for "Hit ENTER to Continue"
zt_act Enter
zt_wait_for "Change Configuration"
zt_act c
zt_wait_for "Zebmuster Configuration Menu"
zt_act p
zt_wait_for "Edit Pacific Board Table"
zt_wait_at 19 9 "9 "
[ "$(zt_text 29 9 2)" = "22" ] || zt_fail "second Pacific cell changed: $(zt_text 29 9 2)"
echo "PASS"
