// The refund flow as the title runs it, against the local game server: the
// refund state, the language, the terms (the title's own popup, agreed at
// once here), the forms, the applications in the server's request log
// with the bank's own id, and no personal field in the client's or the
// server's log. With the server stopped every step ends in the error
// policy with the indicator gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "app/shell/date_time_util.h"
#include "assets/settings/settings_file.h"
#include "boot/page_types.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/game/velmo_save_data.h"
#include "pages/title/refund/refund_flow.h"
#include "pages/title/refund/refund_forms.h"
#include "pages/title/refund/refund_popups.h"
#include "server/asset_store.h"
#include "tests/app/api/app_api_fixture.h"
#include "tests/net/local_server_client.h"
#include "tools/pinned_clock.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::TitleTests {
namespace {

using Engine::UIDriver;
using UI::PopupManager;

// The prefixes end in a slash, so a test adds a widget's name under the popup body: kKorea +
// "Bank" is the bank choice of the Korean form.
const std::string kLanguage = "PopupManager/RefundLanguageSelectionPopup/PopupBody/";
const std::string kKorea = "PopupManager/RefundKoreaRegisterPopup/PopupBody/";
const std::string kCash = "PopupManager/RefundRegisterPopup/PopupBody/";
const std::string kNotice = "PopupManager/RefundMessageNoticePopup/PopupBody/";

// The tests drive the flow through its widgets and read the outcome from four places: the server's
// request log, both consoles and the callbacks of `title`. Their order matters: first the player,
// then the pinned clock, then OnClickRegisterRefund.
class RefundFlowTest : public AppApiTests::AppApiTest {
 protected:
  void SetUp() override {
    // The base fixture goes first because its server is the one stopped and replaced below.
    AppApiTest::SetUp();
    // A server whose console prints headers and bodies, as with --verbose.
    server->Stop();
    Server::GameServerOptions options = Server::GameServerOptions::WithFixturePlayer().Seeded(1);
    options.verbose = true;
    // The callback holds its own shared_ptr to the buffer, so lines can still be written for as
    // long as the server keeps the options, whatever the order in which the fixture's members are
    // destroyed.
    options.console = [lines = serverConsole](std::string_view line) { *lines += std::string(line) + "\n"; };
    server = std::make_unique<Server::GameServer>(options);
    std::string started;
    ASSERT_TRUE(server->Start(&started)) << started;
    NetTests::TrustLocalServer(*server);
    Networking::DownloadAsset::Url url;
    url.apiServerUrl = server->BaseUrl();
    App::AppliSaveData::set_Url(url);
    // The banks and the refund term are the ones the app carries built in:
    // the term from 2099-03-01 to 2099-06-01.
    Engine::Console::SetSink(
        [this](Engine::LogLevel, std::string_view text) { clientLog += std::string(text) + "\n"; });
    // The terms are agreed to inside the call itself, so a test can read policyLanguages right
    // after the tap, with no wait. The two unnamed actions are not run here.
    title.openRefundPolicy = [this](int language, const UI::Action&, const UI::Action&, const UI::Action& agree) {
      policyLanguages.push_back(language);
      agree();
    };
    title.toErrorState = [this] { ++errorStates; };
    // The settings file the refund fetches first, from an asset store.
    const std::filesystem::path settings = std::filesystem::path(dir.path()) / "store" / "settings";
    std::filesystem::create_directories(settings);
    // The file is named after the app version. The temporary stream is destroyed at the end of the
    // statement, which flushes and closes the file before the store starts.
    std::ofstream(settings / (Engine::Device::appVersion() + ".json"))
        << R"({"apiServerUrl":")" << server->BaseUrl() << R"(","resourceUrl":"","isCrypto":1})";
    store = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(dir.path() + "/store"));
    std::string error;
    ASSERT_TRUE(store->Start(&error)) << error;
    // This path is static state that outlives the fixture, hence the ResetForTests in TearDown.
    Networking::DownloadAsset::SettingsFile::SetSettingsStorePath(store->UrlOf("settings"));
  }
  void TearDown() override {
    // The sink captures `this`. Left in place, the next line logged after the test would be
    // appended to a destroyed string.
    Engine::Console::SetSink(nullptr);
    Networking::DownloadAsset::SettingsFile::ResetForTests();
    // gtest runs TearDown even when an ASSERT has ended SetUp early, and then the store may not
    // have been made yet.
    if (store) store->Stop();
    AppApiTest::TearDown();
  }

