# Suspending at a menu (Ctrl+Z typed, and SIGTSTP sent) under a job-control
# shell: the terminal is handed back while stopped, and after `fg` the
# screen is drawn again exactly as it was.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
. "$(dirname "$0")/lib/play_dir.sh"

bin=$(readlink -f "$1")
zt_play_dir "$2"
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }

term=screen
infocmp tmux-256color >/dev/null 2>&1 && term=tmux-256color
printf 'set -g status off\nset -g default-terminal %s\n' "$term" > "$ZT_WORK/tmux.conf"
utf8=
locale -a 2>/dev/null | grep -qi '^c\.utf-\?8$' && utf8="LC_ALL=C.UTF-8"
zt_tmux new-session -d -s "$ZT_SESSION" -x 80 -y 25 \
    "env $utf8 PS1='zt\$ ' bash --norc --noprofile -i" || zt_fail "tmux would not start"
zt_wait_for 'zt$'
# The modes are taken right after the program, before the shell's line
# editor changes them for its prompt.
zt_keys "cd '$ZT_PLAY' && '$bin'; echo status=\$?; stty -a > '$ZT_WORK/modes'" Enter
zt_wait_for "Hit ENTER to Continue"
zt_keys Enter
zt_wait_at 28 13 "Generate a Random Scenario"
zt_keys Down  # a state of its own: the highlight on the second entry
sleep 0.3
before=$(zt_screen)

stops=0
suspend_and_resume() {  # how
    local i=0
    if [ "$1" = key ]; then
        zt_keys C-z
    else
        kill -TSTP "$(zt_pid_of_job)"
    fi
    # Handed back: the shell's own screen with one more "Stopped" on it.
    stops=$((stops + 1))
    until [ "$(zt_tmux display -p -t "$ZT_SESSION" '#{alternate_on} #{cursor_flag}')" = "0 1" ] &&
          [ "$(zt_screen | grep -c Stopped)" -ge "$stops" ]; do
        [ "$i" -lt 50 ] || zt_fail "terminal not handed back while stopped ($1)"
        sleep 0.1
        i=$((i + 1))
    done
    zt_keys fg Enter
    i=0
    while [ "$(zt_screen)" != "$before" ]; do
        [ "$i" -lt 50 ] || zt_fail "screen not drawn again as it was after fg ($1)"
        sleep 0.1
        i=$((i + 1))
    done
}

# The program under the pane's shell.
zt_pid_of_job() {
    local shell_pid
    shell_pid=$(zt_tmux display -p -t "$ZT_SESSION" '#{pane_pid}')
    pgrep -P "$shell_pid" | head -1
}

suspend_and_resume key
suspend_and_resume signal

# Still working: the keys act on the menu drawn again.
zt_keys Escape
zt_wait_for "Exit to DOS? (y/n)"
zt_keys y
zt_wait_for "status=1"
i=0
while [ ! -s "$ZT_WORK/modes" ] && [ "$i" -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
grep -qE '(^| )echo( |$)' "$ZT_WORK/modes" || zt_fail "echo is off after the program: $(cat "$ZT_WORK/modes")"
grep -qE '(^| )icanon( |$)' "$ZT_WORK/modes" || zt_fail "icanon is off after the program: $(cat "$ZT_WORK/modes")"
echo "PASS"
