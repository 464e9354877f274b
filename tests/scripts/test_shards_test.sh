#!/usr/bin/env bash
# cmake/velmo_test_shards.cmake against a stand-in test program whose
# listing has a plain suite, a value-parameterised suite and a typed suite
# (gtest's comments after their names): whole suites run as "Suite.*", and
# with a shard size each test is run by exactly one shard of its suite,
# with the time limits of its tests added up and their number as its cost.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/program" <<'PROGRAM'
#!/bin/sh
[ "$1" = --gtest_list_tests ] || exit 2
echo "Running main() from gtest_main.cc"
cat <<'LIST'
Plain.
  One
  Two
  Three
Rows/Param.
  Case/0  # GetParam() = 4-byte object <01-00 00-00>
  Case/1  # GetParam() = 4-byte object <02-00 00-00>
Typed/0.  # TypeParam = int
  Works
LIST
PROGRAM
chmod +x "$work/program"

shards() {
  cmake -D EXE="$work/program" -D CTEST_FILE="$work/shards_$1.cmake" -D TIMEOUT=10 -D SHARD_SIZE="$1" \
    -D LABEL=program -D WORKING_DIR="$work" -P "$source_root/cmake/velmo_test_shards.cmake"
  cat "$work/shards_$1.cmake"
}

failures=0
expect() {
  if ! grep -qF -- "$2" <<<"$1"; then
    echo "FAILED: $3: no line with: $2"
    failures=$((failures + 1))
  fi
}
count() {
  local n
  n=$(grep -c '^add_test' <<<"$1" || true)
  if [ "$n" != "$2" ]; then
    echo "FAILED: $3: $n shards (want $2)"
    failures=$((failures + 1))
  fi
}

whole=$(shards 0)
count "$whole" 3 "whole suites"
expect "$whole" 'add_test([==[Plain.*]==] [==['"$work"'/program]==] [==[--gtest_filter=Plain.*]==])' "whole suites"
expect "$whole" 'set_tests_properties([==[Plain.*]==] PROPERTIES TIMEOUT 30 COST 3' "whole suites"
expect "$whole" '[==[--gtest_filter=Rows/Param.*]==]' "a parameterised suite"
expect "$whole" 'set_tests_properties([==[Rows/Param.*]==] PROPERTIES TIMEOUT 20 COST 2' "a parameterised suite"
expect "$whole" '[==[--gtest_filter=Typed/0.*]==]' "a typed suite"
expect "$whole" "WORKING_DIRECTORY [==[$work]==]" "whole suites"

parts=$(shards 2)
count "$parts" 4 "shards of two"
expect "$parts" '[==[--gtest_filter=Plain.One]==]' "shards of two"
expect "$parts" '[==[--gtest_filter=Plain.Two:Plain.Three]==]' "shards of two"
expect "$parts" 'set_tests_properties([==[Plain.*_2]==] PROPERTIES TIMEOUT 20 COST 2' "shards of two"
expect "$parts" '[==[--gtest_filter=Rows/Param.*]==]' "a suite no larger than a shard"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "test shards: every case as expected"
