#!/usr/bin/env bash
# scripts/lint with stand-ins for clang-format, run-clang-tidy, cmake and the
# package check first on PATH, one row per way a tool can fail: the exit
# status, the line that says what went wrong, and the last line, which names
# every tool that failed.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/with-database" "$work/without-database"
# One file of the project, so clang-tidy has something to check.
file="$source_root/engine/core/camera.cpp"
printf '[{"directory": "%s", "command": "c++ -I%s -std=c++20 -c %s", "file": "%s"}]\n' \
  "$work/with-database" "$source_root" "$file" "$file" >"$work/with-database/compile_commands.json"
# A record that holds nothing, and one that holds that file's key.
: >"$work/no-record"
python3 "$source_root/scripts/tidy_keys.py" --build "$work/with-database" --root "$source_root" --regex '.*' |
  cut -d' ' -f1 >"$work/clean-record"

stub() {
  printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
# The packages are there; nothing is installed.
stub dpkg 'exit 0'
stub clang-format 'case "$LINT_FORMAT" in
  unformatted) echo "x.cpp:1:1: error: code should be clang-formatted [-Wclang-format-violations]" >&2; exit 1;;
  crash) exit 255;;
esac'
stub run-clang-tidy 'case "$LINT_TIDY" in
  report) echo "$PWD/x.cpp:3:4: warning: a report [bugprone-example]"; exit 1;;
  crash) echo "run-clang-tidy: cannot start"; exit 2;;
esac'
stub cmake 'echo "CMake Error: no compiler"; exit 1'

failures=0
# name | clang-format | run-clang-tidy | build folder | record | status | a line of the output | the last line
while IFS='|' read -r name format tidy folder record status line last; do
  [ -z "$name" ] && continue
  set +e
  output=$(PATH="$work/bin:$PATH" LINT_FORMAT=$format LINT_TIDY=$tidy VELMO_BUILD_DIR="$work/$folder" \
    VELMO_LINT_RECORD="$work/$record" "$source_root/scripts/lint" 2>&1)
  got=$?
  set -e
  final=$(printf '%s\n' "$output" | tail -n 1)
  if [ "$got" != "$status" ] || ! grep -qF -- "$line" <<<"$output" || [ "$final" != "$last" ]; then
    echo "FAILED: $name: status $got (want $status), last line \"$final\" (want \"$last\"), want a line \"$line\""
    printf '%s\n' "$output" | tail -n 15
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
done <<'ROWS'
clean|ok|ok|with-database|no-record|0|== clang-tidy ==|lint: clang-format and clang-tidy found nothing
unformatted|unformatted|ok|with-database|no-record|1|lint: clang-format found unformatted lines|lint: failed: clang-format
clang-format cannot run|crash|ok|with-database|no-record|1|lint: clang-format could not check the sources (status 124)|lint: failed: clang-format
a clang-tidy report|ok|report|with-database|no-record|1|x.cpp:3:4: warning: a report [bugprone-example]|lint: failed: clang-tidy
clang-tidy cannot run|ok|crash|with-database|no-record|1|lint: clang-tidy failed (status 2)|lint: failed: clang-tidy
both|unformatted|report|with-database|no-record|1|lint: clang-tidy: 1 reports|lint: failed: clang-format clang-tidy
no compile database|ok|ok|without-database|no-record|1|lint: clang-tidy has no compile database|lint: failed: clang-tidy
a file recorded clean is not checked again|ok|report|with-database|clean-record|0|clang-tidy: 0 of 1 files to check|lint: clang-format and clang-tidy found nothing
ROWS
[ "$failures" -eq 0 ]
