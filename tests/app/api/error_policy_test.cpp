// The error policy, from what the server answers to the popup shown and the
// way on: the request resent (same object, new request id), a new session,
// the title, the store page, or nothing. The user info of the login is the
// request that fails, once.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/ui/ui_dump.h"
#include "engine/web/system_opener.h"
#include "framework/config/game_config.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_info_request.h"
#include "player/store/user_data.h"
#include "server/answer_additions.h"
#include "server/fault_switches.h"
#include "server/result_code.h"
#include "tests/app/api/app_api_fixture.h"
#include "tests/boot/booted_app.h"
#include "ui/popup_manager.h"

namespace Velmo::AppApiTests {
namespace {

using App::AppliAPIManager;
using Server::Fault;
using UI::PopupManager;

// What happens after the button is tapped.
enum class Then {
  Resent,       // the user info goes again with a new id and the login ends on the home page
  Title,        // back to the title, nothing resent
  Closed,       // the popup closes, nothing else
  StoreOpened,  // the store page opens, the popup stays
};

struct PolicyCase {
  const char* name;
  Fault fault;
  std::string title;
  std::string text;
  std::string positive;  // the visible buttons' titles; "" when hidden
  std::string negative;
  const char* tap;
  Then then;
};

// gtest names the row by its name, not its bytes.
void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }

// The texts are the content set's, as a player reads them (Japanese, the
// language of a device that is not Korean).
constexpr const char* kError = "エラー";
constexpr const char* kToTitle = "タイトルへ";
constexpr const char* kUnexpected = "予期しないエラーが発生しました。";

// The content's text of id 1 ("server_error_code_number_1"), which codes
// of every type whose id is 1 show (100001, 300001, 500001).
constexpr const char* kTextOfId1 = "この操作はいま行えません。";

// The error form of the content set, with the code.
std::string Form(std::int32_t code) { return "エラーが発生しました。（エラーコード：" + std::to_string(code) + "）"; }

std::vector<PolicyCase> Cases() {
  using namespace Server::ResultCode;
  return {
      {"show message", Fault::Result(kShowMessage, ""), kError, kTextOfId1, "", "", "Positive", Then::Closed},
      {"retry, OK resends", Fault::Result(202001, ""), kError, "このイベントは終了しました", "OK", kToTitle, "Positive",
       Then::Resent},
      {"retry, to title", Fault::Result(202001, ""), kError, "このイベントは終了しました", "OK", kToTitle, "Negative",
       Then::Title},
      {"retry, no text for the id", Fault::Result(200124, ""), kError, Form(200124), "OK", kToTitle, "Positive",
       Then::Resent},
      {"to title", Fault::Result(kMalformedRequest, ""), kError, kTextOfId1, kToTitle, "", "Positive", Then::Title},
      {"update application", Fault::Result(kUpdateApplication, ""), "アップデート",
       "新しいバージョンのアプリがあります。ストアからアップデートしてください。", "OK", "", "Positive",
       Then::StoreOpened},
      {"maintenance shows the server's text", Fault::Result(kMaintenance, "Back at 15:00"), "メンテナンス中",
       "Back at 15:00", kToTitle, "", "Positive", Then::Title},
      {"update resource", Fault::Result(kUpdateResource, ""), "データ更新",
       "新しいデータがあります。タイトルに戻ってダウンロードしてください。", "OK", "キャンセル", "Positive",
       Then::Title},
      {"update resource, cancel", Fault::Result(kUpdateResource, ""), "データ更新",
       "新しいデータがあります。タイトルに戻ってダウンロードしてください。", "OK", "キャンセル", "Negative",
       Then::Closed},
      {"unknown type", Fault::Result(1000001, ""), kError, Form(1000001), kToTitle, "", "Positive", Then::Title},
      {"negative code", Fault::Result(-5, ""), kError, Form(-5), kToTitle, "", "Positive", Then::Title},
      {"wrong signature (900000)", Fault::WrongSignature(), kError, std::string(kUnexpected) + "(900000)", kToTitle, "",
       "Positive", Then::Title},
      {"unreadable answer (900001)", Fault::NonJsonBody(), kError, std::string(kUnexpected) + "(900001)", kToTitle, "",
       "Positive", Then::Title},
      {"answer cut mid-body (900001)", Fault::DropMidBody(), kError, std::string(kUnexpected) + "(900001)", kToTitle,
       "", "Positive", Then::Title},
      {"connection dropped after the request", Fault::DropAfterRequest(), kError, kUnexpected, kToTitle, "", "Positive",
       Then::Title},
      {"error status claiming success", Fault::Status(500, true, 0), kError, kUnexpected, kToTitle, "", "Positive",
       Then::Title},
      {"error status without body", Fault::Status(503, false, 0), kError, kUnexpected, kToTitle, "", "Positive",
       Then::Title},
      {"time-out, OK resends", Fault::StallUntilReleased(), "タイムアウト",
       "通信がタイムアウトしました。再度お試しください。", "OK", kToTitle, "Positive", Then::Resent},
  };
}

class ErrorPolicyTest : public AppApiTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(ErrorPolicyTest, TheServerAnswerMeetsItsPopupAndWayOn) {
  const PolicyCase& c = GetParam();
  {
    Register();
    Fault fault = c.fault;
    server->Faults().Add(fault.ForPath("user/info").Times(1));
    StartLogin();
    ASSERT_NE(WaitTopPopup(), nullptr) << Engine::UIDump::Dump();
    EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 1) << "one handler, one popup";
    EXPECT_EQ(TopTitle(), c.title);
    EXPECT_EQ(TopText(), c.text);
    EXPECT_NE(TopText(), "") << "a player never meets an empty error popup";
    if (!c.positive.empty()) {
      EXPECT_EQ(TopButton("Positive"), c.positive);
    }
    EXPECT_EQ(TopButton("Negative"), c.negative);
    EXPECT_FALSE(AppliAPIManager::IsConnecting()) << "the indicator does not cover the popup";

