#!/usr/bin/env bash
# Fails on an include that runs upward or across the layers, and on Windows-only code outside
# platform/. The build already refuses a header of a library a target does not link; this
# also catches relative includes ("../storage/X.h") and names the rule that was broken.
#
# A file's folder is its library:
#   core/, finance/, formats/, storage/, widgets/, dialogs/, app/, cli/   the layer of that name
#   platform/ (its own files)   the platform interfaces: what the layers above may use
#   platform/fakes/             the fakes of the platform interfaces, for tests
#   platform/linux/             the Linux system's services
#   platform/linux/help/        the Linux help viewer, the Linux system's library of its own
#   platform/windows/           the Windows system's services
# Who may include whom:
#   core                        -> core
#   finance                     -> core
#   storage                     -> core
#   platform interfaces         -> core
#   platform fakes              -> platform interfaces, core
#   platform linux help         -> platform interfaces, core
#   platform linux              -> platform linux help, platform interfaces, storage, core
#   platform windows            -> platform interfaces, storage, core
#   widgets                     -> platform interfaces, core
#   dialogs                     -> widgets, platform interfaces, core
#   app                         -> dialogs, widgets, storage, platform interfaces, core
#   formats                     -> finance, core
#   cli                         -> formats, finance, storage, platform interfaces, core
# No layer includes a system's services: they are reached through the interfaces, and only
# the programs link them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

declare -A allowed=(
  [core]="core"
  [finance]="finance core"
  [storage]="storage core"
  [platform-interfaces]="platform-interfaces core"
  [platform-fakes]="platform-fakes platform-interfaces core"
  [platform-linux-help]="platform-linux-help platform-interfaces core"
  [platform-linux]="platform-linux platform-linux-help platform-interfaces storage core"
  [platform-windows]="platform-windows platform-interfaces storage core"
  [widgets]="widgets platform-interfaces core"
  [dialogs]="dialogs widgets platform-interfaces core"
  [app]="app dialogs widgets storage platform-interfaces core"
  [formats]="formats finance core"
  [cli]="cli formats finance storage platform-interfaces core"
)

layer_of() {
  local folder
  folder=$(dirname "$1")
  case "$folder" in
    core | finance | formats | storage | widgets | dialogs | app | cli) echo "$folder" ;;
    core/* | finance/* | formats/* | storage/* | widgets/* | dialogs/* | app/* | cli/*) echo "${folder%%/*}" ;;
    platform) echo platform-interfaces ;;
    platform/fakes) echo platform-fakes ;;
    platform/linux/help | platform/linux/help/*) echo platform-linux-help ;;
    platform/linux | platform/linux/*) echo platform-linux ;;
    platform/windows | platform/windows/*) echo platform-windows ;;
    *) echo "other ($folder)" ;;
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
  if [ -z "${allowed[$from]:-}" ]; then
    echo "$file: in $(dirname "$file"), a folder that is no library of the layers" >&2
    status=1
    continue
  fi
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
