#!/bin/sh
# The page's numbers: its size as one file and gzipped (as a web server sends it), how fast it comes
# up in headless Chromium, and what the whole browser costs while the page waits. Run after `make web`;
# installs the page test's driver into build-web/driver.
#
#   bench/web_bench.sh [loads] [seconds a waiting stretch]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
page=$root/build-web/haulaby.html
if [ ! -f "$page" ]; then
  echo "web_bench.sh: $page is missing: make web builds it" >&2
  exit 1
fi
bytes=$(wc -c < "$page")
gzipped=$(gzip -9 -c "$page" | wc -c)
echo "haulaby.html: $bytes bytes ($((bytes / 1024)) KiB), gzipped $gzipped bytes ($((gzipped / 1024)) KiB)"
sh "$root/tests/frontends/web/install_driver.sh" "$root/tests/frontends/web" "$root/build-web/driver"
NODE_PATH=$root/build-web/driver/node_modules node "$root/bench/web_first_frame.js" "$page" "${1:-10}"
NODE_PATH=$root/build-web/driver/node_modules node "$root/bench/web_idle_cost.js" "$page" "${2:-10}"
