// Where table texts come from. IMasterDataLoader serves the manager: a loader
// path (the file key under the manager's base path) in, the table's CSV text
// out, or nothing while the package or the file is not there. The package
// loader over the downloaded bundle "initial/master" implements it with asset
// delivery; FolderCSVLoader reads a folder of CSV files (tests, local runs).
//
// IBuiltInTextAssets is the app's own built-in text resources by name
// ("master/message"); the built-in master tables are read through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmo::MasterData {

class IMasterDataLoader {
 public:
  virtual ~IMasterDataLoader() = default;

  virtual const std::string& bundleName() const = 0;
  virtual void bundleName(std::string value) = 0;
  virtual const std::string& bundlePath() const = 0;
  virtual void bundlePath(std::string value) = 0;

  virtual std::optional<std::string> Load(std::string_view path) = 0;
};

// The two plain properties every loader carries.
class MasterDataLoaderBase : public IMasterDataLoader {
 public:
  const std::string& bundleName() const override { return _bundleName; }
  void bundleName(std::string value) override { _bundleName = std::move(value); }
  const std::string& bundlePath() const override { return _bundlePath; }
  void bundlePath(std::string value) override { _bundlePath = std::move(value); }

 protected:
  std::string _bundleName = "initial/master";
  std::string _bundlePath = "Assets/AssetBundle/initial/initial/master/";
};

class IBuiltInTextAssets {
 public:
  virtual ~IBuiltInTextAssets() = default;
  // The text of the built-in resource of that name (no extension), or nothing.
  virtual std::optional<std::string> LoadText(std::string_view name) = 0;
};

}  // namespace Velmo::MasterData
