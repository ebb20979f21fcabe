#!/usr/bin/env bash
# Cross-builds GMP (with its C++ classes) for the Windows command-line program from Debian's own
# source of the host's GMP, with the project's mingw-w64 compilers. Debian ships GMP for Linux
# only; the command-line program keeps money and rates exact with it.
#
# The result is installed into a folder outside the clone, named after the GMP version and a
# hash of this recipe, so a second run (or another clone on the same machine) reuses it and a
# change to the recipe builds afresh. Prints that folder on its last line of standard output.
#
#   bash scripts/build-windows-gmp.sh
#
# Needs a deb-src line for the running Debian suite (the bootstrap writes one).
set -euo pipefail

cache_root=${VELMORA_WINDOWS_GMP_CACHE:-/var/cache/velmora/windows-gmp}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

# The same GMP as the host's, so the Linux and the Windows program compute with the same code.
gmp_version=$(dpkg-query -W -f='${Version}' libgmp-dev)

options=(
  # Windows x86-64 without a processor model: GMP then takes its generic x86-64 assembly, which
  # runs on every 64-bit Windows machine (a tuned model could use instructions an older
  # processor lacks; a fat build would carry every model's code for figures this small).
  --host=x86_64-w64-mingw32
  # One static library linked into the program, so the program folder carries no GMP DLL.
  --enable-static
  --disable-shared
  # The C++ classes (mpq_class) the finance library computes with.
  --enable-cxx
)
compilers=(
  # The POSIX-threads variant, as for the program and Qt, so one C++ runtime is linked.
  CC=x86_64-w64-mingw32-gcc-posix
  CXX=x86_64-w64-mingw32-g++-posix
  # GMP's table generators run on the build machine while it builds.
  CC_FOR_BUILD=gcc
)

recipe_hash=$( { printf '%s\n' "$gmp_version" "${options[@]}" "${compilers[@]}";
  x86_64-w64-mingw32-g++-posix --version | head -1; } | sha256sum | cut -c1-12)
upstream_version=${gmp_version#*:}
prefix="$cache_root/gmp-${upstream_version%%+*}-mingw-$recipe_hash"

# shellcheck source=scripts/versioned-cache.sh
source "$(dirname "${BASH_SOURCE[0]}")/versioned-cache.sh"
enter_versioned_cache "$cache_root" "$prefix"
echo "windows-gmp: fetching the source of GMP $gmp_version" >&2
apt-get source -q "gmp=$gmp_version" >&2
source_dir=$(find "$work" -maxdepth 1 -type d -name 'gmp-*' | head -1)
# Debian's source leaves the manual out and patches configure.ac and Makefile.am to match; its
# build regenerates the rest from them, as this does.
(cd "$source_dir" && autoreconf -fi) >"$work/autoreconf.log" 2>&1 ||
  { tail -20 "$work/autoreconf.log" >&2; exit 1; }

echo "windows-gmp: configuring into $prefix" >&2
mkdir "$work/build"
cd "$work/build"
"$source_dir/configure" --prefix="$prefix" "${options[@]}" "${compilers[@]}" \
  >"$work/configure.log" 2>&1 || { tail -50 "$work/configure.log" >&2; exit 1; }

echo "windows-gmp: building with $jobs jobs" >&2
started=$(date +%s)
make -j"$jobs" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log" >&2; exit 1; }
rm -rf "$prefix"
make install >/dev/null 2>&1
echo "windows-gmp: built in $(( $(date +%s) - started )) s" >&2
touch "$prefix/.complete"
echo "$prefix"
