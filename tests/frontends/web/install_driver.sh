#!/bin/sh
# Installs the page test's driver (puppeteer-core, at the version package-lock.json pins) into a folder of
# the build with `npm ci`; again only when the lock changed since the last install.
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
(cd "$driver" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
cp "$source/package-lock.json" "$driver/installed-package-lock.json"
