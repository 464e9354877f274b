// The event ranking page opened by the navigator from the home page on the
// fixture player, against a local server that holds other clients' players
// and the content's rivals: the first tab of each page type, the stretch
// around the own rank with its jump and texts, the reward ranges of the
// filter with their labels, the point rewards' reached marks, sort and
// filter cycle, a player who has not joined, a list of ten thousand rows
// scrolled end to end on recycled cells, and an event without a container.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_driver.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_ranking_story_requests.h"
#include "pages/event/ranking/event_ranking_scene.h"
#include "pages/event/ranking/pvr_point_reward_component.h"
#include "pages/event/ranking/pvr_ranking_component.h"
#include "pages/event/ranking/pvr_ranking_reward_component.h"
#include "pages/event/ranking/ssp_personal_ranking_component.h"
#include "pages/event/ranking/tvr_guild_point_reward_component.h"
#include "pages/event/ranking/tvr_guild_ranking_component.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"

namespace Velmo::EventRankingTests {
namespace {

namespace json = boost::json;
using ::DTO::Accessor::MessageMasterAccessor;
using HomeTests::LivePage;
using HomeTests::TopPopup;
using Pages::Event::EventRankingScene;
using Pages::Event::PvrPointRewardComponent;
using Pages::Event::PvrRankingComponent;

// The stored points, the mine request and the page parameter use this one id. Points saved under
// another event would not count for the page that Open shows by default.
constexpr std::int32_t kEvent = 101;
// Ends in a slash so that a child path can be appended as it is. It leads into the pvr container,
// the kind that the page tests here work with.
constexpr const char* kContainerPath = "AppliSceneManager/MainContent/TabContainer/pvrEventRankingContainer/";

std::string Str(const UI::TextBase* text) {
  return text && text->textComponent() ? text->textComponent()->text : "<none>";
}

// The Pvr part of a stored player's Event state, with a single point row under schedule 0. The
// other clients' players and the fixture player get the same shape, so the server ranks them by
// the same field.
json::object PointModule(std::int64_t points) {
  return json::object{
      {"eventId", kEvent},
      {"User", json::object{{"Point", json::array{json::object{{"id", 1}, {"scheduleId", 0}, {"point", points}}}}}}};
}

// Fixture for the tests that need a running session. A test calls ReachHome first, which starts
// the session and fills the server, then Open to get a loaded page, and then Tab to reach the
// component it checks. Everything moves only while frames are stepped, so the helpers wait with
// StepUntil instead of reading a result right after an action.
class EventRankingPage : public ::testing::Test {
 protected:
  // The session is ended by hand because fixture members are destroyed only after TearDown. Left
  // to the destructor, it would outlive the client state and the folders that are reset here.
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  // Steps frames until the session has nothing running. The result is false if that never happens
  // within StepUntil's limit, so callers have to check it.
  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  // Closes popups from the top down, waiting after each one because closing may bring up the next.
  // The limit of ten rounds ends the loop when a popup cannot be closed or new ones keep coming.
  void CloseAllPopups() {
    for (int guard = 0; guard < 10 && TopPopup(); ++guard) {
      Engine::GameObject* top = TopPopup();
      bool closed = false;
      // The order matters: buttons that dismiss come first and Positive is the last resort, so a
      // popup that offers both is declined and not confirmed.
      for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/ButtonRoot/Negative", "PopupBody/CloseButton",
                                 "PopupBody/ButtonRoot/Positive"}) {
        Engine::GameObject* target = top->Find(button);
        // Once a tap has succeeded the remaining buttons are skipped, so one popup gets one
        // successful tap. A button that is missing, hidden or refuses the tap leaves the next one
        // to try.
        if (!closed && target && target->activeInHierarchy()) closed = Engine::UIDriver::Tap(target);
      }
      EXPECT_TRUE(closed) << top->name();
      EXPECT_TRUE(Idle());
    }
  }
  // The fixture player at home, the server holding `others` players of
  // other clients above every rival (100000, 99000, ... points) and the
  // player's own points (none: never took part).
  void ReachHome(int others, std::optional<std::int64_t> ownPoints) {
    // A failed ASSERT in this helper leaves only the helper, and the calling test goes on. That is
    // why the tests check the page and component pointers again before they use them.
    home = HomeTests::PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_TRUE(home.WaitForForcedInformation());
    // The forced information is awaited and closed by its own path first. CloseAllPopups looks
    // only at what is open at that moment and would miss a popup that comes later.
    ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    ASSERT_TRUE(Idle());
    CloseAllPopups();
    Server::PlayerStore& players = home.server().Players();
    const auto ids = players.PlayerIds();
    // Checked before the other players are added: with exactly one player in the store, the first
    // id must be the fixture player's.
    ASSERT_EQ(ids.size(), 1u);
    self = ids.front();
    for (int n = 0; n < others; ++n) {
      Server::Player other;
      // Ids count up from 700000000 and points fall by 1000 per player, so no two of them tie.
      // With 30 others the points run from 100000 down to 71000.
      other.playerId = std::to_string(700000000 + n);
      other.state["User"] = json::object{{"nickName", "Other" + std::to_string(n)}, {"level", 3}};
      other.state["Event"] = json::object{{"Pvr", PointModule(100000 - n * 1000)}};
      players.Put(other);
    }
    // A player without points keeps a state with no Pvr part added and sends no mine request,
    // which is the case of someone who never joined.
    if (!ownPoints) return;
    std::optional<Server::Player> player = players.Find(self);
    // Looking up a missing key inserts a null value, which the next line turns into an object. An
    // Event object that already exists is kept, so its other parts survive when Pvr is set.
    json::value& events = player->state["Event"];
    if (!events.is_object()) events = json::object();
    events.as_object()["Pvr"] = PointModule(*ownPoints);
    // Find hands out a copy held in the optional, so the change reaches the server only through
    // this Put. It has to come before the mine request below, whose answer depends on the stored
    // points.
    players.Put(*player);
    // The event pages ask for the own rank before the ranking page opens.
    bool done = false;
    auto mine = API::EventAPIFactory::CreateRequest<API::EventRankingContentMineRequest>(kEvent);
    ASSERT_TRUE(mine);
    API::EventBarePost post;
    post.eventId = kEvent;
    mine->SetData(post);
    mine->Send([&done](const auto&) { done = true; }, nullptr);
    // The callback writes to a local variable, so the method stays here until the answer has come
    // and the session is idle again.
    ASSERT_TRUE(home.StepUntil([&] { return done && !home.session->IsBusy(); }));
  }
  // Opens the ranking page through the scene manager, as a page with history, and returns it once
  // it has finished loading. If the page never appears, the expectation fails and the result is
  // null, so callers test it before use.
  EventRankingScene* Open(App::RankingPageType type, std::int32_t eventId = kEvent) {
    auto param = std::make_shared<App::EventPvrRankingParam>();
    param->eventId = eventId;
    param->pageType = type;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(App::EventPvrRankingParam::kPageName, param);
    EventRankingScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<EventRankingScene>();
      return page && page->isLoadingFinish() && !home.session->IsBusy();
    }));
    return page;
  }
  // Returns the first tab component that is a T or derives from it, in the container's pair order,
  // or null if there is none.
  template <class T>
  T* Tab(EventRankingScene& page) {
    for (const auto& pair : page.Container()->Pairs()) {
      if (auto* tab = dynamic_cast<T*>(pair.TabComponent.get())) return tab;
    }
    return nullptr;
  }
  // Finds the button through the pair that holds the component, so a test need not know the
  // button's path. The result is false when the component is not in the container, when the tap is
  // refused or when the session does not settle.
  bool TapTabOf(EventRankingScene& page, const Pages::Event::RankingComponentBase* component) {
    for (const auto& pair : page.Container()->Pairs()) {
      if (pair.TabComponent.get() == component) {
        const bool tapped = Engine::UIDriver::Tap(pair.TabButton->gameObject());
        // A few frames pass first so that work started by the tap can begin; checking for idle at
        // once could succeed before anything has happened.
        for (int frame = 0; frame < 6; ++frame) home.session->Step();
        return tapped && Idle();
      }
    }
    return false;
  }
  // A set sorts the ranks and merges equal ones. The cast is to a reference, so a row of another
  // type throws and fails the test instead of being skipped.
  std::set<std::int32_t> RanksShown(const PvrRankingComponent& list) {
    std::set<std::int32_t> ranks;
    for (const auto& row : list.RenderDataList()) {
      ranks.insert(dynamic_cast<const Pages::Event::EventPersonalRankItemData&>(*row).EventRankingUserData.ranking);
    }
    return ranks;
  }
  // The list shows exactly the ranks `first` to `last`.
  bool Shows(const PvrRankingComponent& list, std::int32_t first, std::int32_t last) {
    // The set is ordered, so its ends are the lowest and the highest rank. An empty list counts as
    // not shown yet, which keeps a surrounding StepUntil waiting while the rows are replaced.
    const std::set<std::int32_t> ranks = RanksShown(list);
    return !ranks.empty() && *ranks.begin() == first && *ranks.rbegin() == last;
  }
  std::string Msg(int id) { return MessageMasterAccessor::GetMessage(id); }

  // Declared before the session so that it is destroyed after it, since members go in reverse
  // order.
  Testing::TempFolder dir;
  HomeTests::HomeSession home;
  // The fixture player's id, filled in by ReachHome and empty before that. The tests compare it
  // with a cell's player id to find the own row.
  std::string self;
};

