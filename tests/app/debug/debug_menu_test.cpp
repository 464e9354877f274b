// The developer overlay of a development build, driven frame by frame: the
// sample brings the menu up hidden above the screen with the app's page in
// its second tab; log lines (the last 100, cut to 3000 characters, shown a
// frame later newest first, coloured by type); the slide that ignores taps
// while it runs; the API address switch, which takes https and loopback
// addresses only; and the frame-rate counter.
#include <gtest/gtest.h>

#include "app/debug/debug_menu.h"
#include "app/debug/fps_measure.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/ui_driver.h"
#include "framework/debug/logger.h"
#include "net/game/api_manager.h"

namespace Velmo::Debug {
namespace {

using Engine::GameObject;

// Builds the menu the way a development build does, through the sample component, and hands the
// tests its controller. The tests then call the controller's handlers directly or tap its button,
// and step the harness for whatever the menu does in a later frame, such as adding log lines or
// sliding the panel.
class DebugMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The API manager is a singleton whose address outlives a test. It is reset before and after
    // each one, since the tests expect to start with no server address set.
    Game::APIManager::ResetForTests();
    InstallDebugMenu();
    appPage = GameObject::Create("AppDebugPage");
    appPage->AddComponent<Engine::Text>()->text = "app page";
    appPage->SetActive(false);
    auto* sample = GameObject::Create("Sample")->AddComponent<VelmoDebugGameSample::DebugMenuSample>();
    // Assigned before any frame is stepped; the page is later found as the only child of the
    // second tab.
    sample->appliDebugMenuTemplate = appPage;
    harness.Step(2);
    menu = DebugMenu::instance().controller();
    ASSERT_NE(menu, nullptr);
  }
  void TearDown() override { Game::APIManager::ResetForTests(); }

  GameObject* Wrapper() { return Engine::Runtime::Current().Find("DebugLogTextWrapper"); }
  std::string LineText(std::size_t i) { return menu->logList.at(i)->logText->text; }

  // One step is 0.05 seconds, so the 0.3 seconds used for a slide are six frames.
  Engine::Testing::FrameHarness harness{0.05};
  GameObject* appPage = nullptr;
  DebugMenuController* menu = nullptr;
};

TEST_F(DebugMenuTest, TheSampleBringsTheMenuUpHiddenWithTheAppsPage) {
  EXPECT_FLOAT_EQ(menu->menuPanelGo->anchoredPosition.y, 640);  // slid up by its height, out of sight
  EXPECT_FALSE(menu->isOpen);
  EXPECT_EQ(menu->textPlayerId->text, "プレイヤーID：未生成");
  EXPECT_EQ(menu->currentPlayerId, "0");
  EXPECT_FALSE(menu->copyBtnGo->activeSelf());
  EXPECT_EQ(menu->textServerUrl->text, "APIサーバー : 未設定");
  ASSERT_EQ(menu->tabContentGoList[1]->childCount(), 1u);
  EXPECT_EQ(menu->tabContentGoList[1]->GetChild(0)->GetComponent<Engine::Text>()->text, "app page");
  // A second creation makes no second menu.
  DebugMenu::instance().CreateDebugMenu();
  EXPECT_EQ(DebugMenu::instance().controller(), menu);
}

TEST_F(DebugMenuTest, EntriesOfOneFrameAppearTheNextFrameNewestFirst) {
  menu->LogCallBack("first", "", LogType::Log);
  menu->LogCallBack("second", "", LogType::Warning);
  // The callback only queues the entry; the line object is made when the next frame runs.
  EXPECT_TRUE(menu->logList.empty());
  harness.Step(1);
  ASSERT_EQ(menu->logList.size(), 2u);
  EXPECT_EQ(LineText(0), "second");
  EXPECT_EQ(LineText(1), "first");
  EXPECT_EQ(menu->logList[0]->logType, "Warning");
  ASSERT_EQ(menu->GetLogInfoList().size(), 2u);
  EXPECT_EQ(menu->GetLogInfoList()[0].condition, "first");  // the kept entries, oldest first
}

