// A new player's road through the tutorial on the local server: each step
// is taken once and in order and pays its grants once; the last step
// records the tutorial's end, the first main lesson and a work team, and
// what the tutorial gave pays a draw; a player registered past the
// tutorial holds what one who played it holds; a present past its term
// stays in the box.
#include "server/result_code.h"
#include "tests/server/rules_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

std::int64_t Diamonds(const json::object& user) {
  std::int64_t sum = 0;
  for (const json::value& row : user.at("Currency").as_array()) {
    if (row.at("masterId") == 1) sum += row.at("free").to_number<std::int64_t>();
  }
  return sum;
}

const json::array& Rows(const json::object& user, std::string_view record, std::string_view table) {
  return user.at(record).as_object().at(table).as_array();
}

// The requests the client sends for each step, in the tutorial's order.
struct StepRequest {
  const char* path;
  json::object post;
};

class TutorialRoadTest : public RulesTest {
 protected:
  // The card the member choice names: the first of the rarest.
  std::int64_t RarestCard() const {
    const json::object user = User();
    std::int64_t best = 0;
    std::int64_t bestRarity = -1;
    for (const json::value& card : user.at("Card").as_array()) {
      const json::object* master = server->Masters().Find("card", card.at("masterId").to_number<std::int64_t>());
      const std::int64_t rarity = master != nullptr ? master->at("rarity").to_number<std::int64_t>() : 0;
      if (rarity > bestRarity) {
        best = card.at("id").to_number<std::int64_t>();
        bestRarity = rarity;
      }
    }
    return best;
  }

  StepRequest Request(std::int64_t step) const {
    switch (step) {
      case 6: return {"tutorial/memory", {{"step", step}, {"charaId", 1}, {"masterId", 1}}};
      case 7: return {"tutorial/nominate", {{"step", step}, {"charaId", 2}}};
      case 8: return {"tutorial/card", {{"step", step}, {"userCardId", RarestCard()}}};
      case 9: return {"tutorial/gacha", {{"step", step}, {"gachaId", 1}, {"gachaDetailId", 1}}};
      default: return {"tutorial/progress", {{"step", step}}};
    }
  }

  WireReply SendStep(std::int64_t step) {
    const StepRequest request = Request(step);
    return Send(request.path, request.post);
  }
};

TEST_F(TutorialRoadTest, EachStepIsTakenOnceAndInOrderAndPaysOnce) {
  Start({}, 0);
  EXPECT_EQ(SendStep(2).r, ResultCode::kShowMessage) << "a step is not skipped";
  for (std::int64_t step = 1; step <= 10; ++step) {
    SCOPED_TRACE(step);
    const json::object before = User();
    ASSERT_TRUE(SendStep(step).Ok());
    const json::object after = User();
    EXPECT_EQ(after.at("tutorialProgressedStep"), step);
    // Sent again, or an earlier one, the step is refused and pays nothing.
    EXPECT_EQ(SendStep(step).r, ResultCode::kShowMessage);
    if (step > 1) {
      EXPECT_EQ(SendStep(step - 1).r, ResultCode::kShowMessage);
    }
    EXPECT_EQ(User(), after);
    EXPECT_EQ(after.at("tutorialCompletedAt") != "", step == 10);
    if (step == 3) {
      EXPECT_EQ(Diamonds(after), Diamonds(before) + 250) << "the tutorial lesson's row";
    }
  }
  EXPECT_EQ(SendStep(11).r, ResultCode::kShowMessage) << "no step past the last";
}

