// The board event's missions on the local server: works played while the
// event runs count on its work missions; a panel claim pays the claimed
// step and the lower ones not yet received, once; a centre claim pays once
// every panel of the board is achieved; a claim of another kind's event or
// of a step not reached is refused with nothing changed.
#include <gtest/gtest.h>

#include "server/result_code.h"
#include "tests/server/rules_fixture.h"

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

// The event that ClaimPanel names by default and ClaimBoard names every time.
constexpr std::int64_t kBoardEvent = 801;
constexpr std::int64_t kLessonMission = 1;
constexpr std::int64_t kWorkMission = 2;

// StartWithTeam comes first in each test, since PlayWork needs its deck and cards. PlayWork in
// turn must precede SetMissionValue, which expects the event's mission list to exist.
class McpBoardRules : public RulesTest {
 protected:
  void StartWithTeam() {
    Start();
    EditUser([](json::object& user) {
      json::array cards;
      json::object deck{{"id", 1}, {"deckNo", 1}, {"name", ""}, {"attribute", 0}};
      for (int i = 1; i <= 12; ++i) {
        // Three cards fill the first of twelve slots: i = 3 makes card 503 of master 103 and puts
        // it in slot 3, while slots 4 to 12 hold 0 for empty.
        if (i <= 3)
          cards.push_back(json::object{{"id", 500 + i}, {"masterId", 100 + i}, {"experience", 0}, {"exceed", 0}});
        deck["userCardId" + std::to_string(i)] = i <= 3 ? 500 + i : 0;
      }
      user["Card"] = std::move(cards);
      user["Deck"] = json::object{{"Work", json::array{deck}}, {"Lesson", json::array{}}};
      // Each PlayWork spends one of these.
      user["apStock"] = 50;
    });
  }
  // Plays deck 1 and lets card 501 act, both set up by StartWithTeam. Each call adds 1 to the work
  // mission's value.
  void PlayWork() {
    ASSERT_TRUE(Send("work/start", json::object{{"deckNo", 1}, {"workId", 1}, {"usedAp", 1}}).Ok());
    json::array turn{json::object{{"userCardId", 501}, {"attribute", 1}}};
    // The request names event 0, and the work still counts on the board event's mission: what
    // matters is that the event is running.
    const WireReply end = Send(
        "work/end", json::object{{"eventId", 0}, {"workId", 1}, {"turns", json::array{json::object{{"skill", turn}}}}});
    ASSERT_TRUE(end.Ok()) << end.ed;
  }
  // Gives an empty object when the player has no event state or no "Mcp" entry, and a copy
  // otherwise, because the state it reads from is a local.
  json::object Module() const {
    const json::object state = State();
    const json::value* events = state.if_contains("Event");
    const json::value* module = events && events->is_object() ? events->as_object().if_contains("Mcp") : nullptr;
    return module && module->is_object() ? module->as_object() : json::object();
  }
  // The stored record of a mission; an empty one without it.
  json::object Mission(std::int64_t missionId) const {
    const json::object module = Module();
    const json::value* list =
        module.contains("User") ? module.at("User").as_object().if_contains("Challenge") : nullptr;
    if (list == nullptr) return {};
    for (const json::value& row : list->at("Achieve").at("Common").as_array()) {
      // Matches on challengeCommonId rather than on the record's own id, which differs in the rows
      // SetMissionValue adds (91 for mission 1).
      if (row.at("challengeCommonId") == missionId) return row.as_object();
    }
    return {};
  }
  // A missing record and a missing key both read as 0, so an expected 0 also holds for a mission
  // that was never counted.
  std::int64_t MissionInt(std::int64_t missionId, std::string_view key) const {
    const json::object record = Mission(missionId);
    const json::value* value = record.if_contains(key);
    return value ? value->to_number<std::int64_t>() : 0;
  }
  // Appends a record without looking for an earlier one, and Mission returns the first match, so
  // use it for a mission that has no record yet.
  void SetMissionValue(std::int64_t missionId, std::int64_t value) {
    std::optional<Player> player = server->Players().Find(client->playerId);
    ASSERT_TRUE(player);
    json::array& missions =
        player->state.at("Event").at("Mcp").at("User").at("Challenge").at("Achieve").at("Common").as_array();
    missions.push_back(json::object{{"id", 90 + missionId},
                                    {"challengeCommonId", missionId},
                                    {"currentStep", 0},
                                    {"receivedStep", 0},
                                    {"value", value}});
    server->Players().Put(*player);
  }
  // The event id can be replaced to send the claim to an event of another kind.
  WireReply ClaimPanel(std::int64_t detailId, std::int64_t eventId = kBoardEvent) {
    return Send("event/mcp/challenge/receive",
                json::object{{"eventId", eventId}, {"challengeType", "Common"}, {"challengeDetailId", detailId}});
  }
  WireReply ClaimBoard(std::int64_t boardId) {
    return Send("event/mcp/challenge/board/receive", json::object{{"eventId", kBoardEvent}, {"boardId", boardId}});
  }
};

