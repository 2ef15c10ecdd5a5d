# Terminal types that cannot show the screen are refused like an unknown
# one, before anything is drawn: a message naming what is missing, exit
# status 2, the terminal untouched.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

zt_play_dir "$2"
check() {  # TERM value, expected message
    rm -f "$ZT_WORK/status" "$ZT_WORK/stty.before" "$ZT_WORK/stty.after"
    ZT_ENV="TERM=$1"
    zt_start "$bin" "$ZT_PLAY"
    zt_wait_exit 5
    [ "$ZT_STATUS" = 2 ] || zt_fail "TERM=$1: exit status $ZT_STATUS, expected 2"
    # The message may wrap at the terminal's edge.
    zt_screen | tr -d '\n' | grep -qF "$2" || zt_fail "TERM=$1: no message \"$2\""
    zt_check_sane
    zt_screen | grep -qF "Hit ENTER" && zt_fail "TERM=$1: the title screen was drawn"
    zt_tmux kill-server >/dev/null 2>&1
    sleep 0.2
}
bin=$1
infocmp dumb >/dev/null 2>&1 &&
    check dumb "zebmuster: terminal type 'dumb' cannot show the screen: it has no cursor addressing and neither colours nor reverse video"
infocmp vt52 >/dev/null 2>&1 &&
    check vt52 "zebmuster: terminal type 'vt52' cannot show the screen: it has neither colours nor reverse video"
check no-such-terminal "zebmuster: unknown terminal type 'no-such-terminal'"
echo "PASS"
