#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what it holds: the game, the server, the
# content, the desktop entry, the icon, the metadata, the man pages and the server's unit, all
# under /usr; no source code and nothing under the build or source trees; dependencies from
# dpkg-shlibdeps; and maintainer scripts that never enable the service.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd -P)"
source="$(cd "$2" && pwd -P)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package_test: $*" >&2; exit 1; }

cd "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >cpack.log 2>&1 || { cat cpack.log; fail "cpack failed"; }
deb="$(ls "$scratch"/out/vantor-dash_*.deb)"
[ -f "$deb" ] || fail "no vantor-dash_*.deb"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >contents
for f in /usr/bin/vantor-dash /usr/bin/vd-server \
         /usr/share/vantor-dash/content/texts/GUITexts.json /usr/share/vantor-dash/content/ui/RaceHud.json \
         /usr/share/applications/org.vantordash.VantorDash.desktop \
         /usr/share/metainfo/org.vantordash.VantorDash.metainfo.xml \
         /usr/share/man/man6/vantor-dash.6.gz /usr/share/man/man6/vd-server.6.gz \
         /usr/lib/systemd/system/vantor-dash-server.service; do
  grep -qxF "$f" contents || fail "the package lacks $f"
done
if [ -e "$source/content/ui/art/game_icon.svg" ]; then
  grep -qxF /usr/share/icons/hicolor/256x256/apps/org.vantordash.VantorDash.png contents || fail "the package has no icon"
  grep -qxF /usr/share/icons/hicolor/scalable/apps/org.vantordash.VantorDash.svg contents || fail "no scalable icon"
fi
if grep -v -e '^/$' -e '^/usr/' contents; then fail "the package holds the files above outside /usr"; fi
if grep -e '\.cpp$' -e '\.h$' -e "$build" -e "$source" contents; then fail "the package holds the files above"; fi

depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libc6 libsdl2 libopenal1 libsqlite3 fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in the games section"

mkdir tree control
dpkg-deb -x "$deb" tree
dpkg-deb -e "$deb" control
if grep -rIl -e "$build" -e "$source" tree control; then fail "packaged files above name the build or source tree"; fi
grep -q 'ExecStart="/usr/bin/vd-server"' tree/usr/lib/systemd/system/vantor-dash-server.service ||
  fail "the unit does not start /usr/bin/vd-server"
if grep -l "systemctl.* enable\|deb-systemd-helper enable" control/*; then fail "a maintainer script enables the service"; fi
if readelf -S tree/usr/bin/vantor-dash | grep -q -e '\.symtab' -e '\.debug_info'; then
  fail "the packaged game is not stripped"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate tree/usr/share/applications/org.vantordash.VantorDash.desktop
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net tree/usr/share/metainfo/org.vantordash.VantorDash.metainfo.xml >/dev/null
fi
echo "package_test: passed ($(basename "$deb"), $(du -k "$deb" | cut -f1) KiB)"
