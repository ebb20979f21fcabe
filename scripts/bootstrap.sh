#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Velmora needs.
# Idempotent: when everything is present it only checks and returns.
#
# With --windows it also makes sure the Qt and the GMP for Windows that the Windows programs
# are built against are in their caches (scripts/build-windows-qt.sh, about half an hour the
# first time on two cores; scripts/build-windows-gmp.sh, under a minute; nothing after).
# scripts/build-windows.sh passes it; the Test command builds each in a step of its own, so
# their times show apart.
set -euo pipefail

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

windows=0
for argument in "$@"; do
  case "$argument" in
    --windows) windows=1 ;;
    *) echo "bootstrap: unknown option $argument" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev googletest
  g++-mingw-w64-x86-64-posix wine64 wine
  libmspack-dev libchm-bin fp-compiler fp-units-fcl fpc-source patch
  clang libclang-rt-14-dev clang-format clang-tidy
  xvfb xauth x11-utils dbus at-spi2-core python3-pyatspi valgrind libx11-dev libxdamage-dev libsm-dev libice-dev
  openbox metacity wmctrl xdotool
  dbus-daemon dbus-bin
  locales fonts-dejavu-core fonts-liberation2
  e2fsprogs ccache stress-ng libgmp-dev rapidjson-dev
  nsis python3 m4 autoconf automake libtool
  dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin
)
locales_wanted=(en_US.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 de_CH.UTF-8 nl_NL.UTF-8)

# The Windows program's Qt is built from Debian's source of the host's Qt, which needs a source
# line for the running suite.
source_list=/etc/apt/sources.list.d/velmora-sources.sources
if [ ! -f "$source_list" ]; then
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
    "Suites: $suite $suite-updates" 'Components: main' \
    'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
    "${sudo_cmd[@]}" tee "$source_list" >/dev/null
  "${sudo_cmd[@]}" apt-get update -q
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "bootstrap: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Regional-format tests need these locales generated.
have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
need_gen=0
for l in "${locales_wanted[@]}"; do
  short=$(echo "$l" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
  if ! grep -qx "$short" <<<"$have"; then
    need_gen=1
    if ! grep -q "^$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  fi
done
if [ "$need_gen" -eq 1 ]; then
  "${sudo_cmd[@]}" locale-gen
fi

# Build caches (the compiler cache, fuzzing corpora) live outside the clone, so a second run of
# the Test command, or a fresh clone on the same machine, reuses them.
if [ ! -w /var/cache/velmora ]; then
  "${sudo_cmd[@]}" install -d -m 0755 -o "$(id -u)" -g "$(id -g)" /var/cache/velmora
fi

if [ "$windows" -eq 1 ]; then
  bash "$(dirname "$0")/build-windows-qt.sh" >/dev/null
  bash "$(dirname "$0")/build-windows-gmp.sh" >/dev/null
fi
