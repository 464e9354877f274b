// The save-file load (decipher, JSON, record) of any file, and save-then-load
// of whatever record the mapper holds: a load either gives a record or fails
// with the kind of a bad file and a default record; a save followed by a
// load gives back the record that was saved, plain and encrypted alike.
//
// First byte:
//   bit 0  the file is encrypted with the record's password;
//   bit 1  the rest is a JSON text the mapper reads (as from a server
//          answer); that record is saved, then loaded. Otherwise the rest
//          is the file itself;
//   bit 2  with bits 0 and not 1: the rest is the plain text, enciphered
//          here with the file's key, so the fuzzer reaches the JSON;
//   bit 3  the record: the framework's identity record, or a record with
//          every kind of member.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"
#include "engine/io/file_system.h"
#include "engine/json/record_mapper.h"
#include "framework/game/velmo_save_data_objects.h"
#include "framework/storage/local_save.h"
#include "framework/util/crypto_util.h"
#include "tests/engine/json/test_records.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace Json = Velmo::Engine::Json;
using Velmo::Storage::LocalSave;
using Velmo::Storage::SaveErrorKind;

constexpr std::string_view kPassword = "pass-of-fuzz";

const std::string& SavePath() {
  // Save files are named by a SHA-256 hex; the last five digits seed the key.
  static const std::string path =
      Velmo::Fuzz::ScratchFolder() + "/3f2a0c9d8e7b6a5f4e3d2c1b0a99887766554433221100ffeeddccbbaa998877";
  return path;
}

template <class T>
Velmo::Storage::SaveResult<T> Load(bool encrypted) {
  return encrypted ? LocalSave::LoadEncrypt<T>(SavePath(), kPassword) : LocalSave::Load<T>(SavePath());
}

template <class T>
void SaveThenLoad(const T& record, bool encrypted) {
  const auto saved =
      encrypted ? LocalSave::SaveEncrypt(SavePath(), record, kPassword) : LocalSave::Save(SavePath(), record);
  VELMO_FUZZ_CHECK_MSG(saved.ok(), saved.message());
  const auto loaded = Load<T>(encrypted);
  VELMO_FUZZ_CHECK_MSG(loaded.ok(), loaded.status.message());
  VELMO_FUZZ_CHECK(loaded.found);
  const std::string before = Json::Write(record);
  const std::string after = Json::Write(loaded.value);
  VELMO_FUZZ_CHECK_MSG(Json::ToValue(loaded.value) == Json::ToValue(record), before + "\n  loaded as\n  " + after);
  VELMO_FUZZ_CHECK_MSG(after == before, before + "\n  loaded as\n  " + after);
}

void WriteFile(std::string_view bytes) {
  const auto written = Velmo::Engine::FileSystem::WriteAtomic(SavePath(), Velmo::Engine::AsBytes(bytes));
  VELMO_FUZZ_CHECK(written.ok());
}

template <class T>
void Exercise(uint8_t mode, std::string_view rest) {
  const bool encrypted = (mode & 1) != 0;
  if (mode & 2) {
    T record;
    if (!Json::Read(rest, record).IsOk()) return;
    SaveThenLoad(record, encrypted);
    return;
  }
  if (encrypted && (mode & 4)) {
    const std::string_view seed = Velmo::Storage::SaveCipherSeed(SavePath());
    auto cipher = Velmo::Util::CryptoUtil::AESEncrypt(rest, seed, std::string(kPassword) + std::string(seed));
    VELMO_FUZZ_CHECK(cipher.ok());
    WriteFile(Velmo::Engine::AsText(*cipher));
  } else {
    WriteFile(rest);
  }
  const auto loaded = Load<T>(encrypted);
  VELMO_FUZZ_CHECK(loaded.found);
  if (!loaded.ok()) {
    // A bad file: one of the kinds of bad file, and nothing of it taken.
    const SaveErrorKind kind = loaded.status.error().kind;
    VELMO_FUZZ_CHECK(kind == SaveErrorKind::EmptyFile || kind == SaveErrorKind::Undecryptable ||
                     kind == SaveErrorKind::Malformed);
    VELMO_FUZZ_CHECK(Json::Write(loaded.value) == Json::Write(T{}));
    return;
  }
  SaveThenLoad(loaded.value, encrypted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    // Each input is a run of its own: no file is remembered as unreadable.
    Velmo::Storage::LocalSaveDirect::ForgetUnreadableMarksForTests();
    Velmo::Fuzz::InputReader input(data, size);
    const uint8_t mode = input.Byte();
    if (mode & 8) {
      Exercise<Velmo::Testing::JsonRecords::User>(mode, input.RestText());
    } else {
      Exercise<Velmo::Game::VelmoSaveImmutableDataObject>(mode, input.RestText());
    }
  });
}
