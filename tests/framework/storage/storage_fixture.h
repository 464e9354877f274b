// Fixture of the save-file tests: a fresh folder per test for the app's
// folders, a way to play a restart of the app over the same folders, an
// independent reader and writer of the cipher through the openssl command
// line, and listeners that write down what they hear.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "framework/game/velmo_save_data_event_handler.h"
#include "framework/storage/save_data_event_handler.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::StorageTests {

struct ProgressRecord {
  static constexpr std::string_view kSaveTypeName = "StorageTests.ProgressRecord";
  int32_t level = 1;
  std::string name;
  std::vector<int32_t> items;
  bool tutorialDone = false;
};
BOOST_DESCRIBE_STRUCT(ProgressRecord, (), (level, name, items, tutorialDone))

// A nested record type: its key joins the outer type with "+".
struct SettingsRecord {
  static constexpr std::string_view kSaveTypeName = "StorageTests.Settings+DataObject";
  int32_t bgmVolume = 5;
  std::string language;
};
BOOST_DESCRIBE_STRUCT(SettingsRecord, (), (bgmVolume, language))

class StorageTest : public ::testing::Test {
 public:
  // A new run of the app over the same folders: the singletons and the
  // file layer's memory of unreadable files start afresh.
  static void Restart();

 protected:
  void SetUp() override;
  void TearDown() override;
  // Points the app's folders at a sub-folder of this test's folder.
  void UseFolders(std::string_view name);

  static std::string PersistentPath(std::string_view fileName);
  static std::string OldPath(std::string_view fileName);
  static std::string TemporaryPath(std::string_view fileName);

  Testing::TempFolder dir;
};

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool FileExists(const std::string& path);

// The documented derivation, computed with sha256sum alone.
std::string ShellSha256(std::string_view text);
struct CipherParams {
  std::string keyHex;  // SHA-256 of password + last five characters of the path
  std::string ivHex;   // first 16 bytes of SHA-256 of those five characters
};
CipherParams ShellCipherParams(std::string_view password, std::string_view path);
// openssl enc -d: the plain text, or nothing when openssl refuses.
bool OpenSslDecrypt(const std::string& path, std::string_view password, std::string& plain);
bool OpenSslEncrypt(std::string_view plain, std::string_view password, const std::string& path);

// Listener of one controller; writes "FailedLoad <file>" and the like.
class ControllerEvents : public Storage::ISaveDataEventHandler {
 public:
  Storage::SaveEventReply FailedSaveEventHandler(std::string_view typeName, std::string_view fileName,
                                                 const Storage::SaveError& error) override;
  Storage::SaveEventReply FailedLoadEventHandler(std::string_view typeName, std::string_view fileName,
                                                 const Storage::SaveError& error) override;
  Storage::SaveEventReply NotEnoughCapacity() override;

  std::vector<std::string> events;
  std::vector<std::string> typeNames;
  std::vector<Storage::SaveErrorKind> kinds;
};

// Listener of the framework records; file names are written as the names
// given in `names` (hash -> short name) where known.
class RecordEvents : public Game::IVelmoSaveDataEventHandler {
 public:
  Game::SaveEventReply FailedSave(std::string_view hashFileName, const Storage::SaveError& error) override;
  Game::SaveEventReply FailedLoad(std::string_view hashFileName, const Storage::SaveError& error) override;
  Game::SaveEventReply AllFailedLoad() override;
  Game::SaveEventReply NotEnoughCapacity() override;

  std::vector<std::pair<std::string, std::string>> names;
  std::vector<std::string> events;
  // What every event answers.
  Game::SaveEventReply reply = Game::SaveEventReply::Continue;

 private:
  std::string Short(std::string_view hashFileName) const;
};

}  // namespace Velmo::StorageTests
