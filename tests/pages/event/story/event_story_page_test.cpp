// The event story list over the app on the fixture player, against the
// local servers each session starts. The event's top page, whose story
// button opens the list, is not part of this client yet, so the tests open
// it as that button does: through the navigator with the event. The list
// shows the server's story state; an unlocked story reads to its end and
// the list comes back with the next story's ticket button; a locked story
// takes no tap; the ticket question's yes unlocks on the server and reads
// the story; a ticket unlock whose answer is lost goes on the wire once and
// pays once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "cli/play/play_clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/user_info_request.h"
#include "pages/event/story/event_pvr_story_list_item.h"
#include "pages/event/story/event_pvr_story_scene.h"
#include "server/fault_switches.h"
#include "server/handlers/handler_json.h"
#include "story/play/story_manager.h"
#include "tests/cli/client_state.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"

namespace Velmo::Pages::EventStory {
namespace {

namespace json = boost::json;
using HomeTests::LivePage;
using HomeTests::TopPopup;

constexpr std::int32_t kEvent = 101;
constexpr std::int64_t kTicket = 31;
const std::string kUnlockPath = "event/pvr/memory/story/unlock";

class EventStoryPage : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  void CloseAllPopups() {
    for (int guard = 0; guard < 10 && TopPopup(); ++guard) {
      Engine::GameObject* top = TopPopup();
      bool closed = false;
      for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/ButtonRoot/Negative", "PopupBody/CloseButton",
                                 "PopupBody/ButtonRoot/Positive"}) {
        Engine::GameObject* target = top->Find(button);
        if (!closed && target && target->activeInHierarchy()) closed = Engine::UIDriver::Tap(target);
      }
      ASSERT_TRUE(closed) << top->name();
      ASSERT_TRUE(Idle());
    }
  }
  void EnterHome() {
    home = HomeTests::PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_TRUE(home.WaitForForcedInformation());
    ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    ASSERT_TRUE(Idle());
    CloseAllPopups();
  }

  // The player's record on the server, changed by `edit` (the event joined,
  // stories read, tickets given) as earlier plays would have left it.
  void EditPlayer(const std::function<void(json::object& user, json::object& story)>& edit) {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    ASSERT_EQ(ids.size(), 1u);
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    ASSERT_TRUE(player);
    json::object& module = Server::HandlerJson::ObjectPath(player->state, {"Event", "Pvr"});
    module["eventId"] = kEvent;
    json::object& user = Server::HandlerJson::ObjectAt(module, "User");
    user["Status"] = json::array{json::object{{"id", kEvent}, {"status", 1}, {"joinedAt", "2026-01-02 00:00:00"}}};
    json::array& stories = Server::HandlerJson::ArrayAt(Server::HandlerJson::ObjectAt(user, "Memory"), "Story");
    if (stories.empty()) {
      stories.push_back(json::object{{"id", 1},
                                     {"eventId", kEvent},
                                     {"groupNo", 0},
                                     {"groupId", 0},
                                     {"unlockedMasterIds", 0},
                                     {"maleReadMasterIds", 0},
                                     {"femaleReadMasterIds", 0}});
    }
    edit(Server::HandlerJson::User(*player, ""), stories.front().as_object());
    home.server().Players().Put(*player);
  }
  // Stories 1 to 3 unlocked and read: story 4 costs a ticket.
  void ReadTheFirstThree(std::int64_t tickets) {
    EditPlayer([tickets](json::object& user, json::object& story) {
      story["unlockedMasterIds"] = 0b111;
      story["femaleReadMasterIds"] = 0b111;
      if (tickets > 0) Server::HandlerJson::AddItem(user, kTicket, tickets);
    });
    // The tickets reach the client as a reward answer would bring them: in
    // the player's tables, here those of a fresh user info.
    auto answered = std::make_shared<bool>(false);
    auto request = App::AppliAPIManager::CreateRequest<API::UserInfoRequest>();
    ASSERT_TRUE(request);
    request->Send([answered](const auto&) { *answered = true; }, nullptr);
    ASSERT_TRUE(home.StepUntil([&] { return *answered && !home.session->IsBusy(); }));
  }
  std::int64_t Tickets() const {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    const json::value* items = player->state.at("User").as_object().if_contains("Item");
    for (const json::value& item : items ? items->as_array() : json::array()) {
      if (item.at("itemId") == kTicket) return item.at("number").to_number<std::int64_t>();
    }
    return 0;
  }
  std::size_t Requests(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& record : home.server().Log().Entries()) n += record.path == path ? 1 : 0;
    return n;
  }

  EventPvrStoryScene* WaitList() {
    EventPvrStoryScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil(
        [&] {
          page = LivePage<EventPvrStoryScene>();
          return page && page->isLoadingFinish() && page->content() && !home.session->IsBusy();
        },
        30 * 60))
        << home.session->CurrentPage() << " " << (page ? page->failure() : "");
    return LivePage<EventPvrStoryScene>();
  }
  // Opened as the event top's story button opens it.
  EventPvrStoryScene* OpenList() {
    auto param = std::make_shared<App::EventPvrStoryParam>();
    param->eventId = kEvent;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(EventPvrStoryScene::kPageName, param);
    return WaitList();
  }
  static EventPvrStoryListItem* Item(EventPvrStoryScene& page, int story) {
    Engine::GameObject* found = page.content()->gameObject()->Find("Story" + std::to_string(story));
    return found ? found->GetComponent<EventPvrStoryListItem>() : nullptr;
  }
  static bool Shown(const Engine::Handle<Engine::GameObject>& object) {
    return object.get() && object->activeInHierarchy();
  }
  template <class T>
  static bool Shown(const Engine::Handle<T>& component) {
    return component.get() && component->gameObject()->activeInHierarchy();
  }
  // The story page plays the story to its end and the list comes back.
  EventPvrStoryScene* ReadToTheEnd() {
    EXPECT_TRUE(home.StepUntil(
        [] { return Game::Story::StoryManager::exists() && Game::Story::StoryManager::instance().isPlaying(); },
        30 * 60))
        << home.session->CurrentPage();
    if (Game::Story::StoryManager::exists()) Game::Story::StoryManager::instance().isAutoNow = true;
    return WaitList();
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

TEST_F(EventStoryPage, AnUnlockedStoryReadsToItsEndAndTheListComesBackWithTheNextStory) {
  EnterHome();
  EditPlayer([](json::object&, json::object&) {});
  EventPvrStoryScene* page = OpenList();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Requests("event/pvr/memory/story/info"), 1u);
  EXPECT_EQ(Requests("event/pvr/memory/story/unlock/ending"), 0u) << "the event still shows";
  EXPECT_TRUE(Shown(page->_ticketContainer));
  EXPECT_EQ(page->_ticketPossessionText->text, "0");
  EventPvrStoryListItem* opening = Item(*page, 1);
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(Engine::UIDriver::PathOf(opening->gameObject()), "AppliSceneManager/MainContent/Stories/Content/Story1")
      << "the path the play script taps";
  EXPECT_FALSE(opening->isLocked()) << "joined: the opening is open";
  EXPECT_TRUE(Shown(opening->_newImage));
  EXPECT_EQ(opening->_episodeText->text, "プロローグ");
  EXPECT_EQ(opening->_titleText->text, "はじまりの招待状");
  EventPvrStoryListItem* second = Item(*page, 2);
  EXPECT_TRUE(second->isLocked());
  EXPECT_FALSE(Shown(second->_ticketUnlockButton)) << "the opening is unread";
  EXPECT_EQ(second->_episodeText->text, "第1章 第1話");
  EventPvrStoryListItem* later = Item(*page, 5);
  EXPECT_TRUE(Shown(later->_unlockConditionText));
  EXPECT_EQ(later->_unlockConditionText->text, "2030/6/1 12:00に公開");
  EventPvrStoryListItem* ending = Item(*page, 6);
  EXPECT_EQ(ending->_unlockConditionText->text, "イベント終了後に解放");
  EXPECT_EQ(ending->_episodeText->text, "エピローグ");

  ASSERT_TRUE(Engine::UIDriver::Tap(opening->gameObject()));
  page = ReadToTheEnd();
  ASSERT_NE(page, nullptr) << "back on the list";
  EXPECT_EQ(Requests("event/pvr/memory/story/start"), 1u);
  EXPECT_EQ(Requests("event/pvr/memory/story/end"), 1u);
  EXPECT_EQ(Requests("event/pvr/memory/story/info"), 2u) << "the list is built again";
  EXPECT_FALSE(Shown(Item(*page, 1)->_newImage)) << "read";
  EXPECT_TRUE(Shown(Item(*page, 2)->_ticketUnlockButton)) << "the next story opens, for no ticket";
}

