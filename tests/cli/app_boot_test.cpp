// The app booted the way `velmo play` boots it (the app session over the
// local game server and asset store), run through the first-run script to
// the home page, with a content set that also carries one Tvr and one Pvr
// event. Each service the app's start-up installs is checked by what it
// enables: the download queue's settings, event kinds for the guild merge,
// the costume bonus, the movie look-up, the browser confirmation, the
// bridge address of the settings file, the gauge's pending downloads, the
// release of a page's bundles and downloads at a page change, and the save
// error handler.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/settings/appli_save_data.h"
#include "app/widgets/header.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "boot/app_boot.h"
#include "cli/play/app_session.h"
#include "cli/play/play_loop.h"
#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "engine/ui/ui_driver.h"
#include "engine/web/system_opener.h"
#include "engine/web/velmo_web_view.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/scene_object_manager.h"
#include "framework/game/velmo_save_data.h"
#include "framework/scene/scene_manager.h"
#include "framework/util/general_util.h"
#include "framework/util/movie_util.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/message_services.h"
#include "net/endpoints/event/event_merges.h"
#include "net/networking_config.h"
#include "player/event/event_master_rules.h"
#include "player/store/user_data.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"
#include "tools/content_store.h"
#include "tools/event_folder_fixture.h"
#include "ui/indicator_manager.h"
#include "ui/message_popup.h"
#include "ui/popup_manager.h"
#include "ui/tips_popup.h"
#include "ui/ui_settings.h"

