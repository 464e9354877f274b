// The read side of a group catalog: its rows in catalog order and a lookup
// by bundle name. The version manager and the group loader work through it;
// the group catalogs that download and parse catalog files implement it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cache/download_asset_records.h"

namespace Velmo::Networking::DownloadAsset {

class IBundleCatalogReader {
 public:
  virtual ~IBundleCatalogReader() = default;
  // Every row, in catalog order; empty while no catalog is read.
  virtual std::vector<const DTODownloadAsset*> infos() const = 0;
  virtual bool isReady() const = 0;
  virtual std::vector<std::string> keys() const = 0;
  // The row of that name, or none (also while not ready).
  virtual const DTODownloadAsset* FindBundleInfo(std::string_view name) const = 0;
  virtual bool IsExistsBundleInfo(std::string_view name) const { return FindBundleInfo(name) != nullptr; }
};

// A catalog over a keyed container that is already read.
class ContainerBundleCatalog : public IBundleCatalogReader {
 public:
  ContainerBundleCatalog() = default;
  explicit ContainerBundleCatalog(std::shared_ptr<const DTOAssetBundleContainer> container)
      : container_(std::move(container)) {}

  void SetContainer(std::shared_ptr<const DTOAssetBundleContainer> container) { container_ = std::move(container); }
  const std::shared_ptr<const DTOAssetBundleContainer>& container() const { return container_; }

  std::vector<const DTODownloadAsset*> infos() const override;
  bool isReady() const override { return container_ != nullptr; }
  std::vector<std::string> keys() const override;
  const DTODownloadAsset* FindBundleInfo(std::string_view name) const override;

 private:
  std::shared_ptr<const DTOAssetBundleContainer> container_;
};

}  // namespace Velmo::Networking::DownloadAsset
