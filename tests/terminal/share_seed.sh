# A scenario shared by its seed, in a real terminal: zebmuster --seed S
# generates the scenarios of zebmuster scenario --seed S --count N in turn
# (a scenario turned down counts), --scenario N starts at the Nth, and
# --print-seed names each scenario of a run, also one seeded from the
# entropy source, so that the command line writes the same report again.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"

bin=$(readlink -f "$1")
play=$(readlink -f "$2")
ZT_STDERR=1

# One interactive run in a fresh directory, with the given options; the
# keys of the menu are the caller's.
start() {
    dir="$ZT_WORK/play$1"
    shift
    mkdir -p "$dir"
    cp "$play"/*.dat "$dir/"
    printf '#!/bin/sh\nexec "%s" %s\n' "$bin" "$*" > "$ZT_WORK/run-zeb.sh"
    chmod +x "$ZT_WORK/run-zeb.sh"
    zt_tmux kill-server >/dev/null 2>&1
    rm -f "$ZT_WORK/status" "$ZT_WORK/stderr"
    zt_start "$ZT_WORK/run-zeb.sh" "$dir"
    zt_wait_for "Hit ENTER to Continue"
    zt_keys Enter
    zt_wait_for "Generate a Random Scenario"
}

# The reports of the command line, written in the run's directory (its
# configuration and data are the interactive run's).
reports() { (cd "$dir" && "$bin" scenario "$@"); }

# ---- scenarios 1 and 3 of a seed kept, 2 turned down ----------------------
start 1 --seed 4242 --print-seed
zt_keys g
zt_wait_for "Is this OK?"
zt_accept_and_print
zt_keys g
zt_wait_for "Is this OK?"
first=$(zt_screen)
zt_act n
zt_changed_from "$first" || zt_fail "no second scenario"
zt_wait_for "Is this OK?"
zt_keys y
zt_wait_for "Print to file?"
zt_keys y
zt_wait_for "File name or <ENTER> for default?"
zt_keys Enter
zt_wait_for "(A)ppend, (O)verwrite, or (ESC)?"
zt_keys a
zt_wait_for "Scenario data written to file:"
zt_wait_for "Generate a Random Scenario"
zt_quit
reports --seed 4242 --count 2 > "$ZT_WORK/two.txt"
reports --seed 4242 --count 3 > "$ZT_WORK/three.txt"
{ reports --seed 4242; tail -c +$(($(wc -c < "$ZT_WORK/two.txt") + 1)) "$ZT_WORK/three.txt"; } > "$ZT_WORK/expected.txt"
cmp "$dir/scen.txt" "$ZT_WORK/expected.txt" || zt_fail "the reports are not scenarios 1 and 3 of seed 4242"
[ "$(zt_stderr)" = "$(printf 'seed 4242 scenario 1\nseed 4242 scenario 2\nseed 4242 scenario 3')" ] ||
    zt_fail "the seeds printed: $(zt_stderr)"

# ---- --scenario 3: the same third scenario first ------------------------
start 2 --seed 4242 --scenario 3
zt_keys g
zt_wait_for "Is this OK?"
zt_accept_and_print
zt_quit
tail -c +$(($(wc -c < "$ZT_WORK/two.txt") + 1)) "$ZT_WORK/three.txt" | cmp "$dir/scen.txt" - ||
    zt_fail "--scenario 3 did not start with the third scenario"
[ -z "$(zt_stderr)" ] || zt_fail "seeds printed without --print-seed: $(zt_stderr)"

# ---- a run without a seed names its own ---------------------------------
start 3 --print-seed
zt_keys g
zt_wait_for "Is this OK?"
zt_accept_and_print
zt_quit
line=$(zt_stderr)
case "$line" in
"seed "[0-9]*" scenario 1") ;;
*) zt_fail "the seed printed: $line" ;;
esac
seed=${line#seed }
seed=${seed% scenario 1}
reports --seed "$seed" | cmp "$dir/scen.txt" - || zt_fail "seed $seed does not give the scenario again"
echo "PASS"
