#!/usr/bin/env bash
# The install test: `cmake --install` into a temporary prefix, the prefix
# moved to another folder, then `velmo play` of the first-run script from
# there with a clean environment, from a folder outside both trees, while
# the source and build trees are out of reach (an empty file system is
# mounted over each in a private mount namespace), so the programs can only
# have read what the prefix holds. Where strace is there the run is traced
# as well and fails on any file of the two trees it opens or looks for;
# without mount namespaces the trace alone judges, and with neither the test
# is skipped (status 77).
#
# Usage: install_test.sh <build folder> <source folder>
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case "$work/" in "$source/"* | "$build/"*) echo "the temporary folder $work lies in a tree"; exit 1 ;; esac

# Stripped: the test needs the programs, not their debug information.
cmake --install "$build" --prefix "$work/staged" --strip >/dev/null
mkdir -p "$work/elsewhere"
mv "$work/staged" "$work/elsewhere/velmo"
prefix="$work/elsewhere/velmo"
cp "$source/cli/scripts/first_run.txt" "$work/first_run.txt"
for file in bin/velmo bin/velmo-server share/velmo/master/card.csv share/velmo/resources share/velmo/server/ca.pem; do
  [ -e "$prefix/$file" ] || { echo "the prefix lacks $file"; exit 1; }
done

hide=("$source")
case "$build/" in "$source/"*) ;; *) hide+=("$build") ;; esac

# Any file of the two trees the run opens, or tries to, is a fault even
# where the tree is hidden, so the run is traced when strace is there.
trace=()
command -v strace >/dev/null && trace=(strace -f -qq -e trace=%file -o "$work/files")

# The run itself: a clean environment (the sanitizer settings kept, less
# the leak check, which cannot run under a tracer), in a folder of its own.
keep=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -n "${!name:-}" ] && keep+=("$name=${!name}")
done
[ ${#trace[@]} -gt 0 ] && keep+=("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
run=(env -i "PATH=/usr/bin:/bin" "HOME=$work" "TMPDIR=$work" "${keep[@]}"
     "$prefix/bin/velmo" play --past-tutorial --script "$work/first_run.txt")
status=0
if unshare -rm true 2>/dev/null; then
  mounts=""
  for folder in "${hide[@]}"; do mounts+="mount -t tmpfs none '$folder' && "; done
  (cd "$work" && unshare -rm sh -c "${mounts}exec \"\$@\"" sh "${trace[@]}" "${run[@]}") >"$work/transcript" 2>&1 ||
    status=$?
elif [ ${#trace[@]} -gt 0 ]; then
  (cd "$work" && "${trace[@]}" "${run[@]}") >"$work/transcript" 2>&1 || status=$?
else
  echo "neither a mount namespace nor strace: the trees cannot be hidden, test skipped"
  exit 77
fi
if [ ${#trace[@]} -gt 0 ]; then
  for folder in "${hide[@]}"; do
    if grep -qF "\"$folder/" "$work/files"; then
      grep -F "\"$folder/" "$work/files" | head -5 || true
      echo "the installed programs looked for files of $folder"
      exit 1
    fi
  done
fi

cat "$work/transcript"
[ "$status" -eq 0 ] || { echo "velmo play ended with status $status"; exit 1; }
grep -q "^== page mypage ==$" "$work/transcript" || { echo "the run did not reach the home page"; exit 1; }
grep -q "^download: " "$work/transcript" || { echo "the run downloaded nothing"; exit 1; }
echo "velmo play ran from $prefix with both trees out of reach"
