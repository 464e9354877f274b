// The sound clips compiled into the app (generated at build time from the
// content set's music, see app/CMakeLists.txt).
#pragma once

#include <span>
#include <string_view>

namespace Velmo::App {

struct EmbeddedFile {
  std::string_view name;  // resource path, no extension
  std::string_view text;  // the file's bytes
};

std::span<const EmbeddedFile> BuiltInClipFiles();

}  // namespace Velmo::App
