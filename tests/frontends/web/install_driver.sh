#!/bin/sh
# Installs the page test's driver (puppeteer-core, at the version package-lock.json pins) into a folder of
# the build with `npm ci`; again only when the lock changed since the last install. Without a way to
# npm's registry (a build without network, as a package's often is) it skips (77) and says so.
#
#   install_driver.sh SOURCE_FOLDER DRIVER_FOLDER
set -eu
source=$1
driver=$2
mkdir -p "$driver"
if [ -d "$driver/node_modules" ] && cmp -s "$source/package-lock.json" "$driver/installed-package-lock.json"; then
  exit 0
fi
cp "$source/package.json" "$source/package-lock.json" "$driver/"
rm -f "$driver/installed-package-lock.json"
# Retries of a failed fetch a few seconds apart, not npm's minute: a build without network learns so soon.
if ! (cd "$driver" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error \
        --fetch-retry-mintimeout=2000 --fetch-retry-maxtimeout=5000) >"$driver/npm.log" 2>&1; then
  cat "$driver/npm.log"
  if grep -qE 'E(NOTFOUND|AI_AGAIN|CONNREFUSED|CONNRESET|TIMEDOUT|NETUNREACH|HOSTUNREACH)' "$driver/npm.log"; then
    echo "SKIP: npm cannot reach its registry to install the page test's driver"
    exit 77
  fi
  exit 1
fi
cp "$source/package-lock.json" "$driver/installed-package-lock.json"