  // A player with paid diamonds, logged in before the refund term begins.
  void PlayerWithPaidDiamonds(int paid) {
    // Registers through the client, then edits the player's record on the server and hands it back
    // with Put.
    Register();
    auto stored = server->Players().Find(Game::VelmoSaveData::playerID());
    ASSERT_TRUE(stored.has_value());
    // Replaces the whole currency list with one entry. The 30 free diamonds are there even when
    // `paid` is 0, so that case also shows that free diamonds give no right to a refund.
    stored->state["User"].as_object()["Currency"] =
        boost::json::array{boost::json::object{{"id", 1}, {"masterId", 1}, {"paid", paid}, {"free", 30}}};
    server->Players().Put(*stored);
  }

  // Waits until the top popup is a T, is active and has finished its animation, since a tap during
  // the animation could be lost. Returns null if that never comes about.
  template <class T>
  T* WaitTop() {
    T* top = nullptr;
    RunUntil([&] {
      top = dynamic_cast<T*>(PopupManager::instance().currentPopup());
      return top && top->gameObject()->activeSelf() && !top->isDoingAnimation();
    });
    // Checked once more because the wait can also end by giving up, with `top` set to a popup that
    // is still moving.
    return top && top->gameObject()->activeSelf() && !top->isDoingAnimation() ? top : nullptr;
  }

  // False when there is no manager, no indicator or no connecting part. activeInHierarchy also
  // counts the indicator as hidden when one of its parents is inactive.
  bool IndicatorShown() const {
    const UI::Indicator* indicator =
        UI::IndicatorManager::exists() ? UI::IndicatorManager::instance().indicator() : nullptr;
    return indicator && indicator->_connecting && indicator->_connecting->gameObject()->activeInHierarchy();
  }
  // What the screen, the server and the client's log show, for a failure.
  std::string Why() const {
    // Streamed into assertions, which gtest evaluates only on failure, so the dump shows the
    // screen at that moment.
    std::string all = Engine::UIDump::Dump() + "sent:";
    for (const auto& p : Paths()) all += " " + p;
    return all + "\nlog:\n" + clientLog + "\nrefund term: " + (App::DateTimeUtil::IsInTermRefund() ? "yes" : "no");
  }
  // Buttons take one press in a while.
  void Settle() { harness->StepSeconds(1.0); }

  std::unique_ptr<Server::AssetStore> store;
  std::shared_ptr<std::string> serverConsole = std::make_shared<std::string>();
  Pages::Title::RefundTitle title;
  std::vector<int> policyLanguages;
  int errorStates = 0;
  std::string clientLog;
};