// The own 85500 points fall between two other players: number 14 has 86000 and number 15 has
// 85000. Numbers 0 to 14 are therefore above, which gives rank 16 without a tie.
TEST_F(EventRankingPage, AJoinedPlayerSeesTheStretchAroundItsRankAndPicksRewardRanges) {
  // 15 players of other clients above the player: rank 16.
  ReachHome(30, 85500);
  EventRankingScene* page = Open(App::RankingPageType::Ranking);
  ASSERT_TRUE(page);
  PvrRankingComponent* ranking = Tab<PvrRankingComponent>(*page);
  ASSERT_TRUE(ranking);
  EXPECT_EQ(page->Container()->CurrentComponent(), ranking) << "page type Ranking opens the ranking tab";
  EXPECT_EQ(ranking->CurrentFilter(), 0) << "a player who took part opens around the own rank";
  EXPECT_EQ(Str(ranking->RankingTxt()),
            MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {16}));
  EXPECT_EQ(Str(ranking->PointTxt()), "85500" + Msg(MessageDefine::event_point_text));
  const auto& rows = ranking->RenderDataList();
  const auto own = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
    return dynamic_cast<const Pages::Event::EventPersonalRankItemData&>(*row).IsMyRank;
  });
  ASSERT_NE(own, rows.end());
  // The stretch starts at rank 6, so index 0 is rank 6 and index 10 is rank 16.
  const int ownIndex = static_cast<int>(own - rows.begin());
  EXPECT_EQ(ownIndex, 10) << "ten ranks above the own one";
  // The own row shows second from the top, highlighted.
  Engine::RecyclingListView* list = ranking->Scroller();
  ASSERT_TRUE(list && !list->activeCells().empty());
  // With the own row at index 10, the topmost cell has to hold index 9, which is rank 15.
  EXPECT_EQ(list->activeCells().front()->dataIndex, ownIndex - 1);
  for (const auto& cell : list->activeCells()) {
    auto* item = dynamic_cast<Pages::Event::EventRankingRankItem*>(cell.get());
    ASSERT_TRUE(item);
    // Both directions are checked: the own row must be highlighted and the others must not, which
    // matters because cells are reused for different rows.
    EXPECT_EQ(item->gameObject()->Find("Highlight")->activeSelf(), item->playerId() == self) << item->playerId();
  }

  // The filter popup's pick: ranks 11 to 30, then 1 to 10, with their labels.
  auto* label = dynamic_cast<UI::TextBase*>(
      page->Container()->gameObject()->Find("RankingComponent/Filter/Label")->GetComponent<UI::TextBase>());
  EXPECT_EQ(Str(label), Msg(MessageDefine::event_ranking_sort_text));
  // Each entry holds the filter number, the first and last rank expected, and the text put into
  // the label. The label names both ends for the first range but only the upper end for the
  // second.
  for (const auto& [filter, first, last, period] :
       {std::tuple{2, 11, 30, std::string("～30")}, {1, 1, 10, std::string("1～10")}}) {
    SCOPED_TRACE(filter);
    ranking->FilterAction(filter);
    const int from = first, to = last;  // clang 14 captures no structured binding
    ASSERT_TRUE(home.StepUntil([&] { return Shows(*ranking, from, to) && !home.session->IsBusy(); }));
    EXPECT_EQ(Str(label), MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {period}));
    // Back to the stretch around rank 16: ranks 6 to 26.
    ranking->FilterAction(0);
    // Returning to the own stretch between the picks makes the next pick a real change. Ten ranks
    // on either side of 16 give 6 to 26.
    ASSERT_TRUE(home.StepUntil([&] { return Shows(*ranking, 6, 26) && !home.session->IsBusy(); }));
    EXPECT_EQ(Str(label), Msg(MessageDefine::event_ranking_sort_text));
  }

  // The paths the play script's lines tap (cli/scripts/event_ranking.txt).
  for (const char* path : {"Tabs/PointRewardComponentTab", "Tabs/RankingRewardComponentTab", "Tabs/RankingComponentTab",
                           "RankingComponent/List"}) {
    EXPECT_TRUE(Engine::UIDriver::Find(std::string(kContainerPath) + path)) << path;
  }
  // The point rewards: every threshold up to 20000 is reached.
  PvrPointRewardComponent* rewards = Tab<PvrPointRewardComponent>(*page);
  ASSERT_TRUE(rewards);
  ASSERT_TRUE(TapTabOf(*page, rewards));
  EXPECT_EQ(page->Container()->CurrentComponent(), rewards);
  // Switching tabs has to deactivate the component that was open before, or two lists would lie
  // over each other.
  EXPECT_FALSE(ranking->gameObject()->activeSelf());
  EXPECT_TRUE(Engine::UIDriver::Find(std::string(kContainerPath) + "PointRewardComponent/Filter"));
  // All seven rows are listed and marked, because the own 85500 points lie far above the highest
  // threshold.
  ASSERT_EQ(rewards->FilterDataLst().size(), 7u);
  for (const auto& row : rewards->FilterDataLst())
    EXPECT_TRUE(row->HasReceivedReward()) << row->PntCommonRewardDto().id;

  // The ranking rewards: the content's six ranges with their rewards.
  auto* tiers = Tab<Pages::Event::PvrRankingRewardComponent>(*page);
  ASSERT_TRUE(tiers);
  ASSERT_TRUE(TapTabOf(*page, tiers));
  EXPECT_EQ(page->Container()->CurrentComponent(), tiers);
  ASSERT_EQ(tiers->RenderList().size(), 6u);
  EXPECT_EQ(tiers->RenderList().front()->RankingRewardDto().endRank, 10);
  EXPECT_EQ(tiers->RenderList().front()->RewardInfos().size(), 3u) << "diamonds, a card and the lottery ticket";
  // The rewards tab shows the own rank as well, and it has to agree with the rank 16 on the
  // ranking tab.
  EXPECT_EQ(Str(tiers->RankingTxt()), MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {16}));
}

