#include <gtest/gtest.h>

#include "server/game_server.h"
#include "server/static_pages.h"
#include "ui_test_support.h"

namespace {

using Velmo::Engine::SystemOpener;
using Velmo::Engine::WebViewObject;
using Velmo::Game::VelmoWebView;
using Velmo::Server::StaticPages;
using Velmo::UI::IndicatorManager;
using Velmo::UI::MessagePopup;
using Velmo::UI::PopupBaseCore;
using Velmo::UI::WebViewPopup;

constexpr int kLoadFrames = 3000000;  // loopback answers within a few frames; the limit only stops a hang

class WebViewTest : public Velmo::UI::Testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    auto options = Velmo::Server::GameServerOptions::WithFixturePlayer().Seeded(1);
    options.https = false;
    server = std::make_unique<Velmo::Server::GameServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    StaticPages::Put("help/index.html", "<html><body>help</body></html>");
    StaticPages::Put("helpdesk/index.html", "<html><body>not under /web/help</body></html>");
    VelmoWebView::SetAllowedBridgeAddress(server->Origin() + "/web/help");
  }
  void TearDown() override {
    server->Stop();
    StaticPages::Clear();
    UITest::TearDown();
  }

  WebViewPopup* OpenHelp() {
    Popups().OpenWebViewPopup("Help", server->Origin() + "/web/help/index.html");
    auto* popup = dynamic_cast<WebViewPopup*>(Popups().currentPopup());
    if (!popup) return nullptr;
    if (!harness.RunUntil([&] { return Raw(popup) && Raw(popup)->loadCount() == 1; }, kLoadFrames)) return nullptr;
    return popup;
  }
  static WebViewObject* Raw(WebViewPopup* p) { return p->_webView ? p->_webView->GetRawObj() : nullptr; }
  static bool LoadingShown() { return IndicatorManager::instance().indicator()->_loading->IsShow(); }

  std::unique_ptr<Velmo::Server::GameServer> server;
};

TEST_F(WebViewTest, LoadsOnceShowsThePageAndHidesTheLoadingIndicator) {
  WebViewPopup* popup = OpenHelp();
  ASSERT_NE(popup, nullptr);
  WebViewObject* raw = Raw(popup);
  EXPECT_EQ(raw->pageText(), "<html><body>help</body></html>");
  EXPECT_TRUE(raw->GetVisibility());
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(raw->evaluatedScripts().size(), 1u) << "the bridge script is installed in the page";
  EXPECT_EQ(popup->_title->text, "Help");

  // A popup above hides the page; popping it shows the page again unloaded.
  Popups().OpenMessagePopup("Note", "text");
  harness.StepSeconds(0.6);
  EXPECT_FALSE(raw->GetVisibility());
  Popups().Pop();
  ASSERT_TRUE(harness.RunUntil([&] { return raw->GetVisibility(); }, 20));
  harness.Step(3);
  EXPECT_EQ(raw->loadCount(), 1);
}

TEST_F(WebViewTest, BridgeCallsAreTakenOnlyFromPagesUnderTheWebViewAddress) {
  WebViewPopup* popup = OpenHelp();
  ASSERT_NE(popup, nullptr);
  WebViewObject* raw = Raw(popup);
  raw->ReceivePageMessage("[fn:openURL]https://example.com/news?id=3");
  raw->ReceivePageMessage(R"([fn:openMailType]{"title":"Hi & bye","body":"a=b\nc"})");
  raw->ReceivePageMessage("[fn:openURL]javascript:alert(1)");
  EXPECT_EQ(SystemOpener::openedUrls(), std::vector<std::string>{"https://example.com/news?id=3"});
  EXPECT_EQ(SystemOpener::openedMails(),
            std::vector<std::string>{"mailto:support@example.com?subject=Hi%20%26%20bye&body=a%3Db%0Ac"});

  int changes = 0;
  popup->onPageChangeEndCallBack = [&](const std::string&) { ++changes; };
  raw->FollowLink(server->Origin() + "/web/helpdesk/index.html");
  ASSERT_TRUE(harness.RunUntil([&] { return raw->loadCount() == 2; }, kLoadFrames));
  EXPECT_EQ(changes, 1);
  raw->ReceivePageMessage("[fn:openURL]https://example.com/elsewhere");
  EXPECT_EQ(SystemOpener::openedUrls().size(), 1u) << "a page outside the address cannot call the bridge";
  EXPECT_TRUE(harness.ConsoleContains("refused"));
}

TEST_F(WebViewTest, FailedLoadOnlyHidesTheLoadingIndicator) {
  Popups().OpenWebViewPopup("Help", server->Origin() + "/web/missing.html");
  auto* popup = dynamic_cast<WebViewPopup*>(Popups().currentPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(LoadingShown());
  ASSERT_TRUE(harness.RunUntil([&] { return !LoadingShown(); }, kLoadFrames));
  EXPECT_EQ(Popups().currentPopup(), popup) << "the popup stays open";
  EXPECT_EQ(Raw(popup)->loadCount(), 0);
}

TEST(VelmoWebViewTest, MessagesAndRegistrations) {
  Velmo::Engine::Testing::FrameHarness h;
  VelmoWebView::SetAllowedBridgeAddress("http://127.0.0.1:8000/web");
  auto* view = Velmo::Engine::GameObject::Create("View")->AddComponent<VelmoWebView>();
  EXPECT_EQ(view->progress(), 0);
  view->LoadHTML("<p>x</p>", "http://127.0.0.1:8000/web/a.html");
  h.Step(1);
  std::vector<std::string> got;
  view->AddCB("linkTo", [&](const std::string& a) { got.push_back("first:" + a); });
  view->AddCB("linkTo", [&](const std::string& a) { got.push_back("second:" + a); });
  view->OnMsg = [&](const std::string& m) { got.push_back("msg:" + m); };
  view->OnJS("[fn:linkTo]https://a/b");
  view->OnJS("[fn:other]x");
  view->OnJS("plain");
  EXPECT_EQ(got, (std::vector<std::string>{"first:https://a/b", "msg:[fn:other]x", "msg:plain"}));

  struct Case {
    const char* page;
    bool allowed;
  };
  for (const Case& c : {Case{"http://127.0.0.1:8000/web", true}, Case{"http://127.0.0.1:8000/web/x?q=1", true},
                        Case{"HTTP://127.0.0.1:8000/web/x", true}, Case{"http://127.0.0.1:8000/website", false},
                        Case{"http://127.0.0.1:8001/web/x", false}, Case{"https://127.0.0.1:8000/web/x", false},
                        Case{"http://127.0.0.1:8000@evil/web", false}, Case{"", false}}) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(VelmoWebView::IsUnderAllowedAddress(c.page), c.allowed);
  }
  VelmoWebView::SetAllowedBridgeAddress("");
}

}  // namespace
