# Shared build rules: warnings, sanitizers, the three kinds of target
# (library per folder, test program, benchmark program) and the layer
# checks.

find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

set(VELMO_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
    -Wno-missing-field-initializers)

# clang spells the warning on shadowed locals differently.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(TRANSFORM VELMO_WARNINGS REPLACE "^-Wshadow=local$" "-Wshadow-uncaptured-local")
endif()

if(VELMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Both compilers link with lld where it is installed: the sanitizer build's
# test programs take the system linker about 2.7 GiB and 25 s each, and the
# optimised static build's links took a third of that build's time; lld
# takes a fraction of both.
find_program(VELMO_LLD ld.lld)
if(VELMO_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Links run in a pool of their own (VELMO_LINK_JOBS at a time, default: no
# limit), so a build sized by the compiles' memory does not start more links
# than the memory holds.
set(VELMO_LINK_JOBS 0 CACHE STRING "Links at a time (0: as many as the build runs jobs)")
if(VELMO_LINK_JOBS GREATER 0)
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS velmo_link=${VELMO_LINK_JOBS})
  set(CMAKE_JOB_POOL_LINK velmo_link)
endif()

# The fuzz build (scripts/fuzz): every library is instrumented for the
# fuzzer's coverage; the fuzz programs of tests/fuzz add its driver. The
# function-type check of UBSan is left out: clang 14 cannot emit it beside
# the coverage tables in coroutines.
if(VELMO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMO_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# Precompiled headers (VELMO_PCH): much of a file's compile time went into
# parsing the standard, Boost and our own lower layers' headers (the record
# mapper, the master tables' records, the player's records) again for every
# file. The libraries of the player layer and above share one precompiled
# game set (velmo_pch_game), the test programs one test set
# (velmo_pch_test), so each set is compiled once per build; a library below
# them with VELMO_PCH_MIN_SOURCES files or more (masterdata, framework)
# precompiles its own layer's set (cmake/pch/), and the small engine
# libraries none, since a set costs more to compile than it saves them.
# clang-tidy sees no precompiled header (scripts/tidy_keys.py strips the
# flags from the compile commands it checks).
option(VELMO_PCH "Precompile the headers most files include" ON)
set(VELMO_PCH_MIN_SOURCES 20 CACHE STRING "Fewest sources of a library that precompiles its own headers")
if(VELMO_PCH AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  find_package(Boost 1.81 REQUIRED COMPONENTS json)
  # ccache stores and reuses compiles that load a precompiled header only
  # when clang leaves the headers' times out of it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
  endif()
  # The shared sets: an object library each, compiled with the flags of
  # the targets that reuse it (the libraries' position-independent code in
  # the shared build; GoogleTest's and Boost.JSON's definitions).
  file(WRITE "${CMAKE_BINARY_DIR}/velmo_pch.cpp" "// The precompiled header sets are built with this empty file.\n")
  add_library(velmo_pch_game OBJECT "${CMAKE_BINARY_DIR}/velmo_pch.cpp")
  add_library(velmo_pch_test OBJECT "${CMAKE_BINARY_DIR}/velmo_pch.cpp")
  set_target_properties(velmo_pch_game PROPERTIES POSITION_INDEPENDENT_CODE ${VELMO_SHARED_LIBS})
  target_link_libraries(velmo_pch_game PRIVATE Boost::json)
  target_link_libraries(velmo_pch_test PRIVATE Boost::json GTest::gmock GTest::gtest)
  foreach(set game test)
    target_compile_options(velmo_pch_${set} PRIVATE ${VELMO_WARNINGS})
    target_include_directories(velmo_pch_${set} PRIVATE ${PROJECT_SOURCE_DIR})
    target_precompile_headers(velmo_pch_${set} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/${set}.h")
  endforeach()
  set(VELMO_PCH_ON ON)
else()
  set(VELMO_PCH_ON OFF)
endif()

# Gives library <target> (of <source count> files) its layer's precompiled
# headers; the test programs take the test set (velmo_test).
function(velmo_precompile target count)
  if(NOT VELMO_PCH_ON)
    return()
  endif()
  if(target MATCHES "^velmo_(engine_|framework$)")
    set(set lower)
  elseif(target STREQUAL "velmo_masterdata")
    set(set masterdata)
  else()
    target_link_libraries(${target} PRIVATE Boost::json)
    target_precompile_headers(${target} REUSE_FROM velmo_pch_game)
    return()
  endif()
  if(count GREATER_EQUAL VELMO_PCH_MIN_SOURCES)
    target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/${set}.h")
  endif()
endfunction()

# Our own layers must already be defined (folders are added bottom-up); a
# layer that does not exist yet is skipped so the tree stays buildable while
# it grows.
function(velmo_present_deps out)
  set(deps)
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "^velmo_" AND NOT TARGET ${dep})
      message(STATUS "layer ${dep} not present yet")
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  set(${out} ${deps} PARENT_SCOPE)
endfunction()

# velmo_library(<name> [SOURCES ...] [GLOB] [DEPS ...])
# GLOB picks up every .cpp below the calling folder.
function(velmo_library name)
  cmake_parse_arguments(ARG "GLOB" "" "SOURCES;DEPS" ${ARGN})
  # The composition root links every page folder's library.
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/pages/" in_pages)
  if(in_pages EQUAL 0)
    set_property(GLOBAL APPEND PROPERTY VELMO_PAGE_LIBRARIES ${name})
  endif()
  set(srcs ${ARG_SOURCES})
  if(ARG_GLOB)
    file(GLOB_RECURSE globbed CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(APPEND srcs ${globbed})
  endif()
  velmo_present_deps(deps ${ARG_DEPS})
  if(srcs)
    if(VELMO_SHARED_LIBS)
      add_library(${name} SHARED ${srcs})
      set_property(GLOBAL APPEND PROPERTY VELMO_SHARED_LIBRARIES ${name})
    else()
      add_library(${name} STATIC ${srcs})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${VELMO_WARNINGS})
    target_link_libraries(${name} PUBLIC ${deps})
    list(LENGTH srcs count)
    velmo_precompile(${name} ${count})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()

# velmo_test_support(<name> SOURCES ... DEPS ...)
# Test helpers that many test and benchmark programs list among their
# SOURCES (the temporary folder, the local server fixtures) are compiled once
# into this library instead of once per program: velmo_test and velmo_bench
# take such a source out of their list and link the library in its place.
function(velmo_test_support name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  velmo_present_deps(deps ${ARG_DEPS})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${VELMO_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${deps})
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(path ${src} ABSOLUTE)
    set_property(GLOBAL PROPERTY "VELMO_SUPPORT_SOURCE:${path}" ${name})
  endforeach()
endfunction()

# Splits a program's SOURCES into those it compiles itself (<out_sources>)
# and the support libraries that already hold the others (<out_libraries>).
function(velmo_use_support_sources out_sources out_libraries)
  set(sources)
  set(libraries)
  foreach(src IN LISTS ARGN)
    get_filename_component(path ${src} ABSOLUTE)
    get_property(library GLOBAL PROPERTY "VELMO_SUPPORT_SOURCE:${path}")
    if(library)
      list(APPEND libraries ${library})
    else()
      list(APPEND sources ${src})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  set(${out_sources} ${sources} PARENT_SCOPE)
  set(${out_libraries} ${libraries} PARENT_SCOPE)
endfunction()

# How ctest runs the tests of a test program: each test in a process of its
# own (by default: `ctest -R` picks single tests), or, with VELMO_TEST_SHARDS=1
# in ctest's environment (scripts/test), a test suite at a time in one
# process: a sanitizer-built program takes about half a second to start,
# and a suite's tests share what their fixtures keep for the process. A
# suite of more than VELMO_TEST_SHARD_SIZE tests runs in shards of at most
# that many (0: whole).
set(VELMO_TEST_SHARD_SIZE 0 CACHE STRING "Most tests of a suite in one process with VELMO_TEST_SHARDS (0: all)")

# velmo_test(<name> SOURCES ... DEPS ... [TIMEOUT <s per test>]
#            [SHARD_SIZE <most tests of a suite in one process>])
# SHARD_SIZE stands in for VELMO_TEST_SHARD_SIZE in a program whose suites
# hold many long tests (the checked-in play scripts): their shards run side
# by side instead of one after the other.
function(velmo_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;SHARD_SIZE" "SOURCES;DEPS" ${ARGN})
  velmo_present_deps(deps ${ARG_DEPS})
  velmo_use_support_sources(srcs support ${ARG_SOURCES})
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${VELMO_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${support} ${deps} GTest::gmock GTest::gtest_main Threads::Threads)
  if(VELMO_PCH_ON)
    target_link_libraries(${name} PRIVATE Boost::json)
    target_precompile_headers(${name} REUSE_FROM velmo_pch_test)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(NOT DEFINED ARG_SHARD_SIZE)
    set(ARG_SHARD_SIZE ${VELMO_TEST_SHARD_SIZE})
  endif()
  # Both registrations are written once the program is built; ctest reads
  # the one the environment asks for (VELMO_TEST_SHARDS, see above).
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(POP_BACK includes each_test)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  # The programs that play the app from a fresh install take some thirty
  # times as long a test as the others: their suites start first.
  set(weight 1)
  if("velmo_cli_play" IN_LIST ARG_DEPS)
    set(weight 30)
  endif()
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS "${base}_shards.cmake"
    COMMAND "${CMAKE_COMMAND}" -D "EXE=$<TARGET_FILE:${name}>" -D "CTEST_FILE=${base}_shards.cmake"
            -D "TIMEOUT=${ARG_TIMEOUT}" -D "SHARD_SIZE=${ARG_SHARD_SIZE}" -D "WEIGHT=${weight}" -D "LABEL=${name}"
            -D "WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
            -P "${PROJECT_SOURCE_DIR}/cmake/velmo_test_shards.cmake"
    VERBATIM)
  file(WRITE "${base}_select.cmake"
    "if(\"\$ENV{VELMO_TEST_SHARDS}\" STREQUAL \"\" OR \"\$ENV{VELMO_TEST_SHARDS}\" STREQUAL \"0\")\n"
    "  include(\"${each_test}\")\n"
    "elseif(EXISTS \"${base}_shards.cmake\")\n"
    "  include(\"${base}_shards.cmake\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  list(APPEND includes "${base}_select.cmake")
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${includes})
endfunction()

# velmo_bench(<name> SOURCES ... DEPS ...)
function(velmo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  velmo_present_deps(deps ${ARG_DEPS})
  velmo_use_support_sources(srcs support ${ARG_SOURCES})
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${VELMO_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${support} ${deps} benchmark::benchmark Threads::Threads)
endfunction()

# velmo_layer_checks(<folder>...)
# One ctest per folder (layers.<folder>_includes_nothing_above, "/" written
# "_"): it fails when a source of the folder includes a header of a folder
# that comes later in the list, of a page folder (VELMO_PAGE_FOLDERS; only
# the folders after the last page folder may include those), or of no
# folder of the list. The list is the layer order of the top-level
# CMakeLists, bottom first. The build runs the same check for every folder
# (targets velmo_layers_<folder>, part of the default build).
function(velmo_layer_checks)
  set(folders ${ARGN})
  set(last_page -1)
  set(index 0)
  foreach(folder IN LISTS folders)
    list(FIND VELMO_PAGE_FOLDERS "${folder}" page)
    if(NOT page EQUAL -1)
      set(last_page ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  string(REPLACE ";" "," all "${folders}")
  set_property(GLOBAL PROPERTY VELMO_LAYER_FOLDERS "${all}")
  set_property(GLOBAL PROPERTY VELMO_LAYER_CHECKS "")
  set(below "")
  set(index 0)
  foreach(folder IN LISTS folders)
    # A folder's own sources: those not in a deeper folder of the list.
    file(GLOB_RECURSE own RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(deeper IN LISTS folders)
      string(FIND "${deeper}" "${folder}/" at)
      if(at EQUAL 0)
        list(FILTER own EXCLUDE REGEX "^${deeper}/")
      endif()
    endforeach()
    if(own)
      set(allowed "")
      foreach(lower IN LISTS below)
        list(FIND VELMO_PAGE_FOLDERS "${lower}" page)
        if(page EQUAL -1 OR index GREATER last_page)
          list(APPEND allowed "${lower}")
        endif()
      endforeach()
      string(REPLACE ";" "," allowed "${allowed}")
      string(REPLACE "/" "_" name "${folder}")
      add_test(NAME layers.${name}_includes_nothing_above
               COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${folder} "-DFOLDERS=${all}"
                       "-DALLOWED=${allowed}" -P ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
      # The same check is a step of the build: a folder whose sources
      # include upward fails the build, not only the tests. It runs again
      # when a source of the folder changes.
      set(stamp ${CMAKE_BINARY_DIR}/layers/${name}.checked)
      list(TRANSFORM own PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE own_paths)
      add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${folder} "-DFOLDERS=${all}"
                "-DALLOWED=${allowed}" -P ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${own_paths} ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
        COMMENT "Checking that ${folder}/ includes nothing above it"
        VERBATIM)
      add_custom_target(velmo_layers_${name} ALL DEPENDS ${stamp})
      # Kept for the check's own test (tests/layers), which breaks each rule.
      set_property(GLOBAL APPEND PROPERTY VELMO_LAYER_CHECKS "${folder}=${allowed}")
    endif()
    list(APPEND below "${folder}")
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
