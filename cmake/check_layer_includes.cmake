# Fails when a source of one layer includes a header of a folder it may not
# reach: a folder above it, or a page folder. Run in script mode:
#   cmake -DROOT=<source tree> -DFOLDER=app/shell -DFOLDERS=<every layer folder, ;-list>
#         -DALLOWED=<the folders FOLDER may include, ;-list> -P check_layer_includes.cmake
# Lists are passed with "," in place of ";". An include belongs to the
# longest folder of FOLDERS that holds it; one under another top folder of
# the tree (tests/, content/) belongs to none and is refused too. Sources in
# a sub-folder that is a layer folder of its own are that folder's.
foreach(list FOLDERS ALLOWED)
  string(REPLACE "," ";" ${list} "${${list}}")
endforeach()

# The folder of FOLDERS that holds `path` (a path below ROOT), or "" when
# none does: the longest of its parent folders that FOLDERS lists.
function(owner_of path out)
  get_filename_component(folder "${path}" DIRECTORY)
  while(folder)
    list(FIND FOLDERS "${folder}" at)
    if(NOT at EQUAL -1)
      set(${out} "${folder}" PARENT_SCOPE)
      return()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${FOLDER}/*.h ${ROOT}/${FOLDER}/*.cpp)
set(found "")
foreach(source IN LISTS sources)
  owner_of("${source}" source_owner)
  if(NOT source_owner STREQUAL FOLDER)
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" top "${header}")
    # Only paths of the tree: a top folder of the tree, as the project's
    # include path gives them.
    if(NOT top OR NOT IS_DIRECTORY ${ROOT}/${top} OR header STREQUAL top)
      continue()
    endif()
    owner_of("${header}" header_owner)
    if(header_owner STREQUAL FOLDER)
      continue()
    endif()
    list(FIND ALLOWED "${header_owner}" allowed)
    if(NOT header_owner OR allowed EQUAL -1)
      string(APPEND found "  ${source}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "${FOLDER}/ includes headers of folders it may not reach (above it, page folders, or outside the layers):\n${found}")
endif()
message(STATUS "${FOLDER}/ includes only the folders below it")
