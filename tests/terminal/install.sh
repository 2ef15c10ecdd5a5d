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

# A second start keeps what the user has there and asks nothing.
echo "# mine" >> "$data/fort.dat"
cp "$data/fort.dat" "$ZT_WORK/fort.mine"
zt_tmux kill-server >/dev/null 2>&1
rm -f "$ZT_WORK/status"
zt_start "$ZT_WORK/launch.sh" "$ZT_WORK/empty"
zt_wait_for "Hit ENTER to Continue"
cmp -s "$data/fort.dat" "$ZT_WORK/fort.mine" || zt_fail "launcher overwrote an edited data file"
echo "PASS"
