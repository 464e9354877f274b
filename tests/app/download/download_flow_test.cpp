// The title-time downloads against the local asset store: the lists they
// fetch, the master tables cleared after them, and each kind of failure
// ending in its popup — a failed file and a stalled transfer in one retry
// question whose retry resumes the download, a full disk in its notice
// whose button leaves for the title and ends the waiting task.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shell/sprite_utils.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "server/fault_switches.h"
#include "tests/app/download/download_fixture.h"
#include "tests/app/tutorial/idle_stage.h"
#include "ui/popup_manager.h"

namespace Velmo::AppDownloadTests {
namespace {

using AppDownload::AssetBundleEventHandler;
using Networking::DownloadAsset::DownloadAssetManager;
using Server::Fault;

// Looks the expected text up in the same message table the app uses, so the tests compare ids and
// do not repeat the wording.
std::string Messages(int id) { return ::DTO::Accessor::MessageMasterAccessor::GetMessage(id); }

class DownloadFlow : public DownloadFlowTest {
 protected:
  // Runs the initial download until it calls back or a popup shows.
  bool StartInitial() {
    // `finished` adds up over calls. A test that starts again after a completed download must set
    // it back to 0, or the wait ends at once. True means either outcome, a callback or a popup, so
    // the caller still has to check which.
    downloads().DownloadInitBundle([this] { ++finished; });
    return RunUntil([&] { return finished > 0 || UI::PopupManager::instance().currentPopup() != nullptr; });
  }
  std::string PagePath(int i) const {
    // The result of the lookup is used unchecked, so `i` must be below the page count given to
    // FlowStore.
    return written.Find("initial", "initial/page/p" + std::to_string(i))->relativePath;
  }
  int finished = 0;
};

TEST_F(DownloadFlow, TheInitialListAppendsTheMissingMusicOnceTheTutorialIsOver) {
  ServeAndPrepare(FlowStore(2, {"title", "work01"}));
  // Holds the tutorial at a step, which keeps the music out of the list. Destroying its components
  // below ends it, and the same store then gives a longer list.
  TutorialTests::HoldIdleStage(Tutorial::TutorialStep::Lesson);
  auto during = downloads().CreateInitialDownloadInfo();
  EXPECT_EQ(during.initialInfo.files.size(), 3u) << "the master package and two pages";
  EXPECT_TRUE(during.appendInfo.files.empty()) << "no music during the tutorial";

  Tutorial::TutorialManager::instance().DestroyComponents();
  auto after = downloads().CreateInitialDownloadInfo();
  EXPECT_EQ(after.appendInfo.files, (std::vector<std::string>{"partial/audio/bgm/title", "partial/audio/bgm/work01"}));
  // The master package, two pages and two pieces of music. The story is also in the partial group
  // but does not belong to the initial download.
  EXPECT_EQ(after.totalFileCount(), 5);
  EXPECT_EQ(after.totalSize(), after.initialInfo.totalByteSize + after.appendInfo.totalByteSize);
  bool exists = false;
  // The answer arrives inside the call, so `exists` can be checked without stepping a frame.
  downloads().IsExistInitialDownloadAsset([&](bool value) { exists = value; });
  EXPECT_TRUE(exists);

  ASSERT_TRUE(StartInitial());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(downloads().downloadAsset, 5);
  EXPECT_EQ(downloads().totalAsset, 5);
  downloads().IsExistInitialDownloadAsset([&](bool value) { exists = value; });
  EXPECT_FALSE(exists) << "everything is in storage now";
}

TEST_F(DownloadFlow, NothingToFetchCallsBackAtOnceAndKeepsTheTables) {
  ServeAndPrepare(FlowStore(1, {}));
  WriteMusicTable("1,title\n");
  ASSERT_TRUE(StartInitial());
  // This read matters beyond its check: it puts the one-row table in memory. Without it the read
  // at the end would load the two-row file for the first time and say nothing about clearing.
  ASSERT_EQ(Game::MasterDataAccessor::music().All().size(), 1u);
  // Everything is in storage: the next download fetches nothing.
  WriteMusicTable("1,title\n2,work01\n");
  int calls = 0;
  downloads().DownloadInitBundle([&] { ++calls; });
  // No frame has been stepped since the call, so the callback cannot have come from a later one.
  EXPECT_EQ(calls, 1) << "called back inside the call";
  EXPECT_EQ(Game::MasterDataAccessor::music().All().size(), 1u) << "the tables were not cleared";
}

TEST_F(DownloadFlow, ADownloadThatFetchedFilesClearsTheTables) {
  ServeAndPrepare(FlowStore(1, {}));
  WriteMusicTable("1,title\n");
  // Loads the one-row table before the file is rewritten. Two rows after the download then prove
  // that the table was dropped and read again.
  EXPECT_EQ(Game::MasterDataAccessor::music().All().size(), 1u);
  WriteMusicTable("1,title\n2,work01\n");
  ASSERT_TRUE(StartInitial());
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(Game::MasterDataAccessor::music().All().size(), 2u) << "read again after the download";
}

TEST_F(DownloadFlow, FailedAndStalledTransfersAskOnceAndRetryResumes) {
  // Both cases must end in the same question. The failed file gets its answer from the server and
  // leaves the timeout at 10, while the stalled one depends on the timeout, so its value is short.
  struct Case {
    const char* name;
    std::function<void(Server::AssetStore&, const std::string&)> fault;
    float timeout;
  };
  const Case cases[] = {
      {"a failed file",
       [](Server::AssetStore& s, const std::string& p) { s.Faults().Add(Fault::Status(500, false, 0).ForPath(p)); },
       10.0f},
      {"a stalled transfer",
       [](Server::AssetStore& s, const std::string& p) { s.Faults().Add(Fault::StallUntilReleased().ForPath(p)); },
       1.0f},
  };
  ServeAndPrepare(FlowStore(4, {}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty cache.
    for (int i = 0; i < 4; ++i)
      Engine::FileSystem::DeleteFile(CacheFileOf("initial", "initial/page/p" + std::to_string(i)));
    Engine::FileSystem::DeleteFile(CacheFileOf("initial", "initial/master"));
    finished = 0;
    DownloadAssetManager::assetBundleManager().set_timeout(c.timeout);
    // One page out of four is hit, so the other bundles can arrive before or beside the failure.
    c.fault(*store, PagePath(1));
    ASSERT_TRUE(StartInitial());
    UI::MessagePopup* popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopupText(popup), Messages(AssetBundleEventHandler::kRetryTimeout));
    EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 1) << "the aborted transfers stay silent";
    EXPECT_EQ(finished, 0);
    // The held answer is let go before the retry asks for the same page again. The failed-file
    // case holds nothing, so the call has no part in it.
    store->Faults().ReleaseStalls();

    ASSERT_TRUE(TapPopupButton("Positive"));
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
    EXPECT_EQ(finished, 1);
    // Bundles that landed before the failure must not be counted again by the retry: one master
    // package and four pages stay at 5.
    EXPECT_EQ(downloads().downloadAsset, 5) << "every bundle counted once";
    EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0);
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(Engine::FileSystem::FileExists(CacheFileOf("initial", "initial/page/p" + std::to_string(i))));
  }
}

