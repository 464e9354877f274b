// The master tables from the downloaded package "initial/master": each
// table with file key K is the text asset
// "Assets/AssetBundle/initial/master/" + K + ".csv" of that bundle, read
// from the device cache through the asset facade. Until the package is
// prepared and stored, the manager counts as not ready and the built-in
// copies serve. Main thread; a load runs inside the call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "masterdata/master_data_loader.h"

namespace Velmo::MasterData {

class AssetBundleCSVLoader : public MasterDataLoaderBase {
 public:
  AssetBundleCSVLoader() { _bundlePath = kPackagePath; }

  // Nothing while the groups are not prepared, the package is not in the
  // cache or does not load, or it holds no such table.
  std::optional<std::string> Load(std::string_view path) override;

  static constexpr std::string_view kPackagePath = "Assets/AssetBundle/initial/master/";
};

// Makes the package loader the manager's loader and its readiness the
// facade's: prepared groups and "initial/master" in the cache. Every
// finished initial download then clears the tables, so that the next read
// takes the new package.
void InstallMasterDataPackage();

}  // namespace Velmo::MasterData