namespace {

using namespace Velmo;
using CliTests::ReadWhole;
using CliTests::ResetClientState;
namespace fs = std::filesystem;
namespace DA = Networking::DownloadAsset;

constexpr int kTvrEvent = 7001;
constexpr int kPvrEvent = 7002;
constexpr int kMaxFrames = 30 * 120;

// The content set with two events in its master tables, built into a share
// folder of its own; the server's files come from the build's.
std::string BuildShareWithEvents(const fs::path& dir, std::string& error) {
  const fs::path content = dir / "content";
  fs::copy(fs::path(VELMO_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  const fs::path master = content / "master";
  std::ofstream(master / "event" / "manager.csv", std::ios::trunc)
      << "id,type,terms,moduleName,title,bgm,startAt,endAt,centerChoiceAt,rankingAggregatedAt,rankingBenefitAt,"
         "lotteryConfirmAt,completedAt,guildOpenAt,guildCloseAt\n"
      << kTvrEvent << ",tvr,0,boot_tvr,,,,,,,,,,,\n"
      << kPvrEvent << ",pvr,0,boot_pvr,,,,,,,,,,,\n";
  Tools::EventFolderFixture::WriteKindFolder(master, EnumList::EventType::Tvr, "boot_tvr");
  Tools::EventFolderFixture::WriteKindFolder(master, EnumList::EventType::Pvr, "boot_pvr");
  const fs::path share = dir / "share";
  if (!Tools::BuildShareFolder({content, fs::path(VELMO_SOURCE_DIR) / "layouts"}, share, error)) return {};
  fs::copy(fs::path(VELMO_SHARE_DIR) / "server", share / "server", fs::copy_options::recursive);
  return share.string();
}

class AppBootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir.path() + "/build/content/master/event");
    std::string error;
    share = BuildShareWithEvents(dir.path() + "/build", error);
    ASSERT_FALSE(share.empty()) << error;
    CliTests::PlayedSession played = CliTests::PlayScript(dir.path() + "/data", share, VELMO_FIRST_RUN_SCRIPT);
    session = std::move(played.session);
    transcript = played.transcript;
    ASSERT_EQ(played.status, 0) << transcript;
    ASSERT_EQ(session->CurrentPage(), "mypage") << transcript;
  }
  void TearDown() override {
    session.reset();
    ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool RunUntil(const std::function<bool()>& done) { return CliTests::StepUntil(*session, done, kMaxFrames); }
  bool Settle() {
    return RunUntil([this] { return !session->IsBusy(); });
  }

  Testing::TempFolder dir;
  std::string share;
  std::string transcript;
  std::unique_ptr<Cli::Play::AppSession> session;
};

TEST_F(AppBootTest, TheBootLeavesNoSeamUnsetAndSetsTheDownloadQueue) {
  EXPECT_EQ(App::AppBoot::UnsetSeams(), std::vector<std::string>{});
  // One taken away is named.
  Util::GeneralUtil::SetConfirmPopupOpener({});
  EXPECT_EQ(App::AppBoot::UnsetSeams(), std::vector<std::string>{"browser confirmation popup"});
  EXPECT_FLOAT_EQ(Game::DownloadManager::instance().timeout(), 5.0f);
  EXPECT_EQ(Game::DownloadManager::instance().maxConnection(), 5);
}

TEST_F(AppBootTest, TheGuildMergeFindsItsEventsKind) {
  EXPECT_EQ(Logic::EventMasterRules::Get().GetType(kTvrEvent), Logic::EventType::Tvr);
  EXPECT_EQ(API::EventMerge::StoredGuild(kTvrEvent), &Player::UserData::Event().Tvr.Guild)
      << "a guild answer of a Tvr event is written into the Tvr module";
  EXPECT_EQ(API::EventMerge::StoredGuild(kPvrEvent), nullptr);
}

TEST_F(AppBootTest, TheCostumeBonusCountsThePlayersCostumes) {
  const auto rows = Tools::EventFolderFixture::SampleRows<::DTO::DTOEventPvrSpecialCostume>();
  ASSERT_FALSE(rows.empty());
  ASSERT_NE(rows.front().value, 0);
  auto& accessor = Game::MasterDataAccessor::eventManager();
  EXPECT_EQ(accessor.CalculateSpecialCostumeValueTotal(kPvrEvent), 0) << "no costume held yet";
  Player::UserData::Costume().push_back(Player::UserCostume{1, rows.front().masterId});
  EXPECT_EQ(accessor.CalculateSpecialCostumeValueTotal(kPvrEvent), rows.front().value);
}

TEST_F(AppBootTest, AMovieIsFoundInTheDownloadCache) {
  const std::optional<std::string> path = Util::MovieUtil::GetStoragePath("opening");
  ASSERT_TRUE(path.has_value());
  EXPECT_TRUE(fs::exists(*path)) << *path;
  EXPECT_FALSE(Util::MovieUtil::GetStoragePath("no_such_movie").has_value());
}

TEST_F(AppBootTest, AnAddressOpensInTheBrowserOnlyOnceConfirmed) {
  const int before = UI::PopupManager::instance().OpenedPopupCount();
  Util::GeneralUtil::OpenUrlOnBrowser("https://example.com/news");
  ASSERT_TRUE(Settle());
  auto* popup = dynamic_cast<UI::MessagePopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), before + 1);
  EXPECT_TRUE(Engine::SystemOpener::openedUrls().empty()) << "nothing opens before the answer";
  ASSERT_TRUE(popup->InvokePositiveButton());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Engine::SystemOpener::openedUrls(), std::vector<std::string>{"https://example.com/news"});
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), before) << "the confirmation closed";
}

TEST_F(AppBootTest, TheTipsPopupOpensFromTheStoresBundleWithTheContentsTips) {
  ASSERT_TRUE(App::Header::exists()) << "the run's header came from the built-in layout";
  const int before = UI::PopupManager::instance().OpenedPopupCount();
  bool closed = false;
  // The tips of the lesson pages, by the key their header names.
  UI::PopupManager::instance().OpenTipsPopup("LessonChapterList", [&closed] { closed = true; });
  ASSERT_TRUE(Settle());
  auto* popup = dynamic_cast<UI::TipsPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(popup, nullptr) << "the bundle holds the popup's own layout";
  ASSERT_FALSE(popup->tipsIdList().empty());
  Engine::GameObject* page = popup->_swapConstroller->currentScrollObj();
  ASSERT_NE(page, nullptr);
  const std::string expected = ::DTO::Accessor::MessageMasterAccessor::GetMessage(
      std::string_view(Game::MasterDataAccessor::tips().Find(popup->tipsIdList().front()).description));
  EXPECT_FALSE(expected.empty());
  auto* item = page->GetComponent<UI::TipsPopupItem>();
  EXPECT_EQ(item->_description->text, expected);
  // The page shows once its picture has come from the store.
  ASSERT_TRUE(RunUntil([item] { return item->_canvasGroup->alpha == 1; }));
  EXPECT_EQ(item->_image->spriteWidth, 16);
  // Its one button (pressed through the popup: a tap would play the click
  // sound, whose bundle the content set does not carry yet).
  ASSERT_TRUE(popup->InvokePositiveButton());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(closed) << UI::PopupManager::instance().DescribeStack();
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), before);
}

