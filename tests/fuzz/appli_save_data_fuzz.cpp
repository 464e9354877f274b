// The app settings record read from the text of its file: a text the
// mapper refuses leaves no exception behind, and a record it takes writes
// a text that reads back to the same record (nothing of a stored settings
// file is lost or changed by the next write).
#include <cstdint>
#include <string>

#include "app/settings/appli_save_data_object.h"
#include "engine/json/record_mapper.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    namespace Json = Velmo::Engine::Json;
    Velmo::Fuzz::InputReader input(data, size);
    Velmo::App::AppliSaveDataObject record;
    if (!Json::Read(input.RestText(), record).IsOk()) return;
    const std::string written = Json::Write(record);
    Velmo::App::AppliSaveDataObject again;
    VELMO_FUZZ_CHECK_MSG(Json::Read(written, again).IsOk(), written);
    VELMO_FUZZ_CHECK_MSG(Json::ToValue(again) == Json::ToValue(record), written);
    const std::string rewritten = Json::Write(again);
    VELMO_FUZZ_CHECK_MSG(rewritten == written, written + "\n  read back as\n  " + rewritten);
  });
}
