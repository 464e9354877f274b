/*
 * Checks that a web address is opened only after the player agrees in a confirm popup. The fixture
 * swaps the console sink and the popup opener for lambdas that record into its members, and a test
 * then calls the recorded onPositive itself to press the button. The system opener's list of
 * opened addresses shows the outcome.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/console.h"
#include "engine/web/system_opener.h"
#include "framework/util/general_util.h"

namespace Velmo::Util {
namespace {

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::SystemOpener::Reset();
    Engine::Console::SetSink([this](Engine::LogLevel level, std::string_view text) {
      // The text arrives as a view, so it is copied in order to stay valid after the call.
      lines.push_back({level, std::string(text)});
    });
    GeneralUtil::SetConfirmPopupOpener([this](ConfirmPopupRequest request) { popup = std::move(request); });
  }
  void TearDown() override {
    // Both hooks hold this, so they are taken out before the fixture is destroyed. A later log
    // line would otherwise write into a dead object.
    GeneralUtil::SetConfirmPopupOpener({});
    Engine::Console::SetSink({});
    Engine::SystemOpener::Reset();
  }

  std::vector<std::pair<Engine::LogLevel, std::string>> lines;
  std::optional<ConfirmPopupRequest> popup;
};

TEST_F(BrowserTest, TheAddressOpensOnlyOnThePositiveButton) {
  GeneralUtil::OpenUrlOnBrowser("https://velmo.example/news?id=1&lang=ja");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first, Engine::LogLevel::Info);
  EXPECT_EQ(lines[0].second,
            "[OpenWebBrowser] This url will be open from the device browser: https://velmo.example/news?id=1&lang=ja");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->titleMessageId, 1564);
  EXPECT_EQ(popup->bodyMessageId, 1565);
  EXPECT_TRUE(Engine::SystemOpener::openedUrls().empty()) << "nothing opens before the player agrees";

  popup->onPositive();
  EXPECT_EQ(Engine::SystemOpener::openedUrls(), std::vector<std::string>{"https://velmo.example/news?id=1&lang=ja"});
}

TEST_F(BrowserTest, TheOpenedAddressIsEscaped) {
  GeneralUtil::OpenUrlOnBrowser("https://velmo.example/お知らせ page?q=a b|c%2Fd%zz");
  ASSERT_TRUE(popup);
  popup->onPositive();
  // The existing escape %2F is kept as it is, while the % in %zz starts no valid escape and
  // becomes %25. The space turns into %20 and the bar into %7C.
  EXPECT_EQ(Engine::SystemOpener::openedUrls(),
            std::vector<std::string>{
                "https://velmo.example/%E3%81%8A%E7%9F%A5%E3%82%89%E3%81%9B%20page?q=a%20b%7Cc%2Fd%25zz"});
}

TEST_F(BrowserTest, AnEmptyAddressIsAnErrorAndOpensNothing) {
  GeneralUtil::OpenUrlOnBrowser("");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].first, Engine::LogLevel::Error);
  EXPECT_EQ(lines[1].second, "Open Url is empty");
  EXPECT_FALSE(popup);
}

TEST_F(BrowserTest, WithoutAPopupKitNothingOpens) {
  GeneralUtil::SetConfirmPopupOpener({});
  GeneralUtil::OpenUrlOnBrowser("https://velmo.example/");
  EXPECT_TRUE(Engine::SystemOpener::openedUrls().empty());
  ASSERT_EQ(lines.size(), 2u);
  // With no way to ask the player, the address is not opened and a warning is logged.
  EXPECT_EQ(lines[1].first, Engine::LogLevel::Warning);
}

}  // namespace
}  // namespace Velmo::Util
