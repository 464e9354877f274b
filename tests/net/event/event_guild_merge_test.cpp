// The guild merges: the stored Tvr guild is written only for a Tvr event,
// lists are replaced and filtered, and the board keeps the server's order
// (newer messages before, older after).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/endpoints/event/event_ranking_story_requests.h"
#include "tests/net/event/event_merge_fixture.h"

namespace Velmo::EventTests {
namespace {

using Player::UserData;

// Hands out a reference into the player store, so tests both read the guild and seed it through
// this call, as with Stored().Info.resize(2).
Logic::EventGuild& Stored() { return UserData::Event().Tvr.Guild; }

// Wraps the ids, in the order given, as a Tvr answer of event 2: {10, 9} becomes
// "Board":[{"id":10},{"id":9}]. The comma goes in front of an entry once the string is not empty,
// so no comma leads or trails, and an empty list gives an empty board array.
std::string BoardAnswer(const std::vector<int>& ids) {
  std::string board;
  for (int id : ids) board += (board.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) + "}";
  return R"({"Event":{"Tvr":{"eventId":2,"Guild":{"Board":[)" + board + "]}}}}";
}

// Keeps the stored order, so comparing with a vector checks the sequence of the messages as well
// as which ones are there.
std::vector<int> BoardIds() {
  std::vector<int> ids;
  for (const auto& message : Stored().Board) ids.push_back(message.id);
  return ids;
}

// Makes a fresh request per call, so what carries over between fetches is the stored board alone.
// The type in the post decides the merge: 0 appends, 1 puts in front, another value leaves the
// board as it is. The event id 2 must stay equal to kTvr, which is protected in the fixture and
// out of reach for a free function.
void BoardGet(int type, const std::vector<int>& answer) {
  Merging<API::EventGuildBoardGetRequest> request;
  API::EventGuildBoardGetPost post;
  post.eventId = 2;
  post.type = type;
  request.Post(post);
  request.Receive(BoardAnswer(answer));
}

// The steps share one board and each expectation builds on the step before, so they cannot be
// reordered on their own.
TEST_F(EventMergeTest, BoardFetchesAppendOlderAndPutNewerMessagesFirst) {
  Merging<API::EventGuildBoardLatestRequest> latest;
  API::EventBarePost bare;
  bare.eventId = kTvr;
  latest.Post(bare);
  latest.Receive(BoardAnswer({10, 9}));
  EXPECT_EQ(BoardIds(), (std::vector<int>{10, 9}));

  BoardGet(0, {8, 7});
  EXPECT_EQ(BoardIds(), (std::vector<int>{10, 9, 8, 7}));
  // A newer fetch goes in front as a block, in the answer's own order: 12, 11 lands before 10,
  // then 14, 13 lands before 12.
  BoardGet(1, {12, 11});
  BoardGet(1, {14, 13});
  EXPECT_EQ(BoardIds(), (std::vector<int>{14, 13, 12, 11, 10, 9, 8, 7})) << "the second newer fetch goes first";
  BoardGet(2, {99});
  EXPECT_EQ(BoardIds().size(), 8u) << "any other type changes nothing";

  Merging<API::EventGuildBoardPostRequest> posted;
  API::EventGuildBoardPostPost message;
  message.eventId = kTvr;
  message.messageId = 3;
  posted.Post(message);
  posted.Receive(BoardAnswer({15}));
  EXPECT_EQ(BoardIds().front(), 15);

  // The first request gets a second answer; its post is still set, so the merge runs again and
  // drops the whole board built up above.
  latest.Receive(BoardAnswer({20}));
  EXPECT_EQ(BoardIds(), (std::vector<int>{20})) << "the latest messages replace the board";
}

// The guild endpoints for an event that is not Tvr, and for a Tvr event.
TEST_F(EventMergeTest, GuildAnswersChangeTheStoredGuildOnlyForATvrEvent) {
  // The answer fills every list the cases look at and names event 2 even when the post names the
  // Pvr event. The kind of the posted event is thus the one thing that differs between the two
  // runs of a case.
  const std::string full = R"({"Event":{"Tvr":{"eventId":2,"Guild":{
      "Info":[{"id":5}],"User":[{"playerId":"p1"}],"Board":[{"id":1}],"Badge":[{"guildApplyCount":3}],
      "Ranking":[{"id":4}]}}}})";
  struct Case {
    const char* name;
    void (*receive)(int eventId, const std::string& answer);
    bool (*changed)();
  };
  // Each probe looks at the lists its own endpoint should write. The lambdas capture nothing,
  // which lets them convert to the plain function pointers of Case.
  const Case cases[] = {
      {"badge", &ReceiveFor<API::EventGuildBadgeRequest, API::EventBarePost>, [] { return !Stored().Badge.empty(); }},
      {"board latest", &ReceiveFor<API::EventGuildBoardLatestRequest, API::EventBarePost>,
       [] { return !Stored().Board.empty(); }},
      {"content", &ReceiveFor<API::EventGuildContentRequest, API::EventGuildPlayerPost>,
       [] { return !Stored().Info.empty() && !Stored().User.empty(); }},
      {"guild ranking", &ReceiveFor<API::EventRankingGuildContentRangeRequest, API::EventRankingGuildContentRangePost>,
       [] { return !Stored().Ranking.empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the state, or a list filled by the case before could make changed() true too early.
    UserData::set_Event(Logic::Event());
    // The Pvr answer has to come first, since the Tvr answer fills the lists that must still be
    // empty here.
    c.receive(kPvr, full);
    EXPECT_FALSE(c.changed()) << "a Pvr event has no guild";
    EXPECT_EQ(UserData::Event().Tvr.eventId, 0) << "and the guild endpoints do not run the base merge";
    c.receive(kTvr, full);
    EXPECT_TRUE(c.changed());
  }
}

TEST_F(EventMergeTest, PlayerAndGuildListsAreReplacedAndFiltered) {
  // Sends the entries through the recommend endpoint for the name "recommend" and through the
  // apply list otherwise, then returns the ids of the players left in the store.
  auto users = [](const char* name, const std::string& entries) {
    Merging<API::EventGuildListApplyRequest> list;
    Merging<API::EventGuildListRecommendRequest> recommend;
    API::EventGuildIdPost post;
    post.eventId = kTvr;
    API::EventBarePost bare;
    bare.eventId = kTvr;
    const std::string answer = R"({"Event":{"Tvr":{"eventId":2,"Guild":{"User":[)" + entries + "]}}}}";
    if (std::string(name) == "recommend") {
      recommend.Post(bare);
      recommend.Receive(answer);
    } else {
      list.Post(post);
      list.Receive(answer);
    }
    std::vector<std::string> ids;
    for (const auto& user : Stored().User) ids.push_back(user.playerId);
    return ids;
  };
  // Two blank players are stored first, so the empty result shows that the old list goes even when
  // the filter drops every entry of the answer.
  Stored().User = {{}, {}};
  EXPECT_TRUE(
      users("list", R"({"playerId":"a","isAlreadyInviteOrAccept":1},{"playerId":"b","isAlreadyInviteOrAccept":1})")
          .empty());
  // One player per mark: a has joined a guild, b is already invited, c has neither. The apply list
  // drops b alone, while the recommendations drop a as well.
  const std::string mixed =
      R"({"playerId":"a","isGuildJoin":1},{"playerId":"b","isAlreadyInviteOrAccept":1},{"playerId":"c"})";
  EXPECT_EQ(users("list", mixed), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(users("recommend", mixed), (std::vector<std::string>{"c"}));

  Merging<API::EventGuildSearchNameRequest> search;
  API::EventGuildNamePost name;
  name.eventId = kTvr;
  search.Post(name);
  // With one blank summary stored, a size of 1 afterwards proves replacement: appending id 2 would
  // give 2.
  Stored().Info = {{}};
  search.Receive(R"({"Event":{"Tvr":{"eventId":2,"Guild":{"Info":[{"id":1,"isAlreadyInviteOrAccept":1},{"id":2}]}}}})");
  ASSERT_EQ(Stored().Info.size(), 1u);
  EXPECT_EQ(Stored().Info[0].id, 2);
}

TEST_F(EventMergeTest, GuildContentUpsertsSummariesAndReplacesMembers) {
  // Summaries 1 and 7 are stored and the answer brings 7 alone, so 1 must survive and 7 must
  // change in place. The three stored members shrink to the answer's one.
  Stored().Info.resize(2);
  Stored().Info[0].id = 1;
  Stored().Info[0].guildName = "mine";
  Stored().Info[1].id = 7;
  Stored().User.resize(3);
  Merging<API::EventGuildContentRequest> content;
  API::EventGuildPlayerPost post;
  post.eventId = kTvr;
  content.Post(post);
  content.Receive(R"({"Event":{"Tvr":{"eventId":2,"Guild":{"Info":[{"id":7,"guildName":"other"}],
                  "User":[{"playerId":"x"}]}}}})");
  ASSERT_EQ(Stored().Info.size(), 2u);
  EXPECT_EQ(Stored().Info[0].guildName, "mine") << "a summary the answer lacks stays";
  EXPECT_EQ(Stored().Info[1].guildName, "other");
  ASSERT_EQ(Stored().User.size(), 1u);

  Merging<API::EventGuildDestroyRequest> destroy;
  API::EventGuildIdPost id;
  id.eventId = kTvr;
  destroy.Post(id);
  // The answer carries no guild at all, so the lists are emptied by the endpoint itself and not by
  // replacement with empty ones.
  destroy.Receive(R"({"Event":{}})");
  EXPECT_TRUE(Stored().Info.empty());
  EXPECT_TRUE(Stored().User.empty());
}

TEST_F(EventMergeTest, AnInvitationAndAGuildEditMergeNothingAtAll) {
  Merging<API::EventGuildInviteRequest> invite;
  API::EventGuildPlayerPost post;
  post.eventId = kTvr;
  invite.Post(post);
  // The answer holds an event id and a member, so either a base merge or a guild merge would leave
  // a trace in the checks below.
  invite.Receive(R"({"Event":{"Tvr":{"eventId":2,"Guild":{"User":[{"playerId":"x"}]}}}})");
  EXPECT_EQ(UserData::Event().Tvr.eventId, 0);
  EXPECT_TRUE(Stored().User.empty());

  // A founding runs the base merge only.
  Merging<API::EventGuildRegisterRequest> found;
  API::EventGuildRegisterPost registration;
  registration.eventId = kTvr;
  found.Post(registration);
  found.Receive(R"({"Event":{"Tvr":{"eventId":2}}})");
  EXPECT_EQ(UserData::Event().Tvr.eventId, 2);
}

}  // namespace
}  // namespace Velmo::EventTests
