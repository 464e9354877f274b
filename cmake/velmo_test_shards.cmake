# Registers a test program's tests with ctest a test suite at a time: one
# ctest test per GoogleTest suite (a suite of more than SHARD_SIZE tests in
# shards of at most that many, when SHARD_SIZE is above 0), each running its
# tests in one process. Run after the program is built (velmo_test), as
# CMake's own discovery is; ctest reads it with VELMO_TEST_SHARDS=1:
#   cmake -D EXE=<program> -D CTEST_FILE=<out> -D TIMEOUT=<s per test>
#         -D SHARD_SIZE=<n> -D WEIGHT=<cost of a test> -D LABEL=<program name>
#         -D WORKING_DIR=<folder>
#         -P velmo_test_shards.cmake
# A shard is named "Suite.*" (or "Suite.*_K" for its K-th part), its cost
# for ctest's order (the costliest start first) is its number of tests
# times WEIGHT, and its time limit that of its tests added up. gtest's own report lists each test and its result.

execute_process(COMMAND "${EXE}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${status}):\n${listing}")
endif()

# Suites in the order listed, and each suite's tests.
set(suites)
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tests_${suite})
  elseif(line MATCHES "^  ([^ ]+)")
    list(APPEND tests_${suite} "${CMAKE_MATCH_1}")
  endif()
endforeach()

if(NOT SHARD_SIZE GREATER 0)
  set(SHARD_SIZE 0)
endif()
if(NOT WEIGHT GREATER 0)
  set(WEIGHT 1)
endif()
set(script "")
foreach(suite IN LISTS suites)
  list(LENGTH tests_${suite} count)
  if(count EQUAL 0)
    continue()
  endif()
  set(parts 1)
  if(SHARD_SIZE GREATER 0 AND count GREATER SHARD_SIZE)
    math(EXPR parts "(${count} + ${SHARD_SIZE} - 1) / ${SHARD_SIZE}")
  endif()
  foreach(part RANGE 1 ${parts})
    if(parts EQUAL 1)
      set(name "${suite}.*")
      set(filter "${suite}.*")
      set(size ${count})
    else()
      math(EXPR first "(${part} - 1) * ${count} / ${parts}")
      math(EXPR end "${part} * ${count} / ${parts}")
      math(EXPR size "${end} - ${first}")
      list(SUBLIST tests_${suite} ${first} ${size} chunk)
      list(TRANSFORM chunk PREPEND "${suite}.")
      string(JOIN ":" filter ${chunk})
      set(name "${suite}.*_${part}")
    endif()
    math(EXPR limit "${TIMEOUT} * ${size}")
    math(EXPR cost "${WEIGHT} * ${size}")
    string(APPEND script
      "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${limit} COST ${cost}"
      " LABELS [==[${LABEL}]==] WORKING_DIRECTORY [==[${WORKING_DIR}]==])\n")
  endforeach()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
