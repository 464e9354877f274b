// The title page inside a whole app session against the local game server
// and asset store on 127.0.0.1: its states from the start tap to the login
// or the terms consent, the consent itself (read both, decline, agree,
// stored), the transfer and news buttons, a start tap during a running
// flow, the back key, no network, and the returns to the title from the
// home page and from an error, after which the title starts again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/popups/information_popup.h"
#include "app/settings/appli_save_data.h"
#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "engine/core/device.h"
#include "engine/io/app_folders.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/game/velmo_save_data.h"
#include "pages/title/shared/policy_popup.h"
#include "pages/title/top/top_controller.h"
#include "server/game_server.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/popup_manager.h"

namespace {

using namespace Velmo;
using Engine::UIDriver;
using Pages::Title::TopController;
using State = TopController::State;

const std::string kStart = "AppliSceneManager/MainContent/FrontCanvas/TouchMask";
const std::string kPolicy = "PopupManager/PolicyPopup/PopupBody/";
const std::string kNotationClose = "PopupManager/NotationPopup/PopupBody/ButtonRoot/Close";
constexpr int kFrames = 3000;

class TitlePageTest : public ::testing::Test {
 protected:
  void SetUp() override { StartSession(dir.path()); }
  void TearDown() override {
    session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  void StartSession(const std::string& folder) {
    session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(folder + "/app"));
    Cli::Play::AppSessionOptions options;
    options.outcomeSeed = 1;
    options.dataDir = folder;
    options.contentDir = VELMO_SHARE_DIR;
    session = std::make_unique<Cli::Play::AppSession>(options);
    std::string error;
    ASSERT_TRUE(session->Start(error)) << error;
    ASSERT_TRUE(Settle()) << Engine::UIDump::Dump();
  }

  bool Settle() {
    return CliTests::StepUntil(
        *session, [&] { return !session->IsBusy(); }, kFrames);
  }
  bool Until(const std::function<bool()>& done) { return CliTests::StepUntil(*session, done, kFrames); }

  static TopController* Title() { return TopController::Current(); }
  static bool Has(const std::string& path) { return UIDriver::Find(path) != nullptr; }
  static int Popups() { return UI::PopupManager::instance().OpenedPopupCount(); }

  std::size_t Count(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& record : session->services()->server().Log().Entries()) n += record.path == path ? 1 : 0;
    return n;
  }

  // The start tap of a fresh install, up to the consent popup.
  void StartToConsent() {
    ASSERT_TRUE(UIDriver::Tap(kStart));
    ASSERT_TRUE(Settle());
    ASSERT_NE(Title(), nullptr);
    ASSERT_EQ(Title()->state(), State::Login);
    ASSERT_TRUE(Has(kPolicy + "ButtonRoot/Positive")) << Engine::UIDump::Dump();
  }

  bool ReadDocument(const std::string& button) {
    if (!UIDriver::Tap(kPolicy + button)) return false;
    // The notice opens over the consent; its close leads back.
    if (!Until([] { return Has(kNotationClose); }) || !Settle()) return false;
    return UIDriver::Tap(kNotationClose) && Until([] { return !Has(kNotationClose); }) && Settle();
  }

  Testing::TempFolder dir;
  std::unique_ptr<Cli::Play::AppSession> session;
};

TEST_F(TitlePageTest, AFreshTitleWaitsInIdleWithItsFrontShownOnceTheOpeningEnded) {
  ASSERT_NE(Title(), nullptr);
  EXPECT_EQ(Title()->state(), State::Idle);
  EXPECT_FALSE(Title()->IsFlowRunning());
  EXPECT_TRUE(Title()->_frontCanvas->activeSelf());
  EXPECT_FALSE(Title()->_startUpAnimation->gameObject()->activeSelf()) << "the opening hid itself";
  EXPECT_EQ(Title()->_idText->text, "-");
  EXPECT_EQ(Title()->_verText->text, Engine::Device::appVersion()) << "no resource version saved yet";
  EXPECT_EQ(Count("resource/get"), 0u) << "nothing runs before a button";
}

TEST_F(TitlePageTest, TheStartTapRunsTheStatesToTheConsentAndASecondTapDuringTheFlowDoesNothing) {
  ASSERT_TRUE(UIDriver::Tap(kStart));
  EXPECT_EQ(Title()->state(), State::DownloadSettingJson);
  EXPECT_EQ(Title()->target(), State::AssetBundlePrepare);
  EXPECT_TRUE(Title()->IsFlowRunning());
  UIDriver::Tap(kStart);  // refused: the flow runs
  UIDriver::Tap("AppliSceneManager/MainContent/FrontCanvas/TransferButton");
  EXPECT_EQ(Title()->target(), State::AssetBundlePrepare) << "the transfer button does not take over the flow";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Title()->state(), State::Login);
  EXPECT_FALSE(Title()->IsFlowRunning()) << "the consent waits on the player";
  EXPECT_EQ(Count("resource/get"), 1u);
  EXPECT_EQ(App::AppliSaveData::resourceVersion(), "1") << "the initial group's version is kept";
  EXPECT_EQ(Popups(), 1) << Engine::UIDump::Dump();
}