TEST_F(EventRankingPage, TheTermTabsShareOneMineRequestWhoseLateAnswerFindsNoPage) {
  ReachHome(0, 1234);
  const auto mines = [&] {
    const std::vector<std::string> paths = home.Paths();
    return std::count_if(paths.begin(), paths.end(),
                         [](const std::string& path) { return path.ends_with("ranking/content/mine"); });
  };
  // Only the difference from this count is checked, because ReachHome has already sent requests of
  // its own.
  const auto before = mines();
  // Four term tabs of one page ask the one wrapper of their container.
  Engine::GameObject* holder = Engine::GameObject::Create("Wrapper");
  auto* wrapper = holder->AddComponent<Pages::Event::SspMineRankApiDataWrapper>();
  int answers = 0;
  // The four calls come without a frame in between, so the later ones arrive while the first
  // request is still open. They have to join it, and each callback must still be told of the
  // answer.
  for (int tab = 0; tab < 4; ++tab) wrapper->Init(kEvent, [&answers](bool answered) { answers += answered ? 1 : 0; });
  ASSERT_TRUE(Idle());
  EXPECT_EQ(mines() - before, 1) << "one mine request for every term tab";
  EXPECT_EQ(answers, 4);
  EXPECT_TRUE(wrapper->FinishedInit());
  // Asked again, it answers from what it keeps.
  wrapper->Init(kEvent, [&answers](bool answered) { answers += answered ? 1 : 0; });
  // No frame is stepped after the fifth Init, so the callback must have run inside the call
  // itself, without another request.
  EXPECT_EQ(answers, 5);
  EXPECT_EQ(mines() - before, 1);

  // The page goes before the answer comes: the answer changes nothing.
  Engine::GameObject* gone = Engine::GameObject::Create("GoneWrapper");
  auto* late = gone->AddComponent<Pages::Event::SspMineRankApiDataWrapper>();
  bool called = false;
  late->Init(kEvent, [&called](bool) { called = true; });
  // Destroyed at once and not at the end of a frame, so the wrapper is gone before Idle steps the
  // session and the answer can arrive.
  Engine::Runtime::Current().DestroyImmediate(gone);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(mines() - before, 2) << "the request went out";
  EXPECT_FALSE(called);
  Engine::Runtime::Current().Destroy(holder);

  // A term's rows are its own, by rank, whatever else the answer holds.
  Logic::Event answer;
  answer.Pvr.eventId = kEvent;
  // B is added before C although C ranks higher in term 2. Asking for term 2 must drop A and D and
  // sort the rest by rank, giving C, B; asking without a term keeps all four.
  for (const auto& [id, term, rank] : {std::tuple{"A", 1, 1}, {"B", 2, 2}, {"C", 2, 1}, {"D", 1, 2}}) {
    Logic::EventRankingUser user;
    user.playerId = id;
    user.scheduleId = term;
    user.ranking = rank;
    answer.Pvr.Ranking.User.push_back(user);
  }
  std::vector<std::string> shown;
  for (const auto& row : Pages::Event::PersonalRankRows(answer, kEvent, 2)) {
    shown.push_back(dynamic_cast<const Pages::Event::EventPersonalRankItemData&>(*row).EventRankingUserData.playerId);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"C", "B"}));
  EXPECT_EQ(Pages::Event::PersonalRankRows(answer, kEvent, std::nullopt).size(), 4u);
}

