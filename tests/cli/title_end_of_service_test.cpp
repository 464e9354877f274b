// The title page after the service ends, inside a whole app session against
// the local game server and asset store: the album and refund buttons by
// phase, each button's first answer with and without an account, a refund
// by post from the title's button through its own refund terms to the
// server, and the album's offline path from the title's own state through
// the download of the end-of-service resource set to the album, also after
// the app started again with the servers at new addresses.
// The phases are the content set's dates: the album from 2099-01-01, the
// end of the service from 2099-02-01, the refunds from 2099-03-01 to
// 2099-06-01 and the end for ever after that.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "engine/core/runtime.h"
#include "engine/io/app_folders.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/game/velmo_save_data.h"
#include "pages/album/top/album_top_scene.h"
#include "pages/title/offline/offline_album_popups.h"
#include "pages/title/offline_album/offline_album_controller.h"
#include "pages/title/refund/refund_forms.h"
#include "pages/title/shared/policy_popup.h"
#include "pages/title/top/top_controller.h"
#include "server/game_server.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"
#include "tools/pinned_clock.h"
#include "ui/popup_manager.h"

namespace {

using namespace Velmo;
using Engine::UIDriver;
using Pages::Title::TopController;
using State = TopController::State;

const std::string kFront = "AppliSceneManager/MainContent/FrontCanvas/";
const std::string kLanguage = "PopupManager/RefundLanguageSelectionPopup/PopupBody/";
const std::string kTerms = "PopupManager/RefundPolicyPopup/PopupBody/";
const std::string kCash = "PopupManager/RefundRegisterPopup/PopupBody/";
const std::string kNotationClose = "PopupManager/NotationPopup/PopupBody/ButtonRoot/Close";
const std::string kAlbumQuestion = "PopupManager/AlbumDataDownloadPopup/PopupBody/";
const std::string kDownloadConfirm = "PopupManager/DownloadConfirmationPopup/PopupBody/";
constexpr int kFrames = 3000;
constexpr const char* kRefundTerm = "2099-04-01 12:00:00";
constexpr const char* kEndForever = "2099-07-01 12:00:00";

class TitleEndOfServiceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    session.reset();
    clock.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  // A fresh install whose title opens at `now`.
  void StartFreshAt(const char* now) {
    CliTests::ResetClientState();
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
    Cli::Play::AppSessionOptions options;
    options.outcomeSeed = 1;
    options.dataDir = dir.path();
    options.contentDir = VELMO_SHARE_DIR;
    options.serverClock = ServerClock();
    session = std::make_unique<Cli::Play::AppSession>(options);
    std::string error;
    ASSERT_TRUE(session->Start(error)) << error;
    ASSERT_TRUE(Settle()) << Engine::UIDump::Dump();
    BackToTitleAt(now);
  }

  // The clocks of the game and of the server moved to `now`, and a new
  // title opened (its buttons follow the phase it opens in).
  void BackToTitleAt(const char* now) {
    serverNow = Engine::DateTime::Parse(now).value();
    clock.reset();  // an earlier pin lets go before the new one holds
    clock = std::make_unique<Tools::PinnedClock>(*serverNow);
    const TopController* before = Title();
    Game::AppliSceneManager::instance().BackTopPage();
    ASSERT_TRUE(Until([before] { return Title() != nullptr && Title() != before; }));
    ASSERT_TRUE(Settle());
  }

  // A player registered and on the home page before the service ended,
  // holding `paid` paid diamonds, back at a title opened at `now`.
  void PlayerBackAtTitleAt(const char* now, int paid) {
    Cli::Play::AppSessionOptions options;
    options.outcomeSeed = 1;
    options.serverClock = ServerClock();
    CliTests::PlayedSession played =
        CliTests::PlayScript(dir.path(), VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT, std::move(options));
    session = std::move(played.session);
    ASSERT_EQ(played.status, 0) << played.transcript;
    Server::GameServer& server = session->services()->server();
    auto stored = server.Players().Find(Game::VelmoSaveData::playerID());
    ASSERT_TRUE(stored.has_value());
    stored->state["User"].as_object()["Currency"] =
        boost::json::array{boost::json::object{{"id", 1}, {"masterId", 1}, {"paid", paid}, {"free", 30}}};
    server.Players().Put(*stored);
    BackToTitleAt(now);
  }