TEST_F(DebugMenuTest, TheHundredAndFirstLineRemovesTheOldestFirst) {
  // Exactly the limit, all in one frame: nothing is removed yet.
  for (int i = 1; i <= 100; ++i) menu->LogCallBack("e" + std::to_string(i), "", LogType::Log);
  harness.Step(1);
  ASSERT_EQ(menu->logList.size(), 100u);
  EXPECT_EQ(LineText(0), "e100");
  menu->LogCallBack("e101", "", LogType::Log);
  harness.Step(2);
  ASSERT_EQ(menu->logList.size(), 100u);
  EXPECT_EQ(LineText(0), "e99");
  EXPECT_EQ(LineText(99), "e101");
  // The removed line must leave the scene as well as the list, or the wrapper would hold 101
  // children.
  EXPECT_EQ(Wrapper()->childCount(), 100u);
  ASSERT_EQ(menu->GetLogInfoList().size(), 100u);
  EXPECT_EQ(menu->GetLogInfoList().front().condition, "e2");
}

TEST_F(DebugMenuTest, ALongTextIsCutToItsFirst3000Characters) {
  std::string text;
  for (int i = 0; i < 2500; ++i) text += "aあ";  // 5000 characters, 10000 bytes
  menu->LogCallBack(text, "", LogType::Log);
  harness.Step(1);
  const std::string shown = LineText(0);
  std::string expected;
  // 3000 characters are 1500 pairs, or 6000 bytes, as one pair takes 1 + 3 bytes in UTF-8. A cut
  // by bytes would stop after 750 pairs.
  for (int i = 0; i < 1500; ++i) expected += "aあ";
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(menu->GetLogInfoList()[0].condition, text);  // kept whole
}

TEST_F(DebugMenuTest, LinesAreColouredByTypeAndErrorsShowTheCallStack) {
  struct Case {
    LogType type;
    Engine::Color color;
    bool stack;
  };
  // Error and Exception share the red but differ in the call stack, so the colour alone does not
  // tell which types fill the stack text.
  const Case cases[] = {{LogType::Log, {1, 1, 1, 1}, false},
                        {LogType::Warning, {1, 1, 0, 1}, false},
                        {LogType::Error, {1, 0, 0, 1}, true},
                        {LogType::Exception, {1, 0, 0, 1}, false},
                        {LogType::Assert, {1, 0, 1, 1}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(LogTypeName(c.type));
    // The stack text stays from one case to the next: without this, the Exception case would still
    // find what the Error case wrote.
    menu->stackTraceLogText->logText->text.clear();
    menu->LogCallBack("line", "", c.type);
    harness.Step(1);
    const Engine::Color shown = menu->logList.back()->logText->color;
    EXPECT_EQ(shown.r, c.color.r);
    EXPECT_EQ(shown.g, c.color.g);
    EXPECT_EQ(shown.b, c.color.b);
    EXPECT_EQ(menu->stackTraceLogText->logText->text.empty(), !c.stack);
  }
}

TEST_F(DebugMenuTest, TheErrorCallbackTakesErrorsOnlyAndTheLoggerReachesTheMenu) {
  menu->ErrorLogCallBack("info", "", LogType::Log);
  menu->ErrorLogCallBack("warn", "", LogType::Warning);
  menu->ErrorLogCallBack("bad", "", LogType::Exception);
  auto writer = std::make_shared<LogTextWriter>();
  // The writer list is shared by the whole process. It is emptied again after the one message, so
  // that later logging does not go through this writer.
  Logger::SetWriter({writer});
  Logger::LogWarning("from the logger");
  Logger::SetWriter({});
  harness.Step(1);
  // Two lines out of four calls: the Log and Warning entries given to the error callback are
  // dropped, the Exception passes, and the logger's warning arrives through the writer.
  ASSERT_EQ(menu->logList.size(), 2u);
  EXPECT_EQ(LineText(0), "from the logger");
  EXPECT_EQ(LineText(1), "bad");
}

TEST_F(DebugMenuTest, TapsDuringTheSlideAreIgnored) {
  ASSERT_TRUE(Engine::UIDriver::Tap(menu->openButton->gameObject()));
  // The lock is taken within the tap itself, before any frame has run, so a second tap in the same
  // frame is already refused.
  EXPECT_TRUE(menu->isLock);
  harness.Step(1);
  const float midway = menu->menuPanelGo->anchoredPosition.y;
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 640);
  menu->OnClickOpen();
  menu->OnClickClose();
  // The open flag is set when the slide starts, not when it ends. Had the close call above been
  // taken, it would be false here.
  EXPECT_TRUE(menu->isOpen);
  harness.StepSeconds(0.3);
  EXPECT_FALSE(menu->isLock);
  EXPECT_FLOAT_EQ(menu->menuPanelGo->anchoredPosition.y, 0);  // down by exactly its height
  menu->OnClickOpen();                                        // already down
  // Opening an open menu starts no slide and takes no lock; a lock left here would make the close
  // call below do nothing.
  EXPECT_FALSE(menu->isLock);
  menu->OnClickClose();
  harness.StepSeconds(0.3);
  EXPECT_FALSE(menu->isOpen);
  EXPECT_FLOAT_EQ(menu->menuPanelGo->anchoredPosition.y, 640);
}

