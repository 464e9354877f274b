// The save-file format as another program sees it: file names, the cipher
// and its key derivation, the JSON by field name; and what a load makes of
// a file that is not a good save.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/json/record_mapper.h"
#include "framework/config/game_config.h"
#include "framework/game/velmo_save_data.h"
#include "framework/game/velmo_temporary_save_data.h"
#include "framework/storage/local_save.h"
#include "framework/storage/persistent_save_data_controller.h"
#include "framework/storage/save_lock.h"
#include "framework/storage/temporary_save_data_controller.h"
#include "tests/framework/storage/storage_fixture.h"

namespace Velmo::StorageTests {
namespace {

using Game::GameConfig;
using Storage::LocalSave;
using Storage::PersistentSaveDataController;
using Storage::SaveError;
using Storage::SaveErrorKind;

constexpr std::string_view kName = "ProgressSave";
constexpr std::string_view kPassword = "pass-of-test";

// These tests check the format against command-line tools as a second implementation. A fatal
// failure in SetUp keeps the test body from running, so a missing tool shows up as itself and not
// as a format error.
class SaveFileFormatTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    ASSERT_TRUE(Testing::CommandExists("openssl"));
    ASSERT_TRUE(Testing::CommandExists("sha256sum"));
  }
};

ProgressRecord SampleRecord() {
  ProgressRecord record;
  record.level = 42;
  // The literal is split after \xB1 because a hex escape takes in every hex digit that follows,
  // and the next letter, a, is one. The text mixes two-byte and three-byte characters with quotes
  // that JSON must escape.
  record.name =
      "Mi\xC3\xB1"
      "a \xE3\x81\x82\"q\"";
  record.items = {3, 1, 4};
  // All four fields differ from their defaults (1, empty, empty, false), so a field that was not
  // written would show.
  record.tutorialDone = true;
  return record;
}

TEST_F(SaveFileFormatTest, OpensslReadsWhatTheControllerWrites) {
  PersistentSaveDataController<ProgressRecord> controller(kName, true, std::string(kPassword));
  controller.SetData(SampleRecord());
  ASSERT_TRUE(controller.Save());

  // The file is named by the SHA-256 of the record name, 64 hex digits, worked out here apart from
  // the controller so that the two can be compared.
  const std::string fileName = ShellSha256(kName);
  ASSERT_EQ(fileName.size(), 64u);
  EXPECT_EQ(controller.hashFileName(), fileName);
  std::string plain;
  ASSERT_TRUE(OpenSslDecrypt(PersistentPath(fileName), kPassword, plain));
  // Keys are the field names in declaration order; UTF-8, no byte-order mark.
  EXPECT_EQ(plain,
            "{\"level\":42,\"name\":\"Mi\xC3\xB1"
            "a \xE3\x81\x82\\\"q\\\"\",\"items\":[3,1,4],"
            "\"tutorialDone\":true}");
}

TEST_F(SaveFileFormatTest, ControllerReadsWhatOpensslWrites) {
  const std::string path = PersistentPath(ShellSha256(kName));
  // Unknown keys are ignored and missing ones keep the record's defaults.
  ASSERT_TRUE(OpenSslEncrypt("{\"name\":\"from openssl\",\"items\":[9],\"extra\":1}", kPassword, path));

  PersistentSaveDataController<ProgressRecord> controller(kName, true, std::string(kPassword));
  ASSERT_TRUE(controller.Load());
  EXPECT_EQ(controller.data().name, "from openssl");
  EXPECT_EQ(controller.data().items, std::vector<int32_t>{9});
  EXPECT_EQ(controller.data().level, 1);
}

TEST_F(SaveFileFormatTest, FrameworkRecordsUnderTheConfiguredNamesAndPassword) {
  const auto& config = GameConfig::Get();
  // The API client reads the device id before it registers.
  const std::string device = Game::VelmoSaveData::immutableData().deviceID();
  // One call writes both the record and its backup, which the loop below opens one after the
  // other.
  ASSERT_TRUE(Game::VelmoSaveData::SaveImmutableData("player-1", "common-1", Game::REGISTER_TYPE::REGISTER));
  Game::VelmoTemporarySaveData::Save();

  // The device id differs from install to install, so the value read above is spliced in. The enum
  // is written as its number, 1.
  const std::string expected =
      "{\"playerID\":\"player-1\",\"commonKey\":\"common-1\",\"registerType\":1,"
      "\"gameSaveDataInfos\":[],\"_deviceID\":\"" +
      device + "\"}";
  // The suffix is added before hashing, so the backup's file name has nothing visible in common
  // with that of the main file.
  for (const std::string& name : {config.ImmutableSaveName, config.ImmutableSaveName + "_backup"}) {
    SCOPED_TRACE(name);
    std::string plain;
    ASSERT_TRUE(OpenSslDecrypt(PersistentPath(ShellSha256(name)), config.FrameworkSavePassword, plain));
    EXPECT_EQ(plain, expected);
  }
  // The temporary record lies in the temporary folder and has no backup.
  std::string plain;
  ASSERT_TRUE(
      OpenSslDecrypt(TemporaryPath(ShellSha256(config.TemporarySaveName)), config.FrameworkSavePassword, plain));
  // A record with no fields is still written as an encrypted file, holding an empty JSON object.
  EXPECT_EQ(plain, "{}");
  EXPECT_FALSE(FileExists(TemporaryPath(ShellSha256(config.TemporarySaveName + "_backup"))));
}

