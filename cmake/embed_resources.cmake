# Writes a C++ source holding the files of a resources folder, so the app's
# built-in resources travel inside the program as they do in the phone app.
# Run in script mode at build time:
#   cmake -DROOT=<folder> -DOUT=<file.cpp> -DNAMESPACE=<ns> -DFUNCTION=<name>
#         -DHEADER=<include> -P embed_resources.cmake
# Each file becomes one entry named by its path below ROOT without the
# extension ("master/message" for ROOT/master/message.csv). The function
# returns them as a span of {name, text} pairs.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*)
list(SORT files)
set(arrays "")
set(entries "")
set(index 0)
foreach(relative IN LISTS files)
  file(READ ${ROOT}/${relative} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
  string(REGEX REPLACE "\\.[^./]*$" "" name "${relative}")
  string(APPEND arrays "// ${relative}\nconst unsigned char kFile${index}[] = {\n    ${bytes}0x00};\n")
  string(APPEND entries "      {\"${name}\", std::string_view(reinterpret_cast<const char*>(kFile${index}), ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
set(content "// Generated at build time from ${ROOT}; edit the files there.\n#include \"${HEADER}\"\n\n#include <array>\n\nnamespace ${NAMESPACE} {\n\nnamespace {\n\n${arrays}\n}  // namespace\n\nstd::span<const EmbeddedFile> ${FUNCTION}() {\n  static const std::array<EmbeddedFile, ${index}> files = {{\n${entries}  }};\n  return files;\n}\n\n}  // namespace ${NAMESPACE}\n")
# Rewriting an unchanged file would rebuild its dependents for nothing.
if(EXISTS ${OUT})
  file(READ ${OUT} previous)
  if(previous STREQUAL content)
    return()
  endif()
endif()
file(WRITE ${OUT} "${content}")