// The containers of the guild and term events: every tab wired to its
// component, the guild tab and the term tabs of their kinds, the term tabs
// over the container's one wrapper.
TEST_F(EventRankingPage, EachKindsContainerWiresItsTabs) {
  // No page is opened here. The session supplies the running engine, and the container layouts are
  // instantiated directly from their files.
  ReachHome(0, std::nullopt);
  for (const char* kind : {"pvr", "tvr", "ssp"}) {
    SCOPED_TRACE(kind);
    auto read = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() /
                                              ("bundles/initial/page/event/ranking/components/container/" +
                                               std::string(kind) + "EventRankingContainer.json"));
    ASSERT_TRUE(read) << read.error;
    // Created without a parent and destroyed at the end of each round, so one kind's container is
    // gone before the next is built.
    Engine::GameObject* root = Engine::Runtime::Current().Instantiate(*read.root, nullptr);
    auto* container = root->GetComponent<Pages::Event::EventRankingContainer>();
    ASSERT_TRUE(container);
    ASSERT_GE(container->Pairs().size(), 2u);
    for (const auto& pair : container->Pairs()) {
      EXPECT_TRUE(pair.TabButton.get());
      ASSERT_TRUE(pair.TabComponent.get());
      // A component whose list was not wired in the layout would otherwise show up only when its
      // tab is opened.
      EXPECT_TRUE(pair.TabComponent->Scroller());
    }
    if (std::string(kind) == "tvr") {
      const bool guild = std::any_of(container->Pairs().begin(), container->Pairs().end(), [](const auto& pair) {
        return dynamic_cast<Pages::Event::TvrGuildPointRewardComponent*>(pair.TabComponent.get()) != nullptr;
      });
      EXPECT_TRUE(guild);
      const bool guildRanking = std::any_of(container->Pairs().begin(), container->Pairs().end(), [](const auto& pair) {
        return dynamic_cast<Pages::Event::TvrGuildRankingComponent*>(pair.TabComponent.get()) != nullptr;
      });
      EXPECT_TRUE(guildRanking);
    }
    if (std::string(kind) == "ssp") {
      auto* wrapper = root->GetComponent<Pages::Event::SspMineRankApiDataWrapper>();
      ASSERT_TRUE(wrapper);
      // Collects the schedule id of each term tab. Every tab of this kind must be a personal
      // ranking component, its object name must end in its own id, such as "_2", and together the
      // tabs must cover terms 1 and 2.
      std::set<std::int32_t> terms;
      for (const auto& pair : container->Pairs()) {
        auto* term = dynamic_cast<Pages::Event::SspPersonalRankingComponent*>(pair.TabComponent.get());
        ASSERT_TRUE(term);
        terms.insert(term->ScheduleId());
        EXPECT_TRUE(pair.TabComponent->gameObject()->name().ends_with("_" + std::to_string(term->ScheduleId())));
      }
      EXPECT_EQ(terms, (std::set<std::int32_t>{1, 2}));
    }
    Engine::Runtime::Current().DestroyImmediate(root);
  }
}