    ASSERT_TRUE(Tap(c.tap));
    switch (c.then) {
      case Then::Resent: {
        ASSERT_TRUE(RunUntil([&] { return AtMyPage(); })) << Engine::UIDump::Dump();
        // A stalled first send is logged once the server lets it go, by a
        // worker thread the frames do not wait for: the registration, the
        // session, both user infos and the behaviour log.
        server->Faults().ReleaseStalls();
        ASSERT_TRUE(RunUntil([&] { return LogFor("log/behavior").size() == 1; }));
        ASSERT_TRUE(server->Log().WaitForSize(5, std::chrono::seconds(10)));
        const auto sent = LogFor("user/info");
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_NE(sent[0].headers.Value("X-REQUEST-ID"), sent[1].headers.Value("X-REQUEST-ID"));
        EXPECT_EQ(sent[1].signature, Server::CheckOutcome::Passed);
        EXPECT_EQ(LogFor("session/create").size(), 1u) << "the same session";
        EXPECT_EQ(completed, 1);
        break;
      }
      case Then::Title: EXPECT_TRUE(RunUntil([&] { return AtTitle(); })) << Engine::UIDump::Dump(); break;
      case Then::Closed:
        EXPECT_TRUE(RunUntil([] { return PopupManager::instance().OpenedPopupCount() == 0; }));
        StepFrames(5);
        EXPECT_FALSE(AtTitle());
        break;
      case Then::StoreOpened:
        StepFrames(5);
        EXPECT_EQ(Engine::SystemOpener::openedUrls(), std::vector<std::string>{Game::GameConfig::Get().StoreUrl});
        EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 1);
        break;
    }
    if (c.then != Then::Resent) {
      EXPECT_EQ(LogFor("user/info").size(), 1u) << "nothing resent";
      EXPECT_FALSE(AtMyPage());
      EXPECT_EQ(completed, 0);
    }
    EXPECT_TRUE(LogFor("log/behavior").size() == (c.then == Then::Resent ? 1u : 0u));
  }
}

std::string CaseName(const ::testing::TestParamInfo<PolicyCase>& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, ErrorPolicyTest, ::testing::ValuesIn(Cases()), CaseName);

