#!/usr/bin/env bash
# Installs the program into a staging folder and builds its Debian package,
# then checks what they hold, as a packager and a software centre would: the
# program, its manual page, the desktop entry, the AppStream metainfo, the
# launcher's icons at every size, the copyright and changelog, dependencies
# worked out from the program's libraries, the sound library the tone loads,
# and a lintian run without a single error or warning.
set -euo pipefail
build=$1
work=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work"
mkdir -p "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

app=$(sed -n 's/^set(TT_APP_ID \(.*\))$/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$app" ] || fail "the project names no desktop id"
[ "$app" = "$(tr '[:upper:]' '[:lower:]' <<<"$app")" ] || fail "desktop id $app is not lowercase"

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
stage="$work/stage/usr"
doc=share/doc/torvane-tallimar
icon_sizes=(48 64 96 128)
installed=(bin/torvane-tallimar share/man/man1/torvane-tallimar.1.gz
           share/applications/$app.desktop share/metainfo/$app.metainfo.xml
           $doc/copyright $doc/changelog.gz)
for size in "${icon_sizes[@]}"; do
    installed+=(share/icons/hicolor/${size}x$size/apps/$app.png)
done
for f in "${installed[@]}"; do
    [ -f "$stage/$f" ] || fail "installation lacks $f"
done
for size in "${icon_sizes[@]}"; do
    file "$stage/share/icons/hicolor/${size}x$size/apps/$app.png" | grep -q "$size x $size" ||
        fail "$size px icon has another size"
done

entry="$stage/share/applications/$app.desktop"
desktop-file-validate "$entry"
grep -qx "Icon=$app" "$entry" || fail "the desktop entry's icon is not $app"
grep -q '^StartupWMClass=.' "$entry" || fail "the desktop entry has no StartupWMClass"
meta="$stage/share/metainfo/$app.metainfo.xml"
grep -q "<id>$app</id>" "$meta" || fail "the metainfo's id is not $app"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$meta" ||
    fail "the metainfo does not launch $app.desktop"
grep -q '<screenshot type="default">' "$meta" || fail "the metainfo has no default screenshot"
# The whole tree, so the metainfo is checked together with its desktop entry.
appstreamcli validate-tree --no-net --pedantic "$work/stage" | tee "$work/appstream.log"
grep -q 'Validation was successful' "$work/appstream.log" || fail "metainfo does not validate"

# Every font the README names as painting the pictures or carried by the
# program is covered by the copyright file.
copyright="$stage/$doc/copyright"
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "the copyright file is not machine-readable"
fonts=$(sed -n '/^## Fonts/,/^## /p' "$source_dir/assets/README.md" |
        sed -n 's/^| \([A-Z][A-Za-z ]*[a-z]\) (.*/\1/p')
[ -n "$fonts" ] || fail "assets/README.md lists no fonts"
while read -r face; do
    grep -q "$face" "$copyright" || fail "the copyright file does not cover $face"
done <<<"$fonts"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
[ -n "$deb" ] || fail "no package built"
contents=$(dpkg-deb -c "$deb")
for f in "${installed[@]}"; do
    grep -qF " ./usr/$f" <<<"$contents" || fail "package lacks /usr/$f"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    grep -q "$lib" <<<"$depends" || fail "package does not depend on $lib"
done
# The tone's sound library is loaded at run time, where dpkg-shlibdeps cannot see it.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q libasound2 <<<"$recommends" || fail "package does not recommend libasound2"
[ "$(dpkg-deb -f "$deb" Package)" = torvane-tallimar ] || fail "package name"
page=$(sed -n 's/.* MakersWebPage = "\(.*\)";$/\1/p' "$source_dir/assets/identity.h")
[ -n "$page" ] || fail "the sources name no web page of the maker"
[ "$(dpkg-deb -f "$deb" Homepage)" = "$page" ] || fail "the homepage is not the page the program opens"
grep -qF "<url type=\"homepage\">$page</url>" "$meta" || fail "the metainfo's homepage is not $page"
grep -qx "Source: $page" "$copyright" || fail "the copyright file's source is not $page"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 2 ] || fail "the package has no extended description"

# Without the developer's own lintianrc or LINTIAN_ settings, which could
# hide a tag or change the profile: judged as on a bare machine.
lintian --no-cfg --ignore-lintian-env --fail-on error,warning "$deb" | tee "$work/lintian.log" ||
    fail "lintian reports errors or warnings"
echo "packaging: ok"
