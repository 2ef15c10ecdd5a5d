# The configuration editor in a real terminal: a flag changed and saved
# survives a restart; a desert board is refused in the normal table.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"

play=$(readlink -f "$2")
dir="$ZT_WORK/play"
mkdir -p "$dir"
cp "$play"/*.dat "$dir/"

key() {
    local k
    for k in "$@"; do
        zt_keys "$k"
        sleep 0.2
    done
}

zt_start "$1" "$dir"
zt_wait_for "Hit ENTER to Continue"
key Enter
zt_wait_for "Change Configuration"
key c
zt_wait_for "Zebmuster Configuration Menu"
key c
zt_wait_for "Edit Configuration"
zt_wait_for "AXIS NATIONS"
[ "$(zt_text 20 4 1)" = y ] || zt_fail "German flag not shown as y"
key n                                  # German: no, on to Finnish
zt_wait_at 20 4 n
key Escape
zt_wait_for "Is this OK? (y/n)"
key y
zt_wait_for "Save Configuration? (y/n)"
key y
zt_wait_for "Zebmuster Configuration Menu"
[ -f "$dir/zeb.cfg" ] || zt_fail "zeb.cfg not written"
[ "$(head -n 1 "$dir/zeb.cfg")" = "  10   " ] || zt_fail "German flag not saved as 10: $(head -n 1 "$dir/zeb.cfg")"

key n
zt_wait_for "Edit Normal Board Table"
key 2 7 Enter
zt_wait_for "Sorry, desert board not allowed here!"
# Keys pressed while the message shows are thrown away.
zt_wait_gone "Sorry, desert board"
[ "$(zt_text 19 9 2)" = "24" ] || zt_fail "refused board replaced the table's value: $(zt_text 19 9 2)"
key Escape
zt_wait_for "Is this OK? (y/n)"
key y
zt_wait_for "Save configuration file? (y/n)"
key n
zt_wait_for "Zebmuster Configuration Menu"
key Escape
zt_wait_for "Generate a Random Scenario"
zt_quit

# A new run reads the saved configuration.
zt_tmux kill-server >/dev/null 2>&1
rm -f "$ZT_WORK/status"
zt_start "$1" "$dir"
zt_wait_for "Hit ENTER to Continue"
key Enter
zt_wait_for "Change Configuration"
key c
zt_wait_for "Zebmuster Configuration Menu"
key c
zt_wait_for "AXIS NATIONS"
zt_wait_at 20 4 n
[ "$(zt_text 20 5 1)" = y ] || zt_fail "Finnish flag changed"
echo "PASS"