TEST_F(TitlePageTest, TheConsentAgreesOnlyAfterBothDocumentsAndDecliningLeavesTheStartTapLive) {
  StartToConsent();
  auto* popup = dynamic_cast<Pages::Title::PolicyPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->GetPositiveButton()->IsEnable());
  ASSERT_TRUE(ReadDocument("PolicyButton"));
  EXPECT_FALSE(popup->GetPositiveButton()->IsEnable()) << "the terms are not read yet";
  EXPECT_TRUE(popup->_policyCheck->gameObject()->activeSelf());
  EXPECT_FALSE(popup->_termsCheck->gameObject()->activeSelf());
  ASSERT_TRUE(ReadDocument("TermsButton"));
  EXPECT_TRUE(popup->GetPositiveButton()->IsEnable());

  // Declined: the title stays in Login with nothing running, and the next
  // start tap asks again with both documents unread.
  ASSERT_TRUE(UIDriver::Tap(kPolicy + "ButtonRoot/Negative"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Popups(), 0);
  EXPECT_EQ(App::AppliSaveData::policyVer(), 0);
  EXPECT_EQ(Title()->state(), State::Login);
  StartToConsent();
  popup = dynamic_cast<Pages::Title::PolicyPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->readTerms());
  EXPECT_FALSE(popup->GetPositiveButton()->IsEnable());
}

TEST_F(TitlePageTest, AgreeingStoresTheVersionOpensTheRegistrationAndIsNotAskedAgain) {
  StartToConsent();
  ASSERT_TRUE(ReadDocument("TermsButton"));
  ASSERT_TRUE(ReadDocument("PolicyButton"));
  ASSERT_TRUE(UIDriver::Tap(kPolicy + "ButtonRoot/Positive"));
  ASSERT_TRUE(Until([] { return Has("PopupManager/UserRegisterPopup"); })) << Engine::UIDump::Dump();
  EXPECT_EQ(App::AppliSaveData::policyVer(), TopController::kLatestPolicyVer);
  EXPECT_EQ(Title(), nullptr) << "the registration page replaced the title";

  // Back at the title, the start goes straight to the registration.
  UI::PopupManager::instance().Clear();
  Game::AppliSceneManager::instance().BackTopPage();
  ASSERT_TRUE(Until([] { return Title() != nullptr; }));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(UIDriver::Tap(kStart));
  ASSERT_TRUE(Until([] { return Has("PopupManager/UserRegisterPopup"); })) << Engine::UIDump::Dump();
  EXPECT_FALSE(Has("PopupManager/PolicyPopup"));
}

TEST_F(TitlePageTest, AStoredVersionOtherThanTheCurrentOneAsksAgainAndAgreeingStoresTheCurrentOne) {
  for (const int stored : {0, 2}) {
    SCOPED_TRACE(stored);
    App::AppliSaveData::set_policyVer(stored);
    EXPECT_FALSE(Title()->IsPolicyAgree());
  }
  StartToConsent();  // the stored 2 is not this build's terms
  ASSERT_TRUE(ReadDocument("TermsButton"));
  ASSERT_TRUE(ReadDocument("PolicyButton"));
  ASSERT_TRUE(UIDriver::Tap(kPolicy + "ButtonRoot/Positive"));
  EXPECT_EQ(App::AppliSaveData::policyVer(), 1);
}