  // The local server's clock: the system's until a test moves it.
  std::function<std::chrono::system_clock::time_point()> ServerClock() {
    return [this] {
      if (!serverNow) return std::chrono::system_clock::now();
      return std::chrono::system_clock::time_point(std::chrono::seconds(serverNow->ToUnixSeconds()));
    };
  }

  bool Settle() {
    return CliTests::StepUntil(
        *session, [&] { return !session->IsBusy(); }, kFrames);
  }
  bool Until(const std::function<bool()>& done) { return CliTests::StepUntil(*session, done, kFrames); }
  // Taps the widget at `path` once it is on the screen, then lets the app settle.
  bool TapWhenShown(const std::string& path) {
    return Until([&] { return UIDriver::Find(path) != nullptr; }) && Settle() && UIDriver::Tap(path) && Settle();
  }
  static TopController* Title() { return TopController::Current(); }
  static bool Has(const std::string& path) { return UIDriver::Find(path) != nullptr; }
  // Shown by the title (the front itself shows once the opening ended).
  static bool Shown(const std::string& path) {
    const Engine::GameObject* object = UIDriver::Find(path);
    return object && object->activeSelf();
  }
  std::size_t Count(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& record : session->services()->server().Log().Entries()) n += record.path == path ? 1 : 0;
    return n;
  }

  Testing::TempFolder dir;
  std::optional<Engine::DateTime> serverNow;
  std::unique_ptr<Tools::PinnedClock> clock;
  std::unique_ptr<Cli::Play::AppSession> session;
};

TEST_F(TitleEndOfServiceTest, TheButtonsFollowThePhaseOfTheService) {
  struct Case {
    const char* now;
    bool album, refund, transfer, news;
  };
  for (const Case& c :
       {Case{"2098-12-01 12:00:00", false, false, true, true}, Case{"2099-01-15 12:00:00", true, false, true, true},
        Case{kRefundTerm, true, true, false, true}, Case{kEndForever, true, true, false, false}}) {
    SCOPED_TRACE(c.now);
    session.reset();
    StartFreshAt(c.now);
    EXPECT_EQ(Shown(kFront + "AlbumButton"), c.album);
    EXPECT_EQ(Shown(kFront + "RefundButton"), c.refund);
    EXPECT_EQ(Shown(kFront + "TransferButton"), c.transfer);
    EXPECT_EQ(Shown(kFront + "NewsButton"), c.news);
  }
}

TEST_F(TitleEndOfServiceTest, WithoutAnAccountTheButtonsOnlyTellTheEndOfTheService) {
  StartFreshAt(kRefundTerm);
  ASSERT_TRUE(UIDriver::Tap(kFront + "AlbumButton"));
  ASSERT_TRUE(Until([] { return Has("PopupManager/ServiceEndInformationPopup"); })) << Engine::UIDump::Dump();
  EXPECT_EQ(Title()->state(), State::Idle) << "no offline path without an account";
  UI::PopupManager::instance().Clear();
  ASSERT_TRUE(Settle());

  ASSERT_TRUE(UIDriver::Tap(kFront + "RefundButton"));
  ASSERT_TRUE(Until([] { return Has("PopupManager/RefundNoDiaRegisterPopup"); })) << Engine::UIDump::Dump();
  EXPECT_EQ(Count("repayment/info"), 0u);
}

