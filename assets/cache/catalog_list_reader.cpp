/*
 * Turns the bytes of a catalog file into a keyed container, and rows back into such bytes. Reading
 * runs in stages, and the first one that fails leaves its text in the result and returns without a
 * container.
 */
#include "assets/cache/catalog_list_reader.h"

#include "engine/io/asset_bundle.h"
#include "engine/io/asset_bundle_writer.h"
#include "engine/json/record_mapper.h"
#include "framework/util/crypto_util.h"

namespace Velmo::Networking::AssetBundle {

using DownloadAsset::AssetBundleCatalogListAsset;

std::string AssetBundleUtil::CreateAssetBundleCatalogFileHash(std::string_view group) {
  return Util::CryptoUtil::Sha256(std::string(group) + "_assetbundle_list");
}

CatalogReadResult ReadCatalogList(std::vector<std::uint8_t> bytes, std::string_view listAssetName) {
  CatalogReadResult result;
  auto bundle = Engine::AssetBundle::LoadFromMemory(std::move(bytes));
  if (!bundle) {
    result.error = bundle.message();
    return result;
  }
  // The unload comes before the null check, so a missing asset leaves the bundle unloaded too. The
  // asset itself is still read after it.
  auto asset = (*bundle)->LoadAsset<Engine::SerializedAsset>(listAssetName);
  (*bundle)->Unload(false);
  if (!asset) {
    result.error = "the catalog holds no list asset named " + std::string(listAssetName);
    return result;
  }
  // Checked before the JSON is read, so a record of another type is not mapped onto the list.
  if (asset->typeName() != AssetBundleCatalogListAsset::kTypeName) {
    result.error = "the catalog's list asset is a " + std::string(asset->typeName());
    return result;
  }
  AssetBundleCatalogListAsset list;
  Engine::Json::ReadResult read = Engine::Json::Read(asset->json(), list);
  if (!read) {
    result.error = "the catalog list does not read: " + read.Text();
    return result;
  }
  auto container = std::make_shared<DownloadAsset::DTOAssetBundleContainer>();
  // Row and key checks report here; the result gets the container only afterwards, so ok() is not
  // true for a rejected catalog.
  DTO::DTOResult keyed = container->Initialize(std::move(list.dataList));
  if (!keyed) {
    result.error = keyed.message;
    return result;
  }
  result.container = std::move(container);
  return result;
}

std::vector<std::uint8_t> WriteCatalogList(const std::vector<DownloadAsset::DTOAssetBundle>& rows,
                                           std::string_view listAssetName) {
  AssetBundleCatalogListAsset list;
  list.dataList = rows;
  Engine::AssetBundleWriter writer;
  writer.AddSerialized(std::string(listAssetName), AssetBundleCatalogListAsset::kTypeName, Engine::Json::Write(list));
  auto built = writer.Build();
  // A failed build shows only as an empty vector.
  return built ? std::move(*built) : std::vector<std::uint8_t>{};
}

}  // namespace Velmo::Networking::AssetBundle
