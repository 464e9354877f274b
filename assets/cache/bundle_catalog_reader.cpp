/*
 * Answers catalog queries from the shared container, with empty results or null while none is set.
 * Rows go out as pointers, not copies, so callers must not keep them longer than the container
 * lives.
 */
#include "assets/cache/bundle_catalog_reader.h"

namespace Velmo::Networking::DownloadAsset {

std::vector<const DTODownloadAsset*> ContainerBundleCatalog::infos() const {
  std::vector<const DTODownloadAsset*> rows;
  if (!container_) return rows;
  const auto& values = container_->datas().Values();
  rows.reserve(values.size());
  for (const auto& row : values) rows.push_back(&row);
  return rows;
}

std::vector<std::string> ContainerBundleCatalog::keys() const {
  return container_ ? container_->datas().Keys() : std::vector<std::string>{};
}

const DTODownloadAsset* ContainerBundleCatalog::FindBundleInfo(std::string_view name) const {
  if (!container_) return nullptr;
  return container_->Item(std::string(name));
}

}  // namespace Velmo::Networking::DownloadAsset