TEST_F(AppBootTest, TheBridgeTakesCallsFromPagesUnderTheSettingsFilesAddress) {
  std::string address = App::AppliSaveData::Url().webViewUrl;
  ASSERT_FALSE(address.empty());
  while (address.back() == '/') address.pop_back();
  EXPECT_EQ(Game::VelmoWebView::allowedBridgeAddress(), address);

  auto* view = Engine::GameObject::Create("BootWebView")->AddComponent<Game::VelmoWebView>();
  std::vector<std::string> calls;
  view->AddCB("linkTo", [&calls](const std::string& arg) { calls.push_back(arg); });
  view->LoadHTML("<p>in</p>", address + "/notice.html");
  session->Step();
  view->OnJS("[fn:linkTo]inside");
  view->LoadHTML("<p>out</p>", "https://example.com/web/notice.html");
  session->Step();
  view->OnJS("[fn:linkTo]outside");
  EXPECT_EQ(calls, std::vector<std::string>{"inside"});
}

TEST_F(AppBootTest, APageChangeReleasesThePagesBundlesAndItsPendingDownloads) {
  DA::DownloadAssetManager& assets = DA::DownloadAssetManager::instance();
  // A bundle the home page loaded; a change to another page lets it go.
  const std::size_t loadedOnHome = Engine::AssetBundle::LoadedBundleCount();
  ASSERT_GT(loadedOnHome, 0u);

  // A download waiting in the paused queue is what the gauge counts (a
  // new request restarts the queue, so the pause comes after it).
  const std::string movie = "raw/movie/opening";
  assets.DestoryCache(movie);
  ASSERT_FALSE(assets.IsExistInStorage(movie));
  assets.DownloadBundle(
      movie, [](const auto&...) {}, [](const auto&...) {});
  Game::DownloadManager::instance().Pause();
  EXPECT_GT(UI::LoadingIndicator::PendingDownloads(), 0);

  App::AppBoot::OpenTitlePage();
  ASSERT_TRUE(RunUntil([this] { return session->CurrentPage() == "title" && !session->IsBusy(); }));
  EXPECT_EQ(assets.DownloadRequestQuantity(), 0u) << "the page change dropped the pending download";
  EXPECT_EQ(UI::LoadingIndicator::PendingDownloads(), 0);
  EXPECT_LT(Engine::AssetBundle::LoadedBundleCount(), loadedOnHome) << "the home page's bundles were released";
  EXPECT_FALSE(assets.IsExistInStorage(movie)) << "the dropped download never ran";
}

TEST_F(AppBootTest, ASaveFailureShowsTheErrorPopupFromTheTitlesStartOn) {
  const int before = UI::PopupManager::instance().OpenedPopupCount();
  Engine::FreeSpace::SetOverride(0);
  EXPECT_FALSE(Game::VelmoSaveData::SaveMutableData());
  Engine::FreeSpace::ClearOverride();
  ASSERT_TRUE(Settle());
  auto* popup = dynamic_cast<UI::MessagePopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), before + 1);
  using ::DTO::Accessor::MessageMasterAccessor;
  EXPECT_EQ(popup->_titleText->text, MessageMasterAccessor::GetMessage(MessageDefine::game_error));
  EXPECT_EQ(popup->_messageText->text, MessageMasterAccessor::GetMessage(MessageDefine::error_failed_to_save_storage));
}

}  // namespace
