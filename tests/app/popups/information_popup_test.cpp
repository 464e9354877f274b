// The news popup over pages of the local server: each tab loads its page in
// the one web view, an article id picks the detail page, the close button
// waits for the first load (or its failure), outside links ask first and
// open only web addresses, escaped, and in-game links go where the rule
// says.
#include "app/popups/information_popup.h"

#include <gtest/gtest.h>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/gacha_top_param.h"
#include "app/popups/notice_popup_openers.h"
#include "app/popups/shell_widgets.h"
#include "app/settings/appli_save_data.h"
#include "framework/game/velmo_save_data.h"
#include "server/game_server.h"
#include "server/static_pages.h"
#include "tests/boot/booted_app.h"

namespace Velmo::App {
namespace {

using Engine::SystemOpener;
using Engine::UIDriver;
using Engine::WebViewObject;
using Server::StaticPages;
using Kind = InformationPopup::InGameLink::Kind;

// A count of frames, not milliseconds. The waits below return as soon as their condition holds, so
// only a load that never comes runs up to it.
constexpr int kLoadFrames = 3000000;  // loopback answers within a few frames; the limit only stops a hang

// Each test gets its own local server with the popup's web address pointed at it. The pages hold
// nothing but their own path, so the text read back from the web view tells which page was loaded.
class InformationPopupTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    Game::VelmoSaveData::ResetForTests();
    UI::UISettings::SetUILanguage(UI::UISettings::kLanguageJapanese);
    auto options = Server::GameServerOptions::WithFixturePlayer().Seeded(1);
    options.https = false;
    server = std::make_unique<Server::GameServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    // The paths carry "ja" to match the UI language set above. The markup must stay the same as
    // what Page() builds, because the tests compare the whole text.
    for (const char* page : {"information/list/android/all/ja.html", "information/list/android/update/ja.html",
                             "information/list/android/bug/ja.html", "information/detail/ja/5.html"})
      StaticPages::Put(page, std::string("<html><body>") + page + "</body></html>");
    // The stored addresses are read, changed in one field and written back, so the others keep
    // their values. This comes after Start, as the address is built from the running server's
    // origin.
    Networking::DownloadAsset::Url url = AppliSaveData::Url();
    url.webViewUrl = server->Origin() + "/web";
    AppliSaveData::set_Url(url);
    // The same prefix as webViewUrl above; the two have to change together.
    Game::VelmoWebView::SetAllowedBridgeAddress(server->Origin() + "/web");
  }
  void TearDown() override {
    server->Stop();
    // The pages are held statically, not by the server object, so they would still be there for
    // the next test.
    StaticPages::Clear();
    Game::VelmoSaveData::ResetForTests();
    BootedUITest::TearDown();
  }

  // Gives null when no popup came up or its first page did not load, so callers assert on the
  // result before using it. The close action counts in a member because it runs long after this
  // method has returned.
  InformationPopup* Open(const std::string& from = "mypage", int id = 0) {
    Popups();  // readies the built-in popups
    App::OpenInformationPopup(
        from, [this] { ++closed; }, id);
    auto* popup = dynamic_cast<InformationPopup*>(Popups().currentPopup());
    // Raw() is asked first because the web view may not exist yet in the early frames.
    if (!popup || !harness.RunUntil([&] { return Raw(popup) && Raw(popup)->loadCount() == 1; }, kLoadFrames))
      return nullptr;
    return popup;
  }
  static WebViewObject* Raw(InformationPopup* p) { return p->_webView ? p->_webView->GetRawObj() : nullptr; }
  std::string Page(const std::string& path) const { return "<html><body>" + path + "</body></html>"; }
  // Waits on the number of loads and compares the text afterwards. The text alone would not do:
  // the All page is both load 1 and load 4 of the tab test. The match is exact, so one load too
  // many also fails, after the full wait.
  bool LoadedPage(InformationPopup* p, const std::string& path, int loads) {
    return harness.RunUntil([&] { return Raw(p)->loadCount() == loads; }, kLoadFrames) &&
           Raw(p)->pageText() == Page(path);
  }

