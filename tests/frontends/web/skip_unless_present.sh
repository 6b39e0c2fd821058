#!/bin/sh
# Runs a test of the web build only when the files it needs are there; otherwise it skips (77) and says
# which is missing: a plain build that never ran make web, or whose driver could not be installed.
#
#   skip_unless_present.sh FILE... -- COMMAND [ARGUMENTS...]
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  if [ ! -e "$1" ]; then
    echo "SKIP: $1 is missing (make web builds the page; the test web.page.driver installs the driver)"
    exit 77
  fi
  shift
done
shift
exec "$@"
