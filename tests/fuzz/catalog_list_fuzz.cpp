// The reader of a group catalog file (a bundle holding the serialized list
// of rows) over any bytes: a keyed catalog or an error text, never a crash.
// A catalog that reads writes as a file that reads back to the same rows in
// the same order; rows the mapper reads from any JSON text, written as a
// catalog file, read back exactly when they are safe and their names are
// not repeated.
//
// First byte: bit 0 set, the rest is a JSON text of the list record (the
// rows); otherwise the rest is the catalog file itself.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cache/catalog_list_reader.h"
#include "assets/cache/download_asset_records.h"
#include "engine/json/record_mapper.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace Assets = Velmo::Networking::AssetBundle;
namespace Catalog = Velmo::Networking::DownloadAsset;
namespace Json = Velmo::Engine::Json;

constexpr std::string_view kListName = "group_assetbundle_list";

// The rows of a list as the mapper writes them, for the messages.
std::string Text(const std::vector<Catalog::DTOAssetBundle>& rows) {
  Catalog::AssetBundleCatalogListAsset list;
  list.dataList = rows;
  return Json::Write(list);
}

// Whether two lists hold the same rows, compared whole as records.
bool SameRows(const std::vector<Catalog::DTOAssetBundle>& a, const std::vector<Catalog::DTOAssetBundle>& b) {
  return Json::ToValue(a) == Json::ToValue(b);
}

void CheckReadsBack(const Assets::CatalogReadResult& read) {
  const std::vector<Catalog::DTOAssetBundle> rows = read.container->dataList();
  for (const auto& row : rows) {
    VELMO_FUZZ_CHECK_MSG(!Catalog::FindUnsafeCatalogRow(row), row.hash);
    VELMO_FUZZ_CHECK(read.container->Item(row.name) != nullptr);
  }
  const Assets::CatalogReadResult back = Assets::ReadCatalogList(Assets::WriteCatalogList(rows, kListName), kListName);
  VELMO_FUZZ_CHECK_MSG(back.ok(), back.error);
  VELMO_FUZZ_CHECK_MSG(SameRows(back.container->dataList(), rows), Text(rows));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const uint8_t mode = input.Byte();
    if ((mode & 1) == 0) {
      const auto rest = input.Rest();
      const Assets::CatalogReadResult read =
          Assets::ReadCatalogList(std::vector<uint8_t>(rest.begin(), rest.end()), kListName);
      if (!read.ok()) {
        VELMO_FUZZ_CHECK(!read.error.empty());
        return;
      }
      CheckReadsBack(read);
      return;
    }
    Catalog::AssetBundleCatalogListAsset list;
    if (!Json::Read(input.RestText(), list)) return;
    bool usable = true;
    std::set<std::string> names;
    for (const auto& row : list.dataList) {
      usable = usable && !Catalog::FindUnsafeCatalogRow(row) && names.insert(row.name).second;
    }
    const Assets::CatalogReadResult read =
        Assets::ReadCatalogList(Assets::WriteCatalogList(list.dataList, kListName), kListName);
    VELMO_FUZZ_CHECK_MSG(read.ok() == usable, read.error);
    if (!read.ok()) return;
    VELMO_FUZZ_CHECK_MSG(SameRows(read.container->dataList(), list.dataList), Text(list.dataList));
    CheckReadsBack(read);
  });
}
