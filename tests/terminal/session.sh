# A whole session in a real terminal: generate a scenario and print it, buy
# forces for both sides and print them, all collected in one report file.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"

play=$(readlink -f "$2")
dir="$ZT_WORK/play"
mkdir -p "$dir"
cp "$play"/*.dat "$dir/"
zt_start "$1" "$dir"

act() { zt_act "$@"; }

# Answers every question of a purchase with "no", buys one squad of the first
# infantry type on the first infantry screen, leaves every other list, and
# presses a key on the summaries, until "Print to file?" comes up.
run_purchase() {
    local bought=no n=0 s
    while [ "$n" -lt 300 ]; do
        n=$((n + 1))
        s=$(zt_screen)
        case "$s" in
        *"Print to file?"*) return 0 ;;
        *"increase your"* | *"Would you like to change this?"* | *"preregister any fire"* | \
        *"purchase a bombardment"* | *"capability for"* | *"winter camouflage"*)
            act n ;;
        *"Batteries remaining"*) act Escape ;;
        *"How many"*"would you like to purchase?"*) act 1 Enter ;;
        *"Select the type of the"*) act Enter ;;
        *"Infantry Purchase"*"? for Help"*)
            if [ "$bought" = no ]; then bought=yes; act Enter; else act Escape; fi ;;
        *"Purchase"*"? for Help"*) act Escape ;;
        *)
            sleep 0.3
            [ "$(zt_screen)" = "$s" ] && act x ;;
        esac
    done
    zt_fail "purchase never reached \"Print to file?\""
}

zt_wait_for "Hit ENTER to Continue"
zt_keys Enter
zt_wait_for "Generate a Random Scenario"
zt_keys g
zt_wait_for "Is this OK?"
axis=$(zt_text 14 4 12 | sed 's/,.*//')
allied=$(zt_text 14 5 12 | sed 's/,.*//')
zt_accept_and_print

for side in x a; do
    zt_keys p
    zt_wait_for "Current Scenario Query"
    zt_keys "$side"
    run_purchase
    zt_keys y
    zt_wait_for "File name or <ENTER> for default?"
    zt_keys Enter
    zt_wait_for "(A)ppend, (O)verwrite, or (ESC)?"
    zt_keys a
    zt_wait_for "Scenario data written to file"
    zt_wait_for "Generate a Random Scenario" 15
done

zt_quit

report="$dir/scen.txt"
[ -s "$report" ] || zt_fail "no report file"
[ "$(tr -cd '\f' < "$report" | wc -c)" = 3 ] || zt_fail "expected three reports (form feeds) in one file"
[ "$(grep -c 'Z E B E R O N' "$report")" = 3 ] || zt_fail "expected three banners"
grep -q "^Initiative for $axis:" "$report" || zt_fail "scenario report lacks the Axis side ($axis)"
grep -q "Nationality: $axis " "$report" || zt_fail "no force report for $axis"
grep -q "Nationality: $allied " "$report" || zt_fail "no force report for $allied"
[ "$(grep -c 'You have purchased the following infantry:' "$report")" = 2 ] ||
    zt_fail "each force report should list its infantry"
[ "$(tail -c 5 "$report" | od -An -c | tr -d ' ')" = '\n\n\n\n\f' ] || zt_fail "report does not end with the force report's closing"
echo "PASS"