// The end of the tutorial opens the first main lesson (the lesson list
// lists a chapter's stages from the player's records), leaves a work team
// the work page can start, and what the tutorial paid buys one draw.
TEST_F(TutorialRoadTest, TheEndOpensLessonsWorksAndADraw) {
  Start({}, 0);
  for (std::int64_t step = 1; step <= 10; ++step) ASSERT_TRUE(SendStep(step).Ok()) << step;
  const json::object user = User();
  EXPECT_EQ(user.at("tutorialCompletedAt"), json::value(kNow));

  const json::array& main = Rows(user, "Lesson", "Main");
  ASSERT_EQ(main.size(), 1u);
  EXPECT_EQ(main[0].at("masterId"), 1) << "the first stage of chapter 1";
  EXPECT_EQ(main[0].at("isClear"), 0);

  const json::array& teams = Rows(user, "Deck", "Work");
  ASSERT_EQ(teams.size(), 1u);
  const std::int64_t needed = server->Masters().ConstantInt(24);
  ASSERT_GT(needed, 0);
  for (std::int64_t slot = 1; slot <= needed; ++slot) {
    const std::int64_t id = teams[0].at("userCardId" + std::to_string(slot)).to_number<std::int64_t>();
    bool owned = false;
    for (const json::value& card : user.at("Card").as_array()) owned = owned || card.at("id") == id;
    EXPECT_TRUE(owned) << "slot " << slot << " holds an owned card";
  }

  // The stored level is the level table's row the experience the steps
  // gave reaches, the level the client shows.
  const std::int64_t experience = user.at("experience").to_number<std::int64_t>();
  std::int64_t reached = 0;
  for (const json::object& row : server->Masters().Rows("level")) {
    if (row.at("totalExperience").to_number<std::int64_t>() <= experience)
      reached = row.at("id").to_number<std::int64_t>();
  }
  EXPECT_GE(reached, 2) << experience;
  EXPECT_EQ(user.at("level").to_number<std::int64_t>(), reached);

  EXPECT_GE(Diamonds(user), 250);
  EXPECT_TRUE(Send("gacha/draw", {{"gachaId", 3}, {"gachaDetailId", 1}, {"consumeRewardTypeId", 1}}).Ok())
      << "the first single draw";
}

// A player registered past the tutorial holds what the road gives: the same
// tables of the same sizes, the same step, the end recorded.
TEST_F(TutorialRoadTest, APlayerPastTheTutorialHoldsWhatTheRoadGives) {
  Start({}, 0);
  for (std::int64_t step = 1; step <= 10; ++step) ASSERT_TRUE(SendStep(step).Ok()) << step;
  const json::object walked = User();
  Start();
  const json::object past = User();
  EXPECT_EQ(past.at("tutorialProgressedStep"), 10);
  EXPECT_EQ(past.at("tutorialCompletedAt"), json::value(kNow));
  EXPECT_EQ(Diamonds(past), Diamonds(walked));
  EXPECT_EQ(past.at("experience"), walked.at("experience"));
  EXPECT_EQ(past.at("level"), walked.at("level"));
  for (const char* table : {"Card", "Chara", "Item"}) {
    EXPECT_EQ(past.at(table).as_array().size(), walked.at(table).as_array().size()) << table;
  }
  EXPECT_EQ(Rows(past, "Deck", "Lesson").size(), 1u);
  EXPECT_EQ(Rows(past, "Deck", "Work").size(), 1u);
  EXPECT_EQ(Rows(past, "Lesson", "Main").size(), 1u);
  EXPECT_GT(past.at("mypageFavoriteUserCardId").to_number<std::int64_t>(), 0) << "a home card";
}

TEST_F(TutorialRoadTest, APresentPastItsTermStaysInTheBox) {
  Start();
  EditUser([](json::object& user) {
    json::array presents;
    for (const auto& [id, expiredAt] : {std::pair{1, "2026-05-31 12:00:00"}, {2, "2026-06-02 12:00:00"}, {3, ""}}) {
      presents.push_back(json::object{{"id", id},
                                      {"reasonId", 1},
                                      {"rewardTypeId", 1},
                                      {"masterId", 1},
                                      {"rewardNumber", 10},
                                      {"jsonMessage", ""},
                                      {"receivedAt", ""},
                                      {"expiredAt", expiredAt},
                                      {"rewardAddedAt", "2026-05-01 12:00:00"},
                                      {"eventId", 0}});
    }
    user["Present"] = std::move(presents);
  });
  const std::int64_t before = Diamonds(User());
  const WireReply expired = Send("present/receive/one", {{"id", 1}});
  ASSERT_TRUE(expired.Ok()) << expired.body;
  EXPECT_EQ(expired.record.at("NotReceivedIds"), (json::array{1}));
  EXPECT_EQ(Diamonds(User()), before) << "nothing paid for it";
  ASSERT_TRUE(Send("present/receive/all", json::object{}).Ok());
  // The box may also take the content set's scheduled presents, so the
  // three are told apart by their own rows.
  const json::object user = User();
  for (const json::value& present : user.at("Present").as_array()) {
    const std::int64_t id = present.at("id").to_number<std::int64_t>();
    if (id > 3) continue;
    SCOPED_TRACE(id);
    EXPECT_EQ(present.at("receivedAt") == "", id == 1) << "only the two within their terms are received";
  }
  EXPECT_GE(Diamonds(user), before + 20);
}

}  // namespace
}  // namespace Velmo::Server::Testing
