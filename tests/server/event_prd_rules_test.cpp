// The producer event's endpoints by the content's tables: a rehearsal
// costs its lesson points times the boost and is refused without spending
// when they are short, while the roulette is full or at a boost no button
// offers; it adds centre points, event points and one stamp. The roulette
// is refused until its stamps are full, then draws one row by the rates,
// grants it and starts the stamps again. A gift gives held centre points
// to the centre and grants the gift rewards the new total passes, once.
#include "tests/server/rules_fixture.h"

#include <gtest/gtest.h>

#include "server/result_code.h"

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

constexpr std::int64_t kEvent = 701;
constexpr std::int64_t kCost = 10;  // the content's rehearsal 1
constexpr std::int64_t kStamps = 5;

class EventPrdRules : public RulesTest {
 protected:
  json::object EventUser() const {
    const json::object state = State();
    return state.at("Event").at("Prd").at("User").as_object();
  }
  std::int64_t Stamps() const {
    const json::object user = EventUser();
    return user.at("Roulette").at(0).at("counter").to_number<std::int64_t>();
  }
  std::int64_t CenterPoints() const {
    const json::object user = EventUser();
    return user.at("Center").at("Point").at(0).at("point").to_number<std::int64_t>();
  }
  // Lesson points held: the stock alone, the recovery far ahead.
  void HoldLessonPoints(std::int64_t stock) {
    EditUser([stock](json::object& user) {
      user["lpStock"] = stock;
      user["lpRecoveryAt"] = "2099-01-01 00:00:00";
    });
  }
  std::int64_t LessonStock() const { return User().at("lpStock").to_number<std::int64_t>(); }
  WireReply Rehearse(std::int64_t boost) {
    return Send("event/prd/rehearsal/execute",
                json::object{{"eventId", kEvent}, {"masterId", 1}, {"deckNo", 1}, {"lpBoost", boost}});
  }
  WireReply Spin() { return Send("event/prd/roulette/execute", json::object{{"eventId", kEvent}, {"rehearsalId", 1}}); }
};

TEST_F(EventPrdRules, ARehearsalCostsTheBoostTimesTheCostAndEarnsAStamp) {
  Start();
  struct Case {
    std::int64_t boost, held;
    bool played;
  };
  const Case cases[] = {
      {3, 3 * kCost - 1, false},  // one point short: nothing spent
      {4, 100, false},            // a boost no button offers
      {3, 3 * kCost, true},
      {1, kCost, true},
  };
  std::int64_t stamps = 0;
  std::int64_t center = 0;
  for (const Case& c : cases) {
    HoldLessonPoints(c.held);
    const WireReply reply = Rehearse(c.boost);
    EXPECT_EQ(reply.Ok(), c.played) << "boost " << c.boost << ": " << reply.ed;
    if (!c.played) {
      EXPECT_EQ(LessonStock(), c.held) << "boost " << c.boost;
      continue;
    }
    EXPECT_EQ(LessonStock(), 0) << "boost " << c.boost;
    ++stamps;
    center += 120 * c.boost;
    EXPECT_EQ(Stamps(), stamps);
    EXPECT_EQ(CenterPoints(), center);
    EXPECT_EQ(reply.record.at("Extra").at("AddedCenterPoint"), 120 * c.boost);
  }
}

TEST_F(EventPrdRules, AFullRouletteMustBeSpunBeforeTheNextRehearsal) {
  Start();
  EXPECT_EQ(Spin().r, ResultCode::kShowMessage) << "no stamps yet";
  for (std::int64_t i = 0; i < kStamps; ++i) {
    HoldLessonPoints(kCost);
    ASSERT_TRUE(Rehearse(1).Ok()) << i;
  }
  EXPECT_EQ(Stamps(), kStamps);
  HoldLessonPoints(kCost);
  EXPECT_EQ(Rehearse(1).r, ResultCode::kShowMessage) << "the roulette is full";
  EXPECT_EQ(LessonStock(), kCost) << "nothing spent";

  const WireReply spun = Spin();
  ASSERT_TRUE(spun.Ok()) << spun.ed;
  const std::int64_t odds = spun.record.at("Extra").at("OddsId").to_number<std::int64_t>();
  EXPECT_GE(odds, 1);
  EXPECT_LE(odds, 8);
  EXPECT_EQ(spun.record.at("Reward").as_array().size(), 1u);
  EXPECT_EQ(Stamps(), 0);
  EXPECT_EQ(Spin().r, ResultCode::kShowMessage) << "one spin per full card";
  EXPECT_TRUE(Rehearse(1).Ok());
}

TEST_F(EventPrdRules, AGiftGoesToTheCentreAndPaysEachPassedRewardOnce) {
  Start();
  const auto gift = [&](std::int64_t point) {
    return Send("event/prd/gift/append", json::object{{"eventId", kEvent}, {"point", point}});
  };
  EXPECT_EQ(gift(10).r, ResultCode::kShowMessage) << "no centre yet";
  ASSERT_TRUE(Send("event/prd/center/choice", json::object{{"eventId", kEvent}, {"charaId", 2}}).Ok());
  EXPECT_EQ(Send("event/prd/center/choice", json::object{{"eventId", kEvent}, {"charaId", 7}}).r,
            ResultCode::kShowMessage)
      << "not a member of the event";
  for (int i = 0; i < 3; ++i) {
    HoldLessonPoints(kCost);
    ASSERT_TRUE(Rehearse(1).Ok());
  }
  EXPECT_EQ(CenterPoints(), 360);
  EXPECT_EQ(gift(361).r, ResultCode::kNotEnoughToPay) << "more than held";
  EXPECT_EQ(gift(0).r, ResultCode::kNotEnoughToPay);
  const WireReply first = gift(150);
  ASSERT_TRUE(first.Ok()) << first.ed;
  EXPECT_EQ(first.record.at("Reward").as_array().size(), 1u) << "the 100-point reward";
  const WireReply second = gift(150);
  ASSERT_TRUE(second.Ok());
  EXPECT_EQ(second.record.at("Reward").as_array().size(), 1u) << "the 300-point reward only";
  EXPECT_EQ(CenterPoints(), 60);
  const json::object user = EventUser();
  EXPECT_EQ(user.at("Chara").at("Gift").at(0).at("charaId"), 2);
  EXPECT_EQ(user.at("Chara").at("Gift").at(0).at("point"), 300);
}

}  // namespace
}  // namespace Velmo::Server::Testing