TEST_F(EventStoryPage, ALockedStoryTakesNoTap) {
  EnterHome();
  ReadTheFirstThree(0);
  EventPvrStoryScene* page = OpenList();
  ASSERT_NE(page, nullptr);
  EventPvrStoryListItem* locked = Item(*page, 4);
  ASSERT_TRUE(locked->isLocked());
  EXPECT_TRUE(Shown(locked->_lockedObject));
  EXPECT_FALSE(Shown(locked->_ticketUnlockButton)) << "no ticket held";
  EXPECT_TRUE(Shown(locked->_unlockConditionText));
  EXPECT_EQ(locked->_unlockConditionText->text, "ストーリーチケットが足りません");
  EXPECT_FALSE(locked->_itemButton->IsEnable());
  Engine::UIDriver::Tap(locked->gameObject());
  Engine::UIDriver::Tap(locked->_lockedObject.get());
  locked->OnClickedItem();
  for (int frame = 0; frame < 60; ++frame) home.session->Step();
  EXPECT_EQ(home.session->CurrentPage(), EventPvrStoryScene::kPageName);
  EXPECT_EQ(Requests("event/pvr/memory/story/start"), 0u);
}

TEST_F(EventStoryPage, TheTicketQuestionsYesUnlocksOnTheServerAndReadsTheStory) {
  EnterHome();
  ReadTheFirstThree(2);
  EventPvrStoryScene* page = OpenList();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->_ticketPossessionText->text, "2");
  EventPvrStoryListItem* ticketStory = Item(*page, 4);
  ASSERT_TRUE(Shown(ticketStory->_ticketUnlockButton));
  ASSERT_TRUE(Engine::UIDriver::Tap(ticketStory->_ticketUnlockButton->gameObject()));
  // The question's yes, as the ticket popup runs it.
  ticketStory->SendMemoryStoryUnlock();
  page = ReadToTheEnd();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Requests(kUnlockPath), 1u);
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(page->_ticketPossessionText->text, "1");
  EXPECT_FALSE(Item(*page, 4)->isLocked());
  EXPECT_FALSE(Shown(Item(*page, 4)->_newImage)) << "read";
}

