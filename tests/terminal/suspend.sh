# Suspending at a menu (Ctrl+Z typed, and SIGTSTP sent to the program)
# under a job-control shell, with the program started directly and under
# `make run` (make and its shell between the program and the user's
# shell): the whole job stops, the terminal is handed back with the shell's
# prompt, and after `fg` the screen is drawn again exactly as it was.
# Under make, Ctrl+C ends the program and make quietly.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

bin=$(readlink -f "$1")
zt_play_dir "$2"
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
command -v make >/dev/null || { echo "SKIP: make is not installed"; exit 77; }

# The `run` recipe of the project's Makefile, run on this program.
ln -s "$bin" "$ZT_WORK/zebmuster"
{
    echo "BUILD = $ZT_WORK"
    echo "run:"
    awk '/^run:/ { r = 1; next } r && /^\t/ { if ($0 !~ /^\t@#/) print; next } r { exit }' \
        "$(dirname "$0")/../../Makefile"
} > "$ZT_WORK/run.mk"
grep -q zebmuster "$ZT_WORK/run.mk" || zt_fail "no run recipe found in the Makefile"

term=screen
infocmp tmux-256color >/dev/null 2>&1 && term=tmux-256color
printf 'set -g status off\nset -g default-terminal %s\n' "$term" > "$ZT_WORK/tmux.conf"
utf8=
locale -a 2>/dev/null | grep -qi '^c\.utf-\?8$' && utf8="LC_ALL=C.UTF-8"

# The program itself, wherever it runs in the job.
zt_program_pid() {
    local tty
    tty=$(zt_tmux display -p -t "$ZT_SESSION" '#{pane_tty}')
    pgrep -t "${tty#/dev/}" -x zebmuster
}

stops=0
suspend_and_resume() {  # how, where
    local i=0
    if [ "$1" = key ]; then
        zt_keys C-z
    else
        kill -TSTP "$(zt_program_pid)"
    fi
    # Handed back: the shell's own screen with one more "Stopped" on it.
    stops=$((stops + 1))
    until [ "$(zt_tmux display -p -t "$ZT_SESSION" '#{alternate_on} #{cursor_flag}')" = "0 1" ] &&
          [ "$(zt_screen | grep -c Stopped)" -ge "$stops" ]; do
        [ "$i" -lt 50 ] || zt_fail "terminal not handed back while stopped ($1, $2)"
        sleep 0.1
        i=$((i + 1))
    done
    zt_keys fg Enter
    i=0
    while [ "$(zt_screen)" != "$before" ]; do
        [ "$i" -lt 50 ] || zt_fail "screen not drawn again as it was after fg ($1, $2)"
        sleep 0.1
        i=$((i + 1))
    done
}

# Runs `command` in a fresh job-control shell and brings it to the menu.
start_in_shell() {  # command
    if zt_tmux has-session 2>/dev/null; then
        zt_tmux kill-server >/dev/null 2>&1
        sleep 0.2
    fi
    stops=0
    zt_tmux new-session -d -s "$ZT_SESSION" -x 80 -y 25 \
        "env $utf8 PS1='zt\$ ' bash --norc --noprofile -i" || zt_fail "tmux would not start"
    zt_wait_for 'zt$'
    # Alone on its line: a stopped job would let the shell go on with the
    # rest of a list.
    zt_keys "cd '$ZT_PLAY' && $1" Enter
    zt_wait_for "Hit ENTER to Continue"
    zt_keys Enter
    zt_wait_at 28 13 "Generate a Random Scenario"
    zt_keys Down  # a state of its own: the highlight on the second entry
    sleep 0.3
    before=$(zt_screen)
}

# Once the job has ended: its status (the shell's $? after fg is the job's)
# and the modes, taken before anything else could change them.
check_status_and_modes() {  # expected status
    local i=0
    while [ -n "$(zt_program_pid)" ]; do
        [ "$i" -lt 50 ] || zt_fail "program still running"
        sleep 0.1
        i=$((i + 1))
    done
    rm -f "$ZT_WORK/modes"
    zt_keys "echo status=\$?; stty -a > '$ZT_WORK/modes'" Enter
    zt_wait_for "status=$1"
    [ "$(zt_screen | grep -c '^status=')" = 1 ] || zt_fail "the shell went on while the job was stopped"
    i=0
    while [ ! -s "$ZT_WORK/modes" ] && [ "$i" -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    grep -qE '(^| )echo( |$)' "$ZT_WORK/modes" || zt_fail "echo is off after the program: $(cat "$ZT_WORK/modes")"
    grep -qE '(^| )icanon( |$)' "$ZT_WORK/modes" || zt_fail "icanon is off after the program: $(cat "$ZT_WORK/modes")"
}

# Started directly.
start_in_shell "'$bin'"
suspend_and_resume key directly
suspend_and_resume signal directly
# Still working: the keys act on the menu drawn again.
zt_keys Escape
zt_wait_for "Exit to DOS? (y/n)"
zt_keys y
check_status_and_modes 1

# Under make.
start_in_shell "make -s -f '$ZT_WORK/run.mk' run"
suspend_and_resume key "under make"
suspend_and_resume signal "under make"
zt_keys Down
sleep 0.2
zt_keys C-c
check_status_and_modes 0
zt_screen | grep -q "make.*\(Error\|Interrupt\)" && zt_fail "make reported Ctrl+C as a failure"
echo "PASS"
