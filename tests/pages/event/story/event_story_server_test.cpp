// The local server's event story endpoints for the content's point event,
// over HTTPS from a client written apart from the server: the opening opens
// on joining; a story opens with tickets only when the stories before it
// are read, it is released and the tickets are held, and a refusal changes
// nothing; a ticket unlock sent again after its answer was lost pays once;
// a locked story does not start; the ending's catch-up waits for the
// event's end.
#include <gtest/gtest.h>

#include <chrono>

#include "server/fault_switches.h"
#include "server/handlers/handler_json.h"
#include "server/result_code.h"
#include "tests/server/server_fixture.h"

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

// Sends story requests through a test client and checks the result twice: in the answer's code or
// record, and in the player as the server has stored it. The stored check matters because a
// refused request must leave no trace and a lost answer may still have taken effect. Unlocked
// stories are read as a bit mask in which story n is bit n - 1, so 0b111 means stories 1 to 3. The
// usual order is to join the event, then end each story before unlocking the next.
constexpr std::int64_t kEvent = 101;
constexpr std::int64_t kTicket = 31;
const std::string kPath = "event/pvr/memory/story/";

class EventStoryServer : public ServerTest {
 protected:
  // An id of 0 means that the request names no story, as for "info" and "unlock/ending", and the
  // field is then left out of the body.
  WireReply Post(TestClient& client, const std::string& name, std::int64_t id = 0) {
    json::object post{{"eventId", kEvent}};
    if (id != 0) post["id"] = id;
    return client.Send(name.starts_with("event/") ? name : kPath + name, json::value(post));
  }
  // The reference points into the player passed in, so callers keep that player in a local
  // variable while they use it.
  json::object& Module(Player& player) { return player.state["Event"].as_object()["Pvr"].as_object(); }
  // Returns a copy, so changing it does not change the server's player. The player must exist,
  // since the result of Find is dereferenced unchecked.
  Player Stored(const TestClient& client) { return *server->Players().Find(client.playerId); }
  // Reads the mask from the first story record and gives 0 when there is none. The at() calls
  // throw if the event's memory record is absent altogether.
  std::int64_t Unlocked(const TestClient& client) {
    Player player = Stored(client);
    const json::array& stories = Module(player)["User"].at("Memory").at("Story").as_array();
    return stories.empty() ? 0 : stories.front().at("unlockedMasterIds").to_number<std::int64_t>();
  }
  std::int64_t Tickets(const TestClient& client) {
    Player player = Stored(client);
    json::object& user = player.state["User"].as_object();
    const json::value* items = user.if_contains("Item");
    // A player without an item list, or with a list that has no ticket entry, counts as holding 0.
    if (!items) return 0;
    for (const json::value& item : items->as_array()) {
      if (item.at("itemId") == kTicket) return item.at("number").to_number<std::int64_t>();
    }
    return 0;
  }
  // Changes a copy and puts the whole record back; without the Put the server would not see the
  // tickets.
  void GiveTickets(const TestClient& client, std::int64_t number) {
    Player player = Stored(client);
    HandlerJson::AddItem(player.state["User"].as_object(), kTicket, number);
    server->Players().Put(player);
  }
  // Joined, the opening read, stories 2 and 3 read: story 4 costs a ticket.
  TestClient ReadyForTheTicketStory() {
    TestClient client = LoggedInClient();
    EXPECT_TRUE(client.Send("event/pvr/start", json::value{{"eventId", kEvent}}).Ok());
    // The order matters: joining has already opened story 1, so it is only ended, and each later
    // story can be unlocked only once the one before it is read. The client comes back with mask
    // 0b111 and has been given no tickets.
    for (std::int64_t id : {1, 2, 3}) {
      if (id > 1) EXPECT_TRUE(Post(client, "unlock", id).Ok()) << id;
      EXPECT_TRUE(Post(client, "end", id).Ok()) << id;
    }
    return client;
  }
};

TEST_F(EventStoryServer, TheOpeningOpensOnJoiningAndALockedStoryDoesNotStart) {
  TestClient client = LoggedInClient();
  ASSERT_TRUE(Post(client, "info").Ok());
  EXPECT_EQ(Unlocked(client), 0) << "not joined yet";
  EXPECT_EQ(Post(client, "start", 1).r, ResultCode::kShowMessage);
  ASSERT_TRUE(client.Send("event/pvr/start", json::value{{"eventId", kEvent}}).Ok());
  const WireReply info = Post(client, "info");
  ASSERT_TRUE(info.Ok()) << info.body;
  // The value 1 is bit 0, the opening alone.
  EXPECT_EQ(info.record.at("Event").at("Pvr").at("User").at("Memory").at("Story").at(0).at("unlockedMasterIds"), 1);
  EXPECT_TRUE(Post(client, "start", 1).Ok());
  EXPECT_EQ(Post(client, "start", 2).r, ResultCode::kShowMessage) << "not unlocked";
  EXPECT_EQ(Post(client, "start", 99).r, ResultCode::kShowMessage) << "no such story";
}