TEST(EventRankingRewardRows, GrowByALineForEveryFiveRewards) {
  using Pages::Event::PvrRankingRewardComponent;
  // A line holds five rewards and each further line adds 140. Six rewards need two lines, 205 +
  // 140 = 345, and eleven need three, 485. No rewards at all still take the height of one line.
  for (const auto& [rewards, height] : {std::pair{0, 205.f}, {5, 205.f}, {6, 345.f}, {10, 345.f}, {11, 485.f}}) {
    SCOPED_TRACE(rewards);
    EXPECT_EQ(PvrRankingRewardComponent::RowHeight(static_cast<std::size_t>(rewards)), height);
  }
}

TEST(EventPointRewardRows, StillToComeAndRepeatableRowsStayOnTop) {
  using namespace Pages::Event;
  PointRewardRows rows;
  // Each entry holds the id, whether the row is reached and whether it is repeatable. Row 3 is
  // reached but repeatable, so it has to stay on top with the unreached rows 2 and 5.
  for (const auto& [id, reached, repeatable] :
       {std::tuple{1, true, 0}, {2, false, 0}, {3, true, 1}, {4, true, 0}, {5, false, 0}}) {
    DTOCommonEventPointReward dto;
    dto.id = id;
    dto.isRepeatable = repeatable;
    auto row = std::make_shared<EventRankingPointRewardItemData>(dto);
    row->SetHasReceivedReward(reached);
    rows.push_back(row);
  }
  // Reversing gives 5, 4, 3, 2, 1, so the sort has to restore the id order inside both groups: 2,
  // 3, 5 on top, then 1, 4.
  std::reverse(rows.begin(), rows.end());
  SortPersonalPointReward(rows);
  std::vector<std::int32_t> order;
  for (const auto& row : rows) order.push_back(row->PntCommonRewardDto().id);
  EXPECT_EQ(order, (std::vector<std::int32_t>{2, 3, 5, 1, 4}));
  // Three steps lead from ALL through the two other filters back to ALL.
  EXPECT_EQ(NextPointRewardFilter(NextPointRewardFilter(NextPointRewardFilter(PointRankingFilterType::ALL))),
            PointRankingFilterType::ALL);
}

