// The guilds of the content's guild event between players of two clients
// on one server: a guild built, found, applied to, admitted into, talked
// in and left; invitations taken up; the leader's rights, the member
// limit, one guild per player and the guild term; the checks of a guild's
// name, comment and policies; the board's pages.
#include "server/result_code.h"
#include "tests/server/rules_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

// The row id of this event in the content's event/manager table; ClosedGuildTermTest searches for
// the same number as text.
constexpr std::int64_t kEvent = 201;
// The two chat lines can be posted by players. The join and leave lines are notices that appear on
// the board when a member comes or goes, and the join line is refused when posted by hand.
constexpr std::int64_t kChatLine = 1;
constexpr std::int64_t kSecondChatLine = 2;
constexpr std::int64_t kJoinLine = 4;
constexpr std::int64_t kLeaveLine = 5;

// Gives the text of a content table so that a test can alter a row and start the server with the
// result. Binary mode keeps the line ends as they are; a file that cannot be opened gives an empty
// string.
std::string ContentTable(const std::string& key) {
  std::ifstream in(MasterDir() + "/" + key + ".csv", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Puts two logged-in players on one server: the base fixture's client and `other`. Ask sends a
// guild request, GuildOf takes the guild part out of the answer, and the remaining helpers build
// on those two. Derived fixtures replace SetUp and call Start with changed tables, so their server
// starts once, with those tables.
class EventGuildTest : public RulesTest {
 protected:
  void SetUp() override { Start(); }
  void Start(const std::map<std::string, std::string>& tables = {}) {
    RulesTest::Start(tables);
    // Made after the server has started, since the client takes the server in its constructor.
    other = std::make_unique<TestClient>(*server);
    ASSERT_TRUE(other->Login());
  }

  // The post is taken by value, so adding the event id does not alter the caller's object; an
  // eventId already in it is overwritten.
  static WireReply Ask(TestClient& who, const std::string& path, json::object post = {}) {
    post["eventId"] = kEvent;
    return who.Send("event/tvr/guild/" + path, post);
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A refused answer
  // is recorded as a failure and gives an empty object, on which a later at() throws.
  static json::object GuildOf(const WireReply& reply) {
    EXPECT_TRUE(reply.Ok()) << reply.ed;
    if (!reply.Ok()) return {};
    return reply.record.at("Event").at("Tvr").at("Guild").as_object();
  }
  // Registers a guild with two policies (bits 0 and 2) and returns its id. The id is read from the
  // content answer afterwards, and 0 means the player ended up without a guild, so tests that
  // depend on the id check it first.
  std::int64_t Build(TestClient& who, const std::string& name = "Stars") {
    const WireReply built = Ask(who, "register", {{"guildName", name}, {"comment", "Let us sing"}, {"policy", 0b101}});
    EXPECT_TRUE(built.Ok()) << built.ed;
    const json::array info = GuildOf(Ask(who, "content", {{"playerId", who.playerId}})).at("Info").as_array();
    return info.empty() ? 0 : info.front().at("id").as_int64();
  }
  // The ids of the guild's members, as its content lists them.
  static std::vector<std::string> Members(TestClient& who) {
    std::vector<std::string> ids;
    // The answer is kept in a named object because the loop below runs over a reference into it; a
    // temporary here could be gone before the first step.
    const json::object guild = GuildOf(Ask(who, "content", {{"playerId", who.playerId}}));
    for (const json::value& user : guild.at("User").as_array()) ids.emplace_back(user.at("playerId").as_string());
    return ids;
  }
  // The board's lines, newest first: (message id, player id).
  static std::vector<std::pair<std::int64_t, std::string>> Board(TestClient& who) {
    std::vector<std::pair<std::int64_t, std::string>> lines;
    const json::object guild = GuildOf(Ask(who, "board/latest"));
    for (const json::value& line : guild.at("Board").as_array()) {
      lines.emplace_back(line.at("messageId").as_int64(), std::string(line.at("playerId").as_string()));
    }
    return lines;
  }
  static json::object Badge(TestClient& who) {
    return GuildOf(Ask(who, "badge")).at("Badge").as_array().front().as_object();
  }

  // A pointer, because the client can only be made once Start has a running server.
  std::unique_ptr<TestClient> other;
};

TEST_F(EventGuildTest, OnePlayerBuildsAnotherAppliesIsAdmittedTalksAndLeaves) {
  const std::int64_t id = Build(*client);
  ASSERT_GT(id, 0);
  // The other player finds the guild by name and applies.
  const json::array found = GuildOf(Ask(*other, "search/name", {{"guildName", "Sta"}})).at("Info").as_array();
  // "Sta" is only the beginning of "Stars", so the search matches part of a name.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().at("id"), id);
  EXPECT_EQ(found.front().at("nickName").as_string(), "Mio") << "the leader's nickname";
  ASSERT_TRUE(Ask(*other, "apply", {{"guildId", id}}).Ok());
  EXPECT_EQ(Badge(*client).at("guildApplyCount"), 1);
  const json::array applicants = GuildOf(Ask(*client, "list/apply", {{"guildId", id}})).at("User").as_array();
  ASSERT_EQ(applicants.size(), 1u);
  EXPECT_EQ(applicants.front().at("playerId").as_string(), other->playerId);

  ASSERT_TRUE(Ask(*client, "accept", {{"playerId", other->playerId}}).Ok());
  EXPECT_EQ(Badge(*client).at("guildApplyCount"), 0) << "an admitted player's application is gone";
  // The order counts in this comparison: the leader comes first, then the player who joined.
  EXPECT_EQ(Members(*client), (std::vector<std::string>{client->playerId, other->playerId}));
  const json::object joined = GuildOf(Ask(*other, "content", {{"playerId", other->playerId}}));
  ASSERT_EQ(joined.at("Info").as_array().size(), 1u);
  EXPECT_EQ(joined.at("Info").as_array().front().at("id"), id);
  EXPECT_EQ(joined.at("Info").as_array().front().at("memberCount"), 2);
  // A player outside the guild asks for the list, so the count comes from the guild's current
  // state and not from the asker's own copy.
  TestClient third(*server);
  ASSERT_TRUE(third.Login());
  const json::array listed = GuildOf(Ask(third, "search/recommend")).at("Info").as_array();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed.front().at("memberCount"), 2) << "lists count the members of now";
  EXPECT_EQ(joined.at("Info").as_array().front().at("leaderPlayerId").as_string(), client->playerId);

  // The member's post is on the leader's board, after the join notice.
  const WireReply posted = Ask(*other, "board/post", {{"messageId", kChatLine}});
  // The answer to a post carries just the new line, unlike board/latest, which also lists the join
  // notice.
  ASSERT_EQ(GuildOf(posted).at("Board").as_array().size(), 1u);
  EXPECT_EQ(Board(*client), (std::vector<std::pair<std::int64_t, std::string>>{{kChatLine, other->playerId},
                                                                               {kJoinLine, other->playerId}}));
  // The join notice took id 1 and the chat line id 2; building the guild wrote no line.
  EXPECT_EQ(Badge(*client).at("lastBoardId"), 2);

  ASSERT_TRUE(Ask(*other, "leave").Ok());
  EXPECT_EQ(Members(*client), (std::vector<std::string>{client->playerId}));
  // A player without a guild still gets an accepted answer, with an empty Info list.
  EXPECT_TRUE(GuildOf(Ask(*other, "content", {{"playerId", other->playerId}})).at("Info").as_array().empty());
  EXPECT_EQ(Board(*client).front(), (std::pair<std::int64_t, std::string>{kLeaveLine, other->playerId}));
  EXPECT_FALSE(Ask(*other, "board/post", {{"messageId", kChatLine}}).Ok()) << "a player who left posts nothing";
}

TEST_F(EventGuildTest, AnInvitedPlayerJoinsByTakingUpTheInvitation) {
  const std::int64_t id = Build(*client);
  // The guild exists and has room, so the missing invitation is the reason for the refusal.
  EXPECT_FALSE(Ask(*other, "user/accept", {{"guildId", id}}).Ok()) << "no invitation yet";
  // A player is invited once the player has been in the event.
  ASSERT_TRUE(Ask(*other, "badge").Ok());
  ASSERT_TRUE(Ask(*client, "invite", {{"playerId", other->playerId}}).Ok());
  EXPECT_EQ(Badge(*other).at("userInviteCount"), 1);
  ASSERT_TRUE(Ask(*other, "user/accept", {{"guildId", id}}).Ok());
  // Asked by the player who joined, and still the leader is listed first.
  EXPECT_EQ(Members(*other), (std::vector<std::string>{client->playerId, other->playerId}));
  EXPECT_EQ(Badge(*other).at("userInviteCount"), 0);
}

TEST_F(EventGuildTest, OnlyTheLeaderActsAndTheLeaderLeavesOnlyByDisbanding) {
  const std::int64_t id = Build(*client);
  ASSERT_TRUE(Ask(*other, "apply", {{"guildId", id}}).Ok());
  ASSERT_TRUE(Ask(*client, "accept", {{"playerId", other->playerId}}).Ok());
  // Kept valid in itself, so that modify and register below are refused for who asks and not for
  // what the form says.
  const json::object form{{"guildName", "Mine"}, {"comment", "ok"}, {"policy", 1}};
  struct Case {
    TestClient* who;
    const char* path;
    json::object post;
  };
  // No row may succeed, because each one relies on the guild of two that the rows before it left
  // in place.
  const Case refused[] = {
      {other.get(), "modify", form},
      {other.get(), "exclude", {{"playerId", client->playerId}}},
      {other.get(), "destroy", {{"guildId", id}}},
      {client.get(), "leave", {}},
      {client.get(), "destroy", {{"guildId", id}}},  // a member is left in it
      {client.get(), "exclude", {{"playerId", client->playerId}}},
      {client.get(), "register", form},  // one guild per player
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.path);
    const WireReply reply = Ask(*c.who, c.path, c.post);
    EXPECT_EQ(reply.r, ResultCode::kShowMessage) << reply.ed;
  }
  // None of the refusals removed a member.
  EXPECT_EQ(Members(*client).size(), 2u);

  // The leader edits; the member's copy follows.
  ASSERT_TRUE(Ask(*client, "modify", form).Ok());
  EXPECT_EQ(GuildOf(Ask(*other, "content", {{"playerId", other->playerId}}))
                .at("Info")
                .as_array()
                .front()
                .at("guildName")
                .as_string(),
            "Mine");
  ASSERT_TRUE(Ask(*client, "exclude", {{"playerId", other->playerId}}).Ok());
  EXPECT_TRUE(GuildOf(Ask(*other, "content", {{"playerId", other->playerId}})).at("Info").as_array().empty());
  // The same request was refused above while the guild had two members; with the other player
  // excluded, the leader is alone and it passes.
  ASSERT_TRUE(Ask(*client, "destroy", {{"guildId", id}}).Ok());
  EXPECT_TRUE(GuildOf(Ask(*client, "content", {{"playerId", client->playerId}})).at("Info").as_array().empty());
  EXPECT_TRUE(GuildOf(Ask(*other, "search/recommend")).at("Info").as_array().empty()) << "the guild is gone";
}

TEST_F(EventGuildTest, AGuildsNameCommentAndPoliciesAreChecked) {
  struct Case {
    const char* why;
    std::string name;
    std::string comment;
    std::int64_t policy;
    bool ok;
  };
  // Each character takes three bytes in UTF-8, 33 in all, so substr(3) drops exactly the first one
  // and leaves ten. At 30 bytes that name is accepted, which shows that the limit counts
  // characters and not bytes.
  const std::string tenKana = "ほしぞらのうたごえだん";  // eleven characters
  // The policy is a mask with one bit per policy. One to three set bits pass (1 and 0b111), none
  // or four are refused, and so is a single bit the event does not offer (1 << 5).
  const Case cases[] = {
      {"ten characters of three bytes", tenKana.substr(3), "c", 1, true},
      {"eleven characters", tenKana, "c", 1, false},
      {"no name", "", "c", 1, false},
      {"no comment", "n", "", 1, false},
      {"a comment of 91", "n", std::string(91, 'c'), 1, false},
      {"no policy", "n", "c", 0, false},
      {"four policies", "n", "c", 0b1111, false},
      {"a policy the event lacks", "n", "c", 1 << 5, false},
      {"three policies", "n", "c", 0b111, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const WireReply reply =
        Ask(*client, "register", {{"guildName", c.name}, {"comment", c.comment}, {"policy", c.policy}});
    EXPECT_EQ(reply.Ok(), c.ok) << reply.ed;
    // Leaves the player without a guild for the next case.
    if (reply.Ok()) {
      // Destroying needs the guild's id, which is read back here. It is accepted because the
      // player is the only member.
      const json::array info = GuildOf(Ask(*client, "content", {{"playerId", client->playerId}})).at("Info").as_array();
      ASSERT_EQ(info.size(), 1u);
      ASSERT_TRUE(Ask(*client, "destroy", {{"guildId", info.front().at("id")}}).Ok());
    }
  }
}

TEST_F(EventGuildTest, TheBoardTakesChatLinesOnlyAndPagesByIds) {
  Build(*client);
  EXPECT_FALSE(Ask(*client, "board/post", {{"messageId", kJoinLine}}).Ok()) << "a notice is not posted by hand";
  EXPECT_FALSE(Ask(*client, "board/post", {{"messageId", 99}}).Ok());
  // These lines get ids 1, 2 and 3, so the two refused posts above used up none.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Ask(*client, "board/post", {{"messageId", kSecondChatLine}}).Ok());
  // Collects the line ids in the order of the answer, newest first.
  const auto ids = [](const WireReply& reply) {
    std::vector<std::int64_t> out;
    const json::object guild = GuildOf(reply);
    for (const json::value& line : guild.at("Board").as_array()) out.push_back(line.at("id").as_int64());
    return out;
  };
  EXPECT_EQ(ids(Ask(*client, "board/latest")), (std::vector<std::int64_t>{3, 2, 1}));
  // Type 1 asks for lines newer than lastId and leaves that line itself out: after 1 come 3 and 2.
  EXPECT_EQ(ids(Ask(*client, "board/get", {{"lastId", 1}, {"type", 1}})), (std::vector<std::int64_t>{3, 2}));
  // Type 0 goes the other way, to the lines older than 3.
  EXPECT_EQ(ids(Ask(*client, "board/get", {{"lastId", 3}, {"type", 0}})), (std::vector<std::int64_t>{2, 1}));
  EXPECT_TRUE(ids(Ask(*client, "board/get", {{"lastId", 3}, {"type", 1}})).empty());
}

// A guild event whose member limit is two and whose guild term is open.
class SmallGuildTest : public EventGuildTest {
 protected:
  // Rewrites one row of the constant table before the server starts with it; the other rows stay
  // as the content has them.
  void SetUp() override {
    std::string constants = ContentTable("constant");
    // The leading line break ties the match to the start of a row, so an id such as 149 is not
    // taken for 49. The search for the row's end starts one further on, past that same line break.
    const std::size_t at = constants.find("\n49,");
    const std::size_t end = constants.find('\n', at + 1);
    constants.replace(at, end - at, "\n49,GUILD_MEMBER_MAX,2");
    Start({{"constant", constants}});
  }
};

TEST_F(SmallGuildTest, AFullGuildAdmitsNobodyAndAPlayerJoinsOneGuildOnly) {
  TestClient third(*server);
  ASSERT_TRUE(third.Login());
  const std::int64_t id = Build(*client);
  ASSERT_TRUE(Ask(*other, "apply", {{"guildId", id}}).Ok());
  // Sent while the guild still has a free place, so the application itself is accepted and the
  // limit is met only at "accept".
  ASSERT_TRUE(Ask(third, "apply", {{"guildId", id}}).Ok());
  ASSERT_TRUE(Ask(*client, "accept", {{"playerId", other->playerId}}).Ok());
  // The leader and the first admitted player already make two.
  EXPECT_EQ(Ask(*client, "accept", {{"playerId", third.playerId}}).r, ResultCode::kShowMessage) << "full";
  // The third player builds a guild of its own; the first guild's
  // invitation can no longer be taken up, nor its application accepted.
  const std::int64_t own = Build(third, "Moon");
  ASSERT_GT(own, 0);
  // The reply is left unchecked: whether the application is taken or refused, the leader's
  // "accept" below has to fail.
  Ask(*other, "apply", {{"guildId", own}});
  EXPECT_EQ(Ask(third, "accept", {{"playerId", other->playerId}}).r, ResultCode::kShowMessage)
      << "a member of one guild joins no other";
  EXPECT_EQ(Members(third), (std::vector<std::string>{third.playerId}));
}

// The guild term closed before the server's clock.
class ClosedGuildTermTest : public EventGuildTest {
 protected:
  // Swaps the event's row for one that still runs into 2031 but whose last pair of times, the
  // guild term, ends on 2026-05-01. The event is open, so a refusal comes from the guild term
  // alone.
  void SetUp() override {
    std::string schedule = ContentTable("event/manager");
    const std::size_t at = schedule.find("\n201,");
    const std::size_t end = schedule.find('\n', at + 1);
    schedule.replace(at, end - at,
                     "\n201,tvr,0,tvr01,event_title,,2026-01-01 00:00:00,2031-02-20 23:59:59,,2031-02-21 12:00:00,,,"
                     "2031-02-27 23:59:59,2026-01-01 00:00:00,2026-05-01 00:00:00");
    Start({{"event/manager", schedule}});
  }
};

TEST_F(ClosedGuildTermTest, NoGuildIsBuiltOrJoinedOutsideTheGuildTerm) {
  // Name, comment and policy are within the limits tested above, so the form gives no reason for a
  // refusal.
  EXPECT_EQ(Ask(*client, "register", {{"guildName", "n"}, {"comment", "c"}, {"policy", 1}}).r,
            ResultCode::kShowMessage);
  EXPECT_TRUE(GuildOf(Ask(*client, "content", {{"playerId", client->playerId}})).at("Info").as_array().empty());
}

}  // namespace
}  // namespace Velmo::Server::Testing