TEST_F(TitleEndOfServiceTest, AfterTheRefundTermTheRefundButtonSaysTheApplicationsEnded) {
  StartFreshAt(kEndForever);
  ASSERT_TRUE(UIDriver::Tap(kFront + "RefundButton"));
  ASSERT_TRUE(Until([] { return Has("PopupManager/RefundRegisterEndedPopup"); })) << Engine::UIDump::Dump();
}

TEST_F(TitleEndOfServiceTest, ARefundByPostRunsFromTheTitleThroughItsTermsToTheServer) {
  PlayerBackAtTitleAt(kRefundTerm, 120);
  ASSERT_TRUE(UIDriver::Tap(kFront + "RefundButton")) << Engine::UIDump::Dump();
  ASSERT_TRUE(Until([] { return Has(kLanguage + "ButtonRoot/Positive"); })) << Engine::UIDump::Dump();
  EXPECT_EQ(Count("repayment/info"), 1u);
  ASSERT_TRUE(UIDriver::Choose(kLanguage + "Languages/Japanese", "on"));
  ASSERT_TRUE(TapWhenShown(kLanguage + "ButtonRoot/Positive"));

  // The title's refund terms: agree only once both documents were read.
  ASSERT_TRUE(Until([] { return Has(kTerms + "ButtonRoot/Positive"); })) << Engine::UIDump::Dump();
  auto* terms = dynamic_cast<Pages::Title::PolicyPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(terms, nullptr);
  EXPECT_FALSE(terms->GetPositiveButton()->IsEnable());
  for (const char* document : {"TermsButton", "PolicyButton"}) {
    SCOPED_TRACE(document);
    ASSERT_TRUE(TapWhenShown(kTerms + document));
    ASSERT_TRUE(TapWhenShown(kNotationClose)) << Engine::UIDump::Dump();
    ASSERT_TRUE(Until([] { return !Has(kNotationClose); }));
  }
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(terms->GetPositiveButton()->IsEnable());
  ASSERT_TRUE(UIDriver::Tap(kTerms + "ButtonRoot/Positive"));

  ASSERT_TRUE(Until([] { return Has(kCash + "Email"); })) << Engine::UIDump::Dump();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(UIDriver::Type(kCash + "Email", "mio@mail.jp"));
  ASSERT_TRUE(UIDriver::Type(kCash + "EmailConfirm", "mio@mail.jp"));
  // A confirmation that does not repeat the address shows itself invalid on
  // the screen, as the player types it; typed again, it no longer does.
  const auto confirmShown = [] { return Engine::UIDump::DumpObject(UIDriver::Find(kCash + "EmailConfirm")); };
  ASSERT_TRUE(session->Type(kCash + "EmailConfirm", "mio@mail.j"));
  EXPECT_NE(confirmShown().find("  invalid"), std::string::npos) << confirmShown();
  ASSERT_TRUE(session->Type(kCash + "EmailConfirm", "mio@mail.jp"));
  EXPECT_EQ(confirmShown().find("invalid"), std::string::npos) << confirmShown();
  auto* form = dynamic_cast<Pages::Title::RefundRegisterPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(Until([form] { return form->GetPositiveButton()->IsEnable(); }));
  ASSERT_TRUE(TapWhenShown(kCash + "ButtonRoot/Positive"));
  ASSERT_TRUE(Until([] { return Has("PopupManager/RefundRegisterFinishedPopup"); })) << Engine::UIDump::Dump();
  EXPECT_EQ(Count("repayment/cashpost/apply"), 1u);
  EXPECT_EQ(Title()->state(), State::Idle);
}

