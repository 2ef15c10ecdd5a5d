# Drives the real program in a real terminal: a detached tmux session of
# exactly 80 x 25 on a private server. Source it, then:
#   zt_start BINARY DIR       start BINARY in DIR (with the variables
#                             in ZT_ENV, e.g. ZT_ENV="TERM=dumb"; with
#                             ZT_STDERR=1 its standard error goes to a file,
#                             read with zt_stderr)
#   zt_keys KEY...            tmux send-keys (Enter, Escape, Down, y, ...)
#   zt_wait_for TEXT [SECS]   wait until the screen shows TEXT
#   zt_wait_at X Y TEXT [SECS]  wait until TEXT stands at column X of row Y
#   zt_screen                 the screen as text
#   zt_row N                  row N (1-based) of the screen
#   zt_text X Y LEN           LEN characters from column X of row Y
#   zt_resize COLS ROWS       resize the terminal
#   zt_wait_exit [SECS]       wait for the program to end; status in ZT_STATUS
#   zt_check_sane             terminal modes, screen and cursor as before
#   zt_to_file_name           main menu to the report's file-name field
#   zt_stderr                 what the program wrote to standard error
#   zt_fail MESSAGE           report, show the screen, exit 1
# Everything is cleaned up when the script exits.

ZT_WORK=$(mktemp -d "${TMPDIR:-/tmp}/zebterm.XXXXXX")
ZT_SOCK="zebterm_$$_${RANDOM}"
ZT_SESSION=zt
# Where tmux puts the server's socket; kill-server leaves the file behind.
ZT_SOCK_PATH="${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$ZT_SOCK"

zt_tmux() { tmux -L "$ZT_SOCK" -f "$ZT_WORK/tmux.conf" "$@"; }

zt_cleanup() {
    zt_tmux kill-server >/dev/null 2>&1
    rm -f "$ZT_SOCK_PATH"
    rm -rf "$ZT_WORK"
}
trap zt_cleanup EXIT

zt_fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    zt_screen >&2
    echo "--------------" >&2
    exit 1
}

zt_start() {
    local bin dir
    bin=$(readlink -f "$1") dir=$(readlink -f "$2")
    command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
    [ -x "$bin" ] || zt_fail "no program at $bin"
    local term=screen
    infocmp tmux-256color >/dev/null 2>&1 && term=tmux-256color
    cat > "$ZT_WORK/tmux.conf" <<CONF
set -g status off
set -g default-terminal $term
CONF
    # Box drawing needs a UTF-8 locale; the C one is always there.
    local utf8=
    locale -a 2>/dev/null | grep -qi '^c\.utf-\?8$' && utf8="LC_ALL=C.UTF-8; export LC_ALL"
    cat > "$ZT_WORK/run.sh" <<RUN
$utf8
${ZT_ENV:+export $ZT_ENV}
ulimit -c 0
stty -g > "$ZT_WORK/stty.before"
cd "$dir" || exit 99
${ZT_STDERR:+exec 2> "$ZT_WORK/stderr"}
"$bin"
echo \$? > "$ZT_WORK/status.tmp"
stty -g > "$ZT_WORK/stty.after"
mv "$ZT_WORK/status.tmp" "$ZT_WORK/status"
# Keep the pane alive so its cursor and screen can still be inspected.
exec sleep 600
RUN
    zt_tmux new-session -d -s "$ZT_SESSION" -x 80 -y 25 "sh $ZT_WORK/run.sh" ||
        zt_fail "tmux would not start"
}

zt_stderr() { cat "$ZT_WORK/stderr"; }

zt_keys() { zt_tmux send-keys -t "$ZT_SESSION" "$@"; }

zt_resize() { zt_tmux resize-window -t "$ZT_SESSION" -x "$1" -y "$2"; }

zt_screen() { zt_tmux capture-pane -p -t "$ZT_SESSION" 2>/dev/null; }

zt_row() { zt_screen | sed -n "${1}p"; }

# Columns count characters, not bytes (cut -c would count bytes).
zt_text() {
    local LC_ALL=C.UTF-8 line
    line=$(zt_row "$2")
    printf '%s' "${line:$(($1 - 1)):$3}"
}

zt_wait_for() {
    local text=$1 secs=${2:-10} i=0
    while [ "$i" -lt $((secs * 10)) ]; do
        zt_screen | grep -qF -- "$text" && return 0
        sleep 0.1
        i=$((i + 1))
    done
    zt_fail "screen never showed \"$text\" within ${secs}s"
}

