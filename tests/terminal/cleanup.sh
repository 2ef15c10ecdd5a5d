# A script that starts a tmux server through the harness leaves neither the
# server nor its socket file behind, whether it passes or fails.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }

for outcome in pass fail; do
    cat > "$ZT_WORK/child.sh" <<CHILD
. "$(dirname "$(readlink -f "$0")")/lib/harness.sh"
echo "\$ZT_SOCK" > "$ZT_WORK/sock.$outcome"
zt_start "$1" "$2"
zt_wait_for "Hit ENTER to Continue"
zt_tmux display -p '#{socket_path}' > "$ZT_WORK/path.$outcome"
[ "$outcome" = pass ] || zt_fail "on purpose"
CHILD
    bash "$ZT_WORK/child.sh" >"$ZT_WORK/child.log" 2>&1
    rc=$?
    sock="${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$(cat "$ZT_WORK/sock.$outcome")"
    [ "$(cat "$ZT_WORK/path.$outcome")" = "$sock" ] || zt_fail "tmux put its socket elsewhere"
    case "$outcome:$rc" in
        pass:0 | fail:1) ;;
        *) cat "$ZT_WORK/child.log"; zt_fail "child script ended with $rc ($outcome)" ;;
    esac
    [ ! -e "$sock" ] || zt_fail "socket left behind: $sock ($outcome)"
    tmux -S "$sock" has-session 2>/dev/null && zt_fail "server still running ($outcome)"
done
echo "PASS"
