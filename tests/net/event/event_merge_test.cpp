// The event play and story merges without a server: which answers replace
// the event state and which merge it, the work result kept as the saved
// event work play, and what entering an event clears.
#include <gtest/gtest.h>

#include <string>

#include "net/endpoints/event/event_ranking_story_requests.h"
#include "tests/net/event/event_merge_fixture.h"

namespace Velmo::EventTests {
namespace {

using API::EventBarePost;
using Player::UserData;

// A stored state with a Pvr module of event 1 and a Tvr module of event 2.
void StoreTwoModules() {
  Logic::Event state;
  state.Pvr.eventId = 1;
  // The status row gives the Pvr module something to lose: one row afterwards means the state was
  // merged, none means it was replaced. The Tvr module gets no row, so the one found later comes
  // from the answer.
  state.Pvr.User.Status.push_back({1, 1, "2030-01-01 00:00:00", ""});
  state.Tvr.eventId = 2;
  UserData::set_Event(state);
}

// An answer whose event state holds only the Tvr module of event 2.
constexpr const char* kOnlyTvr = R"({"Event":{"Tvr":{"eventId":2,"User":{"Status":[{"id":2,"status":1}]}}}})";

// The Tvr checks hold for both kinds of endpoint. What tells them apart is the Pvr module, which
// the answer does not mention.
TEST_F(EventMergeTest, InfoAndStoryInfoReplaceTheStateWhileOtherEndpointsMergeIt) {
  struct Case {
    const char* name;
    void (*receive)(int, const std::string&);
    bool keepsPvr;
  };
  const Case cases[] = {
      {"info", &ReceiveFor<API::EventInfoRequest>, false},
      {"memory story info", &ReceiveFor<API::EventMemoryStoryInfoRequest>, false},
      {"status", &ReceiveFor<API::EventStatusRequest>, true},
      {"end", &ReceiveFor<API::EventEndRequest>, true},
      {"ranking mine", &ReceiveFor<API::EventRankingContentMineRequest>, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored anew for each case, because the replacing endpoints leave no Pvr module for the next
    // one.
    StoreTwoModules();
    c.receive(kTvr, kOnlyTvr);
    EXPECT_EQ(UserData::Event().Pvr.eventId, c.keepsPvr ? 1 : 0);
    EXPECT_EQ(UserData::Event().Pvr.User.Status.size(), c.keepsPvr ? 1u : 0u);
    ASSERT_EQ(UserData::Event().Tvr.User.Status.size(), 1u);
    EXPECT_EQ(UserData::Event().Tvr.User.Status[0].id, 2);
  }
}

TEST_F(EventMergeTest, AnAnswerWithoutEventLeavesTheStateAndInfoStillMergesItsRewards) {
  StoreTwoModules();
  // Starts without tickets, so the single ticket found below must come from the answer.
  UserData::set_Ticket({});
  // Info replaces the state only when the answer has an "Event". This one has "User" alone, so
  // both modules stay while the ticket is merged.
  ReceiveFor<API::EventInfoRequest>(kPvr, R"({"User":{"Ticket":[{"id":5,"ticketId":3,"number":2}]}})");
  EXPECT_EQ(UserData::Event().Pvr.eventId, 1);
  EXPECT_EQ(UserData::Event().Tvr.eventId, 2);
  ASSERT_EQ(UserData::Ticket().size(), 1u);
  EXPECT_EQ(UserData::Ticket()[0].id, 5);

  // Without "User" the reward merge is skipped.
  ReceiveFor<API::EventInfoRequest>(kPvr, R"({"Event":{"Pvr":{"eventId":1}}})");
  // The ticket of the first answer is still there, while the Tvr module goes from event 2 back to
  // 0.
  EXPECT_EQ(UserData::Ticket().size(), 1u);
  EXPECT_EQ(UserData::Event().Tvr.eventId, 0) << "info replaces the state";
}

// A work answer: stocks, a currency, an item at number 0 and a story.
constexpr const char* kWorkAnswer = R"({
  "Event":{"Pvr":{"eventId":1}},
  "Extra":{"CurrentWorkScore":1200,"AddedEventPoint":30},
  "Reward":[{"type":1,"id":7,"number":2}],
  "User":{"lpStock":11,"lpRecoveryAt":"2030-01-01 01:00:00","apStock":4,"apRecoveryAt":"2030-01-01 02:00:00",
          "Currency":[{"id":1,"masterId":1,"paid":0,"free":50}],
          "Item":[{"id":3,"itemId":300,"number":0},{"id":9,"itemId":900,"number":6}],
          "Card":[{"id":77}],
          "Memory":{"Story":{"Chara":[{"id":40}]}}}})";

// Four endpoints share one answer and one set of checks. The result is split: the saved play keeps
// the full answer, while the player store takes the stocks, items and story but not the cards.
TEST_F(EventMergeTest, EveryWorkResultIsKeptAsTheSavedEventWorkPlay) {
  struct Case {
    const char* name;
    void (*receive)(int, const std::string&);
  };
  const Case cases[] = {
      {"work end", &ReceiveFor<API::EventWorkEndRequest, API::WorkEndPostObject>},
      {"work skip", &ReceiveFor<API::EventWorkSkipRequest, API::EventWorkSkipPost>},
      {"encore end", &ReceiveFor<API::EventEncoreEndRequest, API::WorkEndPostObject>},
      {"encore skip", &ReceiveFor<API::EventEncoreSkipRequest, API::EventEncoreSkipPost>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Row 3 is in the answer too, so it is updated from 5 to 0, and row 9 is new: two rows in the
    // end.
    UserData::set_Item({{3, 300, 5}});
    UserData::set_Card({});
    UserData::Memory().Story.Chara.clear();
    // Both saved plays start as null, so a play found afterwards was set by this case, and the
    // regular one must still be null.
    App::AppliSaveData::set_workPlayEventData(nullptr);
    App::AppliSaveData::set_workPlayData(nullptr);
    c.receive(kPvr, kWorkAnswer);

    const auto& play = App::AppliSaveData::workPlayEventData();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->workResponse.lpStock, 11);
    // Card 77 must survive in the saved play, because the store does not receive it from this
    // merge.
    ASSERT_EQ(play->workResponse.Card.size(), 1u);
    EXPECT_EQ(play->workResponse.Card[0].id, 77);
    EXPECT_EQ(play->extra.CurrentWorkScore, 1200);
    ASSERT_EQ(play->reward.size(), 1u);
    EXPECT_FALSE(App::AppliSaveData::workPlayData()) << "the regular work play is not touched";

    EXPECT_EQ(UserData::lpStock(), 11);
    EXPECT_EQ(UserData::apStock(), 4);
    EXPECT_EQ(UserData::apRecoveryAt(), std::optional<std::string>("2030-01-01 02:00:00"));
    ASSERT_EQ(UserData::Item().size(), 2u);
    EXPECT_EQ(UserData::Item()[0].number, 0) << "an event item at number 0 is kept";
    EXPECT_EQ(UserData::Item()[1].itemId, 900);
    ASSERT_EQ(UserData::Memory().Story.Chara.size(), 1u);
    EXPECT_TRUE(UserData::Card().empty()) << "cards are applied by the result page";
    EXPECT_EQ(UserData::Event().Pvr.eventId, 1);
  }
}

TEST_F(EventMergeTest, TheKeptPlayIsACopyOfTheAnswer) {
  // Calls OnReceived directly instead of Receive, which would keep the decoded record to itself.
  // The test needs its own pointer to change the record after the merge.
  auto request = std::make_shared<Merging<API::EventWorkEndRequest>>();
  API::WorkEndPostObject post;
  post.eventId = 1;
  request->Post(post);
  auto record = std::make_shared<API::EventWorkResultResponse>();
  ASSERT_TRUE(Engine::Json::Read(std::string_view(kWorkAnswer), *record).IsOk());
  request->OnReceived({}, record);
  // If the saved play shared its cards with the record, this would empty them too and the size
  // below would be 0 instead of 1.
  record->User.Card.clear();
  EXPECT_EQ(App::AppliSaveData::workPlayEventData()->workResponse.Card.size(), 1u);
}

// Cleared means reset to a default play, not set to null: the pointer stays valid and holds event
// 0, work 0 and state None.
TEST_F(EventMergeTest, EnteringAnEventOrRetiringItsWorkClearsTheSavedEventWorkPlay) {
  struct Case {
    const char* name;
    void (*receive)(int, const std::string&);
  };
  const Case cases[] = {
      {"start", &ReceiveFor<API::EventStartRequest>},
      {"work retire", &ReceiveFor<API::EventWorkRetireRequest>},
      {"encore retire", &ReceiveFor<API::EventEncoreRetireRequest>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto left = std::make_shared<App::WorkPlayData>();
    // The fields checked below all start away from their defaults. Event 9 is neither the posted
    // event nor the answered one, so the play is cleared whichever event it belonged to.
    left->eventId = 9;  // a play left from another event
    left->workId = 5;
    left->state = App::WorkState::Running;
    App::AppliSaveData::set_workPlayEventData(left);
    c.receive(kPvr, R"({"Event":{"Pvr":{"eventId":1}}})");
    const auto& play = App::AppliSaveData::workPlayEventData();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->eventId, 0);
    EXPECT_EQ(play->workId, 0);
    EXPECT_EQ(play->state, App::WorkState::None);
    // The Pvr id comes from the answer, which shows that clearing the play does not take the place
    // of the ordinary merge.
    EXPECT_EQ(UserData::Event().Pvr.eventId, 1) << "after the base merge";
  }
}

TEST_F(EventMergeTest, PointAndLessonAnswersSetTheStocksAndMergeTheirTables) {
  // The stored row has id 1, like the first row of the answer, so the merge updates it and adds
  // row 2: two rows, not three.
  UserData::Lesson().Status = {{1, 0, 10, 0, 1, 0}};
  Merging<API::EventLessonStartRequest> start;
  API::EventLessonStartPost post;
  post.eventId = 1;
  start.Post(post);
  start.Receive(R"({"User":{"Lesson":{"Status":[{"id":1,"lessonId":11},{"id":2,"lessonId":12}]},
                  "lpStock":3,"lpRecoveryAt":"t1","apStock":8,"apRecoveryAt":"t2"}})");
  ASSERT_EQ(UserData::Lesson().Status.size(), 2u);
  EXPECT_EQ(UserData::Lesson().Status[0].lessonId, 11);
  EXPECT_EQ(UserData::lpStock(), 3);
  EXPECT_EQ(UserData::apStock(), 8);

  Merging<API::EventRecoveryPointItemRequest> recovery;
  API::EventRecoveryPointItemPost item;
  item.eventId = 1;
  recovery.Post(item);
  // The answer below has no item list, so the 5 stored here must remain.
  UserData::set_Item({{3, 300, 5}});
  recovery.Receive(R"({"User":{"lpStock":40,"apStock":20,"lpRecoveryAt":"a","apRecoveryAt":"b"}})");
  // Stocks are set to the answer's value, not added up: 3 from the lesson start becomes 40, not
  // 43.
  EXPECT_EQ(UserData::lpStock(), 40);
  EXPECT_EQ(UserData::apRecoveryAt(), std::optional<std::string>("b"));
  EXPECT_EQ(UserData::Item()[0].number, 5) << "the recovery item is not merged here";
}

}  // namespace
}  // namespace Velmo::EventTests
