# SIGTERM and SIGINT, at the main menu and inside an input field (the report
# file name): the program ends with 128 + the signal and the terminal is as
# it was (modes, normal screen, cursor visible).
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

bin=$1
zt_play_dir "$2"

run_case() {  # signal, where
    local sig=$1 where=$2 expected
    zt_start "$bin" "$ZT_PLAY"
    zt_wait_for "Hit ENTER to Continue"
    zt_keys Enter
    zt_wait_for "Generate a Random Scenario"
    if [ "$where" = field ]; then
        zt_keys g
        zt_wait_for "Is this OK?"
        zt_keys y
        zt_wait_for "Print to file?"
        zt_keys y
        zt_wait_for "File name or <ENTER> for default?"
        zt_keys a b  # inside the field, part of a name typed
        sleep 0.2
    fi
    kill "-$sig" "$(zt_pid)"
    zt_wait_exit 5
    case $sig in TERM) expected=143 ;; INT) expected=130 ;; esac
    [ "$ZT_STATUS" = "$expected" ] || zt_fail "SIG$sig at the $where: exit status $ZT_STATUS, expected $expected"
    zt_check_sane
    zt_check_modes
    zt_tmux kill-server >/dev/null 2>&1
    rm -f "$ZT_WORK/status" "$ZT_WORK/stty.before" "$ZT_WORK/stty.after"
}

for sig in TERM INT; do
    for where in menu field; do
        run_case "$sig" "$where"
    done
done
echo "PASS"