// A player of the closed service taps the album: the title runs the offline
// path in its own states, saves the read copy and asks to download the
// end-of-service resource set; the download returns to the title, whose
// album button then opens the album.
TEST_F(TitleEndOfServiceTest, TheAlbumButtonOfAPlayerRunsTheOfflinePathInTheTitlesStatesAndEndsOnTheAlbum) {
  PlayerBackAtTitleAt(kRefundTerm, 0);
  ASSERT_TRUE(UIDriver::Tap(kFront + "AlbumButton")) << Engine::UIDump::Dump();
  EXPECT_EQ(Title()->state(), State::OfflineAssetBundlePrepare);
  ASSERT_TRUE(TapWhenShown(kAlbumQuestion + "ButtonRoot/Positive")) << Engine::UIDump::Dump();
  const Engine::Handle<TopController> before(Title());
  ASSERT_TRUE(TapWhenShown(kDownloadConfirm + "ButtonRoot/Positive")) << Engine::UIDump::Dump();
  ASSERT_TRUE(Until([&before] { return !before.get() && Title() != nullptr; })) << "the download ends at the title";
  ASSERT_TRUE(TapWhenShown(kFront + "AlbumButton")) << Engine::UIDump::Dump();
  const auto onAlbum = [] {
    auto* album = Engine::Runtime::Current().FindObjectOfType<Pages::Title::OfflineAlbumController>();
    return album && album->gameObject()->activeInHierarchy();
  };
  ASSERT_TRUE(Until(onAlbum)) << Engine::UIDump::Dump();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0) << Engine::UIDump::Dump();

  // The album's story button opens the album top, which runs from the copy:
  // it sends nothing and centres the first month.
  const std::size_t sent = session->services()->server().Log().Entries().size();
  auto* album = Engine::Runtime::Current().FindObjectOfType<Pages::Title::OfflineAlbumController>();
  ASSERT_TRUE(album);
  ASSERT_TRUE(UIDriver::Tap(album->gameObject()->Find("StoryButton"))) << Engine::UIDump::Dump();
  Pages::Album::AlbumTopScene* top = nullptr;
  ASSERT_TRUE(Until([&top] {
    top = Engine::Runtime::Current().FindObjectOfType<Pages::Album::AlbumTopScene>();
    return top && top->isLoadingFinish() && top->gameObject()->activeInHierarchy();
  })) << Engine::UIDump::Dump();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(session->services()->server().Log().Entries().size(), sent) << "nothing is sent";
  EXPECT_EQ(Count("memory/get"), 0u);
  ASSERT_TRUE(top->scroller());
  EXPECT_EQ(top->scroller()->CurrentScheduleId(), 1);
}

// The app started again on the same device finds the local servers at new
// addresses, while it holds those of the last settings file: the album's
// offline path fetches this visit's settings file and tries the store once
// more, and goes on to the question of the download.
TEST_F(TitleEndOfServiceTest, AfterARestartTheAlbumButtonFindsTheStoreAtItsNewAddress) {
  PlayerBackAtTitleAt(kRefundTerm, 0);
  const std::string playerId = Game::VelmoSaveData::playerID();
  session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
  Cli::Play::AppSessionOptions options;
  options.outcomeSeed = 1;
  options.dataDir = dir.path();
  options.contentDir = VELMO_SHARE_DIR;
  options.serverClock = ServerClock();
  session = std::make_unique<Cli::Play::AppSession>(options);
  std::string error;
  ASSERT_TRUE(session->Start(error)) << error;
  ASSERT_TRUE(Settle()) << Engine::UIDump::Dump();
  BackToTitleAt(kRefundTerm);
  ASSERT_EQ(Game::VelmoSaveData::playerID(), playerId) << "the same device";

  ASSERT_TRUE(UIDriver::Tap(kFront + "AlbumButton")) << Engine::UIDump::Dump();
  ASSERT_TRUE(Until([] {
    return Has(kAlbumQuestion + "ButtonRoot/Positive") || Has("PopupManager/MessageSmallPopup");
  })) << Engine::UIDump::Dump();
  EXPECT_TRUE(Has(kAlbumQuestion + "ButtonRoot/Positive")) << Engine::UIDump::Dump();
  EXPECT_NE(Title()->state(), State::Error);
}

}  // namespace