TEST_F(EventStoryPage, ATicketUnlockWhoseAnswerIsLostGoesOutOnceAndPaysOnce) {
  EnterHome();
  ReadTheFirstThree(1);
  EventPvrStoryScene* page = OpenList();
  ASSERT_NE(page, nullptr);
  home.server().Faults().Add(Server::Fault::DropAfterRequest().ForPath(kUnlockPath));
  EventPvrStoryListItem* ticketStory = Item(*page, 4);
  ticketStory->SendMemoryStoryUnlock();
  ticketStory->SendMemoryStoryUnlock();  // a second yes while the first is out
  ASSERT_TRUE(home.StepUntil([] { return TopPopup() != nullptr; }, 30 * 60));
  for (int frame = 0; frame < 60; ++frame) home.session->Step();
  EXPECT_EQ(Requests(kUnlockPath), 1u) << "never resent by itself";
  EXPECT_EQ(Tickets(), 0) << "paid once";
  EXPECT_EQ(home.session->CurrentPage(), EventPvrStoryScene::kPageName) << "the story did not open";
}

// The lines of the play script (cli/scripts/event_story.txt) after the
// event top's story button: each path is tapped once it can be, as velmo
// play does, and the run ends on the home page.
TEST_F(EventStoryPage, TheScriptsTailReadsTheOpeningAndGoesHome) {
  EnterHome();
  EditPlayer([](json::object&, json::object&) {});
  ASSERT_NE(OpenList(), nullptr);
  const std::string script = CliTests::ReadWhole(VELMO_EVENT_STORY_SCRIPT);
  constexpr std::string_view kStoryButton = "AppliSceneManager/MainContent/Container/pvr01/StoryButton\n";
  const std::size_t from = script.find(kStoryButton);
  ASSERT_NE(from, std::string::npos);
  std::istringstream tail(script.substr(from + kStoryButton.size()));
  int n = 0;
  for (std::string line; std::getline(tail, line);) {
    if (line.starts_with("#")) continue;
    ++n;
    if (line.empty()) {
      // The game runs until the screen changes (the story's end waits in
      // real time before it leaves).
      const std::string before = home.session->CurrentPage();
      ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() != before; }, 900, 10))
          << before << " ends " << Requests("event/pvr/memory/story/end") << "\n"
          << Engine::UIDump::Dump();
      ASSERT_TRUE(Idle());
      continue;
    }
    SCOPED_TRACE(std::to_string(n) + " " + line);
    ASSERT_TRUE(home.StepUntil(
        [&] {
          Engine::GameObject* target = Engine::UIDriver::Find(line);
          // velmo play waits for what the page runs by itself: the story's start.
          const bool story = line.find("StoryBoard") == std::string::npos ||
                             (Game::Story::StoryManager::exists() && Game::Story::StoryManager::instance().isPlaying());
          return story && target && Engine::UIDriver::IsReachable(target) && !home.session->IsBusy() &&
                 !Game::SceneManager::instance().isProgressing();
        },
        30 * 60))
        << home.session->CurrentPage() << " busy " << home.session->IsBusy() << "\n"
        << Engine::UIDump::Dump();
    // The screen settles (its openings and line animations end) before a tap.
    for (int frame = 0; frame < 90; ++frame) home.session->Step();
    ASSERT_TRUE(Engine::UIDriver::Tap(line)) << Engine::UIDump::Dump();
    for (int frame = 0; frame < 30; ++frame) home.session->Step();
  }
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }));
  EXPECT_EQ(Requests("event/pvr/memory/story/end"), 1u) << "the opening was read to its end";
}

