#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package against what it must hold: its control fields (version from the
# project, dependencies found in the program file plus the fonts), its maintainer scripts,
# every path with its mode and owner against the expected layout, the icons' sizes, and the
# desktop entry and metainfo naming what the package installs.
# usage: CheckPackageContents.sh PACKAGE_FOLDER EXPECTED_LAYOUT VERSION APP_ID ICON_SVG
set -euo pipefail

folder=$1
layout=$2
version=$3
app_id=$4
icon_svg=$5

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

debs=("$folder"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: not one package in $folder" >&2; exit 1; }
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "velmora_${version}_${arch}.deb" ] ||
  fail "the package file is $(basename "$deb"), not velmora_${version}_${arch}.deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Control fields.
field() {
  dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = velmora ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', not $arch"
depends=$(field Depends)
echo "Depends: $depends"
# The libraries come from the program file (the Qt ones only that way); the fonts by name.
depends_names=$(sed 's/([^)]*)//g; s/,/\n/g' <<<"$depends" | tr -d ' ')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
  grep -qxF "$needed" <<<"$depends_names" || fail "Depends lacks $needed"
done
# The desktop's opener of links, recommended: the program works without it.
[ "$(field Recommends)" = xdg-utils ] || fail "Recommends is '$(field Recommends)', not xdg-utils"

# Maintainer scripts, executable, with the file sums dpkg checks.
dpkg-deb --ctrl-tarfile "$deb" | tar -tvf - | awk '{print $1, $6}' | sed 's|\./||' |
  sort >"$work/control"
for entry in "-rwxr-xr-x postinst" "-rwxr-xr-x postrm" "-rw-r--r-- md5sums" "-rw-r--r-- control"; do
  grep -qxF -- "$entry" "$work/control" || fail "control archive lacks '$entry': $(tr '\n' ' ' <"$work/control")"
done

# Every path with its mode and owner, and where a link points, against the layout.
# Lines as "path mode owner", a link's with "-> target", folders without their final "/".
dpkg-deb --contents "$deb" |
  awk '{ line = $6 " " $1 " " $2; for (i = 7; i <= NF; i++) line = line " " $i; print line }' |
  sed 's|^\./|/|; s|^\(/[^ ]*\)/ |\1 |' | grep -v '^/ ' | sort >"$work/layout"
grep -v '^#' "$layout" | grep -v '^$' | sort >"$work/expected"
if ! diff -u "$work/expected" "$work/layout" >"$work/layout.diff"; then
  fail "the package's layout differs from $layout (- expected, + in the package):"
  cat "$work/layout.diff" >&2
fi

dpkg-deb --extract "$deb" "$work/root"
root=$work/root

# Each icon drawn at the size of its folder; the scalable one is the program's own drawing.
for png in "$root"/usr/share/icons/hicolor/*x*/apps/"$app_id".png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  size=${size%x*}
  file "$png" | grep -q "PNG image data, $size x $size," ||
    fail "$png is not a $size by $size picture: $(file -b "$png")"
done
cmp -s "$icon_svg" "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ||
  fail "the scalable icon is not the program's icon drawing"

# The desktop entry starts what the package puts on the search path, with an icon it installs;
# the metainfo launches that entry.
entry=$root/usr/share/applications/$app_id.desktop
read -r -a exec_words <<<"$(sed -n 's/^Exec=//p' "$entry")"
[ "${#exec_words[@]}" -gt 0 ] && [ -L "$root/usr/bin/${exec_words[0]}" ] ||
  fail "the desktop entry's Exec does not start /usr/bin/velmora"
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$app_id" ] || fail "the desktop entry's Icon is not $app_id"
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -qF "<release version=\"${version%-*}\"" "$metainfo" ||
  fail "the metainfo's release is not ${version%-*}"
# The program is found through the link, and it finds its help file and licence beside it.
[ "$(readlink -f "$root/usr/bin/velmora")" = "$root/usr/lib/velmora/velmora" ] ||
  fail "/usr/bin/velmora does not lead to /usr/lib/velmora/velmora"
[ "$(readlink -f "$root/usr/bin/velmora-cli")" = "$root/usr/lib/velmora/velmora-cli" ] ||
  fail "/usr/bin/velmora-cli does not lead to /usr/lib/velmora/velmora-cli"
# The command-line program as packaged (stripped) links Qt Core only: no Gui, no network.
bash "$(dirname "$0")/CheckCliLinkage.sh" "$root/usr/lib/velmora/velmora-cli" ||
  fail "the packaged velmora-cli links more than Qt Core and the runtimes"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of $deb failed" >&2
  exit 1
fi
echo "package contents as expected: $deb ($(stat -c %s "$deb") bytes)"
