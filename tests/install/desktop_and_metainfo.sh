#!/usr/bin/env bash
# The installed desktop entry and AppStream metainfo pass their validators, and they agree with each
# other and with what is installed.
. "$(dirname "$0")/install_lib.sh"
needs desktop-file-validate desktop-file-utils
needs appstreamcli appstream

prefix=$SCRATCH/prefix
install_into "$prefix" || finish
desktop=$prefix/share/applications/haulaby.desktop
metainfo=$prefix/share/metainfo/net.haulaby.Haulaby.metainfo.xml

report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate refuses the entry: $report"
[ -z "$report" ] || fail "desktop-file-validate says: $report"
grep -qx 'Exec=haulaby --window' "$desktop" || fail "the entry does not start the window"
grep -qx 'Terminal=false' "$desktop" || fail "the entry asks for a terminal"
grep -qx 'Icon=haulaby' "$desktop" || fail "the entry names another icon"
if [ "$SHOT" = shot ]; then
  for size in 32 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/haulaby.png
    [ "$(file -b "$icon" | cut -d, -f1-2)" = "PNG image data, $size x $size" ] || fail "the $size icon: $(file -b "$icon")"
  done
fi

report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli refuses the metainfo: $report"
grep -qF '<launchable type="desktop-id">haulaby.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch the desktop entry"
grep -qF "<release version=\"$HAULABY_VERSION\"" "$metainfo" || fail "the metainfo has no release $HAULABY_VERSION"
finish