TEST_F(RefundFlowTest, TheKoreanBankTransferPostsTheBanksOwnIdAndNoLogHoldsItsFields) {
  PlayerWithPaidDiamonds(120);
  // Inside the built-in term of 2099-03-01 to 2099-06-01. Pinned after the player is made, so that
  // the registration comes before the term.
  Tools::PinnedClock clock(Engine::DateTime::Parse("2099-04-01 12:00:00").value());
  Pages::Title::OnClickRegisterRefund(title);
  ASSERT_NE(WaitTop<Pages::Title::RefundLanguageSelectionPopup>(), nullptr)
      << Engine::UIDump::Dump() << clientLog << [&] {
           std::string all;
           for (const auto& p : Paths()) all += p + " ";
           return all;
         }();
  EXPECT_EQ(LogFor("repayment/info").size(), 1u);
  EXPECT_FALSE(IndicatorShown());

  ASSERT_TRUE(UIDriver::Tap(kLanguage + "ButtonRoot/Positive"));
  EXPECT_TRUE(policyLanguages.empty()) << "no language chosen: nothing happens";
  ASSERT_TRUE(UIDriver::Choose(kLanguage + "Languages/Korean", "on"));
  // The same button was tapped just above, and without this pause the second press would not
  // count.
  Settle();
  ASSERT_TRUE(UIDriver::Tap(kLanguage + "ButtonRoot/Positive"));
  // Korean is language 2. The same number is expected in the posted application below.
  EXPECT_EQ(policyLanguages, std::vector<int>{2});
  // The Korean way has a notice between the terms and the form; the Japanese one goes straight to
  // its form.
  ASSERT_NE(WaitTop<UI::MessagePopup>(), nullptr);
  ASSERT_TRUE(UIDriver::Tap(kNotice + "ButtonRoot/Positive"));
  auto* form = WaitTop<Pages::Title::RefundKoreaRegisterPopup>();
  ASSERT_NE(form, nullptr) << Engine::UIDump::Dump();
  EXPECT_EQ(form->bankIds(), (std::vector<int>{1, 2, 5})) << "by id";

  // The third option is the telling one: the ids are 1, 2 and 5, so for the first two the id
  // equals the position and a mix-up would not show.
  ASSERT_TRUE(UIDriver::Choose(kKorea + "Bank", "3"));
  Settle();
  ASSERT_TRUE(UIDriver::Type(kKorea + "BankCode", "004"));
  ASSERT_TRUE(UIDriver::Type(kKorea + "AccountNumber", "110-987-654321"));
  ASSERT_TRUE(UIDriver::Type(kKorea + "AccountNameKr", "KimSecret"));
  ASSERT_TRUE(UIDriver::Type(kKorea + "AccountNameEng", "KIM SECRET"));
  ASSERT_TRUE(UIDriver::Type(kKorea + "Email", "secret.kim@mail.kr"));
  // Gives the form frames to take in the typed text before its button is read.
  StepFrames(2);
  Settle();
  EXPECT_FALSE(form->GetPositiveButton()->IsEnable()) << "no confirmation yet";
  // The spaces at the ends are deliberate: the addresses are compared trimmed, so the button must
  // still become enabled.
  ASSERT_TRUE(UIDriver::Type(kKorea + "EmailConfirm", " secret.kim@mail.kr "));
  StepFrames(2);
  Settle();
  ASSERT_TRUE(form->GetPositiveButton()->IsEnable());
  ASSERT_TRUE(UIDriver::Tap(kKorea + "ButtonRoot/Positive"));
  ASSERT_NE(WaitTop<Pages::Title::RefundRegisterFinishedPopup>(), nullptr) << Why();

  const auto applications = LogFor("repayment/accounttransfer/apply");
  ASSERT_EQ(applications.size(), 1u);
  EXPECT_EQ(applications[0].post.at("bankId"), 5) << "the third option's own id, not its position";
  // No birthday is entered in this test, so this is the value the form starts with.
  EXPECT_EQ(applications[0].post.at("birthday"), "1990-01-01");
  EXPECT_EQ(applications[0].post.at("language"), 2);
  EXPECT_EQ(applications[0].post.at("accountNumber"), "110-987-654321");
  // These two show that the server's console really prints requests. Without them the searches
  // below would also succeed on an empty buffer.
  EXPECT_NE(serverConsole->find("repayment/accounttransfer/apply"), std::string::npos) << *serverConsole;
  EXPECT_NE(serverConsole->find("user/register"), std::string::npos) << "other bodies are printed";
  for (const char* personal : {"110-987-654321", "KimSecret", "KIM SECRET", "secret.kim@mail.kr"}) {
    EXPECT_EQ(clientLog.find(personal), std::string::npos) << personal;
    EXPECT_EQ(serverConsole->find(personal), std::string::npos) << personal;
  }
  EXPECT_FALSE(IndicatorShown());
}

// The line of the screen's dump for the widget at `path`.
std::string DumpLine(const std::string& path) {
  const std::string dump = Engine::UIDump::Dump();
  // The two spaces end the path, so that a search for ".../Email" does not stop at
  // ".../EmailConfirm".
  const std::string head = path + "  ";
  for (std::size_t at = dump.find(head); at != std::string::npos; at = dump.find(head, at + 1)) {
    // A hit counts only at the start of a line; the path could also turn up inside another line.
    if (at == 0 || dump[at - 1] == '\n') return dump.substr(at, dump.find('\n', at) - at);
  }
  return {};
}

// Also false when the dump has no line for the path, as DumpLine is then empty.
bool ShowsInvalid(const std::string& path) { return DumpLine(path).find("  invalid") != std::string::npos; }

