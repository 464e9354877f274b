// The app's own built-in text resources: the master tables the app carries
// so that texts and dates work before the first download ("master/message",
// "master/constant"), and the texts of the legal notices ("licenses/jp/
// term_of_service"). They are files in masterdata/resources, compiled into
// the library by the build (cmake/embed_resources.cmake).
//
// BuiltInResources is the manager's default source of built-in copies. The
// engine's resource registry answers first, so the host or a test may
// register a resource of the same name; the shipped files stand behind it.
//
//   MasterDataManager::instance().LoadBuiltIn<DTOConstantContainer>("constant");
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "masterdata/master_data_loader.h"

namespace Velmo::MasterData {

struct EmbeddedFile {
  std::string_view name;  // path below the resources folder, no extension
  std::string_view text;
};

// Every shipped file (generated at build time).
std::span<const EmbeddedFile> ShippedResourceFiles();

class BuiltInResources : public IBuiltInTextAssets {
 public:
  std::optional<std::string> LoadText(std::string_view name) override;

  // The shipped file of that name, or nothing.
  static std::optional<std::string_view> Shipped(std::string_view name);
};

}  // namespace Velmo::MasterData
