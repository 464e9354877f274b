// The member memory pages over the app itself against the local servers
// on 127.0.0.1 that each session starts: the memories' play script (the
// member top, a member's page, a story read again), a new story reported
// once before the story page plays it and read on its end, the offline
// mode after the end of the service sending nothing, and a member the
// tables lack refused with the error message and a step back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/memory_params.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/game/game_date_time.h"
#include "framework/scene/scene_manager.h"
#include "net/endpoints/memory/memory_requests.h"
#include "pages/memory/memory_member/memory_member_controller.h"
#include "pages/memory/memory_member_list/memory_member_list_controller.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"

namespace Velmo::MemoryTests {
namespace {

namespace json = boost::json;
using HomeTests::LivePage;
using HomeTests::TopPopup;
using Pages::Memory::MemoryMemberController;

constexpr std::int32_t kFixtureGender = 2;

class MemorySession : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy() && !Game::SceneManager::instance().isProgressing(); });
  }
  bool Tap(const std::string& path) {
    const bool tapped = Engine::UIDriver::Tap(path);
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return tapped && Idle();
  }
  bool TapTop(const char* button) {
    if (!home.StepUntil([] { return HomeTests::TopIsReady(); })) return false;
    Engine::GameObject* target = TopPopup()->Find(button);
    if (!target || !Engine::UIDriver::Tap(target)) return false;
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return Idle();
  }
  MemoryMemberController* WaitForMemberPage() {
    MemoryMemberController* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<MemoryMemberController>();
      return page && page->isLoadingFinish() && !home.session->IsBusy() &&
             !Game::SceneManager::instance().isProgressing();
    })) << Engine::UIDump::Dump();
    // The page's tips show on its first visit.
    if (Engine::GameObject* top = TopPopup(); top && top->name() == "TipsPopup") {
      EXPECT_TRUE(TapTop("PopupBody/ButtonRoot/Close"));
    }
    return page;
  }
  MemoryMemberController* OpenMember(std::int32_t charaId) {
    auto param = std::make_shared<App::MemoryMemberParam>();
    param->charaId = charaId;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(App::MemoryMemberParam::kPageName, param);
    return WaitForMemberPage();
  }
  std::size_t Count(const std::string& path) const {
    const auto paths = home.Paths();
    return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
  }
  Server::Player StoredPlayer() {
    const auto ids = home.server().Players().PlayerIds();
    EXPECT_EQ(ids.size(), 1u);
    return *home.server().Players().Find(ids.front());
  }
  // The member's character-story mark in the fixture's gender, on the
  // server and in the client's copy alike.
  void SetMark(std::int32_t charaId, std::int32_t unlocked, std::int32_t read) {
    Server::Player player = StoredPlayer();
    json::array& rows = player.state["User"].as_object()["Memory"].as_object()["Story"].as_object()["Chara"].as_array();
    for (json::value& row : rows) {
      json::object& mark = row.as_object();
      if (mark.at("charaId") == charaId && mark.at("gender") == kFixtureGender) {
        mark["unlockedMasterId"] = unlocked;
        mark["readMasterId"] = read;
      }
    }
    home.server().Players().Put(player);
    for (auto& mark : Player::UserData::Memory().Story.Chara) {
      if (mark.charaId == charaId && mark.gender == kFixtureGender) {
        mark.unlockedMasterId = unlocked;
        mark.readMasterId = read;
      }
    }
  }
  static std::string Text(const Engine::Component* page, const char* path) {
    const Engine::GameObject* object = page->gameObject()->Find(path);
    const auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  // The story page played to its end by its skip, back to the member page.
  MemoryMemberController* SkipStory() {
    EXPECT_TRUE(home.StepUntil([] {
      const Engine::GameObject* skip = Engine::UIDriver::Find("AppliSceneManager/MainContent/StoryBoard/Menu/Skip");
      return skip && Engine::UIDriver::IsReachable(skip);
    })) << Engine::UIDump::Dump();
    EXPECT_TRUE(Tap("AppliSceneManager/MainContent/StoryBoard/Menu/Skip"));
    EXPECT_TRUE(TapTop("PopupBody/ButtonRoot/Positive"));
    return WaitForMemberPage();
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

// The play script: the home page's memory button, the member top, the
// second member's page, a story read again (no report: it was read).
TEST_F(MemorySession, ThePlayScriptReadsAStoryAgainWithoutReportingIt) {
  home = HomeTests::PlayScript(dir.path(), true, VELMO_MEMORIES_SCRIPT, nullptr);
  ASSERT_EQ(home.status, 0) << home.transcript;
  MemoryMemberController* page = WaitForMemberPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->charaId(), 2);
  EXPECT_EQ(Count("memory/story/chara/start"), 0u) << "a read story is not reported";
  EXPECT_EQ(Count("memory/story/chara/end"), 1u) << "the story page reports its end";
}

// A new story: its start is reported once, the story page plays it, and its
// end moves the server's read mark; back on the member page the story is
// read and the next one (unlocked) is the new one.
TEST_F(MemorySession, ANewStoryIsReportedOnceThenPlayedAndRead) {
  home = HomeTests::PlayToHome(dir.path(), true);
  ASSERT_EQ(home.status, 0) << home.transcript;
  ASSERT_TRUE(home.WaitForForcedInformation());
  UI::PopupManager::instance().Clear();
  SetMark(3, 3, 1);
  MemoryMemberController* page = OpenMember(3);
  ASSERT_TRUE(page);
  auto* stories = page->storyController();
  ASSERT_TRUE(stories);
  ASSERT_EQ(stories->storyList().size(), 3u);
  EXPECT_FALSE(stories->storyList()[0].isNew);
  EXPECT_TRUE(stories->storyList()[1].isNew);
  EXPECT_TRUE(stories->storyList()[2].isLock);
  EXPECT_EQ(stories->openIndex(), 1);
  EXPECT_EQ(Text(page, "Name"), Text(page, "Level/Name"));
  EXPECT_NE(Text(page, "Level/Level"), "");
  // The female tab's badge: its new story.
  EXPECT_TRUE(page->gameObject()->Find("Stories/Tabs/Female/Badge")->activeSelf());

  // A locked story does nothing.
  stories->OnClickStory(3);
  for (int frame = 0; frame < 6; ++frame) home.session->Step();
  EXPECT_EQ(TopPopup(), nullptr);

  const std::size_t before = home.Paths().size();
  stories->OnClickStory(2);
  ASSERT_TRUE(TapTop("PopupBody/ButtonRoot/Positive"));
  page = SkipStory();
  ASSERT_TRUE(page);
  EXPECT_EQ(Count("memory/story/chara/start"), 1u);
  EXPECT_EQ(Count("memory/story/chara/end"), 1u);
  EXPECT_GT(home.Paths().size(), before);
  json::value marks = StoredPlayer().state["User"].at("Memory").at("Story").at("Chara");
  bool read = false;
  for (const json::value& row : marks.as_array()) {
    if (row.at("charaId") == 3 && row.at("gender") == kFixtureGender) read = row.at("readMasterId") == 2;
  }
  EXPECT_TRUE(read) << marks;
  EXPECT_EQ(page->charaId(), 3);
  ASSERT_EQ(page->storyController()->storyList().size(), 3u);
  EXPECT_FALSE(page->storyController()->storyList()[1].isNew);
  EXPECT_TRUE(page->storyController()->storyList()[2].isNew);

  // The server refuses a story that is not open, and changes nothing.
  SetMark(3, 1, 0);
  const json::value stored = StoredPlayer().state["User"].at("Memory");
  auto request = App::AppliAPIManager::CreateRequest<API::MemoryStoryCharaStartRequest>();
  ASSERT_TRUE(request);
  API::MemoryStoryPost::StartPostObjectWithCharaId post;
  post.id = 2;
  post.charaId = 3;
  request->SetData(post);
  bool answered = false;
  request->Send([&](const auto&) { answered = true; }, nullptr);
  ASSERT_TRUE(home.StepUntil([&] { return Count("memory/story/chara/start") == 2 && !home.session->IsBusy(); }));
  EXPECT_FALSE(answered) << "the server refused the locked story";
  EXPECT_EQ(StoredPlayer().state["User"].at("Memory"), stored);
  UI::PopupManager::instance().Clear();
}

// After the end of the service the page runs from the record it holds: no
// badge, a story unlocked in the other gender opens, and reading a new one
// sends nothing.
TEST_F(MemorySession, AfterTheServiceEndsThePageSendsNothingAndHidesItsBadges) {
  home = HomeTests::PlayToHome(dir.path(), true);
  ASSERT_EQ(home.status, 0) << home.transcript;
  ASSERT_TRUE(home.WaitForForcedInformation());
  UI::PopupManager::instance().Clear();
  SetMark(4, 2, 1);
  ASSERT_TRUE(Game::GameDateTime::Reset("2099-03-01 00:00:00"));
  const std::size_t before = home.Paths().size();
  MemoryMemberController* page = OpenMember(4);
  ASSERT_TRUE(page);
  for (const char* badge :
       {"Buttons/CardStory/Badge", "Buttons/Voice/Badge", "Buttons/Movie/Badge", "Buttons/Cards/Badge"}) {
    EXPECT_FALSE(page->gameObject()->Find(badge)->activeSelf()) << badge;
  }
  auto* stories = page->storyController();
  ASSERT_EQ(stories->storyList().size(), 3u);
  EXPECT_TRUE(stories->storyList()[1].isNew);
  stories->OnClickStory(2);
  ASSERT_TRUE(TapTop("PopupBody/ButtonRoot/Positive"));
  page = SkipStory();
  ASSERT_TRUE(page);
  EXPECT_EQ(home.Paths().size(), before) << "the server heard nothing";
}

// A member the character table lacks: the error message, then back.
TEST_F(MemorySession, AnUnknownMemberIsRefusedWithTheErrorAndAStepBack) {
  home = HomeTests::PlayToHome(dir.path(), true);
  ASSERT_EQ(home.status, 0) << home.transcript;
  ASSERT_TRUE(home.WaitForForcedInformation());
  UI::PopupManager::instance().Clear();
  ASSERT_TRUE(Idle());
  auto param = std::make_shared<App::MemoryMemberParam>();
  param->charaId = 99;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(App::MemoryMemberParam::kPageName, param);
  MemoryMemberController* page = nullptr;
  ASSERT_TRUE(home.StepUntil([&] {
    page = LivePage<MemoryMemberController>();
    return page && !page->failure().empty() && HomeTests::TopIsReady();
  })) << Engine::UIDump::Dump();
  EXPECT_NE(page->failure().find("99"), std::string::npos);
  ASSERT_TRUE(TapTop("PopupBody/ButtonRoot/Negative"));
  EXPECT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }));
}

}  // namespace
}  // namespace Velmo::MemoryTests
