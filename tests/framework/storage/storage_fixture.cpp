/*
 * Gives each storage test its own app folders and a fresh in-memory state, and checks the files by
 * means other than the storage code under test. The set-up points the folders at the test's
 * temporary folder before it resets the records, and the tear-down resets records, overrides and
 * folders again, since all of these are shared by the whole process. The cipher helpers build on
 * each other: hash, then key and IV, then an openssl command. The listeners append each event to a
 * list in the order heard and answer with a reply.
 */
#include "tests/framework/storage/storage_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/date_time.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/config/game_config.h"
#include "framework/game/game_save_data.h"
#include "framework/game/velmo_save_data.h"
#include "framework/game/velmo_temporary_save_data.h"
#include "framework/storage/local_file.h"
#include "framework/storage/local_save.h"

namespace Velmo::StorageTests {

using Testing::RunCommand;
using Testing::ShellQuote;

void StorageTest::SetUp() {
  UseFolders("app");
  Engine::FreeSpace::ClearOverride();
  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::None);
  Game::GameConfig::Reset();
  Restart();
}

// The dir member is destroyed only after this returns, so the temporary folder still stands while
// the records and folders are reset.
void StorageTest::TearDown() {
  Restart();
  Engine::FreeSpace::ClearOverride();
  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::None);
  Engine::WallClock::Reset();
  Engine::AppFolders::Reset();
}

void StorageTest::Restart() {
  Game::VelmoSaveData::ResetForTests();
  Game::VelmoTemporarySaveData::ResetForTests();
  Game::GameSaveData::ResetForTests();
  Game::GameTemporarySaveData::ResetForTests();
  Storage::LocalSaveDirect::ForgetUnreadableMarksForTests();
}

void StorageTest::UseFolders(std::string_view name) {
  // Records already held in memory are not dropped here; a test that changes folders midway calls
  // Restart() next.
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir / name));
}

std::string StorageTest::PersistentPath(std::string_view fileName) {
  return Storage::PersistentFile::AppendPersistentPath(fileName);
}

std::string StorageTest::OldPath(std::string_view fileName) {
  return Storage::PersistentFile::GetPersistentPathOld() + "/" + std::string(fileName);
}

std::string StorageTest::TemporaryPath(std::string_view fileName) {
  return Storage::TemporaryFile::AppendTemporaryPath(fileName);
}

// A missing file and an empty one both give an empty vector; use FileExists() to tell them apart.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An empty vector leaves a zero-byte file, which tests use as a damaged state.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path) { return std::filesystem::is_regular_file(path); }

std::string ShellSha256(std::string_view text) {
  // printf %s adds no newline, which would change the hash. sha256sum prints 64 hex digits and
  // then a file name, hence the cut.
  const auto result = RunCommand("printf %s " + ShellQuote(text) + " | sha256sum");
  return result.status == 0 ? result.output.substr(0, 64) : std::string();
}

CipherParams ShellCipherParams(std::string_view password, std::string_view path) {
  // A path ending in "abcdef" gives "bcdef"; one shorter than five characters is used whole. A
  // file therefore opens only under a path with the same ending.
  const std::string_view seed = path.substr(path.size() < 5 ? 0 : path.size() - 5);
  return {ShellSha256(std::string(password) + std::string(seed)), ShellSha256(seed).substr(0, 32)};
}

bool OpenSslDecrypt(const std::string& path, std::string_view password, std::string& plain) {
  const CipherParams params = ShellCipherParams(password, path);
  const auto result = RunCommand("openssl enc -d -aes-256-cbc -K " + params.keyHex + " -iv " + params.ivHex + " -in " +
                                 ShellQuote(path) + " 2>/dev/null");
  // Filled before the status is looked at, so the text counts only when the result is true.
  plain = result.output;
  return result.status == 0;
}

bool OpenSslEncrypt(std::string_view plain, std::string_view password, const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const CipherParams params = ShellCipherParams(password, path);
  // With -K and -iv openssl writes no salt header, so the file holds cipher blocks alone. The
  // status is that of openssl, the last command in the pipe.
  return RunCommand("printf %s " + ShellQuote(plain) + " | openssl enc -aes-256-cbc -K " + params.keyHex + " -iv " +
                    params.ivHex + " -out " + ShellQuote(path))
             .status == 0;
}

Storage::SaveEventReply ControllerEvents::FailedSaveEventHandler(std::string_view typeName, std::string_view fileName,
                                                                 const Storage::SaveError& error) {
  events.push_back("FailedSave " + std::string(fileName));
  typeNames.emplace_back(typeName);
  // Grows in step with typeNames but not with events, which also takes NotEnoughCapacity: after
  // one of those, events[1] belongs to kinds[0].
  kinds.push_back(error.kind);
  return Storage::SaveEventReply::Continue;
}

Storage::SaveEventReply ControllerEvents::FailedLoadEventHandler(std::string_view typeName, std::string_view fileName,
                                                                 const Storage::SaveError& error) {
  events.push_back("FailedLoad " + std::string(fileName));
  typeNames.emplace_back(typeName);
  kinds.push_back(error.kind);
  return Storage::SaveEventReply::Continue;
}

Storage::SaveEventReply ControllerEvents::NotEnoughCapacity() {
  events.push_back("NotEnoughCapacity");
  return Storage::SaveEventReply::Continue;
}

// The first matching pair wins, and an unlisted name comes back unchanged.
std::string RecordEvents::Short(std::string_view hashFileName) const {
  for (const auto& [hash, name] : names) {
    if (hash == hashFileName) return name;
  }
  return std::string(hashFileName);
}

Game::SaveEventReply RecordEvents::FailedSave(std::string_view hashFileName, const Storage::SaveError&) {
  events.push_back("FailedSave " + Short(hashFileName));
  return reply;
}

Game::SaveEventReply RecordEvents::FailedLoad(std::string_view hashFileName, const Storage::SaveError&) {
  events.push_back("FailedLoad " + Short(hashFileName));
  return reply;
}

Game::SaveEventReply RecordEvents::AllFailedLoad() {
  events.push_back("AllFailedLoad");
  return reply;
}

Game::SaveEventReply RecordEvents::NotEnoughCapacity() {
  events.push_back("NotEnoughCapacity");
  return reply;
}

}  // namespace Velmo::StorageTests