TEST_F(EventRankingPage, ANewPlayerOpensOnTheFirstRangeAndThePointRewardsFilterInACycle) {
  ReachHome(0, std::nullopt);
  EventRankingScene* page = Open(App::RankingPageType::PointReward);
  ASSERT_TRUE(page);
  PvrPointRewardComponent* rewards = Tab<PvrPointRewardComponent>(*page);
  PvrRankingComponent* ranking = Tab<PvrRankingComponent>(*page);
  ASSERT_TRUE(rewards && ranking);
  EXPECT_EQ(page->Container()->CurrentComponent(), rewards) << "page type PointReward opens the point rewards";
  // A player without a rank gets a dash in the rank text, and the points read 0 instead of staying
  // blank.
  EXPECT_EQ(Str(rewards->RankingTxt()),
            MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {std::string("-")}));
  EXPECT_EQ(Str(rewards->PointTxt()), "0" + Msg(MessageDefine::event_point_text));
  // Nothing reached: every row by id, none marked.
  std::vector<std::int32_t> ids;
  for (const auto& row : rewards->FilterDataLst()) {
    ids.push_back(row->PntCommonRewardDto().id);
    EXPECT_FALSE(row->HasReceivedReward());
  }
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
  auto* filter = page->Container()->gameObject()->Find("PointRewardComponent/Filter");
  const auto tapFilter = [&] {
    EXPECT_TRUE(Engine::UIDriver::Tap(filter));
    // A button takes one tap at a time: the next after its guard has passed.
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    EXPECT_TRUE(Idle());
  };
  tapFilter();
  EXPECT_EQ(rewards->CurrentFilterType(), Pages::Event::PointRankingFilterType::PICK_UP);
  EXPECT_EQ(rewards->FilterDataLst().size(), 3u);
  for (const auto& row : rewards->FilterDataLst()) EXPECT_TRUE(row->IsPickup());
  tapFilter();
  EXPECT_EQ(rewards->CurrentFilterType(), Pages::Event::PointRankingFilterType::CARD);
  EXPECT_EQ(rewards->FilterDataLst().size(), 2u);
  for (const auto& row : rewards->FilterDataLst()) EXPECT_TRUE(row->IsCard());
  tapFilter();
  EXPECT_EQ(rewards->CurrentFilterType(), Pages::Event::PointRankingFilterType::ALL);
  // Back at seven rows after the two card rows: a filter must pick from the full list and not from
  // what the previous filter left.
  EXPECT_EQ(rewards->FilterDataLst().size(), 7u);
  EXPECT_EQ(
      Str(page->Container()->gameObject()->Find("PointRewardComponent/Filter/Label")->GetComponent<UI::TextBase>()),
      Msg(MessageDefine::info_all_text));

  // The ranking tab started on the first range of rivals.
  EXPECT_EQ(ranking->CurrentFilter(), 1);
  // The ranking tab was never tapped in this test, yet its rows are there, so it must have been
  // filled while the point rewards were showing.
  const std::set<std::int32_t> ranks = RanksShown(*ranking);
  ASSERT_FALSE(ranks.empty());
  EXPECT_EQ(*ranks.begin(), 1);
  // An upper bound and not an exact rank, so the check also holds if fewer than ten rivals are in
  // the range.
  EXPECT_LE(*ranks.rbegin(), 10);
  Engine::GameObject* empty = page->Container()->gameObject()->Find("RankingComponent/Empty");
  EXPECT_FALSE(empty->activeSelf());
  // The own-rank filter of a player who never took part says why it is empty.
  ranking->FilterAction(0);
  ASSERT_TRUE(home.StepUntil([&] { return ranking->CurrentFilter() == 0 && !home.session->IsBusy(); }));
  EXPECT_TRUE(empty->activeSelf());
  EXPECT_EQ(Str(empty->Find("Text")->GetComponent<UI::TextBase>()), Msg(MessageDefine::event_join_not_yet));
}

