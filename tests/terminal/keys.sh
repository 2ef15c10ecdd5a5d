# Keys as terminals really send them: End and the other editing keys in
# their usual variants, with TERM=xterm-256color inside tmux (whose keys
# differ from that entry's); function keys, mouse reports and other unknown
# sequences ignored, never acting as Esc or letters; Esc itself still quick;
# keys sent in one burst and pastes arriving whole in a field.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

zt_play_dir "$2"
ZT_ENV="TERM=xterm-256color"
zt_start "$1" "$ZT_PLAY"
zt_wait_for "Hit ENTER to Continue"
zt_keys Enter
zt_wait_for "Generate a Random Scenario"

# "44" sent in one burst at the year prompt of a purchase: 1944.
zt_keys p
zt_wait_for "Nationalities"
zt_keys Enter
zt_wait_for "Theatres"
zt_keys Enter
zt_wait_for "In what year does the scenario take place?  19"
zt_keys -l 44
zt_wait_for "take place?  1944"
zt_keys Escape
zt_wait_for "Generate a Random Scenario"

# The report's file-name field: screen column 23 of row 14, 38 cells.
field() { zt_text 23 14 38 | sed 's/ *$//'; }
cursor() { zt_tmux display -p -t "$ZT_SESSION" '#{cursor_x},#{cursor_y}'; }
wait_cursor() {  # where, what for
    local i=0
    while [ "$(cursor)" != "$1" ]; do
        [ "$i" -lt 50 ] || zt_fail "$2: cursor at $(cursor), not $1"
        sleep 0.1
        i=$((i + 1))
    done
}
wait_field() {  # text
    local i=0
    while [ "$(field)" != "$1" ]; do
        [ "$i" -lt 50 ] || zt_fail "field shows \"$(field)\", expected \"$1\""
        sleep 0.1
        i=$((i + 1))
    done
}
zt_to_file_name
wait_field "scen.txt"

# End moves behind the name (tmux sends it as ESC [ 4 ~); Home, Delete.
zt_keys End
wait_cursor 30,13 "End"
sleep 0.2
zt_screen | grep -qF "File name or <ENTER> for default?" || zt_fail "End closed the dialog"
zt_keys 2 Home Delete
wait_field "cen.txt2"
# Every other form of End and Home a terminal may send.
check_forms() {  # name, key to press first, cursor then, cursor expected, sequences...
    local name=$1 first=$2 from=$3 want=$4 seq
    shift 4
    for seq in "$@"; do
        zt_keys "$first"
        wait_cursor "$from" "$first"
        zt_tmux send-keys -t "$ZT_SESSION" -H $seq
        wait_cursor "$want" "$name as '$seq'"
    done
}
check_forms End Home 22,13 30,13 '1b 4f 46' '1b 5b 46' '1b 5b 38 7e' '1b 5b 31 3b 32 46'
check_forms Home End 30,13 22,13 '1b 4f 48' '1b 5b 48' '1b 5b 37 7e' '1b 5b 31 7e'

# Unknown keys and reports: nothing happens, not even a letter typed.
zt_keys F5 F12 C-F3 M-x
zt_tmux send-keys -t "$ZT_SESSION" -H 1b 5b 3c 30 3b 31 30 3b 35 4d   # SGR mouse press
zt_tmux send-keys -t "$ZT_SESSION" -H 1b 5b 4d 20 21 21               # X10 mouse press
zt_tmux send-keys -t "$ZT_SESSION" -H 1b 5b 35 37 3b 35 75            # a key in the CSI u form
zt_tmux send-keys -t "$ZT_SESSION" -H 1b 5d 31 31 3b 3f 07            # a colour query reply
sleep 0.5
zt_screen | grep -qF "File name or <ENTER> for default?" || zt_fail "an unknown sequence closed the dialog"
wait_field "cen.txt2"

# Pasted and typed in one burst: the whole name arrives.
zt_keys End BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
wait_field ""
zt_keys -l "games/"
zt_tmux set-buffer -b zt "day one.txt"
zt_tmux paste-buffer -p -b zt -t "$ZT_SESSION"
wait_field "games/day one.txt"
# A pasted line end does not press Enter.
zt_tmux set-buffer -b zt "$(printf 'X\r')"
zt_tmux paste-buffer -p -b zt -t "$ZT_SESSION"
wait_field "games/day one.txtX"
zt_screen | grep -qF "File name or <ENTER> for default?" || zt_fail "a paste pressed Enter"

# Esc still answers at once and closes the dialog.
start=$(date +%s%N)
zt_keys Escape
zt_wait_for "Generate a Random Scenario" 2
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$took" -lt 1000 ] || zt_fail "Esc took ${took} ms"

# Over-long forms of Ctrl+C and Ctrl+Z are no keys: the program goes on.
zt_tmux send-keys -t "$ZT_SESSION" -H e0 80 83 f0 80 80 83 e0 80 9a
sleep 0.5
[ -f "$ZT_WORK/status" ] && zt_fail "an over-long Ctrl+C ended the program"
zt_screen | grep -qF "Generate a Random Scenario" || zt_fail "an over-long control left the main menu"
zt_quit
echo "PASS"
