# Sourced by the scripts that build a library for Windows into a versioned cache folder
# (build-windows-qt.sh, build-windows-gmp.sh): one rule for finding, locking and filling it.
#
# enter_versioned_cache ROOT PREFIX
#   Prints PREFIX and ends the script when a complete build is there. Otherwise takes ROOT's
#   lock, held until the script ends, so two runs never build into one folder; looks again, as
#   the run that held the lock may have finished it; then makes a work folder under ROOT, in
#   $work, removed when the script ends, and moves into it. The script marks PREFIX complete
#   (PREFIX/.complete) as its last step, so a build cut short is never taken for a finished one.
enter_versioned_cache() {
  local root=$1 prefix=$2
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
  mkdir -p "$root"
  exec 9>"$root/.lock"
  flock 9
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
  work=$(mktemp -d "$root/work.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  cd "$work"
}