// Every field of the bank-transfer form turns red on the screen when its
// editing ends empty, until it is selected again; the confirmation turns red
// when it does not repeat the e-mail, spaces at its ends aside.
TEST_F(RefundFlowTest, TheKoreanFormMarksEmptyFieldsAndADifferentConfirmation) {
  PlayerWithPaidDiamonds(120);
  Tools::PinnedClock clock(Engine::DateTime::Parse("2099-04-01 12:00:00").value());
  Pages::Title::OnClickRegisterRefund(title);
  ASSERT_NE(WaitTop<Pages::Title::RefundLanguageSelectionPopup>(), nullptr) << Why();
  ASSERT_TRUE(UIDriver::Choose(kLanguage + "Languages/Korean", "on"));
  Settle();
  ASSERT_TRUE(UIDriver::Tap(kLanguage + "ButtonRoot/Positive"));
  ASSERT_NE(WaitTop<UI::MessagePopup>(), nullptr);
  ASSERT_TRUE(UIDriver::Tap(kNotice + "ButtonRoot/Positive"));
  ASSERT_NE(WaitTop<Pages::Title::RefundKoreaRegisterPopup>(), nullptr) << Why();

  for (const char* field : {"BankCode", "AccountNumber", "AccountNameKr", "AccountNameEng", "Email"}) {
    SCOPED_TRACE(field);
    const std::string path = kKorea + field;
    // A filled field must stay unmarked first, so that the mark seen next can come only from the
    // empty text.
    ASSERT_TRUE(UIDriver::TypeOver(path, "x") && UIDriver::EndEdit(path));
    EXPECT_FALSE(ShowsInvalid(path)) << DumpLine(path);
    ASSERT_TRUE(UIDriver::TypeOver(path, "") && UIDriver::EndEdit(path));
    EXPECT_TRUE(ShowsInvalid(path)) << DumpLine(path);
    UIDriver::Find(path)->GetComponent<Engine::InputField>()->Select();
    EXPECT_FALSE(ShowsInvalid(path)) << "selected again: " << DumpLine(path);
  }

  const std::string confirm = kKorea + "EmailConfirm";
  // The loop above left the e-mail empty, so it is filled again before the confirmation is
  // compared with it.
  ASSERT_TRUE(UIDriver::TypeOver(kKorea + "Email", "kim@mail.kr") && UIDriver::EndEdit(kKorea + "Email"));
  // The valid rows each follow an invalid one, so they also check that the mark goes away again.
  for (const auto& [typed, invalid] : std::vector<std::pair<std::string, bool>>{
           {"kim@mail.k", true}, {" kim@mail.kr ", false}, {"", true}, {"kim@mail.kr", false}}) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(UIDriver::TypeOver(confirm, typed) && UIDriver::EndEdit(confirm));
    EXPECT_EQ(ShowsInvalid(confirm), invalid) << DumpLine(confirm);
  }
}

TEST_F(RefundFlowTest, CashByPostIsConfirmedAndAnEarlierApplicationShowsItsConfirmation) {
  PlayerWithPaidDiamonds(50);
  Tools::PinnedClock clock(Engine::DateTime::Parse("2099-04-01 12:00:00").value());
  Pages::Title::OnClickRegisterRefund(title);
  ASSERT_NE(WaitTop<Pages::Title::RefundLanguageSelectionPopup>(), nullptr) << Why();
  ASSERT_TRUE(UIDriver::Choose(kLanguage + "Languages/Japanese", "on"));
  Settle();
  ASSERT_TRUE(UIDriver::Tap(kLanguage + "ButtonRoot/Positive"));
  auto* form = WaitTop<Pages::Title::RefundRegisterPopup>();
  ASSERT_NE(form, nullptr) << Engine::UIDump::Dump();
  ASSERT_TRUE(UIDriver::Type(kCash + "Email", "mio@mail.jp"));
  ASSERT_TRUE(UIDriver::Type(kCash + "EmailConfirm", "mio@mail.j"));
  StepFrames(2);
  Settle();
  EXPECT_FALSE(form->GetPositiveButton()->IsEnable()) << "the confirmation differs";
  ASSERT_TRUE(UIDriver::Type(kCash + "EmailConfirm", "p"));
  StepFrames(2);
  Settle();
  ASSERT_TRUE(UIDriver::Tap(kCash + "ButtonRoot/Positive"));
  ASSERT_NE(WaitTop<Pages::Title::RefundRegisterFinishedPopup>(), nullptr) << Why();
  ASSERT_EQ(LogFor("repayment/cashpost/apply").size(), 1u);

  // A second tap finds the application and shows its confirmation only.
  PopupManager::instance().Clear();
  // Lets the first finished popup go, so that the wait below cannot find it instead of the new
  // one.
  StepFrames(5);
  // The server's answers set the game clock to the server's own time.
  Tools::PinnedClock::Set("2099-04-02 12:00:00");
  Pages::Title::OnClickRegisterRefund(title);
  ASSERT_NE(WaitTop<Pages::Title::RefundRegisterFinishedPopup>(), nullptr) << Why();
  EXPECT_EQ(LogFor("repayment/cashpost/apply").size(), 1u);
}

