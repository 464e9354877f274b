// The login from a fresh install against the local game server: to the
// home page, to the initial download prompt, the end-of-service notice,
// the once-per-run behaviour log, the language header, and no secret in
// the client's log output.
#include <gtest/gtest.h>

#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "engine/core/console.h"
#include "engine/ui/ui_dump.h"
#include "framework/game/velmo_save_data.h"
#include "net/endpoints/session_create_request.h"
#include "net/game/api_manager.h"
#include "player/store/user_data.h"
#include "tests/app/api/app_api_fixture.h"
#include "ui/popup_manager.h"

namespace Velmo::AppApiTests {
namespace {

using App::AppliAPIManager;
using App::AppliSaveData;
using UI::PopupManager;

// The complete list of request paths is compared, so an extra request, a repeated one or a change
// of order fails here as surely as a missing one. The later checks then look at the login from
// both sides: what the server recorded, and what the client saved, merged and counted.
TEST_F(AppApiTest, FreshInstallRegistersThenLogsInToTheHomePage) {
  LoginToMyPage();

  EXPECT_EQ(Paths(), (std::vector<std::string>{"user/register", "session/create", "user/info", "log/behavior"}));
  const auto logs = LogFor("log/behavior");
  // Fatal, because the next line indexes the first record and an empty vector has none.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].post.at("type").as_string(), "login");
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(AppliAPIManager::instance().IsLogined());
  EXPECT_EQ(AppliSaveData::isClearTutorial(), 1) << "no tutorial step runs";
  EXPECT_FALSE(Player::UserData::Card().empty()) << "the user info was merged";
  for (const auto& record : server->Log().Entries()) EXPECT_EQ(record.resultCode, 0) << record.path;
  EXPECT_FALSE(AppliAPIManager::IsConnecting());
}

TEST_F(AppApiTest, ASecondLoginOfTheRunSendsNoLoginLog) {
  LoginToMyPage();
  StartLogin();
  // The counter runs on from the first login, so the second one has finished at 2, not at 1.
  ASSERT_TRUE(RunUntil([&] { return completed == 2; }));
  EXPECT_EQ(LogFor("session/create").size(), 2u);
  EXPECT_EQ(LogFor("user/info").size(), 2u);
  // The server's log is not cleared between the logins, so this 1 covers both of them, while the
  // session and user-info requests are counted twice.
  EXPECT_EQ(LogFor("log/behavior").size(), 1u);
}

class InitialDownloadTest : public AppApiTest {
 protected:
  // Logs in with the download flow saying 3 MiB are missing; the prompt
  // must show before the home page is asked for.
  void LoginToThePrompt() {
    App::InitialDownloadHooks hooks;
    hooks.isExistInitialDownloadAsset = [](const std::function<void(bool)>& answer) { answer(true); };
    // The product is computed in 64 bits: 3 * 1024 * 1024 = 3145728 bytes. The prompt shows 3.0MB,
    // so a megabyte counts as 1024 * 1024 here; with 1000 * 1000 it would read 3.1.
    hooks.initialDownloadByteSize = [] { return std::int64_t{3} * 1024 * 1024; };
    AppliAPIManager::SetInitialDownloadHooks(hooks);
    Register();
    StartLogin();
    // A fatal failure leaves only this helper, not the test that called it; that test then runs on
    // to its own check of the tap.
    ASSERT_NE(WaitTopPopup(), nullptr) << Engine::UIDump::Dump();
    EXPECT_NE(Engine::UIDump::Dump().find("PopupManager/DownloadConfirmationPopup"), std::string::npos);
    EXPECT_EQ(TopText(), "追加データをダウンロードします。（約3.0MB）ダウンロードしますか？");
    EXPECT_FALSE(AtMyPage());
    EXPECT_EQ(completed, 1) << "the login itself has completed";
  }
};

TEST_F(InitialDownloadTest, OkOpensTheDownloadPage) {
  LoginToThePrompt();
  ASSERT_TRUE(Tap("Positive"));
  EXPECT_TRUE(RunUntil([] { return Game::AppliSceneManager::instance().pageName() == "download/index"; }));
}

TEST_F(InitialDownloadTest, CancelReturnsToTheTitle) {
  LoginToThePrompt();
  ASSERT_TRUE(Tap("Negative"));
  EXPECT_TRUE(RunUntil([&] { return AtTitle(); })) << Engine::UIDump::Dump();
  EXPECT_NE(Game::AppliSceneManager::instance().pageName(), "download/index");
}

TEST_F(AppApiTest, AfterTheServiceEndTheNoticeLeadsToTheTitleAndTheLoginStops) {
  // Set before the login starts, so that the login finds the service already ended.
  AppliAPIManager::SetServiceEndProbe([] { return true; });
  Register();
  StartLogin();
  ASSERT_NE(WaitTopPopup(), nullptr);
  EXPECT_NE(Engine::UIDump::Dump().find("PopupManager/ServiceEndInformationPopup"), std::string::npos);
  // These three checks run while the notice is still open, so they show that the login stopped at
  // the notice and not because of the tap on its button.
  EXPECT_TRUE(LogFor("log/behavior").empty());
  EXPECT_FALSE(AppliAPIManager::instance().IsLogined());
  EXPECT_EQ(completed, 0);
  ASSERT_TRUE(Tap("Positive"));
  EXPECT_TRUE(RunUntil([&] { return AtTitle(); })) << Engine::UIDump::Dump();
  EXPECT_FALSE(AtMyPage());
}

TEST_F(AppApiTest, EveryRequestCarriesTheSavedUILanguage) {
  Register();
  for (auto [language, header] : {std::pair{0, "none"}, std::pair{1, "jp"}, std::pair{2, "kr"}}) {
    SCOPED_TRACE(header);
    AppliSaveData::set_uiLanguage(language);
    EXPECT_EQ(AppliAPIManager::GetAppLanguage(), header);
    // With the log emptied for each language, the last record cannot be a leftover of the previous
    // round.
    server->Log().Clear();
    bool opened = false;
    // No failure callback is given: a request that fails leaves the flag false, and the wait below
    // reports it.
    AppliAPIManager::CreateSessionCreateRequest()->Send([&](const auto&) { opened = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return opened; }));
    EXPECT_EQ(server->Log().Last().headers.Value("X-APP-LANGUAGE"), header);
  }
}

TEST_F(AppApiTest, LoggingInWritesNoSecretToTheLog) {
  Engine::Console::Log("login starts");
  LoginToMyPage();
  const std::string sessionKey = Game::APIManager::instance().sessionKey();
  const std::string commonKey = Game::APIManager::instance().commonKey();
  // Searching for an empty string matches at position 0 of any line, so an empty key would make
  // each check below fail for the wrong reason.
  ASSERT_FALSE(sessionKey.empty());
  ASSERT_FALSE(commonKey.empty());
  // Without this marker, a capture that recorded nothing would pass the loop below with no line to
  // look at.
  ASSERT_TRUE(harness->ConsoleContains("login starts")) << "the capture sees the client's lines";
  for (const auto& line : harness->console()) {
    SCOPED_TRACE(line.text);
    EXPECT_EQ(line.text.find(sessionKey), std::string::npos);
    EXPECT_EQ(line.text.find(commonKey), std::string::npos);
    EXPECT_EQ(line.text.find("\"nickName\""), std::string::npos) << "no request body";
    EXPECT_EQ(line.text.find("\"d\":"), std::string::npos) << "no envelope";
  }
}

}  // namespace
}  // namespace Velmo::AppApiTests