// Opened (as from the album) after the event, by a player whose event was
// never closed: the ending is asked for once and opens; the next visit
// asks nothing.
TEST_F(EventStoryPage, AfterTheEventTheEndingIsAskedForOnceAndOpens) {
  EnterHome();
  EditPlayer([](json::object&, json::object& story) { story["unlockedMasterIds"] = 1; });
  std::string error;
  const std::optional<Cli::Play::DateMove> after = Cli::Play::ParseDateMove("2031-01-08 12:00", error);
  ASSERT_TRUE(after) << error;
  ASSERT_TRUE(home.session->MoveGameDate(*after, error)) << error;
  EventPvrStoryScene* page = OpenList();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Requests("event/pvr/memory/story/unlock/ending"), 1u);
  EventPvrStoryListItem* ending = Item(*page, 6);
  EXPECT_FALSE(ending->isLocked());
  EXPECT_TRUE(Shown(ending->_newImage));
  EXPECT_EQ(ending->_unlockConditionText->text, "") << "the event is over";
  Game::AppliSceneManager::instance().HistoryPopBackScene();
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }));
  ASSERT_NE(OpenList(), nullptr);
  EXPECT_EQ(Requests("event/pvr/memory/story/unlock/ending"), 1u) << "the next visit asks nothing";
}

// An event with no content to show (no schedule row, so no module to name
// its bundle) ends on the error message, whose button goes back home.
TEST_F(EventStoryPage, AnEventWithoutContentEndsOnTheErrorMessageAndGoesBack) {
  EnterHome();
  auto param = std::make_shared<App::EventPvrStoryParam>();
  param->eventId = 999;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(EventPvrStoryScene::kPageName, param);
  const std::string ok = "PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Negative";
  ASSERT_TRUE(home.StepUntil([&] { return Engine::UIDriver::Find(ok) != nullptr && !home.session->IsBusy(); }, 30 * 60))
      << home.session->CurrentPage();
  ASSERT_NE(LivePage<EventPvrStoryScene>(), nullptr);
  EXPECT_FALSE(LivePage<EventPvrStoryScene>()->failure().empty());
  EXPECT_EQ(Requests("event/memory/story/info"), 0u) << "nothing asked for an event of no row";
  for (int frame = 0; frame < 30; ++frame) home.session->Step();
  ASSERT_TRUE(Engine::UIDriver::Tap(ok));
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }));
}

}  // namespace
}  // namespace Velmo::Pages::EventStory
