// Table texts from a folder of CSV files: the table with file key K is the
// file <root>/K.csv. A key that is not a safe relative path (see
// FileKey::IsSafe) names no file, so no key can reach outside the root.
//
//   auto loader = std::make_unique<FolderCSVLoader>("/tmp/package");
//   loader->Load("chara/level/3");   // reads /tmp/package/chara/level/3.csv
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "masterdata/master_data_loader.h"

namespace Velmo::MasterData {

// Reads <root>/<name><extension> for a safe name; nothing otherwise.
std::optional<std::string> ReadTextUnderRoot(const std::filesystem::path& root, std::string_view name,
                                             std::string_view extension);

class FolderCSVLoader : public MasterDataLoaderBase {
 public:
  explicit FolderCSVLoader(std::filesystem::path root) : _root(std::move(root)) {}

  std::optional<std::string> Load(std::string_view path) override { return ReadTextUnderRoot(_root, path, ".csv"); }
  const std::filesystem::path& root() const { return _root; }

 private:
  std::filesystem::path _root;
};

// Built-in text resources kept as files under one folder: the resource
// "master/message" is <root>/master/message<extension>.
class FolderTextAssets : public IBuiltInTextAssets {
 public:
  explicit FolderTextAssets(std::filesystem::path root, std::string extension = ".csv")
      : _root(std::move(root)), _extension(std::move(extension)) {}

  std::optional<std::string> LoadText(std::string_view name) override {
    return ReadTextUnderRoot(_root, name, _extension);
  }

 private:
  std::filesystem::path _root;
  std::string _extension;
};

// The loader over the app's built-in text resources: the loader path is the
// resource name. Its bundle properties are kept but never read.
class LocalResourcesCSVLoader : public MasterDataLoaderBase {
 public:
  explicit LocalResourcesCSVLoader(std::shared_ptr<IBuiltInTextAssets> assets) : _assets(std::move(assets)) {}

  std::optional<std::string> Load(std::string_view path) override {
    return _assets ? _assets->LoadText(path) : std::nullopt;
  }

 private:
  std::shared_ptr<IBuiltInTextAssets> _assets;
};

}  // namespace Velmo::MasterData
