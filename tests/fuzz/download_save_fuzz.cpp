// The reader of a bundle group's version save over any text: a save or an
// error text, never a crash. A save that reads names only plain file
// names, and written back as the version manager writes it (the table into
// its two lists, then JSON by field name) reads back to the same entries,
// in the same order, and writes the same text again.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/cache/download_asset_save_data.h"
#include "engine/json/record_mapper.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace Catalog = Velmo::Networking::DownloadAsset;
namespace Json = Velmo::Engine::Json;

std::string Written(Catalog::DownloadAssetSaveData& save) {
  save.versions->PrepareWrite();
  return Json::Write(save);
}

std::vector<std::pair<std::string, std::int32_t>> Flags(const Catalog::DownloadAssetSaveData& save) {
  std::vector<std::pair<std::string, std::int32_t>> flags;
  for (const auto& [name, entry] : save.versions->datas())
    flags.emplace_back(name + "/" + entry.hash, entry.isNeedownload);
  return flags;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Catalog::DownloadAssetSaveData save;
    std::string error;
    if (!Catalog::ParseDownloadAssetSaveData(text, save, error)) {
      VELMO_FUZZ_CHECK(!error.empty());
      return;
    }
    VELMO_FUZZ_CHECK(save.versions != nullptr);
    VELMO_FUZZ_CHECK(save.HasOnlySafeFileNames());
    const auto flags = Flags(save);
    VELMO_FUZZ_CHECK(flags.size() == save.versions->size());
    const std::string written = Written(save);
    VELMO_FUZZ_CHECK(save.versions->_keys.size() == flags.size());

    Catalog::DownloadAssetSaveData back;
    VELMO_FUZZ_CHECK_MSG(Catalog::ParseDownloadAssetSaveData(written, back, error), error);
    VELMO_FUZZ_CHECK_MSG(back.resourceVersion == save.resourceVersion, written);
    VELMO_FUZZ_CHECK_MSG(back.csvFileName == save.csvFileName, written);
    VELMO_FUZZ_CHECK_MSG(Flags(back) == flags, written);
    VELMO_FUZZ_CHECK_MSG(Written(back) == written, written);
    VELMO_FUZZ_CHECK_MSG(Json::ToValue(back) == Json::ToValue(save), written);
  });
}
