#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# Checks the shipped help file with a reader that is not the program's own (chmlib's
# extract_chmLib):
#   - the context map gives "welcome.htm" for 10000, and every name it holds is a stored file;
#   - every topic of the contents file is stored, byte for byte as its source;
#   - no file inside, nor the file itself, holds the path of the build or the source folder;
#   - compiling the same sources in two other folders gives the same bytes as the build.
#
# HelpFileCheck.sh <extract_chmLib> <help compiler> <project.hhp> <built .chm> <epoch>
#                  <build folder> <source folder>
set -euo pipefail

extract=$1 compiler=$2 project=$3 built=$4 epoch=$5 build_dir=$6 source_dir=$7
project_dir=$(dirname "$project")
contents="$project_dir/$(sed -n 's/^Contents file=//p' "$project" | tr -d '\r')"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$extract" "$built" "$work/x" >/dev/null
inside="$work/x"

# The context map: #IVB holds a byte count, then pairs of context number and offset into
# #STRINGS, where each name ends with a NUL.
[ -f "$inside/#IVB" ] && [ -f "$inside/#STRINGS" ] || fail "the help file has no context map"
name_at() { tail -c +"$(($1 + 1))" "$inside/#STRINGS" | tr '\0' '\n' | head -n 1; }
if [ -f "$inside/#IVB" ]; then
  read -r -a words <<<"$(od -An -v -tu4 --endian=little "$inside/#IVB" | tr -s ' \n' ' ')"
  welcome=""
  for ((i = 1; i + 1 < ${#words[@]}; i += 2)); do
    number=${words[i]} name=$(name_at "${words[i + 1]}")
    echo "context $number -> $name"
    [ "$number" = 10000 ] && welcome=$name
    [ -f "$inside/$name" ] || fail "context $number names \"$name\", which the file does not hold"
  done
  [ "$welcome" = welcome.htm ] || fail "context 10000 gives \"$welcome\", not \"welcome.htm\""
fi

# Every topic of the contents file.
topics=$(grep -io '<param name="Local" value="[^"]*"' "$contents" |
  sed 's/.*value="\([^"#]*\).*/\1/' | sort -u)
[ -n "$topics" ] || fail "the contents file names no topic"
for topic in $topics; do
  if [ ! -f "$inside/$topic" ]; then
    fail "contents topic $topic is missing"
  elif ! cmp -s "$inside/$topic" "$project_dir/$topic"; then
    fail "contents topic $topic differs from its source"
  fi
done

# No folder of the build machine.
for folder in "$build_dir" "$source_dir"; do
  if grep -rqF -- "$folder" "$inside" || grep -qF -- "$folder" "$built"; then
    fail "the help file holds the folder $folder"
  fi
done

# The same sources, compiled in two other folders of different depth.
one="$work/one"
two="$work/a-second-folder/with-a-longer/path"
for folder in "$one" "$two"; do
  mkdir -p "$folder"
  cp -R "$project_dir"/. "$folder"
  (cd "$folder" && SOURCE_DATE_EPOCH=$epoch "$compiler" "$(basename "$project")" out.chm)
  cmp "$built" "$folder/out.chm" || fail "compiled in $folder, the help file differs from the build"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "help file checks passed"