TEST_F(EventStoryServer, AStoryOpensWithTicketsOnlyByItsRulesAndARefusalChangesNothing) {
  TestClient client = LoggedInClient();
  ASSERT_TRUE(client.Send("event/pvr/start", json::value{{"eventId", kEvent}}).Ok());
  ASSERT_TRUE(Post(client, "info").Ok());
  struct Case {
    const char* what;
    std::int64_t story;
    std::int64_t code;
  };
  // Read nothing but the opening's unlock; no tickets.
  const Case refused[] = {
      {"its condition story is unread", 2, ResultCode::kShowMessage},
      {"the opening opens no other way", 1, 0},
      {"the ending opens no other way", 6, ResultCode::kShowMessage},
      {"no such story", 42, ResultCode::kShowMessage},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    const std::int64_t before = Unlocked(client);
    EXPECT_EQ(Post(client, "unlock", c.story).r, c.code);
    // Checked besides the code, because an answer could refuse while the story's bit was still
    // set.
    EXPECT_EQ(Unlocked(client), before);
  }
  ASSERT_TRUE(Post(client, "end", 1).Ok());
  const WireReply free = Post(client, "unlock", 2);
  ASSERT_TRUE(free.Ok()) << free.body;
  EXPECT_EQ(Unlocked(client), 0b11) << "a free story opens once the one before it is read";
  ASSERT_TRUE(Post(client, "end", 2).Ok());
  ASSERT_TRUE(Post(client, "unlock", 3).Ok());
  ASSERT_TRUE(Post(client, "end", 3).Ok());
  // Story 3 is read by now, so only the ticket is lacking, and the code differs from the one for
  // an unmet condition.
  EXPECT_EQ(Post(client, "unlock", 4).r, ResultCode::kNotEnoughToPay) << "no ticket";
  EXPECT_EQ(Unlocked(client), 0b111);
  GiveTickets(client, 2);
  const WireReply paid = Post(client, "unlock", 4);
  ASSERT_TRUE(paid.Ok()) << paid.body;
  EXPECT_EQ(Tickets(client), 1);
  EXPECT_EQ(paid.record.at("User").at("Item").at(0).at("number"), 1) << "the answer names the tickets left";
  ASSERT_TRUE(Post(client, "end", 4).Ok());
  // Story 4 is read and one ticket is left, so the refusal comes from the release date. The count
  // below shows that the refusal took no ticket.
  EXPECT_EQ(Post(client, "unlock", 5).r, ResultCode::kShowMessage) << "released only in 2030";
  EXPECT_EQ(Tickets(client), 1);
}

TEST_F(EventStoryServer, ATicketUnlockSentAgainAfterALostAnswerPaysOnce) {
  TestClient client = ReadyForTheTicketStory();
  GiveTickets(client, 1);
  // Added only after the helper has run, because the helper unlocks stories 2 and 3 over this same
  // path and would otherwise lose one of those answers.
  server->Faults().Add(Fault::DropAfterRequest().ForPath(kPath + "unlock"));
  const WireReply lost = Post(client, "unlock", 4);
  EXPECT_FALSE(lost.Ok()) << "the answer never came";
  EXPECT_EQ(Tickets(client), 0) << "the unlock took effect";
  EXPECT_EQ(Unlocked(client) & 0b1000, 0b1000);
  const WireReply again = Post(client, "unlock", 4);
  ASSERT_TRUE(again.Ok()) << again.body;
  // No ticket was left for the second request, so its success shows that an open story is answered
  // without asking for payment.
  EXPECT_EQ(Tickets(client), 0) << "nothing paid twice";
  EXPECT_EQ(again.record.at("Event").at("Pvr").at("User").at("Memory").at("Story").at(0).at("unlockedMasterIds"),
            0b1111);
}

TEST_F(EventStoryServer, TheEndingsCatchUpWaitsForTheEventsEnd) {
  TestClient client = LoggedInClient();
  EXPECT_EQ(Post(client, "unlock/ending").r, ResultCode::kShowMessage) << "the opening is not open";
  ASSERT_TRUE(client.Send("event/pvr/start", json::value{{"eventId", kEvent}}).Ok());
  EXPECT_EQ(Post(client, "unlock/ending").r, ResultCode::kShowMessage) << "the event is still shown";
  // After the event's days.
  GameServerOptions later = GameServerOptions::WithFixturePlayer();
  later.clock = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1957305600)); };  // 2032-01-10
  // Taken before the restart, since the later server starts from the fixture options and must be
  // given the joined player again.
  const Player joined = Stored(client);
  StartServer(later);
  server->Players().Put(joined);
  TestClient returning(*server);
  // The new client takes over the old one's identity, key and device, then opens a session of its
  // own on the new server before it posts.
  returning.playerId = client.playerId;
  returning.commonKey = client.commonKey;
  returning.deviceId = client.deviceId;
  ASSERT_TRUE(returning.CreateSession().Ok());
  const WireReply ending = Post(returning, "unlock/ending");
  ASSERT_TRUE(ending.Ok()) << ending.body;
  // Bits 0 and 5 are stories 1 and 6: the ending opens while stories 2 to 5 stay locked.
  EXPECT_EQ(Unlocked(returning), 0b100001);
  EXPECT_TRUE(Post(returning, "unlock/ending").Ok()) << "asked again: as it stands";
}

}  // namespace
}  // namespace Velmo::Server::Testing