struct BadFileCase {
  const char* name;
  // Puts the file in place, given the path and the bytes of a good save.
  std::function<void(const std::string& path, const std::vector<uint8_t>& good)> make;
  // Tells the controller how to read the file. The rows with false read plain JSON and need no
  // password to match.
  bool encrypted;
  bool loads;
  // Looked at only when loads is false, so the rows that load leave it as {}.
  SaveErrorKind kind;
};

// A load that fails leaves a default record, tells the listeners, hands the
// error out and leaves the file exactly as it was.
TEST_F(SaveFileFormatTest, WhatALoadMakesOfEachKindOfFile) {
  // A missing file is no error and gives defaults, while a file of zero bytes is one. The table
  // keeps these two apart.
  const BadFileCase cases[] = {
      {"no file at all", [](const std::string&, const auto&) {}, true, true, {}},
      {"zero bytes, as a write cut short leaves", [](const std::string& path, const auto&) { WriteBytes(path, {}); },
       true, false, SaveErrorKind::EmptyFile},
      {"cipher text cut short",
       [](const std::string& path, const auto& good) {
         // Five bytes less leaves a length that is no multiple of the 16-byte cipher block.
         WriteBytes(path, std::vector<uint8_t>(good.begin(), good.end() - 5));
       },
       true, false, SaveErrorKind::Undecryptable},
      {"a whole block missing at the end",
       [](const std::string& path, const auto& good) {
         // One full block less leaves a length that still looks right, so only the lost end of the
         // text can give the damage away.
         WriteBytes(path, std::vector<uint8_t>(good.begin(), good.end() - 16));
       },
       true, false, SaveErrorKind::Undecryptable},
      {"written with another password",
       [](const std::string& path, const auto&) { OpenSslEncrypt("{\"level\":3}", "other-passwd", path); }, true, false,
       SaveErrorKind::Undecryptable},
      {"a good file copied from another name",
       [](const std::string& path, const auto&) {
         // The cipher seed comes from the end of the file's path, as the last test shows. Bytes
         // written for one name therefore do not decipher under another, even with the same
         // password.
         const std::string other = StorageTest::PersistentPath(ShellSha256("OtherSave"));
         OpenSslEncrypt("{\"level\":3}", kPassword, other);
         WriteBytes(path, ReadBytes(other));
       },
       true, false, SaveErrorKind::Undecryptable},
      {"deciphers, but is not JSON",
       [](const std::string& path, const auto&) { OpenSslEncrypt("{\"level\":", kPassword, path); }, true, false,
       SaveErrorKind::Malformed},
      {"JSON of the wrong shape",
       [](const std::string& path, const auto&) { OpenSslEncrypt("{\"level\":\"high\"}", kPassword, path); }, true,
       false, SaveErrorKind::Malformed},
      {"plain JSON with a byte-order mark",
       [](const std::string& path, const auto&) { Testing::WriteText(path, "\xEF\xBB\xBF{\"level\":3}"); },
       false,
       true,
       {}},
      {"plain file of zero bytes", [](const std::string& path, const auto&) { WriteBytes(path, {}); }, false, false,
       SaveErrorKind::EmptyFile},
  };

  const std::string path = PersistentPath(ShellSha256(kName));
  {
    PersistentSaveDataController<ProgressRecord> writer(kName, true, std::string(kPassword));
    writer.SetData(SampleRecord());
    ASSERT_TRUE(writer.Save());
  }
  // The good bytes are read once, before the loop. The cases that cut the file short work on this
  // copy, since the file itself is replaced again and again.
  const std::vector<uint8_t> good = ReadBytes(path);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In the first round the good save still lies here, and the case with no file would load it.
    // Removing a file that is not there is no error.
    std::filesystem::remove(path);
    c.make(path, good);
    // Asked separately from the bytes, to tell a missing file from one of zero bytes. Both are
    // taken after the case has put its file in place.
    const bool existed = FileExists(path);
    const std::vector<uint8_t> before = ReadBytes(path);

    PersistentSaveDataController<ProgressRecord> controller(kName, c.encrypted, std::string(kPassword));
    ControllerEvents events;
    controller.AddEventHandler(&events);
    std::optional<SaveError> error;
    EXPECT_EQ(controller.Load(error), c.loads);
    if (c.loads) {
      EXPECT_FALSE(error);
      EXPECT_TRUE(events.events.empty());
    } else {
      ASSERT_TRUE(error);
      EXPECT_EQ(error->kind, c.kind) << error->message;
      // One failed load gives exactly one event, with the hashed file name and not the record
      // name.
      EXPECT_EQ(events.events, std::vector<std::string>{"FailedLoad " + controller.hashFileName()});
      EXPECT_EQ(events.typeNames, std::vector<std::string>{"StorageTests.ProgressRecord"});
      // The default 1, and not the 3 or 42 that some of the files hold: a failed load leaves no
      // half-read values behind.
      EXPECT_EQ(controller.data().level, 1);
      EXPECT_TRUE(controller.data().name.empty());
    }
    EXPECT_EQ(FileExists(path), existed);
    EXPECT_EQ(ReadBytes(path), before);
    // Ends the run, so that the next case does not start with what this one left in memory.
    Restart();
  }
}

