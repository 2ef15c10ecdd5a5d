# Signals that end the program, at the main menu, inside an input field (the
# report file name) and while it is blocked in a system call (opening a
# FIFO given as the report file): the program ends as the signal ends a
# process (the shell sees 128 + its number) and the terminal is as it was
# (modes, normal screen, cursor visible). A file-size limit signal is
# ignored; closing the terminal leaves no process behind.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

bin=$1
zt_play_dir "$2"

# Start the program and bring it to `where`: menu, field or blocked.
start_at() {
    rm -f "$ZT_WORK/status" "$ZT_WORK/stty.before" "$ZT_WORK/stty.after" "$ZT_PLAY/scen.txt"
    zt_start "$bin" "$ZT_PLAY"
    zt_wait_for "Hit ENTER to Continue"
    zt_keys Enter
    zt_wait_for "Generate a Random Scenario"
    [ "$1" = menu ] && return
    [ "$1" = blocked ] && mkfifo "$ZT_PLAY/scen.txt"
    zt_to_file_name
    if [ "$1" = field ]; then
        zt_keys a b  # inside the field, part of a name typed
    else
        zt_keys Enter  # opening the FIFO waits for a writer that never comes
    fi
    sleep 0.3
}

stop_server() {
    zt_tmux kill-server >/dev/null 2>&1
    rm -f "$ZT_PLAY/scen.txt"
}

run_case() {  # signal, where
    local sig=$1 where=$2 pid expected
    start_at "$where"
    pid=$(zt_pid)
    kill "-$sig" "$pid"
    zt_wait_exit 5
    expected=$((128 + $(kill -l "$sig")))
    [ "$ZT_STATUS" = "$expected" ] ||
        zt_fail "SIG$sig at the $where: exit status $ZT_STATUS, expected $expected"
    zt_check_sane
    zt_check_modes
    stop_server
}

for sig in TERM INT HUP QUIT PIPE USR1 USR2 ALRM XCPU VTALRM PROF; do
    run_case "$sig" menu
done
for sig in TERM INT HUP; do
    run_case "$sig" field
    run_case "$sig" blocked
done

# SIGXFSZ: ignored, the program goes on.
start_at menu
kill -XFSZ "$(zt_pid)"
sleep 0.3
zt_keys Down
sleep 0.2
zt_quit
stop_server

# The terminal closed under the program, at the menu and while blocked.
for where in menu blocked; do
    start_at "$where"
    pid=$(zt_pid)
    zt_tmux kill-pane -t "$ZT_SESSION"
    i=0
    while kill -0 "$pid" 2>/dev/null; do
        [ "$i" -lt 50 ] || { kill -KILL "$pid"; zt_fail "program left running after its terminal closed ($where)"; }
        sleep 0.1
        i=$((i + 1))
    done
    stop_server
done
echo "PASS"