TEST_F(EventRankingPage, TenThousandRowsScrollEndToEndOnRecycledCells) {
  ReachHome(0, std::nullopt);
  EventRankingScene* page = Open(App::RankingPageType::Ranking);
  ASSERT_TRUE(page);
  PvrRankingComponent* ranking = Tab<PvrRankingComponent>(*page);
  ASSERT_TRUE(ranking);
  // The rows are handed straight to the component and not fetched, so the test measures the list
  // alone. Row n has player id "U" plus n and rank n + 1, which lets a cell's content be checked
  // from its index.
  constexpr int kRows = 10000;
  Logic::Event event;
  event.Pvr.eventId = kEvent;
  for (int n = 0; n < kRows; ++n) {
    Logic::EventRankingUser user;
    user.playerId = "U" + std::to_string(n);
    user.nickName = user.playerId;
    user.ranking = n + 1;
    user.point = kRows - n;
    event.Pvr.Ranking.User.push_back(user);
  }
  ranking->CreateRankingList(event);
  Engine::RecyclingListView* list = ranking->Scroller();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->numberOfCells(), kRows);
  std::vector<int> seen(kRows, 0);
  std::size_t mostViews = 0;
  // Moving by half the visible height makes neighbouring stops overlap, so no row can be jumped
  // over between them.
  const float step = list->ScrollRectSize() / 2;
  for (int n = 0;; ++n) {
    const float at = step * static_cast<float>(n);
    // The position is limited to the end of the list, while the loop ends on the unlimited value.
    // The last stop is therefore exactly the end, and its cells are still checked before the loop
    // is left.
    list->SetScrollPosition(std::min(at, list->scrollSize()));
    home.session->Step();
    // Cells in use plus cells waiting in the pool are all the cells the list holds at this moment.
    // Counting only the active ones would hide a pool that keeps growing.
    mostViews = std::max(mostViews, list->activeCells().size() + list->pooledCount());
    for (const auto& cell : list->activeCells()) {
      auto* item = dynamic_cast<Pages::Event::EventRankingRankItem*>(cell.get());
      ASSERT_TRUE(item);
      ASSERT_GE(cell->dataIndex, 0);
      // The cell shows the row it was handed out for.
      EXPECT_EQ(item->playerId(), "U" + std::to_string(cell->dataIndex));
      // A flag and not a counter: rows are seen at several stops because of the overlap, and the
      // final count must give the number of different rows.
      seen[static_cast<std::size_t>(cell->dataIndex)] = 1;
    }
    if (at >= list->scrollSize()) break;
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kRows) << "every row came into view";
  EXPECT_LE(mostViews, 8u) << "a handful of cells serves the whole list";
}