// Text is read as UTF-8: a leading byte-order mark is dropped and a byte
// that is not UTF-8 reads as U+FFFD, as other writers' files may hold.
TEST_F(SaveFileFormatTest, DecipheredTextIsReadAsUtf8) {
  const std::string path = PersistentPath(ShellSha256(kName));
  struct Case {
    const char* name;
    std::string plain;
    std::string expected;
  };
  // U+FFFD is EF BF BD in UTF-8. A lone FF gives one of them, and so does the cut-off E3 81, as it
  // is the valid start of one character. ED A0 80 gives three, because A0 cannot follow ED and so
  // each byte is bad by itself.
  const Case cases[] = {
      {"byte-order mark", "\xEF\xBB\xBF{\"name\":\"a\xC3\xA9\"}", "a\xC3\xA9"},
      {"a stray byte",
       "{\"name\":\"a\xFF"
       "b\"}",
       "a\xEF\xBF\xBD"
       "b"},
      {"a cut-off sequence", "{\"name\":\"a\xE3\x81\"}", "a\xEF\xBF\xBD"},
      {"an encoded surrogate", "{\"name\":\"\xED\xA0\x80\"}", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"four-byte character", "{\"name\":\"\xF0\x9F\x8E\xA4\"}", "\xF0\x9F\x8E\xA4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenSslEncrypt(c.plain, kPassword, path));
    PersistentSaveDataController<ProgressRecord> controller(kName, true, std::string(kPassword));
    // Bad bytes in the text are replaced and do not make the load fail.
    ASSERT_TRUE(controller.Load());
    EXPECT_EQ(controller.data().name, c.expected);
  }
}

// Every load, write and delete of the file layer holds the save lock; a
// look at whether a file exists does not.
TEST_F(SaveFileFormatTest, FileOperationsHoldTheSaveLock) {
  const std::string path = PersistentPath(ShellSha256(kName));
  const ProgressRecord record = SampleRecord();
  struct Operation {
    const char* name;
    std::function<void()> run;
    bool locks;
  };
  // The order matters. Each save puts down the kind of file that the load after it reads, the
  // encrypted one replacing the plain one, and the delete comes last, when nothing needs the file
  // any more.
  const Operation operations[] = {
      {"Save", [&] { LocalSave::Save(path, record); }, true},
      {"Load", [&] { LocalSave::Load<ProgressRecord>(path); }, true},
      {"SaveEncrypt", [&] { LocalSave::SaveEncrypt(path, record, kPassword); }, true},
      {"LoadEncrypt", [&] { LocalSave::LoadEncrypt<ProgressRecord>(path, kPassword); }, true},
      {"Exists", [&] { LocalSave::Exists(path); }, false},
      {"Delete", [&] { LocalSave::Delete(path); }, true},
  };
  for (const auto& op : operations) {
    SCOPED_TRACE(op.name);
    // Read afresh before each operation, so that the locks taken by earlier ones do not count.
    const uint64_t before = Storage::SaveLock::AcquisitionCount();
    op.run();
    // Only a rise is asked for, not a rise of one, so an operation may take the lock more than
    // once. For Exists the count must stay the same.
    EXPECT_EQ(Storage::SaveLock::AcquisitionCount() > before, op.locks);
  }
}

TEST_F(SaveFileFormatTest, CipherSeedIsTheLastFiveCharacters) {
  // The seed is cut from the end of the whole path, here "bcdef", so the folder has no part in it
  // as long as the file name has five characters or more.
  EXPECT_EQ(Storage::SaveCipherSeed("/data/0123456789abcdef"), "bcdef");
  // Text shorter than five characters is used whole.
  EXPECT_EQ(Storage::SaveCipherSeed("abc"), "abc");
  // Characters, not bytes: each of these is two or three bytes long.
  EXPECT_EQ(Storage::SaveCipherSeed("x/\xC3\xA9\xC3\xA9\xE3\x81\x82\xC3\xA9\xC3\xA9"),
            "\xC3\xA9\xC3\xA9\xE3\x81\x82\xC3\xA9\xC3\xA9");
}

}  // namespace
}  // namespace Velmo::StorageTests