zt_wait_at() {
    local x=$1 y=$2 text=$3 secs=${4:-10} i=0
    while [ "$i" -lt $((secs * 10)) ]; do
        [ "$(zt_text "$x" "$y" "${#text}")" = "$text" ] && return 0
        sleep 0.1
        i=$((i + 1))
    done
    zt_fail "\"$text\" never stood at column $x of row $y within ${secs}s"
}

zt_wait_exit() {
    local secs=${1:-10} i=0
    while [ ! -f "$ZT_WORK/status" ]; do
        [ "$i" -lt $((secs * 10)) ] || zt_fail "program still running after ${secs}s"
        sleep 0.1
        i=$((i + 1))
    done
    ZT_STATUS=$(cat "$ZT_WORK/status")
}

zt_check_sane() {
    cmp -s "$ZT_WORK/stty.before" "$ZT_WORK/stty.after" ||
        zt_fail "terminal modes changed: $(cat "$ZT_WORK/stty.before") -> $(cat "$ZT_WORK/stty.after")"
    local state
    state=$(zt_tmux display -p -t "$ZT_SESSION" '#{alternate_on} #{cursor_flag}')
    [ "$state" = "0 1" ] ||
        zt_fail "terminal left in the alternate screen or with the cursor hidden ($state)"
}

# From the main menu: generate a scenario, accept it, and stop in the
# report's file-name field.
zt_to_file_name() {
    zt_keys g
    zt_wait_for "Is this OK?"
    zt_keys y
    zt_wait_for "Print to file?"
    zt_keys y
    zt_wait_for "File name or <ENTER> for default?"
}

# At "Is this OK?": accept the scenario and print it to the default file.
zt_accept_and_print() {
    zt_keys y
    zt_wait_for "Print to file?"
    zt_keys y
    zt_wait_for "File name or <ENTER> for default?"
    zt_keys Enter
    zt_wait_for "Scenario data written to file:"
    zt_wait_for "Generate a Random Scenario"
}

# From the main menu: leave through "Exit to DOS?", expect status 1 and a
# terminal as it was.
zt_quit() {
    zt_keys Escape
    zt_wait_for "Exit to DOS? (y/n)"
    zt_keys y
    zt_wait_exit
    [ "$ZT_STATUS" = 1 ] || zt_fail "exit status $ZT_STATUS, expected 1"
    zt_check_sane
}

# Waits (2 s at most) until the screen differs from $1, a screen taken before.
zt_changed_from() {
    local i=0
    while [ "$i" -lt 40 ]; do
        [ "$(zt_screen)" != "$1" ] && return 0
        sleep 0.05
        i=$((i + 1))
    done
    return 1
}

# Types KEY... one at a time (every prompt throws away keys typed ahead) and
# waits until the screen has answered.
zt_act() {
    local before k
    before=$(zt_screen)
    for k in "$@"; do
        zt_keys "$k"
        sleep 0.2
    done
    zt_changed_from "$before" || true
}

# Waits until TEXT has gone from the screen (a timed message).
zt_wait_gone() {
    local text=$1 secs=${2:-5} i=0
    while zt_screen | grep -qF -- "$text"; do
        [ "$i" -lt $((secs * 10)) ] || zt_fail "\"$text\" still on the screen after ${secs}s"
        sleep 0.1
        i=$((i + 1))
    done
}

# Keys one at a time: every prompt throws away keys typed ahead.
zt_key() {
    local k
    for k in "$@"; do
        zt_keys "$k"
        sleep 0.25
    done
}

# Points remaining in the purchase header.
zt_points_left() { zt_text 50 3 5 | tr -d ' '; }

# Waits for a line of the screen matching the extended regular expression.
zt_wait_re() {
    local i=0
    while [ "$i" -lt 100 ]; do
        zt_screen | grep -qE -- "$1" && return 0
        sleep 0.1
        i=$((i + 1))
    done
    zt_fail "screen never matched /$1/"
}

# From the title to the infantry screen of a purchase of one's own: German,
# Eastern Front, June 1944, 1200 points, the rarity factor not raised.
zt_own_german_purchase() {
    zt_wait_for "Hit ENTER to Continue"
    zt_key Enter
    zt_wait_for "Purchase Forces"
    zt_key p
    zt_wait_for "Nationalities"
    zt_key Enter
    zt_wait_for "Theatres"
    zt_key Enter
    zt_wait_for "In what year"
    zt_key 4 4 Enter
    zt_wait_for "What month"
    zt_key 6 Enter
    zt_wait_for "Total Point Value"
    zt_key 1 2 0 0 Enter
    zt_wait_for "rarity factor"
    zt_key n
    zt_wait_for "Infantry Purchase"
}
