/*
 * Drives real save and load failures of the player's immutable data and checks the error popup
 * that follows. A test registers a handler with VelmoSaveData, brings about the failure through a
 * free-space override, a write fault or corrupted files, then steps frames until the popup has
 * settled. The overrides and the handler list are shared state outside the fixture, so the order
 * in which they are set and cleared matters throughout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/settings/velmo_save_load_event_hander.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/config/game_config.h"
#include "framework/game/velmo_save_data.h"
#include "framework/storage/local_file.h"
#include "framework/util/crypto_util.h"
#include "tests/app/settings/settings_fixture.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::AppTests {
namespace {

using App::VelmoSaveLoadEventHander;
using Engine::UIDriver;
using Game::REGISTER_TYPE;
using Game::VelmoSaveData;
using UI::MessagePopup;
using UI::PopupManager;

class SaveErrorHandlerTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Popups();
  }
  // The handlers are registered by address and are members of this fixture, so they must be taken
  // off the list before the fixture is destroyed.
  void TearDown() override {
    VelmoSaveData::instance().ClearEventHandler();
    SettingsTest::TearDown();
  }

  // Main file and backup are both named by the SHA-256 of a configured name, the backup's with
  // "_backup" added before hashing.
  static std::string ImmutablePath(bool backup) {
    const std::string name = Game::GameConfig::Get().ImmutableSaveName + (backup ? "_backup" : "");
    return Storage::PersistentFile::AppendPersistentPath(Util::CryptoUtil::Sha256(name));
  }
  static void Corrupt(const std::string& path) {
    // A test may corrupt a file that was never written, in a folder that does not exist yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::trunc) << "garbage bytes";
  }

  // The popup on top once it has finished opening; none when none opens.
  MessagePopup* Top() {
    auto settled = [] {
      auto* top = dynamic_cast<MessagePopup*>(PopupManager::instance().currentPopup());
      return top && top->gameObject()->activeSelf() && !top->isDoingAnimation();
    };
    // The result is ignored because the wait may also end at its limit with no popup open; the
    // cast below then gives null and the caller decides what that means.
    harness.RunUntil(settled, 20);
    return dynamic_cast<MessagePopup*>(PopupManager::instance().currentPopup());
  }

  VelmoSaveLoadEventHander first;
  VelmoSaveLoadEventHander second;
  // The title page is recognised by its text in the UI dump, so a change to that object's path or
  // text has to be followed here.
  static bool OnTitlePage() {
    return Engine::UIDump::Dump().find("MainContent/Title  text \"Velmo\"") != std::string::npos;
  }
};

TEST_F(SaveErrorHandlerTest, AWriteRefusedForLackOfStorageShowsThePopupAndItsButtonGoesToTheTitle) {
  VelmoSaveData::immutableData();  // a fresh install writes its first pair here
  VelmoSaveData::instance().AddEventHandler(&first);
  // Set only after the first pair is on disk, so that the save below is the one refused.
  Engine::FreeSpace::SetOverride(0);
  EXPECT_FALSE(VelmoSaveData::SaveImmutableData("p-1", "key", REGISTER_TYPE::REGISTER));

  MessagePopup* popup = Top();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_titleText->text, "エラー");
  EXPECT_EQ(popup->_messageText->text, "空き容量が不足しているため保存できません。");
  EXPECT_EQ(popup->GetNegativeButton()->textObject->textComponent()->text, "タイトルへ");
  EXPECT_FALSE(popup->GetPositiveButton()->gameObject()->activeSelf()) << "one button only";
  harness.Step(5);
  EXPECT_FALSE(OnTitlePage()) << "only the button leaves";

  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Negative")));
  EXPECT_TRUE(harness.RunUntil(OnTitlePage, 100)) << Engine::UIDump::Dump();

  // With no handler left, a further failure opens nothing.
  harness.Step(5);
  // The count is compared with its value before the failure, not with 0, so popups already open do
  // not matter.
  const int open = PopupManager::instance().OpenedPopupCount();
  EXPECT_FALSE(VelmoSaveData::SaveImmutableData("p-1", "key", REGISTER_TYPE::REGISTER));
  harness.Step(2);
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), open);
}

TEST_F(SaveErrorHandlerTest, EachFailureShowsItsBodyAndAbandonsTheOperation) {
  struct Case {
    const char* name;
    // Returns the result of the operation itself, so false means that it was abandoned.
    std::function<bool()> fail;
    const char* body;
  };
  const Case cases[] = {
      {"a failed write",
       [] {
         // The first pair has to be written before the fault is set; otherwise that write would
         // fail instead of the save under test.
         VelmoSaveData::immutableData();
         Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::DiskFullWhileWriting);
         return VelmoSaveData::SaveImmutableData("p-2", "key", REGISTER_TYPE::REGISTER);
       },
       "データの保存に失敗しました。"},
      {"both files unreadable",
       [] {
         Corrupt(ImmutablePath(false));
         // Both files must be bad: with a good backup the load succeeds and no popup opens.
         Corrupt(ImmutablePath(true));
         return VelmoSaveData::LoadImmutableData();
       },
       "データの読み込みに失敗しました。"},
      {"no storage",
       [] {
         VelmoSaveData::immutableData();
         Engine::FreeSpace::SetOverride(0);
         return VelmoSaveData::SaveImmutableData("p-3", "key", REGISTER_TYPE::REGISTER);
       },
       "空き容量が不足しているため保存できません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Each row gets its own folder, named after it, so the corrupted files of one row are not
    // found by the next.
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder((root / c.name).string()));
    Engine::FreeSpace::ClearOverride();
    // The previous row leaves its free-space override or write fault switched on, and both would
    // break this row's own preparation.
    Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::None);
    PopupManager::instance().Clear();
    // Lets the cleared popups go, so that the count of 1 below belongs to this row alone.
    harness.Step(5);
    VelmoSaveData::instance().ClearEventHandler();
    VelmoSaveData::instance().AddEventHandler(&first);

    EXPECT_FALSE(c.fail()) << "the operation is abandoned";
    MessagePopup* popup = Top();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_messageText->text, c.body);
    EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 1);
  }
}

// An abandoned pair save skips the backup: the old backup stays as it was.
TEST_F(SaveErrorHandlerTest, AnAbandonedWriteLeavesTheBackupAlone) {
  ASSERT_TRUE(VelmoSaveData::SaveImmutableData("p-old", "key", REGISTER_TYPE::REGISTER));
  // The first save wrote both files, so the backup holds p-old here. The second save uses another
  // id and register type, so a backup written by mistake would differ from this text.
  const std::string before = Velmo::Testing::ReadText(ImmutablePath(true));
  VelmoSaveData::instance().AddEventHandler(&first);
  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::DiskFullWhileWriting);
  EXPECT_FALSE(VelmoSaveData::SaveImmutableData("p-new", "key", REGISTER_TYPE::INHERITANCE));
  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::None);
  EXPECT_EQ(Velmo::Testing::ReadText(ImmutablePath(true)), before);
}

// Both handlers hear of the same failure, yet only one popup may open. The extra steps after it
// has settled give a second one time to appear.
TEST_F(SaveErrorHandlerTest, TwoHandlersOneFailedWriteOnePopup) {
  VelmoSaveData::immutableData();
  VelmoSaveData::instance().AddEventHandler(&first);
  VelmoSaveData::instance().AddEventHandler(&second);
  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::DiskFullWhileWriting);
  EXPECT_FALSE(VelmoSaveData::SaveImmutableData("p-4", "key", REGISTER_TYPE::REGISTER));
  ASSERT_NE(Top(), nullptr);
  harness.Step(5);
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 1);
}

TEST_F(SaveErrorHandlerTest, ACorruptMainFileWithAGoodBackupShowsNothing) {
  ASSERT_TRUE(VelmoSaveData::SaveImmutableData("p-5", "key", REGISTER_TYPE::REGISTER));
  // Forgets the pair held in memory, so the load has to go to the files, where only the backup can
  // still supply p-5.
  Restart();
  Corrupt(ImmutablePath(false));
  VelmoSaveData::instance().AddEventHandler(&first);
  EXPECT_TRUE(VelmoSaveData::LoadImmutableData());
  EXPECT_EQ(VelmoSaveData::playerID(), "p-5");
  harness.Step(5);
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0);
}

TEST_F(SaveErrorHandlerTest, KoreanTextsFollowTheUILanguage) {
  // Language 2 selects the Korean texts. The dialog is opened directly, since no failed load is
  // needed to check its wording.
  UI::UISettings::SetUILanguage(2);
  VelmoSaveLoadEventHander::OpenErrorDialog(VelmoSaveLoadEventHander::kFailedToLoadMessageId);
  MessagePopup* popup = Top();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_titleText->text, "오류");
  EXPECT_EQ(popup->_messageText->text, "데이터를 불러오지 못했습니다.");
  EXPECT_EQ(first.KeyName, "SaveLoadFailed");
}

}  // namespace
}  // namespace Velmo::AppTests