TEST_F(DownloadFlow, AFullDiskLeavesForTheTitleEndingTheTaskAndALaterDownloadCompletes) {
  ServeAndPrepare(FlowStore(2, {}));
  // Less than a single page needs, whose blob alone is 3000 bytes, so the download has to stop
  // before its first transfer.
  Engine::FreeSpace::SetOverride(1024);
  // Taken after the preparation, which has already made requests of its own to the store.
  const std::size_t requestsBefore = store->Log().Entries().size();
  ASSERT_TRUE(StartInitial());
  UI::MessagePopup* popup = WaitForPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PopupText(popup), Messages(AssetBundleEventHandler::kDiskFull));
  EXPECT_EQ(store->Log().Entries().size(), requestsBefore) << "no transfer started";
  // The task stays alive behind the notice. It ends after the button has been tapped and a few
  // frames have passed.
  EXPECT_TRUE(downloads().isDownloadTaskRunning());

  ASSERT_TRUE(TapPopupButton("Positive"));
  StepFrames(3);
  EXPECT_EQ(backTopPages, 1);
  EXPECT_FALSE(downloads().isDownloadTaskRunning()) << "the abandoned task ended its routine";
  EXPECT_EQ(finished, 0) << "and never called back";

  // The override would hold for the next download too, so it goes first. `finished` is still 0
  // here, and the 1 below therefore belongs to the second download alone.
  Engine::FreeSpace::ClearOverride();
  ASSERT_TRUE(StartInitial());
  EXPECT_EQ(finished, 1);
}

TEST_F(DownloadFlow, TheNegativeButtonOfTheRetryQuestionLeavesForTheTitle) {
  ServeAndPrepare(FlowStore(2, {}));
  store->Faults().Add(Fault::Status(500, false, 0).ForPath(PagePath(0)));
  ASSERT_TRUE(StartInitial());
  ASSERT_NE(WaitForPopup(), nullptr);
  ASSERT_TRUE(TapPopupButton("Negative"));
  // Gives the popup time to close, since the count of open popups must be back at 0.
  StepFrames(15);
  EXPECT_EQ(backTopPages, 1);
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0);
  EXPECT_FALSE(downloads().isDownloadTaskRunning());
}

TEST_F(DownloadFlow, ThePartialDownloadFetchesTheWholeGroupWithoutClearingTables) {
  ServeAndPrepare(FlowStore(1, {"title"}));
  WriteMusicTable("1,title\n");
  // As in the initial download's test, this read puts one row in memory. Here the table must still
  // have that one row at the end, although files were fetched.
  EXPECT_EQ(Game::MasterDataAccessor::music().All().size(), 1u);
  WriteMusicTable("1,title\n2,work01\n");
  int done = 0;
  downloads().DownloadPartialBundle([&] { ++done; });
  ASSERT_TRUE(RunUntil([&] { return done > 0; }));
  // The story and one piece of music. The initial group, not downloaded in this test, adds nothing
  // to the count.
  EXPECT_EQ(downloads().totalAsset, 2);
  EXPECT_EQ(downloads().downloadAsset, 2);
  EXPECT_TRUE(Engine::FileSystem::FileExists(CacheFileOf("partial", "partial/story/1")));
  EXPECT_EQ(Game::MasterDataAccessor::music().All().size(), 1u);
  EXPECT_TRUE(LogFor("log/bgm").empty());
}