  std::unique_ptr<Server::GameServer> server;
  int closed = 0;
};

TEST_F(InformationPopupTest, EachTabLoadsItsPageInTheOneWebView) {
  InformationPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Raw(popup)->pageText(), Page("information/list/android/all/ja.html"));
  EXPECT_TRUE(Raw(popup)->GetVisibility());
  ASSERT_TRUE(harness.RunUntil([&] { return popup->_closeButton->gameObject()->activeSelf(); }, 5));

  ASSERT_TRUE(UIDriver::Tap(TopPath("Tabs/Update")));
  EXPECT_TRUE(LoadedPage(popup, "information/list/android/update/ja.html", 2));
  ASSERT_TRUE(UIDriver::Tap(TopPath("Tabs/Bug")));
  EXPECT_TRUE(LoadedPage(popup, "information/list/android/bug/ja.html", 3));
  // The result of this tap is left unasserted; what counts is that the load count is still 3 a few
  // frames later.
  UIDriver::Tap(TopPath("Tabs/Bug"));  // the tab that is on takes no click
  harness.Step(5);
  EXPECT_EQ(Raw(popup)->loadCount(), 3);
  ASSERT_TRUE(UIDriver::Tap(TopPath("Tabs/All")));
  EXPECT_TRUE(LoadedPage(popup, "information/list/android/all/ja.html", 4));

  ASSERT_TRUE(UIDriver::Tap(TopPath("CloseButton")));
  // The popup leaves the count at once with the tap, while its close action may take some frames
  // more, hence the wait that follows.
  EXPECT_EQ(Popups().OpenedPopupCount(), 0);
  ASSERT_TRUE(harness.RunUntil([&] { return closed == 1; }, 20)) << "the close action runs once it has closed";
}

TEST_F(InformationPopupTest, AnArticleIdShowsItsDetailPageInTheAllTab) {
  InformationPopup* popup = Open("mypage", 5);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Raw(popup)->pageText(), Page("information/detail/ja/5.html"));
}

TEST_F(InformationPopupTest, AFailedLoadStillShowsTheCloseButtonAndTheBackKeyCloses) {
  // With the pages gone the server has none to give, so the first load fails. Open() is not used
  // here since it waits for a successful load.
  StaticPages::Clear();
  Popups();  // readies the built-in popups
  App::OpenInformationPopup("top", nullptr, 0);
  auto* popup = dynamic_cast<InformationPopup*>(Popups().currentPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->_closeButton->gameObject()->activeSelf()) << "hidden until the page answers";
  ASSERT_TRUE(harness.RunUntil([&] { return popup->_closeButton->gameObject()->activeSelf(); }, kLoadFrames));
  EXPECT_TRUE(popup->InvokeNegativeButton());
  ASSERT_TRUE(harness.RunUntil([&] { return Popups().OpenedPopupCount() == 0; }, 20));
}

