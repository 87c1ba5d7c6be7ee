#!/usr/bin/env bash
# Installs the program into a staging folder and builds its Debian package,
# then checks what they hold: the program, the desktop entry, the metainfo,
# the icons, and dependencies worked out from the program's libraries.
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
stage="$work/stage/usr"
app=org.example.TorvaneTallimar
for f in bin/torvane-tallimar share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/48x48/apps/$app.png share/icons/hicolor/96x96/apps/$app.png; do
    [ -f "$stage/$f" ] || fail "installation lacks $f"
done
file "$stage/share/icons/hicolor/48x48/apps/$app.png" | grep -q '48 x 48' || fail "48 px icon has another size"
file "$stage/share/icons/hicolor/96x96/apps/$app.png" | grep -q '96 x 96' || fail "96 px icon has another size"
desktop-file-validate "$stage/share/applications/$app.desktop"
appstreamcli validate --no-net --pedantic "$stage/share/metainfo/$app.metainfo.xml" |
    tee "$work/appstream.log"
grep -q 'Validation was successful' "$work/appstream.log" || fail "metainfo does not validate"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
[ -n "$deb" ] || fail "no package built"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/torvane-tallimar ./usr/share/applications/$app.desktop \
         ./usr/share/metainfo/$app.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/$app.png; do
    grep -qF " $f" <<<"$contents" || fail "package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 libc6; do
    grep -q "$lib" <<<"$depends" || fail "package does not depend on $lib"
done
[ "$(dpkg-deb -f "$deb" Package)" = torvane-tallimar ] || fail "package name"
echo "packaging: ok"