TEST_F(RefundFlowTest, WithoutPaidDiamondsOrAfterTheTermOnlyANoticeOpens) {
  PlayerWithPaidDiamonds(0);
  {
    // The block ends this pin before the next clock is made.
    Tools::PinnedClock clock(Engine::DateTime::Parse("2099-04-01 12:00:00").value());
    Pages::Title::OnClickRegisterRefund(title);
    ASSERT_NE(WaitTop<Pages::Title::RefundNoDiaRegisterPopup>(), nullptr) << Engine::UIDump::Dump();
    PopupManager::instance().Clear();
    StepFrames(5);
  }
  Tools::PinnedClock after(Engine::DateTime::Parse("2099-07-01 12:00:00").value());
  // Counted before the tap and over all paths, so a request of another kind would be noticed too.
  const std::size_t sent = Paths().size();
  Pages::Title::OnClickRegisterRefund(title);
  ASSERT_NE(WaitTop<Pages::Title::RefundRegisterEndedPopup>(), nullptr) << Engine::UIDump::Dump();
  EXPECT_EQ(Paths().size(), sent) << "nothing is asked after the term";
}

TEST_F(RefundFlowTest, WithTheServerStoppedTheApplicationEndsInTheErrorPolicyAndTheFormStays) {
  PlayerWithPaidDiamonds(120);
  Tools::PinnedClock clock(Engine::DateTime::Parse("2099-04-01 12:00:00").value());
  Pages::Title::OnClickRegisterRefund(title);
  ASSERT_NE(WaitTop<Pages::Title::RefundLanguageSelectionPopup>(), nullptr) << Why();
  ASSERT_TRUE(UIDriver::Choose(kLanguage + "Languages/Japanese", "on"));
  Settle();
  ASSERT_TRUE(UIDriver::Tap(kLanguage + "ButtonRoot/Positive"));
  ASSERT_NE(WaitTop<Pages::Title::RefundRegisterPopup>(), nullptr);
  ASSERT_TRUE(UIDriver::Type(kCash + "Email", "mio@mail.jp"));
  ASSERT_TRUE(UIDriver::Type(kCash + "EmailConfirm", "mio@mail.jp"));
  StepFrames(2);
  Settle();
  // Stopped only once the form is filled in, so the application is the request that fails.
  server->Stop();
  ASSERT_TRUE(UIDriver::Tap(kCash + "ButtonRoot/Positive"));
  ASSERT_NE(WaitTopPopup(), nullptr) << "the error policy's popup: " << Engine::UIDump::Dump();
  EXPECT_FALSE(IndicatorShown());
  EXPECT_EQ(clientLog.find("mio@mail.jp"), std::string::npos);
}

// The settings file fails: the download-failed dialog, whose OK closes it
// (as the title's own error dialog does) and leads the title to Error.
TEST_F(RefundFlowTest, AFailedSettingsFileEndsInTheDialogWhoseOkClosesItAndLeadsToTheError) {
  PlayerWithPaidDiamonds(120);
  Tools::PinnedClock clock(Engine::DateTime::Parse("2099-04-01 12:00:00").value());
  // The game server keeps running: the empty repayment/info log below shows that the flow ends at
  // the settings file, before the refund state is asked.
  store->Stop();
  Pages::Title::OnClickRegisterRefund(title);
  ASSERT_NE(WaitTop<UI::MessagePopup>(), nullptr) << Why();
  EXPECT_FALSE(IndicatorShown());
  EXPECT_TRUE(LogFor("repayment/info").empty());
  ASSERT_TRUE(UIDriver::Tap("PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive")) << Why();
  EXPECT_EQ(errorStates, 1);
  // The error callback has run by the time the tap returns, but the dialog still needs frames to
  // close.
  RunUntil([] { return PopupManager::instance().OpenedPopupCount() == 0; });
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0) << Why();
}

TEST_F(RefundFlowTest, WithTheServerStoppedTheRefundStateEndsInTheErrorPolicy) {
  PlayerWithPaidDiamonds(120);
  Tools::PinnedClock clock(Engine::DateTime::Parse("2099-04-01 12:00:00").value());
  // The asset store still serves the settings file, so the failure falls on the request for the
  // refund state.
  server->Stop();
  Pages::Title::OnClickRegisterRefund(title);
  ASSERT_NE(WaitTopPopup(), nullptr) << Engine::UIDump::Dump();
  EXPECT_FALSE(IndicatorShown());
  EXPECT_EQ(dynamic_cast<Pages::Title::RefundLanguageSelectionPopup*>(PopupManager::instance().currentPopup()),
            nullptr);
}

}  // namespace
}  // namespace Velmo::TitleTests
