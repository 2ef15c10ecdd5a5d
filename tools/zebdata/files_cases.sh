#!/bin/sh
# What zebdata does to the files it writes and reads, on the cases that
# cost a user data before.
# usage: files_cases.sh ZEBDATA SOURCE.toml THEATRE.dat WORKDIR
set -u
zebdata=$1
src=$2
theatre=$3
work=$4
rm -rf "$work"
mkdir -p "$work" || exit 1
cd "$work" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
mode() { stat -c %a "$1"; }

cp "$src" Src.toml
"$zebdata" compile Src.toml ref.dat || { echo "cannot compile $src"; exit 1; }

# A character device is written through, and stays a device.
if mknod mynull c 1 3 2>/dev/null; then
  "$zebdata" compile Src.toml mynull || fail "compile to a character device failed"
  [ -c mynull ] || fail "the character device was replaced"
fi
ln -s /dev/null linknull
"$zebdata" compile Src.toml linknull || fail "compile to a link to /dev/null failed"
[ -L linknull ] || fail "the link to /dev/null was replaced"
[ -c /dev/null ] || fail "/dev/null is no longer a device"

# A FIFO is written through to its reader.
mkfifo out.fifo
timeout 10 cat out.fifo > from_fifo &
reader=$!
sleep 0.2
timeout 10 "$zebdata" compile Src.toml out.fifo || fail "compile to a FIFO failed"
wait $reader
[ -p out.fifo ] || fail "the FIFO was replaced"
cmp -s from_fifo ref.dat || fail "the FIFO's reader did not get the file"

# A link is kept and its target written, also for decompile.
echo old > target.dat
ln -s target.dat link.dat
"$zebdata" compile Src.toml link.dat || fail "compile through a link failed"
[ -L link.dat ] || fail "the output link was replaced"
cmp -s target.dat ref.dat || fail "the link's target was not written"
echo old > target.toml
ln -s target.toml link.toml
"$zebdata" decompile ref.dat link.toml || fail "decompile through a link failed"
[ -L link.toml ] || fail "decompile replaced the output link"
grep -q '^leader_ratio' target.toml || fail "decompile did not write the link's target"

# A link planted where the old writer put its temporary is left alone.
echo victim > victim.txt
ln -s victim.txt out.dat.tmp
"$zebdata" compile Src.toml out.dat || fail "compile beside a planted link failed"
[ "$(cat victim.txt)" = victim ] || fail "the planted link's target was overwritten"
cmp -s out.dat ref.dat || fail "out.dat not written"

# Mode and owner stay.
echo old > private.dat
chmod 600 private.dat
[ "$(id -u)" = 0 ] && chown 1234:1234 private.dat
"$zebdata" compile Src.toml private.dat || fail "compile over a 0600 file failed"
[ "$(mode private.dat)" = 600 ] || fail "a 0600 output became $(mode private.dat)"
[ "$(id -u)" != 0 ] || [ "$(stat -c %u:%g private.dat)" = 1234:1234 ] || fail "the owner changed"
cmp -s private.dat ref.dat || fail "private.dat not written"

# A directory as output: refused, nothing left beside it.
mkdir somedir
"$zebdata" compile Src.toml somedir 2>/dev/null && fail "compile to a directory succeeded"
[ -z "$(ls -A somedir)" ] || fail "something was written into the directory"
ls | grep -q '^somedir.' && fail "a temporary was left beside the directory: $(ls | grep '^somedir.')"

# The input is never the output, whatever the name.
cp Src.toml Keep.toml
"$zebdata" compile Keep.toml Keep.toml 2>err.txt && fail "compile over its own source succeeded"
cmp -s Keep.toml Src.toml || fail "compile overwrote its own source"
grep -q "is the input file" err.txt || fail "no reason given: $(cat err.txt)"
ln -s ref.dat again.dat
cp ref.dat ref.copy
"$zebdata" decompile ref.dat again.dat 2>/dev/null && fail "decompile over its input (through a link) succeeded"
cmp -s ref.dat ref.copy || fail "decompile overwrote its input"

# No temporary is left behind by any of the above.
leftovers=$(ls -A | grep -E '\.(tmp|[A-Za-z0-9]{6})$' | grep -v '^out.dat.tmp$')
[ -z "$leftovers" ] || fail "temporaries left: $leftovers"

# Reading: no device, no FIFO without a writer, nothing without end.
timeout 10 "$zebdata" check /dev/zero > /dev/null 2>err.txt
rc=$?
[ $rc = 1 ] || fail "check /dev/zero: exit $rc"
grep -q "not a regular file" err.txt || fail "check /dev/zero: $(cat err.txt)"
mkfifo lonely.dat
timeout 10 "$zebdata" check lonely.dat > /dev/null 2>err.txt
rc=$?
[ $rc = 1 ] || fail "check of a FIFO without a writer: exit $rc"
grep -q "a FIFO" err.txt || fail "check of a FIFO: $(cat err.txt)"

# A write to standard output that fails is a failure, said in one line.
for cmd in "decompile ref.dat" "check ref.dat"; do
  # shellcheck disable=SC2086
  "$zebdata" $cmd > /dev/full 2>err.txt
  rc=$?
  [ $rc = 1 ] || fail "zebdata $cmd > /dev/full: exit $rc"
  [ "$(wc -l < err.txt)" = 1 ] && grep -q "cannot write to standard output" err.txt ||
    fail "zebdata $cmd > /dev/full: $(cat err.txt)"
done

# A campaign list of the wrong type is named, not a crash.
printf 'campaign = [1, 2]\n' > wrong.toml
"$zebdata" draw --theatre "$theatre" --campaigns wrong.toml > /dev/null 2>err.txt
rc=$?
[ $rc = 1 ] || fail "draw on a wrong campaign type: exit $rc"
grep -q "campaign 1: not a table" err.txt || fail "draw on a wrong campaign type: $(cat err.txt)"

# A leader ratio that is not a number says so.
sed 's/^leader_ratio = .*/leader_ratio = nan/' Src.toml > Nan.toml
"$zebdata" check Nan.toml > /dev/null 2>err.txt
grep -q "'leader_ratio' is not a number" err.txt || fail "leader_ratio = nan: $(cat err.txt)"

[ $failures = 0 ] && echo "all cases passed"
exit $failures
