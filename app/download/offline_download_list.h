// The lists of the offline download of the album after the end of the
// service: the initial bundles still needed less the built-in exclusions,
// and the extra names of the built-in list, the event top and material
// bundles of the partial catalog and the stored offline player record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/controller/asset_bundle_controller.h"

namespace Velmo::AppDownload {

class OfflineDownloadList {
 public:
  static constexpr const char* kExcludeResource = "offline/exclude";
  static constexpr const char* kAssetResource = "offline/asset";

  // Whether a line of the exclusion list leaves `name` out: a line without
  // "*" names the bundle exactly; a line with "*" is read with every "*"
  // removed and leaves out each name it contains.
  static bool IsExcluded(std::string_view name, const std::vector<std::string>& lines);

  // The initial group's needed bundles less the exclusions; empty until
  // the group is prepared.
  static Networking::DownloadAsset::DownloadAssetInfo InitialInfo(
      const Networking::DownloadAsset::AssetBundleController& initial);

  // The extra names in order, repeats and names holding "initial" dropped,
  // each trimmed.
  static std::vector<std::string> ExtraNames(const std::vector<std::string>& partialCatalogNames,
                                             const std::vector<std::string>& userAssets);

  static std::vector<std::string> SplitLines(std::string_view text);
};

}  // namespace Velmo::AppDownload