// A text of the code's id that the downloaded tables hold empty counts as
// none: the form with the code is shown, never an empty popup.
TEST_F(AppApiTest, AnEmptyTextOfTheCodesIdShowsTheErrorForm) {
  const std::filesystem::path package = std::filesystem::path(dir.path()) / "package";
  std::filesystem::copy(::Velmo::Testing::ShareFolder() / "master", package, std::filesystem::copy_options::recursive);
  std::ofstream(package / "message.csv", std::ios::app) << "90000005,server_error_code_number_5,,\n";
  Game::MasterDataManager::instance().UseFolder(package);
  Register();
  server->Faults().Add(Fault::Result(200005, "").ForPath("user/info").Times(1));
  StartLogin();
  ASSERT_NE(WaitTopPopup(), nullptr) << Engine::UIDump::Dump();
  EXPECT_EQ(TopTitle(), kError);
  EXPECT_EQ(TopText(), Form(200005));
}

TEST_F(AppApiTest, NoneProcessShowsNothingAndSendsNothingMore) {
  Register();
  server->Faults().Add(Fault::Result(Server::ResultCode::kNoneProcess, "").ForPath("user/info"));
  StartLogin();
  ASSERT_TRUE(RunUntil([&] { return LogFor("user/info").size() == 1; }));
  StepFrames(20);
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0);
  EXPECT_EQ(Paths(), (std::vector<std::string>{"user/register", "session/create", "user/info"}));
  EXPECT_EQ(completed, 0);
}

TEST_F(AppApiTest, AnExpiredSessionIsRecreatedAndTheRequestResentOnce) {
  Register();
  server->Faults().Add(Fault::Result(Server::ResultCode::kSessionExpired, "").ForPath("user/info"));
  StartLogin();
  ASSERT_TRUE(RunUntil([&] { return AtMyPage(); })) << Engine::UIDump::Dump();
  ASSERT_TRUE(RunUntil([&] { return LogFor("log/behavior").size() == 1; }));
  EXPECT_EQ(Paths(), (std::vector<std::string>{"user/register", "session/create", "user/info", "session/create",
                                               "user/info", "log/behavior"}));
  const auto sent = LogFor("user/info");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0].headers.Value("X-REQUEST-ID"), sent[1].headers.Value("X-REQUEST-ID"));
  EXPECT_NE(sent[0].headers.Value("X-SIGNATURE"), sent[1].headers.Value("X-SIGNATURE"));
  EXPECT_EQ(sent[1].signature, Server::CheckOutcome::Passed) << "signed with the new session's key";
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0);
  EXPECT_EQ(completed, 1);
}

// A server that answers SESSION_EXPIRED every time: one new session and one
// resend, then the error popup, whose only way on is the title. A failing
// session request itself is not answered with yet another session.
struct ExpiredCase {
  const char* name;
  const char* path;
  std::size_t sessions;
  std::size_t infos;
  bool backKey;  // leave through the device back key, else the button
};

void PrintTo(const ExpiredCase& c, std::ostream* os) { *os << c.name; }

class ExpiredForEverTest : public AppApiTest, public ::testing::WithParamInterface<ExpiredCase> {};

TEST_P(ExpiredForEverTest, OneNewSessionAndOneResendThenTheErrorPopupAndTheTitle) {
  const ExpiredCase& c = GetParam();
  Register();
  server->Faults().Add(Fault::Result(Server::ResultCode::kSessionExpired, "").ForPath(c.path).UntilCleared());
  StartLogin();
  ASSERT_NE(WaitTopPopup(), nullptr) << Engine::UIDump::Dump();
  EXPECT_EQ(TopTitle(), kError);
  EXPECT_EQ(TopText(), kTextOfId1) << "the text of the code's id";
  EXPECT_EQ(TopButton("Positive"), kToTitle);
  EXPECT_EQ(TopButton("Negative"), "");
  EXPECT_FALSE(AppliAPIManager::IsConnecting()) << "nothing holds the back key";
  StepFrames(100);
  EXPECT_EQ(LogFor("session/create").size(), c.sessions);
  EXPECT_EQ(LogFor("user/info").size(), c.infos);
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 1);
  if (c.backKey) {
    harness->runtime().AdvanceRealTime(2.0);
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    harness->Step();
  } else {
    ASSERT_TRUE(Tap("Positive"));
  }
  EXPECT_TRUE(RunUntil([&] { return AtTitle(); })) << Engine::UIDump::Dump();
  EXPECT_EQ(completed, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExpiredForEverTest,
                         ::testing::Values(ExpiredCase{"userInfo", "user/info", 2, 2, false},
                                           ExpiredCase{"userInfoBackKey", "user/info", 2, 2, true},
                                           ExpiredCase{"sessionCreate", "session/create", 1, 0, false}),
                         [](const ::testing::TestParamInfo<ExpiredCase>& row) { return row.param.name; });