TEST_F(DebugMenuTest, TabsSwapContentAndLooks) {
  // Tabs are numbered from 1 here, while the lists count from 0: tab 2 is index 1.
  menu->OnClickTab(2);
  EXPECT_FALSE(menu->tabContentGoList[0]->activeSelf());
  EXPECT_TRUE(menu->tabContentGoList[1]->activeSelf());
  EXPECT_EQ(menu->tabBtnGoList[0]->sprite, "debug_tab1_off");
  EXPECT_EQ(menu->tabBtnGoList[1]->sprite, "debug_tab2_on");
  // Shown by hand as a marker: if a tap on the current tab applied the switch again, it would hide
  // this content.
  menu->tabContentGoList[0]->SetActive(true);
  menu->OnClickTab(2);  // the current tab: nothing changes
  EXPECT_TRUE(menu->tabContentGoList[0]->activeSelf());
  menu->OnClickTab(1);
  EXPECT_FALSE(menu->tabContentGoList[1]->activeSelf());
  EXPECT_EQ(menu->tabBtnGoList[0]->sprite, "debug_tab1_on");
}

TEST_F(DebugMenuTest, TheServerAddressSwitchTakesHttpsAndLoopbackOnly) {
  struct Case {
    const char* address;
    bool taken;
  };
  // Plain http passes only with the loopback host, and the loopback host does not help another
  // scheme. The two accepted addresses come first, so the refused ones are tried with an address
  // already in place.
  const Case cases[] = {{"https://api.example.test", true},
                        {"http://127.0.0.1:8443/api", true},
                        {"http://api.example.test", false},
                        {"ftp://127.0.0.1", false},
                        {"", false}};
  std::string current;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    menu->OnClickServerUrlChange();
    EXPECT_TRUE(menu->apiServerSettingPanel->activeSelf());
    menu->inputServerUrl->SetText(c.address);
    menu->OnClickServerUrlChangeExe();
    if (c.taken) current = c.address;
    EXPECT_EQ(Game::APIManager::instance().baseURL(), current);
    // A refused address keeps the panel open for another try; an accepted one closes it.
    EXPECT_EQ(menu->apiServerSettingPanel->activeSelf(), !c.taken);
    harness.Step(1);
    EXPECT_EQ(menu->textServerUrl->text, "APIサーバー : " + (current.empty() ? std::string("未設定") : current));
    // After an accepted address the panel is already closed, and closing it again must leave it
    // so.
    menu->OnClickServerUrlChangePanelClose();
    EXPECT_FALSE(menu->apiServerSettingPanel->activeSelf());
  }
}

TEST(FpsMeasureTest, WritesTheFramesPerSecondEveryInterval) {
  Engine::Testing::FrameHarness harness(0.125);  // exact in binary, so the half seconds fall on frames
  InstallDebugMenu();
  // The counter is added to the same object as the text, and it writes its result there.
  auto* text = GameObject::Create("Fps")->AddComponent<Engine::Text>();
  auto* fps = text->gameObject()->AddComponent<FpsMeasure>();
  // The frame it starts in counts as well: five frames in the first half
  // second, four in each after it.
  harness.Step(4);
  // Nothing is written before the first interval is over, not even a zero.
  EXPECT_TRUE(text->text.empty());
  harness.Step(1);
  // Five frames over 0.5 seconds give 10; the next interval has four, and 4 / 0.5 gives 8. The
  // count therefore starts anew with each interval instead of averaging over the whole run.
  EXPECT_FLOAT_EQ(fps->mFrameRate, 10);
  EXPECT_EQ(text->text, "10");
  harness.Step(4);
  EXPECT_FLOAT_EQ(fps->mFrameRate, 8);
  EXPECT_EQ(text->text, "8");
}

}  // namespace
}  // namespace Velmo::Debug