TEST_F(McpBoardRules, WorksCountOnTheWorkMissionsOnly) {
  StartWithTeam();
  PlayWork();
  PlayWork();
  EXPECT_EQ(MissionInt(kWorkMission, "value"), 2);
  // The step follows from the value: two works reach targets 1 and 2, and the next target, 3, is
  // still open.
  EXPECT_EQ(MissionInt(kWorkMission, "currentStep"), 2) << "targets 1 and 2 reached";
  EXPECT_EQ(MissionInt(kLessonMission, "value"), 0);
  const WireReply info = Send("event/mcp/challenge/info", json::object{{"eventId", kBoardEvent}});
  ASSERT_TRUE(info.Ok()) << info.ed;
  EXPECT_EQ(info.record.at("Event").at("Mcp").at("eventId"), kBoardEvent);
}

TEST_F(McpBoardRules, APanelClaimPaysItsStepAndTheLowerOnesOnce) {
  StartWithTeam();
  PlayWork();
  PlayWork();
  // Detail 202 is step 2 of the work mission. Step 1 has not been claimed before, so this one
  // claim pays both steps.
  const WireReply second = ClaimPanel(202);
  ASSERT_TRUE(second.Ok()) << second.ed;
  EXPECT_EQ(second.record.at("Reward").as_array().size(), 2u) << "steps 1 and 2";
  EXPECT_EQ(MissionInt(kWorkMission, "receivedStep"), 2);
  // Taken after the paid claim: the repeated claims and the refusals below are all compared with
  // this state.
  const json::object before = State();
  for (std::int64_t detail : {201, 202}) {
    SCOPED_TRACE(detail);
    const WireReply again = ClaimPanel(detail);
    ASSERT_TRUE(again.Ok()) << "received already: answered as it stands";
    EXPECT_TRUE(again.record.at("Reward").as_array().empty());
  }
  EXPECT_EQ(State().at("User"), before.at("User")) << "nothing paid twice";
  struct Refusal {
    std::int64_t detail;
    std::int64_t eventId;
    const char* why;
  };
  for (const Refusal& c : {Refusal{203, kBoardEvent, "target 3 not reached"}, Refusal{101, kBoardEvent, "no such step"},
                           Refusal{202, 101, "not a board event"}}) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ClaimPanel(c.detail, c.eventId).r, ResultCode::kShowMessage);
  }
  EXPECT_EQ(State().at("User"), before.at("User"));
}

TEST_F(McpBoardRules, ACentreIsPaidOnceEveryPanelIsAchieved) {
  StartWithTeam();
  PlayWork();
  PlayWork();
  EXPECT_EQ(ClaimBoard(1).r, ResultCode::kShowMessage) << "the lesson panels are not done";
  // Reaches both lesson targets of board 1 while the received step stays 0, so the centre is paid
  // for achieved panels that nobody has claimed.
  SetMissionValue(kLessonMission, 2);
  const WireReply paid = ClaimBoard(1);
  ASSERT_TRUE(paid.Ok()) << paid.ed;
  EXPECT_EQ(paid.record.at("Reward").as_array().size(), 1u);
  const json::value& board = paid.record.at("Event").at("Mcp").at("User").at("Challenge").at("Board").at("Common");
  ASSERT_EQ(board.as_array().size(), 1u);
  EXPECT_EQ(board.at(0).at("boardId"), 1);
  EXPECT_FALSE(board.at(0).at("receivedAt").as_string().empty());
  const json::object before = State();
  // A repeated claim is answered as a success with no reward, unlike the refusals below, which
  // return kShowMessage.
  const WireReply again = ClaimBoard(1);
  ASSERT_TRUE(again.Ok());
  EXPECT_TRUE(again.record.at("Reward").as_array().empty());
  EXPECT_EQ(State().at("User"), before.at("User"));
  // Both missions stand at 2, which is enough for board 1 but short of board 2's lowest target, 3.
  EXPECT_EQ(ClaimBoard(2).r, ResultCode::kShowMessage) << "board 2 needs targets 3 and 5";
  EXPECT_EQ(ClaimBoard(9).r, ResultCode::kShowMessage) << "no such board";
}

}  // namespace
}  // namespace Velmo::Server::Testing
