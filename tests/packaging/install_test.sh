#!/usr/bin/env bash
# Installs the build into a prefix whose name has a space and a non-ASCII letter, moves the
# prefix, and starts the installed game headless with an empty home: it must find its content
# beside its bin folder, reach the menu and keep its profile under the XDG data folder; then
# refuses, in one line, content that is incomplete or gone.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd -P)"
source="$(cd "$2" && pwd -P)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/pré fix" >/dev/null
mv "$scratch/pré fix" "$scratch/moved prefix ü"
prefix="$scratch/moved prefix ü"
mkdir "$scratch/home"
cd "$scratch"

for f in bin/vantor-dash bin/vd-server share/vantor-dash/content/texts/GUITexts.json \
         share/applications/org.vantordash.VantorDash.desktop \
         share/metainfo/org.vantordash.VantorDash.metainfo.xml \
         share/man/man6/vantor-dash.6.gz share/man/man6/vd-server.6.gz \
         lib/systemd/system/vantor-dash-server.service; do
  [ -e "$prefix/$f" ] || fail "the install lacks $f"
done
if [ -e "$source/content/ui/art/game_icon.svg" ]; then
  for size in 16 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/org.vantordash.VantorDash.png" ] || fail "no ${size} px icon"
  done
fi
if find "$prefix" -name '*.cpp' -o -name '*.h' | grep -q .; then fail "the install holds source code"; fi
# No text file of the install names the build or the source tree.
if grep -rIl -e "$build" -e "$source" "$prefix"; then fail "installed files above name the build or source tree"; fi
zcat "$prefix/share/man/man6/vantor-dash.6.gz" | grep -qF 'content\-dir' || fail "the man page lacks --content-dir"
grep -q "ExecStart=\"$scratch/pré fix/bin/vd-server\"" "$prefix/lib/systemd/system/vantor-dash-server.service" ||
  fail "the unit does not start the installed server"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.vantordash.VantorDash.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.vantordash.VantorDash.metainfo.xml" >/dev/null
fi

# As root, the game runs with the build and source trees hidden under empty folders, so a path
# compiled into it that the install forgot shows as a failure here rather than on another machine.
mkdir "$scratch/empty"
hide=()
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
  hide=(unshare --mount bash -c 'mount --bind "$0" "$1" && mount --bind "$0" "$2" && shift 2 && exec "$@"'
        "$scratch/empty" "$build" "$source")
else
  echo "install_test: not root, so the build and source trees stay visible to the installed game"
fi
run() {
  "${hide[@]}" env -i PATH=/usr/bin:/bin HOME="$scratch/home" LANG=C.UTF-8 "$prefix/bin/vantor-dash" --headless "$@"
}
out="$(run --frames 400 2>&1)" || fail "the installed game failed: $out"
grep -q 'ending in the scene "Menu"' <<<"$out" || fail "the installed game did not reach the menu: $out"
[ -s "$scratch/home/.local/share/vantor-dash/preferences.db" ] || fail "no profile under ~/.local/share/vantor-dash"
"$prefix/bin/vd-server" --help | grep -q -- "--data-dir" || fail "the installed server does not run"

rm "$prefix/share/vantor-dash/content/roads/Markers.json"
set +e
out="$(run --frames 1 2>&1)"; rc=$?
set -e
[ "$rc" -eq 1 ] || fail "incomplete content: exit $rc, not 1: $out"
[ "$out" = "vantor-dash: the content folder '$prefix/share/vantor-dash/content' lacks roads/Markers.json" ] ||
  fail "incomplete content, unexpected message: $out"

rm -rf "$prefix/share/vantor-dash/content"
set +e
out="$(run --frames 1 2>&1)"; rc=$?
set -e
[ "$rc" -eq 1 ] || fail "missing content: exit $rc, not 1: $out"
[ "$(wc -l <<<"$out")" -eq 1 ] || fail "missing content: more than one line: $out"
grep -qF "looked in '$prefix/share/vantor-dash/content'" <<<"$out" || fail "missing content, unexpected message: $out"
if grep -qF "$source" <<<"$out"; then fail "an installed game looked in the source tree: $out"; fi
echo "install_test: passed"
