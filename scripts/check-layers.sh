#!/usr/bin/env bash
# Fails on an include that runs upward or across the layers, and on Windows-only code outside
# platform/. The build already refuses a header of a library a target does not link; this
# also catches relative includes ("../storage/X.h", a system-services header beside an
# interface) and names the rule that was broken.
#
# Who may include whom:
#   core                        -> core
#   finance                     -> core
#   storage                     -> platform Win32 units (the Windows file system's work), core
#   platform interfaces         -> core
#   platform Win32 units        -> core
#   platform system basics      -> platform Win32 units, platform interfaces, core
#   platform system services    -> platform system basics, platform Win32 units, platform
#                                  interfaces, core
#   widgets                     -> platform interfaces, core
#   dialogs                     -> widgets, platform interfaces, core
#   app                         -> dialogs, widgets, storage, platform interfaces, core
#   program (the executable's own sources in app/) -> everything
#   formats                     -> finance, core
#   cli                         -> formats, finance, storage, platform system basics, core
# The platform interfaces are the files of the velmora_platform library, the system basics
# those of velmora_system_basics (the services that need Qt Core alone: folders, regional
# settings), the Win32 units those of velmora_win32 (written against the Win32 API alone);
# every other file under platform/ belongs to the system's real services, which only the
# program links. The command-line program reaches nothing that needs Qt Gui.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

declare -A allowed=(
  [core]="core"
  [finance]="finance core"
  [storage]="storage platform-win32 core"
  [platform-interfaces]="platform-interfaces core"
  [platform-win32]="platform-win32 core"
  [platform-basics]="platform-basics platform-win32 platform-interfaces core"
  [platform-system]="platform-system platform-basics platform-win32 platform-interfaces core"
  [widgets]="widgets platform-interfaces core"
  [dialogs]="dialogs widgets platform-interfaces core"
  [app]="app dialogs widgets storage platform-interfaces core"
  [program]="program app dialogs widgets storage platform-system platform-basics platform-win32 \
platform-interfaces core"
  [formats]="formats finance core"
  [cli]="cli formats finance storage platform-basics core"
)

# The files listed in a platform library's target_sources blocks.
sources_of() {
  awk -v target="$1" -v folder="${2:-}" '
    $0 ~ "target_sources\\(" target "([ )]|$)" { on = 1 }
    on {
      for (i = 1; i <= NF; ++i) {
        name = $i; sub(/\)$/, "", name)
        if (name ~ /\.(h|cpp)$/) print folder name
      }
      if ($0 ~ /\)/) on = 0
    }' "platform/${2:-}CMakeLists.txt"
}
declare -A interfaces=()
while read -r file; do
  interfaces["platform/$file"]=1
done < <(sources_of velmora_platform)
declare -A basics=()
while read -r file; do
  basics["platform/$file"]=1
done < <(sources_of velmora_system_basics)
declare -A win32=()
while read -r file; do
  win32["platform/$file"]=1
done < <(sources_of velmora_win32 windows/)
if [ ${#interfaces[@]} -eq 0 ] || [ ${#basics[@]} -eq 0 ]; then
  echo "check-layers: found no sources of velmora_platform or velmora_system_basics in" \
    "platform/CMakeLists.txt" >&2
  exit 1
fi

# A file a layer builds from another folder belongs to that layer (the Windows file system
# is storage's, kept under platform/windows/ with the other Windows code).
declare -A owned=()
for layer in core storage widgets dialogs app; do
  [ -f "$layer/CMakeLists.txt" ] || continue
  while read -r file; do
    owned["$file"]=$layer
  done < <(grep -oE '\$\{PROJECT_SOURCE_DIR\}/[^ )]+\.(h|cpp)' "$layer/CMakeLists.txt" \
             | sed 's|^${PROJECT_SOURCE_DIR}/||')
done

# The executable's own sources: the one place that creates the system's real services.
while read -r file; do
  owned["app/$file"]=program
done < <(awk '
  /target_sources\(velmora[ )]/ { on = 1 }
  on {
    for (i = 1; i <= NF; ++i) {
      name = $i; sub(/\)$/, "", name)
      if (name ~ /\.(h|cpp)$/) print name
    }
    if ($0 ~ /\)/) on = 0
  }' app/CMakeLists.txt)

layer_of() {
  local path=$1 top=${1%%/*}
  if [ -n "${owned[$path]:-}" ]; then
    echo "${owned[$path]}"
    return
  fi
  case "$top" in
    core | finance | formats | storage | widgets | dialogs | app | cli) echo "$top" ;;
    platform)
      if [ -n "${interfaces[$path]:-}" ]; then
        echo platform-interfaces
      elif [ -n "${basics[$path]:-}" ]; then
        echo platform-basics
      elif [ -n "${win32[$path]:-}" ]; then
        echo platform-win32
      else
        echo platform-system
      fi ;;
    *) echo other ;;
  esac
}

status=0
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
  'core/*' 'finance/*' 'formats/*' 'storage/*' 'platform/*' 'widgets/*' 'dialogs/*' 'app/*' \
  'cli/*' \
  | grep -E '\.(h|cpp|h\.in)$')
for file in "${files[@]}"; do
  [ -f "$file" ] || continue
  from=$(layer_of "$file")
  while IFS=: read -r line included; do
    case "${included%%/*}" in
      core | finance | formats | storage | platform | widgets | dialogs | app | cli) target=$included ;;
      *) target=$(realpath -m --relative-to="$root" "$(dirname "$file")/$included") ;;
    esac
    # A configured header is judged by its template; moc output has no file in the tree.
    if [ ! -f "$target" ] && [ -f "$target.in" ]; then
      target=$target.in
    fi
    [ -f "$target" ] || continue
    to=$(layer_of "$target")
    if [[ " ${allowed[$from]} " != *" $to "* ]]; then
      echo "$file:$line: includes \"$included\": $from may not include $to" >&2
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" \
             | sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
done

# Windows-only code lives in platform/ alone (and in the tests of the Windows side).
if git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' ':!platform/*' \
    ':!tests/windows/*' \
    | xargs -r grep -nE '\bQ_OS_WIN|\b_WIN32\b|[<"]windows\.h[>"]' >&2; then
  echo "check-layers: Windows-only code outside platform/ (above)" >&2
  status=1
fi

if [ "$status" -eq 0 ]; then
  echo "check-layers: ${#files[@]} files, every include within its layer's reach"
fi
exit "$status"
