#!/bin/sh
# Runs the font table's maker on fonts made from the real one: a PSF2 copy must be accepted, and fonts of
# another size, count, order or kind refused with a message that says why.
# Usage: font_table_refusals.sh CMAKE GZIP MAKER FONT WORKDIR
set -u
cmake=$1 gzip=$2 maker=$3 font=$4 work=$5
mkdir -p "$work" && cd "$work" || exit 1
"$gzip" -dc "$font" > real.psf || exit 1
failures=0

# make NAME: bytes on standard input become NAME.psf.gz
make() { "$gzip" -c > "$1.psf.gz"; }
bytes() { dd if=real.psf bs=1 skip="$1" count="$2" 2>/dev/null; }
# le32 N: N as four little-endian bytes
le32() { printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24)))"; }
# utf8 HEX: the code point as UTF-8
utf8() {
  c=$((0x$1))
  if [ $c -lt 128 ]; then printf "$(printf '\\%03o' $c)"
  elif [ $c -lt 2048 ]; then printf "$(printf '\\%03o\\%03o' $((192 | c >> 6)) $((128 | c & 63)))"
  else printf "$(printf '\\%03o\\%03o\\%03o' $((224 | c >> 12)) $((128 | c >> 6 & 63)) $((128 | c & 63)))"
  fi
}

# expect NAME RESULT [MESSAGE]: RESULT is "accepted" or "refused" with MESSAGE in the error
expect() {
  if "$cmake" -DGZIP="$gzip" -DFONT="$work/$1.psf.gz" -DWORK="$work/$1.psf" -DOUTPUT="$work/$1.cpp" \
       -P "$maker" > "$1.log" 2>&1; then got=accepted; else got=refused; fi
  if [ "$got" != "$2" ]; then
    echo "FAIL: $1: $got, expected $2"; cat "$1.log"; failures=$((failures + 1))
  elif [ $# -gt 2 ] && ! tr '\n' ' ' < "$1.log" | tr -s ' ' | grep -qF "$3"; then
    echo "FAIL: $1: the message does not say \"$3\""; cat "$1.log"; failures=$((failures + 1))
  fi
}

cp "$font" real.psf.gz
expect real accepted
grep -q '0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},  // 0xdb' \
  real.cpp || { echo "FAIL: the full block is not full in the table"; failures=$((failures + 1)); }

# The same glyphs as PSF2, with its UTF-8 Unicode table.
{
  printf '\162\265\112\206'; le32 0; le32 32; le32 1; le32 256; le32 16; le32 16; le32 8
  bytes 4 4096
  printf '\377'
  sed -n '/^set(cp437/,/)/p' "$maker" | tr -d '()' | tr ' ' '\n' | grep -E '^[0-9A-F]+$' | tail -n +2 |
    while read -r code; do utf8 "$code"; printf '\377'; done
} | make psf2
expect psf2 accepted
tail -n +2 real.cpp > real.table && tail -n +2 psf2.cpp > psf2.table
cmp -s real.table psf2.table || { echo "FAIL: the PSF2 copy gives another table"; failures=$((failures + 1)); }

printf 'not a font at all' | make garbage
expect garbage refused "not a PSF font"

{ printf '\066\004\003\020'; bytes 4 4096; bytes 4 4096; bytes 4100 1050; } | make glyphs512
expect glyphs512 refused "holds 512 glyphs"

{ printf '\066\004\002\016'; bytes 4 4096; } | make size8x14
expect size8x14 refused "not 8 x 16"

{ printf '\066\004\000\020'; bytes 4 4096; } | make untabled
expect untabled refused "no Unicode table"

# Glyphs 1 and 2 (the two smiling faces) trade places in the table.
{ bytes 0 4104; bytes 4108 4; bytes 4104 4; bytes 4112 1038; } | make reordered
expect reordered refused "glyph 0x1 is not U+263A"

{ bytes 0 3000; } | make truncated
expect truncated refused "cut short"

expect missing refused "does not exist"

[ $failures -eq 0 ] && echo "font table maker: all cases as expected"
exit $failures