TEST_F(InformationPopupTest, OutsideLinksAskFirstAndOpenOnlyWebAddressesEscaped) {
  InformationPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  WebViewObject* raw = Raw(popup);
  // A page message is a function name in brackets followed directly by its argument; here the
  // argument is empty.
  raw->ReceivePageMessage("[fn:linkTo]");
  harness.Step(5);
  EXPECT_EQ(Popups().currentPopup(), popup) << "an empty address asks nothing";

  struct Case {
    const char* sent;
    bool confirm;
    std::vector<std::string> opened;
  };
  // Spaces become %20 while "?", "=" and "#" stay as they are. The second case declines. The last
  // two are confirmed and still open nothing, so the check of the scheme does not replace the
  // question.
  for (const Case& c :
       {Case{"https://example.com/news page?q=a b#top", true, {"https://example.com/news%20page?q=a%20b#top"}},
        Case{"https://example.com/x", false, {}}, Case{"javascript:alert(1)", true, {}},
        Case{"intent://scan/#Intent;scheme=zxing;end", true, {}}}) {
    SCOPED_TRACE(c.sent);
    // Empties the record of opened addresses, so each case sees only its own.
    SystemOpener::Reset();
    raw->ReceivePageMessage(std::string("[fn:linkTo]") + c.sent);
    ASSERT_TRUE(harness.RunUntil([&] { return Popups().currentPopup() != popup; }, 20));
    auto* confirmation = dynamic_cast<UI::MessagePopup*>(Popups().currentPopup());
    ASSERT_NE(confirmation, nullptr);
    harness.StepSeconds(1.0);
    ASSERT_TRUE(UIDriver::Tap(TopPath(c.confirm ? "ButtonRoot/Positive" : "ButtonRoot/Negative")));
    ASSERT_TRUE(harness.RunUntil([&] { return Popups().currentPopup() == popup; }, 20));
    EXPECT_EQ(SystemOpener::openedUrls(), c.opened);
    harness.StepSeconds(0.5);
  }
  EXPECT_EQ(raw->loadCount(), 1) << "coming back over the confirmation loads nothing again";
}

TEST(InGameLinks, TheRuleDecidesInItsOrder) {
  struct Case {
    const char* from;
    const char* place;
    InformationPopup::InGameLink link;
  };
  // The origin is decided first: from "top" even "gacha/12" gives TitleStart without an id.
  // "gacha_event/3" must not be taken for a gacha link although it begins like one. An id counts
  // only as a single number that fits: "x", "1/2" and 99999999999, too big for 32 bits, still lead
  // to the gacha page but with no choice. Case matters, so "Gacha/4" leads nowhere.
  for (const Case& c :
       {Case{"top", "gacha/12", {Kind::TitleStart, std::nullopt}}, Case{"top", "", {Kind::TitleStart, std::nullopt}},
        Case{"mypage", "", {Kind::None, std::nullopt}}, Case{"mypage", "event", {Kind::HomeEventButton, std::nullopt}},
        Case{"mypage", "gacha_event/3", {Kind::HomeEventButton, std::nullopt}},
        Case{"mypage", "gacha/12", {Kind::GachaTop, 12}}, Case{"mypage", "gacha", {Kind::GachaTop, std::nullopt}},
        Case{"mypage", "gacha/x", {Kind::GachaTop, std::nullopt}},
        Case{"mypage", "gacha/1/2", {Kind::GachaTop, std::nullopt}},
        Case{"mypage", "gacha/99999999999", {Kind::GachaTop, std::nullopt}},
        Case{"mypage", "Gacha/4", {Kind::None, std::nullopt}},
        Case{"mypage", "campaign/3", {Kind::None, std::nullopt}}}) {
    SCOPED_TRACE(std::string(c.from) + " " + c.place);
    EXPECT_EQ(InformationPopup::ParseInGameLink(c.from, c.place), c.link);
  }
}

TEST_F(InformationPopupTest, AGachaLinkOpensTheGachaPageWithItsChoice) {
  InformationPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  Raw(popup)->ReceivePageMessage("[fn:moveNavigate]campaign/3");
  EXPECT_EQ(Popups().currentPopup(), popup) << "nothing happens";
  // No frame is stepped before the checks, so the link has to be handled within this call.
  Raw(popup)->ReceivePageMessage("[fn:moveNavigate]gacha/12");
  auto& navigator = Game::AppliSceneManager::instance();
  EXPECT_EQ(navigator.pageName(), "gacha_top");
  ASSERT_FALSE(navigator.SceneParamList().empty());
  // The newest entry of the list is the one the link added; the cast gives null if it is of
  // another type.
  auto* param = dynamic_cast<GachaTopParam*>(navigator.SceneParamList().back().get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->initialGachaId, 12);
}

}  // namespace
}  // namespace Velmo::App
