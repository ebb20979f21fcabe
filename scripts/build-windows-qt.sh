#!/usr/bin/env bash
# Cross-builds the part of Qt the Windows program needs (Core, Gui, Widgets, Test, the windows
# platform plugin and the Vista style) from Debian's own source of the host's Qt, with the
# project's mingw-w64 toolchain and the host's moc, rcc and uic.
#
# The result is installed into a folder outside the clone, named after the Qt version and a
# hash of this recipe, so a second run (or another clone on the same machine) reuses it and a
# change to the recipe builds afresh. Prints that folder on its last line of standard output.
#
#   bash scripts/build-windows-qt.sh
#
# Needs a deb-src line for the running Debian suite (the bootstrap writes one).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache_root=${VELMORA_WINDOWS_QT_CACHE:-/var/cache/velmora/windows-qt}
toolchain="$root/cmake/MinGW-w64-x86_64.cmake"

# The same Qt as the host's, so the host tools and the target libraries agree.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  # The host's tools generate code for the target libraries; nothing of Qt runs on the host.
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  # Modules the program does not use.
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_opengl=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  # The program's tests drive the window with Qt's test library.
  -DFEATURE_testlib=ON
  # Screen readers on Windows read the controls through the accessibility bridge.
  -DFEATURE_accessibility=ON
  # Fonts come from Windows (DirectWrite and GDI); no bundled FreeType, and so no offscreen
  # platform: the tests use the minimal one.
  -DFEATURE_freetype=OFF
  # Debian's source leaves out the tablet library's header that the windows plugin includes
  # otherwise; the program takes no tablet input.
  -DFEATURE_tabletevent=OFF
  # Only the formats the program's pictures are in (PNG and BMP, both built into Gui).
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  # No ICU: Windows supplies collation and case mapping.
  -DFEATURE_icu=OFF
  # The bundled copies: the host's libraries are not built for Windows.
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_zstd=OFF
)

recipe_hash=$( { printf '%s\n' "$qt_version" "${options[@]}"; cat "$toolchain";
  x86_64-w64-mingw32-g++-posix --version | head -1; } | sha256sum | cut -c1-12)
prefix="$cache_root/qt-${qt_version%%+*}-mingw-$recipe_hash"

# shellcheck source=scripts/versioned-cache.sh
source "$(dirname "${BASH_SOURCE[0]}")/versioned-cache.sh"
enter_versioned_cache "$cache_root" "$prefix"
echo "windows-qt: fetching the source of Qt $qt_version" >&2
apt-get source -q "qt6-base=$qt_version" >&2
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

echo "windows-qt: configuring into $prefix" >&2
cmake -S "$source_dir" -B "$work/build" "${options[@]}" "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/configure.log" 2>&1 ||
  { tail -50 "$work/configure.log" >&2; exit 1; }
grep -E '^(  )?(Accessibility|DirectWrite|Qt Widgets|Qt Gui|Qt Testlib)' "$work/configure.log" >&2 || true

echo "windows-qt: building" >&2
started=$(date +%s)
cmake --build "$work/build" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log" >&2; exit 1; }
rm -rf "$prefix"
cmake --install "$work/build" >/dev/null
echo "windows-qt: built in $(( $(date +%s) - started )) s" >&2
touch "$prefix/.complete"
echo "$prefix"