// Open is not used here, as it waits for a ranking page that stays and finishes loading. This
// event must instead end on mypage with no ranking page alive.
TEST_F(EventRankingPage, AnEventWithoutAContainerShowsThePageAndGoesBack) {
  ReachHome(0, std::nullopt);
  auto param = std::make_shared<App::EventPvrRankingParam>();
  param->eventId = 999;
  param->pageType = App::RankingPageType::Ranking;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(App::EventPvrRankingParam::kPageName, param);
  EXPECT_TRUE(home.StepUntil([&] {
    return home.session->CurrentPage() == "mypage" && LivePage<EventRankingScene>() == nullptr &&
           !home.session->IsBusy();
  })) << home.session->CurrentPage();
}

TEST(EventGuildPointRewardRows, SixtyIdsAGroupAndReceivableRowsFirst) {
  using namespace Pages::Event;
  // Ids start at 1 and bits at 0, so the group is (id - 1) / 60 + 1 and the bit is (id - 1) % 60.
  // Id 60 gives group 1, bit 59, and id 61 starts group 2 at bit 0.
  for (const auto& [id, group, bit] : {std::tuple{1, 1, 0}, {60, 1, 59}, {61, 2, 0}, {120, 2, 59}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(GuildRewardBitOf(id).group, group);
    EXPECT_EQ(GuildRewardBitOf(id).bit, bit);
  }
  // Bits 0 and 59 of group 1, bit 0 of group 2: ids 1, 60 and 61.
  Logic::EventGuildReward first;
  first.groupNo = 1;
  // The shift needs a 64-bit value, because bit 59 does not fit into an int.
  first.receivedMasterIds = 1 | (std::int64_t{1} << 59);
  Logic::EventGuildReward second;
  second.groupNo = 2;
  second.receivedMasterIds = 1;
  const std::vector<Logic::EventGuildReward> received{first, second};
  // Id 62 falls on bit 1 of group 2, which is not set. Id 0 lies before the first group and must
  // read as not received.
  for (const auto& [id, expected] : {std::pair{1, true}, {2, false}, {60, true}, {61, true}, {62, false}, {0, false}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(IsGuildRewardReceived(received, id), expected);
  }
  // Unlocked up to 3; 1 received. Rows come unlocked-to-receive (2, 3),
  // locked (4, 5), received (1).
  PointRewardRows rows;
  for (int id : {5, 1, 4, 3, 2}) {
    DTOCommonEventPointReward dto;
    dto.id = id;
    auto row = std::make_shared<EventRankingPointRewardItemData>(dto);
    // Row 1 is both unlocked and received, and being received decides: it goes last and not among
    // the rows ready to be collected. The mixed starting order shows that ids ascend within each
    // group.
    row->SetHasReleaseReward(id <= 3);
    row->SetHasReceivedReward(id == 1);
    rows.push_back(row);
  }
  SortGuildTotalPointLst(rows);
  std::vector<std::int32_t> order;
  for (const auto& row : rows) order.push_back(row->PntCommonRewardDto().id);
  EXPECT_EQ(order, (std::vector<std::int32_t>{2, 3, 4, 5, 1}));
}

}  // namespace
}  // namespace Velmo::EventRankingTests
