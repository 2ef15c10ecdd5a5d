# Installs into a temporary prefix and runs the launcher from an empty
# directory: the data directory is set up, the title screen appears, and a
# report lands in the per-user directory.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"

build=$(dirname "$(readlink -f "$1")")
prefix="$ZT_WORK/prefix"
home="$ZT_WORK/home"
mkdir -p "$home" "$ZT_WORK/empty"
cmake --install "$build" --prefix "$prefix" >"$ZT_WORK/install.log" 2>&1 ||
    { cat "$ZT_WORK/install.log"; zt_fail "cmake --install failed"; }
for f in bin/zebmuster bin/zebdata libexec/zebmuster share/man/man6/zebmuster.6.gz share/man/man1/zebdata.1.gz \
         share/zebmuster/theatre.dat share/zebmuster/fort.dat share/zebmuster/German.dat; do
    [ -e "$prefix/$f" ] || zt_fail "not installed: $f"
done
for f in share/doc/zebmuster/copyright share/doc/zebmuster/changelog.gz; do
    [ -e "$prefix/$f" ] || zt_fail "not installed: $f"
done
"$prefix/bin/zebmuster" --version | grep -q "^zebmuster 1.00$" || zt_fail "--version through the launcher"

cat > "$ZT_WORK/launch.sh" <<LAUNCH
#!/bin/sh
HOME="$home"; export HOME
unset XDG_DATA_HOME
exec "$prefix/bin/zebmuster"
LAUNCH
chmod +x "$ZT_WORK/launch.sh"

data="$home/.local/share/zebmuster"
# A run that only prints usage must not use up the first-start notice.
rc=0
(cd "$ZT_WORK/empty" && HOME="$home" XDG_DATA_HOME= "$prefix/bin/zebmuster" --bogus </dev/null >/dev/null 2>&1) || rc=$?
[ "$rc" = 2 ] || zt_fail "--bogus through the launcher: status $rc, expected 2"
echo "edited" > "$ZT_WORK/marker"
zt_start "$ZT_WORK/launch.sh" "$ZT_WORK/empty"
zt_wait_for "Zebmuster keeps its data"
zt_wait_for "Press Enter to start."
zt_keys Enter
zt_wait_for "Hit ENTER to Continue"
[ -f "$data/theatre.dat" ] || zt_fail "data files not copied to $data"
zt_keys Enter
zt_wait_for "Generate a Random Scenario"
zt_keys g
zt_wait_for "Is this OK?"
zt_accept_and_print
zt_quit
[ -s "$data/scen.txt" ] || zt_fail "no report in $data"
[ ! -e "$ZT_WORK/empty/scen.txt" ] || zt_fail "report written into the starting directory"
grep -q "Z E B E R O N" "$data/scen.txt" || zt_fail "report has no banner"
zt_tmux capture-pane -p -J -t "$ZT_SESSION" | grep -qxF "Report written to $data/scen.txt" ||
    zt_fail "the launcher did not say where the report is"

# A second start keeps what the user has there and asks nothing.
echo "# mine" >> "$data/fort.dat"
cp "$data/fort.dat" "$ZT_WORK/fort.mine"
zt_tmux kill-server >/dev/null 2>&1
rm -f "$ZT_WORK/status"
zt_start "$ZT_WORK/launch.sh" "$ZT_WORK/empty"
zt_wait_for "Hit ENTER to Continue"
cmp -s "$data/fort.dat" "$ZT_WORK/fort.mine" || zt_fail "launcher overwrote an edited data file"

# A file named on the command line is where the user typed it; the data
# still come from the data directory.
mkdir -p "$ZT_WORK/empty/sub"
(cd "$ZT_WORK/empty" && HOME="$home" XDG_DATA_HOME= "$prefix/bin/zebmuster" scenario --seed 7 -o week.txt &&
    HOME="$home" XDG_DATA_HOME= "$prefix/bin/zebmuster" scenario -o sub/month.txt --count 2) ||
    zt_fail "zebmuster scenario through the launcher failed"
grep -q "Z E B E R O N" "$ZT_WORK/empty/week.txt" || zt_fail "scenario -o week.txt not written where it was typed"
[ "$(grep -c "Z E B E R O N" "$ZT_WORK/empty/sub/month.txt")" = 2 ] || zt_fail "scenario -o sub/month.txt"
[ ! -e "$data/week.txt" ] && [ ! -e "$data/sub" ] || zt_fail "scenario -o wrote into the data directory"
(cd "$ZT_WORK/empty" && HOME="$home" XDG_DATA_HOME= "$prefix/bin/zebmuster" scenario -o "" 2>&1) |
    grep -qx "zebmuster scenario: -o needs a file name" || zt_fail "scenario -o '' through the launcher"

# Runs without a terminal, each in an empty directory: status, standard
# output, standard error and what is left of standard input.
edge() {
    printf 'x\ny\n' > "$ZT_WORK/stdin"
    (cd "$ZT_WORK/empty" && { env "$@" "$prefix/bin/zebmuster"; echo $? > "$ZT_WORK/rc"; cat > "$ZT_WORK/left"; } \
        <"$ZT_WORK/stdin" >"$ZT_WORK/out" 2>"$ZT_WORK/err")
    rc=$(cat "$ZT_WORK/rc")
}
# No usable HOME: one line on what is wrong and how to choose, no
# directory made at the root or anywhere else.
root_before=$(ls -A /)
touch "$ZT_WORK/a_file"
for h in unset "HOME=" "HOME=$ZT_WORK/a_file"; do
    if [ "$h" = unset ]; then edge -u HOME -u XDG_DATA_HOME; else edge -u XDG_DATA_HOME "$h"; fi
    [ "$rc" = 2 ] || zt_fail "$h: status $rc, expected 2"
    [ "$(wc -l < "$ZT_WORK/err")" = 1 ] && grep -q "^zebmuster: .*XDG_DATA_HOME" "$ZT_WORK/err" ||
        zt_fail "$h: not one line naming XDG_DATA_HOME: $(cat "$ZT_WORK/err")"
    [ ! -s "$ZT_WORK/out" ] || zt_fail "$h: printed $(cat "$ZT_WORK/out")"
done
[ "$(ls -A /)" = "$root_before" ] || zt_fail "a directory was made at the root"
[ ! -e "$ZT_WORK/a_file.local" ] && [ -f "$ZT_WORK/a_file" ] || zt_fail "HOME as a file"

# A relative XDG_DATA_HOME is ignored; without a terminal there is no notice
# and nothing is read, and the notice stays owed.
home2="$ZT_WORK/home2"
mkdir -p "$home2"
edge HOME="$home2" XDG_DATA_HOME=rel
[ "$rc" = 2 ] || zt_fail "without a terminal: status $rc, expected 2"
[ ! -e "$ZT_WORK/empty/rel" ] || zt_fail "a relative XDG_DATA_HOME was used"
[ -f "$home2/.local/share/zebmuster/theatre.dat" ] || zt_fail "no data directory under HOME"
[ -e "$home2/.local/share/zebmuster/.notice-pending" ] || zt_fail "the notice counts as shown"
[ ! -s "$ZT_WORK/out" ] || zt_fail "printed without a terminal: $(cat "$ZT_WORK/out")"
grep -q "needs an interactive terminal" "$ZT_WORK/err" || zt_fail "no refusal: $(cat "$ZT_WORK/err")"
[ "$(cat "$ZT_WORK/left")" = "$(printf 'x\ny')" ] || zt_fail "standard input was read"
echo "PASS"
