# A private copy of the play directory that the program can start in: the
# bundled data files and, while no theatre file is bundled, one in which
# every nationality fights everywhere. Sets ZT_PLAY. Needs harness.sh first.
zt_play_dir() {
    ZT_PLAY="$ZT_WORK/play"
    mkdir -p "$ZT_PLAY"
    cp "$1"/*.dat "$ZT_PLAY"/ 2>/dev/null
    if [ ! -f "$ZT_PLAY/theatre.dat" ]; then
        local code i
        for code in ef wf ib na pac china; do
            echo "_ $code"
            for i in $(seq 72); do echo "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"; done
        done > "$ZT_PLAY/theatre.dat"
    fi
}

# The program's process id (the child of the pane's shell).
zt_pid() {
    local shell_pid i=0 pid
    shell_pid=$(zt_tmux display -p -t "$ZT_SESSION" '#{pane_pid}')
    while [ "$i" -lt 50 ]; do
        pid=$(pgrep -P "$shell_pid" | head -1)
        [ -n "$pid" ] && { echo "$pid"; return 0; }
        sleep 0.1
        i=$((i + 1))
    done
    zt_fail "no program process under the pane"
}

# The pane's terminal modes after the program ended: echo and canonical
# input back on.
zt_check_modes() {
    local tty modes
    tty=$(zt_tmux display -p -t "$ZT_SESSION" '#{pane_tty}')
    modes=$(stty -a < "$tty")
    echo "$modes" | grep -qE '(^| )echo( |$)' || zt_fail "echo is off after the program: $modes"
    echo "$modes" | grep -qE '(^| )icanon( |$)' || zt_fail "icanon is off after the program: $modes"
}
