# Data files that are not files: zeb.cfg a link to /dev/zero (which grew
# memory without end) and theatre.dat a FIFO (which hung the program in
# open for good). The program starts, takes the configuration as missing,
# and ends at once with the theatre file's error on a sane terminal, its
# reason on standard error.
# Arguments: the program, the directory with its data files.
. "$(dirname "$0")/lib/harness.sh"

dir="$ZT_WORK/odd"
mkdir "$dir"
ln -s /dev/zero "$dir/zeb.cfg"
mkfifo "$dir/theatre.dat"
ZT_STDERR=1 zt_start "$1" "$dir"

zt_wait_for "Hit ENTER to Continue"
zt_keys Enter
zt_wait_exit 5
[ "$ZT_STATUS" = 255 ] || zt_fail "exit status $ZT_STATUS, expected 255"
zt_wait_for "Could not find a Theatre data file!"
zt_check_sane
[ "$(zt_screen | grep -v '^$' | tail -1)" = "Could not find a Theatre data file!" ] ||
    zt_fail "message not the last line"
[ "$(zt_stderr)" = "theatre.dat: not a regular file (a FIFO)" ] || zt_fail "standard error: $(zt_stderr)"
echo "PASS"