TEST_F(TitlePageTest, TheTransferAndNewsButtonsEndInTheirPopupsAndTheNewsAsksNoResourceVersion) {
  ASSERT_TRUE(UIDriver::Tap("AppliSceneManager/MainContent/FrontCanvas/NewsButton"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Title()->state(), State::OpenInfo);
  EXPECT_EQ(Count("resource/get"), 0u);
  EXPECT_TRUE(Has("PopupManager/InformationPopup")) << Engine::UIDump::Dump();
  UI::PopupManager::instance().Clear();
  ASSERT_TRUE(Settle());

  ASSERT_TRUE(UIDriver::Tap("AppliSceneManager/MainContent/FrontCanvas/TransferButton"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Title()->state(), State::Transfer);
  EXPECT_EQ(Count("resource/get"), 1u);
  EXPECT_TRUE(Has("PopupManager/TransferRequestPopup")) << Engine::UIDump::Dump();
}

// The news opened from the title: an in-game link, whatever it names,
// starts the game as the start tap does (the start-up gave the news popup
// the title's start action).
TEST_F(TitlePageTest, AnInGameNewsLinkFollowedFromTheTitleRunsItsStartAction) {
  ASSERT_TRUE(UIDriver::Tap("AppliSceneManager/MainContent/FrontCanvas/NewsButton"));
  ASSERT_TRUE(Settle());
  auto* news = dynamic_cast<App::InformationPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(news, nullptr) << Engine::UIDump::Dump();
  // The bridge's handler, as the page's "moveNavigate" reaches it.
  news->OnClickOpenInGamePage("gacha/12");
  EXPECT_EQ(Title()->state(), State::DownloadSettingJson);
  EXPECT_EQ(Title()->target(), State::AssetBundlePrepare) << "the start's flow, not the news one";
  ASSERT_TRUE(Until([] { return Title()->state() == State::Login; })) << Engine::UIDump::Dump();
  EXPECT_EQ(Popups(), 2) << "the consent opened with the news" << Engine::UIDump::Dump();
}

TEST_F(TitlePageTest, WithoutNetworkTheStartShowsTheErrorEndsInIdleAndTheNextTapRetries) {
  Engine::Device::state().reachability = Engine::NetworkReachability::NotReachable;
  ASSERT_TRUE(UIDriver::Tap(kStart));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Title()->state(), State::Idle);
  ASSERT_EQ(Popups(), 1);
  EXPECT_EQ(Count("resource/get"), 0u);
  ASSERT_TRUE(UIDriver::Tap("PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Popups(), 0);
  EXPECT_EQ(Title()->state(), State::Idle);

  Engine::Device::state().reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  StartToConsent();
}

TEST_F(TitlePageTest, TheBackKeyAsksBeforeQuittingAndDoesNothingWhileAPopupIsOpen) {
  StartToConsent();  // after the first exchange the back key reaches the title
  ASSERT_TRUE(UIDriver::Tap(kPolicy + "ButtonRoot/Negative"));
  ASSERT_TRUE(Until([] { return !Has("PopupManager/PolicyPopup"); }));
  ASSERT_TRUE(Settle());
  Title()->OnNativeBackButton();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Popups(), 1) << Engine::UIDump::Dump();
  Title()->OnNativeBackButton();  // a popup is open: nothing more
  EXPECT_EQ(Popups(), 1);
  EXPECT_FALSE(Engine::Device::quitRequested());
  ASSERT_TRUE(UIDriver::Tap("PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive"));
  EXPECT_TRUE(Engine::Device::quitRequested());
}

// After the login the sound manager plays downloaded clips; the title's
// tune is built in, and asking the store for it ended in the broken-file
// notice over the title.
TEST_F(TitlePageTest, AReturnFromTheHomePageLandsOnATitleThatLogsInAgain) {
  session.reset();  // one app at a time
  CliTests::PlayedSession played =
      CliTests::PlayScriptOnce(dir.path() + "/home", VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT);
  session = std::move(played.session);
  ASSERT_EQ(played.status, 0) << played.transcript;
  ASSERT_EQ(session->CurrentPage(), "mypage");
  Game::AppliSceneManager::instance().BackTopPage();
  ASSERT_TRUE(Until([] { return Title() != nullptr; }));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Title()->_frontCanvas->activeSelf()) << "logged in: no opening";
  EXPECT_NE(Title()->_idText->text, "-");
  EXPECT_EQ(Popups(), 0) << Engine::UIDump::Dump();
  const std::size_t sessions = Count("session/create");
  ASSERT_TRUE(UIDriver::Tap(kStart)) << Engine::UIDump::Dump();
  ASSERT_TRUE(Until([&] { return session->CurrentPage() == "mypage" && !session->IsBusy(); }))
      << Engine::UIDump::Dump();
  EXPECT_EQ(Count("session/create"), sessions + 1);
}

TEST_F(TitlePageTest, AnErrorPopupsWayBackLandsOnATitleWhoseStartWorksAgain) {
  session.reset();  // one app at a time
  CliTests::PlayedSession played =
      CliTests::PlayScriptOnce(dir.path() + "/error", VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT);
  ASSERT_EQ(played.status, 0) << played.transcript;
  played.session.reset();
  // The server forgets its players; the install keeps its account.
  std::filesystem::remove_all(dir.path() + "/error/game-server");
  StartSession(dir.path() + "/error");
  ASSERT_TRUE(UIDriver::Tap(kStart));
  ASSERT_TRUE(Settle());
  ASSERT_NE(session->Notice().find("the client shows an error"), std::string::npos) << Engine::UIDump::Dump();
  ASSERT_TRUE(UIDriver::Tap("PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(Until([] { return Title() != nullptr && UI::PopupManager::instance().OpenedPopupCount() == 0; }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Title()->state(), State::Idle);
  const std::size_t before = Count("resource/get");
  ASSERT_TRUE(UIDriver::Tap(kStart)) << "the start tap is live again";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Count("resource/get"), before + 1);
}

}  // namespace

namespace {

// The download question's size in mebibytes, with one decimal, from a
// 64-bit byte count: a size past 2 GiB neither wraps nor turns negative.
TEST_F(TitlePageTest, TheDownloadSizeTextCountsPastTwoGibibytes) {
  struct Case {
    std::int64_t bytes;
    const char* mebibytes;
  };
  for (const Case& c : {Case{0, "（約0.0MB）"}, Case{1048576, "（約1.0MB）"}, Case{2796843, "（約2.7MB）"},
                        Case{3221225472LL, "（約3072.0MB）"}, Case{5368709120LL, "（約5120.0MB）"}}) {
    SCOPED_TRACE(c.bytes);
    const std::string text = UI::PopupManager::DownloadConfirmationText(c.bytes);
    EXPECT_NE(text.find(c.mebibytes), std::string::npos) << text;
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
  }
}

}  // namespace