TEST_F(AppApiTest, WithoutANetworkTheRetryPopupResendsOnceTheNetworkIsBack) {
  Register();
  Engine::Device::state().reachability = Engine::NetworkReachability::NotReachable;
  StartLogin();
  ASSERT_NE(WaitTopPopup(), nullptr);
  EXPECT_EQ(TopTitle(), "通信エラー");
  EXPECT_EQ(TopText(), "通信環境の良い場所で再度お試しください。");
  EXPECT_TRUE(LogFor("session/create").empty()) << "nothing left the device";
  Engine::Device::state().reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  ASSERT_TRUE(Tap("Positive"));
  ASSERT_TRUE(RunUntil([&] { return AtMyPage(); })) << Engine::UIDump::Dump();
  EXPECT_EQ(LogFor("session/create").size(), 1u);
  EXPECT_EQ(completed, 1);
}

// The success hook: the first notice and the gift list of any answer.
TEST_F(AppApiTest, TheSuccessHookReadsNoticesAndGifts) {
  struct Case {
    const char* name;
    boost::json::object fields;
    bool pageCallbackRuns;
    bool review;
    std::size_t gifts;
  };
  const std::vector<Case> cases = {
      {"quest time over", {{"Notice", boost::json::array{{{"type", "QURST_TIME_OVER"}}}}}, false, false, 0},
      {"review", {{"Notice", boost::json::array{{{"type", "REVIEW"}}}}}, true, true, 0},
      {"only the first notice counts",
       {{"Notice", boost::json::array{{{"type", "INFO"}}, {{"type", "QURST_TIME_OVER"}}}}},
       true,
       false,
       0},
      {"gifts", {{"Gift", boost::json::array{{{"count", 2}, {"point", 30}}}}}, true, false, 1},
      {"an empty gift list keeps the stored one", {{"Gift", boost::json::array()}}, true, false, 0},
  };
  LoginToMyPage();
  const std::int32_t serverLevel = Player::UserData::level();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App::AppliSaveData::set_showReviewPopup(false);
    App::AppliSaveData::set_Gift({});
    Player::UserData::set_level(serverLevel + 1);
    ASSERT_TRUE(Server::AddAnswerFields(server->Handlers(), "user/info", c.fields, 1));
    auto request = AppliAPIManager::CreateRequest<API::UserInfoRequest>();
    ASSERT_TRUE(request);
    bool called = false;
    bool complete = false;
    request->set_onRequestComplete([&] { complete = true; });
    request->Send([&](const auto&) { called = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return complete; }));
    EXPECT_EQ(called, c.pageCallbackRuns);
    EXPECT_EQ(Player::UserData::level(), serverLevel) << "merged either way";
    EXPECT_EQ(App::AppliSaveData::showReviewPopup(), c.review);
    ASSERT_EQ(App::AppliSaveData::Gift().size(), c.gifts);
    if (c.gifts) {
      EXPECT_EQ(App::AppliSaveData::Gift()[0].count, 2);
    }
  }
}

// Requests that ignore errors never show a popup: the behaviour log.
TEST_F(AppApiTest, AFailedBehaviourLogShowsNothing) {
  Register();
  bool opened = false;
  AppliAPIManager::CreateSessionCreateRequest()->Send([&](const auto&) { opened = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return opened; }));
  server->Faults().Add(Fault::Result(Server::ResultCode::kInternalError, "").ForPath("log/behavior"));
  AppliAPIManager::instance().SendLogBehaviorRequest(API::LogBehavior::Background);
  ASSERT_TRUE(RunUntil([&] { return LogFor("log/behavior").size() == 1; }));
  StepFrames(10);
  EXPECT_EQ(LogFor("log/behavior").back().post.at("type").as_string(), "background");
  EXPECT_EQ(LogFor("log/behavior").back().resultCode, Server::ResultCode::kInternalError) << "it did fail";
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0);
}

}  // namespace
}  // namespace Velmo::AppApiTests