TEST_F(DownloadFlow, ABurstOfErrorsAsksOnceWhileNoticesStillOpenOverTheQuestion) {
  ServeAndPrepare(FlowStore(1, {}));
  AssetBundleEventHandler* handler = downloads().errorHandler();
  ASSERT_NE(handler, nullptr);
  // The handler is called directly and without a frame in between, so the later errors arrive
  // while the first question is still opening. One popup must come of the three.
  handler->OnDownloadError(Networking::DownloadAsset::ErrorType::Timeout, "a");
  handler->OnDownloadError(Networking::DownloadAsset::ErrorType::NotReachable, "b");
  handler->OnDownloadError(Networking::DownloadAsset::ErrorType::Aborted, "c");
  ASSERT_NE(WaitForPopup(), nullptr);
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 1);
  EXPECT_TRUE(handler->isShowingError());

  handler->OnDownloadError(Networking::DownloadAsset::ErrorType::ValidateFailed, "d");
  UI::MessagePopup* top = nullptr;
  // WaitForPopup would not do here, because it could return the question while the notice has yet
  // to open. Waiting for the text makes sure the notice is the one on top.
  ASSERT_TRUE(RunUntil([&] {
    top = dynamic_cast<UI::MessagePopup*>(UI::PopupManager::instance().currentPopup());
    return PopupText(top) == Messages(AssetBundleEventHandler::kBrokenFile);
  }));
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 2) << "the broken-file notice is not held back";

  // A new download lets the next question open.
  handler->Reset();
  EXPECT_FALSE(handler->isShowingError());
}

TEST_F(DownloadFlow, ALoadErrorDeletesTheDamagedFileBeforeItsNotice) {
  ServeAndPrepare(FlowStore(1, {}));
  ASSERT_TRUE(StartInitial());
  const std::string file = CacheFileOf("initial", "initial/page/p0");
  ASSERT_TRUE(Engine::FileSystem::FileExists(file));
  // Takes the bundle's name, not its file. The next line checks the file before any frame runs, so
  // the deletion has to happen inside this call.
  downloads().errorHandler()->OnLoadError(Networking::DownloadAsset::ErrorType::LoadFailedBundle, "initial/page/p0");
  EXPECT_FALSE(Engine::FileSystem::FileExists(file));
  UI::MessagePopup* popup = WaitForPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PopupText(popup), Messages(AssetBundleEventHandler::kBrokenFile));
  ASSERT_TRUE(TapPopupButton("Positive"));
  StepFrames(15);
  EXPECT_EQ(backTopPages, 1);
}

// A picture the catalog lacks (a card with no artwork, a bundle asked for
// by name) is no broken file: the image stays empty, the console says
// which, and no notice sends the player to the title.
TEST_F(DownloadFlow, APictureNoCatalogListsLeavesItsImageEmptyWithoutTheBrokenFileNotice) {
  ServeAndPrepare(FlowStore(1, {}));
  ASSERT_TRUE(StartInitial());
  std::vector<std::string> notes;
  // The sink writes into a local vector, so it is taken off again below, before the notes are
  // searched.
  Engine::Console::SetSink([&](Engine::LogLevel, std::string_view text) { notes.emplace_back(text); });
  auto* image = Engine::GameObject::Create("Icon")->AddComponent<Engine::Image>();
  image->gameObject()->AddComponent<Engine::RectTransform>()->SetSize(100, 80);
  int called = 0;
  // Card picture "2" leads to the bundle "initial/textures/card/m/bg/2", which FlowStore does not
  // write.
  App::SpriteUtils::SetSprite(::EnumList::SpriteType::CardM, "2", image, [&] { ++called; });
  EXPECT_EQ(DownloadAssetManager::instance().FindOrLoadBundle("initial/textures/card/m/bg/2"), nullptr);
  // Once nothing is pending, the attempt is over, and an empty sprite means a load that ended
  // without a picture. The frames after it give a late popup time to show.
  ASSERT_TRUE(RunUntil([] { return App::SpriteUtils::PendingImageCount() == 0; }));
  StepFrames(30);
  Engine::Console::SetSink(nullptr);
  EXPECT_EQ(image->sprite, "");
  EXPECT_EQ(called, 0);
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0);
  EXPECT_EQ(backTopPages, 0);
  EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const std::string& note) {
    return note.find("initial/textures/card/m/bg/2") != std::string::npos;
  })) << "the console names the missing picture";
}

}  // namespace
}  // namespace Velmo::AppDownloadTests
