#!/bin/sh
# Runs haulaby-shot on a script: the picture is a PNG of the frame at 4:3 as the window first shows it,
# 736 x 552, and every refusal has its exit status and message.
#   shot_check.sh SHOT SCRIPT UNUSABLE_SCRIPT WORKDIR
shot=$1 script=$2 unusable=$3 work=$4
mkdir -p "$work" && cd "$work" || exit 1
rm -f ./*.png ./*.err
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run EXPECTED_STATUS NAME ARGS...: the status must be EXPECTED_STATUS; standard error goes to NAME.err
run() {
  expected=$1 name=$2
  shift 2
  "$shot" "$@" 2> "$name.err"
  status=$?
  [ "$status" -eq "$expected" ] || { fail "$name: exit status $status, expected $expected"; cat "$name.err"; }
}

# png_size FILE: "WIDTH HEIGHT" from the IHDR chunk (big-endian numbers at bytes 16 and 20)
png_size() {
  od -A n -t u1 -j 16 -N 8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

for case in "first --screen 1" "last"; do
  set -- $case
  name=$1
  shift
  run 0 "$name" "$script" "$name.png" "$@"
  if [ ! -s "$name.png" ]; then fail "$name: no picture written"; continue; fi
  [ "$(od -A n -t x1 -N 8 "$name.png" | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$name: not a PNG"
  [ "$(png_size "$name.png")" = "736 552" ] || fail "$name: the picture is $(png_size "$name.png"), not 736 x 552"
done
cmp -s first.png last.png && fail "the first and the last screen give the same picture"

# An icon: the square of the title's first letter at the size asked for.
run 0 icon "$script" icon.png --screen 1 --icon 48
[ "$(png_size icon.png)" = "48 48" ] || fail "icon: the picture is $(png_size icon.png), not 48 x 48"
run 2 bad_icon "$script" bad_icon.png --icon 0
run 2 huge_icon "$script" huge_icon.png --icon 100000

run 2 missing_screen "$script" missing.png --screen 100000
grep -q "no screen 100000" missing_screen.err || fail "missing_screen: no message"
[ -e missing.png ] && fail "missing_screen: a picture was written"
run 2 no_arguments
grep -qx "Usage: haulaby-shot SCRIPT OUT.png \[--screen N\] \[--icon SIZE\]" no_arguments.err || fail "no_arguments: no usage line"
"$shot" --help > help.out 2> help.err || fail "help: exit status $?"
grep -qx "Usage: haulaby-shot SCRIPT OUT.png \[--screen N\] \[--icon SIZE\]" help.out || fail "help: no usage line"
"$shot" --version > version.out || fail "version: exit status $?"
grep -qx 'haulaby-shot [0-9][0-9.]*' version.out || fail "version: no version line"
run 2 unknown_option "$script" out.png --bogus
grep -qx "haulaby-shot: unknown option '--bogus'" unknown_option.err || fail "unknown_option: no message"
run 2 bad_number "$script" bad.png --screen 0
run 2 twice "$script" twice.png --screen 1 --screen 2
run 2 unusable "$unusable" unusable.png
run 2 no_script "$work/no such script" none.png
mkdir -p folder
run 2 folder folder/ folder.png
grep -qx "haulaby-shot: cannot read 'folder/': Is a directory" folder.err || fail "folder: no message"
[ -e folder.png ] && fail "folder: a picture was written"
run 1 unwritable "$script" "$work/no such folder/out.png"
grep -q "cannot create" unwritable.err || fail "unwritable: no message"
# A full disk: the picture cannot be written, and what stood at the path before stays there.
if [ -c /dev/full ]; then
  run 1 full "$script" /dev/full
  grep -q "cannot write '/dev/full'" full.err || fail "full: no message"
  [ -c /dev/full ] || fail "full: /dev/full is gone"
fi

[ $failures -eq 0 ] && echo "haulaby-shot: all cases as expected"
exit $failures
