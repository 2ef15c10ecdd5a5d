# Resizing below 80 x 25 and back while screens other than the menu are up:
# the scenario screen, an input field with a name half typed, the
# nationality menu of a purchase. Each time the notice, then the screen
# exactly as it was, and the keys still act where they did.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

zt_play_dir "$2"
zt_start "$1" "$ZT_PLAY"

shrink_and_back() {  # what is on screen
    local before i=0
    sleep 0.2
    before=$(zt_screen)
    zt_resize 79 24
    zt_wait_for "Please enlarge the terminal to at least 80 x 25"
    zt_resize 80 25
    while [ "$(zt_screen)" != "$before" ]; do
        [ "$i" -lt 50 ] || zt_fail "$1: not drawn again as it was"
        sleep 0.1
        i=$((i + 1))
    done
}

zt_wait_for "Hit ENTER to Continue"
zt_keys Enter
zt_wait_for "Generate a Random Scenario"
zt_keys g
zt_wait_for "Is this OK?"
shrink_and_back "scenario screen"
zt_keys y
zt_wait_for "Print to file?"
zt_keys y
zt_wait_for "File name or <ENTER> for default?"
sleep 0.3  # the prompt throws away keys typed ahead of it
for k in End BSpace BSpace BSpace BSpace x y; do zt_keys "$k"; sleep 0.1; done
zt_wait_for "scenxy"
shrink_and_back "file name field"
zt_keys z  # the field kept its text and goes on editing
zt_wait_for "scenxyz"
sleep 0.1
zt_keys Escape
zt_wait_for "Generate a Random Scenario"
zt_keys p
zt_wait_for "Current Scenario Query"
zt_keys p
zt_wait_for "ALLIES"
shrink_and_back "nationality menu"
zt_keys Escape
zt_wait_for "Generate a Random Scenario"
zt_keys Escape
zt_wait_for "Exit to DOS? (y/n)"
zt_keys y
zt_wait_exit
[ "$ZT_STATUS" = 1 ] || zt_fail "exit status $ZT_STATUS, expected 1"
zt_check_sane
echo "PASS"
