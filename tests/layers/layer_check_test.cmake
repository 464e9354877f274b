# Breaks each layer rule on purpose and expects the layer check of that
# folder to refuse it, and keeps to each rule and expects the check to pass.
# For every checked folder, in a scratch tree of the same folders:
#   - a source including a header of the folder just above it fails;
#   - a page folder's source including another page folder's header fails;
#   - a source including a header outside the layers (tests/) fails;
#   - a source including its own folder's header and the folders the check
#     allows (the lowest and the highest of them) passes.
# Run in script mode:
#   cmake -DCHECK=<check_layer_includes.cmake> -DCHECKS=<file of "folder=allowed" lines>
#         -DFOLDERS=<every layer folder, ,-list> -DPAGE_FOLDERS=<the page folders, ,-list>
#         -DWORK=<scratch folder> -P layer_check_test.cmake
string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," ";" page_folders "${PAGE_FOLDERS}")
file(STRINGS "${CHECKS}" checks)
if(NOT checks)
  message(FATAL_ERROR "no layer checks listed in ${CHECKS}")
endif()

set(failures "")
set(cases 0)

# Runs the check of `folder` (allowed: `allowed`) over a scratch tree whose
# `folder`/probe.cpp includes the headers `includes` (a ;-list), each of
# which the tree holds; `expect` is PASS or FAIL.
function(probe folder allowed includes expect what)
  set(root "${WORK}/tree")
  file(REMOVE_RECURSE "${root}")
  set(text "")
  foreach(header IN LISTS includes)
    file(WRITE "${root}/${header}" "// probe\n")
    string(APPEND text "#include \"${header}\"\n")
  endforeach()
  file(WRITE "${root}/${folder}/probe.cpp" "${text}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DFOLDER=${folder} "-DFOLDERS=${FOLDERS}" "-DALLOWED=${allowed}"
            -P ${CHECK}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  math(EXPR n "${cases} + 1")
  set(cases ${n} PARENT_SCOPE)
  if(expect STREQUAL "FAIL")
    if(status EQUAL 0)
      set(failures "${failures}  ${folder}: ${what} passed the check\n" PARENT_SCOPE)
    elseif(NOT out MATCHES "${folder}/probe.cpp")
      set(failures "${failures}  ${folder}: ${what} failed without naming the source:\n${out}\n" PARENT_SCOPE)
    endif()
  elseif(NOT status EQUAL 0)
    set(failures "${failures}  ${folder}: ${what} was refused:\n${out}\n" PARENT_SCOPE)
  endif()
endfunction()

list(LENGTH folders count)
foreach(entry IN LISTS checks)
  string(REGEX REPLACE "=.*$" "" folder "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" allowed "${entry}")
  string(REPLACE "," ";" allowed_list "${allowed}")
  list(FIND folders "${folder}" at)
  if(at EQUAL -1)
    set(failures "${failures}  ${folder}: not a layer folder\n")
    continue()
  endif()

  # Upward: the folder just above.
  math(EXPR next "${at} + 1")
  if(next LESS count)
    list(GET folders ${next} above)
    probe("${folder}" "${allowed}" "${above}/probe_above.h" FAIL "an include of ${above}/")
  endif()

  # A page folder reaching another page folder.
  list(FIND page_folders "${folder}" page)
  if(NOT page EQUAL -1)
    list(GET page_folders 0 other)
    if(other STREQUAL folder)
      list(GET page_folders 1 other)
    endif()
    probe("${folder}" "${allowed}" "${other}/probe_page.h" FAIL "an include of the page folder ${other}/")
  endif()

  # Outside the layers.
  probe("${folder}" "${allowed}" "tests/probe_outside.h" FAIL "an include of tests/")

  # What the rules allow: its own headers and the lowest and highest folder
  # it may reach.
  set(allowed_includes "${folder}/probe_own.h")
  if(allowed_list)
    list(GET allowed_list 0 lowest)
    list(GET allowed_list -1 highest)
    list(APPEND allowed_includes "${lowest}/probe_lowest.h" "${highest}/probe_highest.h")
  endif()
  probe("${folder}" "${allowed}" "${allowed_includes}" PASS "an include of its own folder and of those below")
endforeach()

file(REMOVE_RECURSE "${WORK}/tree")
if(failures)
  message(FATAL_ERROR "layer checks that judged a probe wrongly:\n${failures}")
endif()
list(LENGTH checks checked)
message(STATUS "${checked} layer checks judged ${cases} probes as the rules say")
