// The local server keeps the game's rules at their edges: every kind of
// reward an exchange can give is granted or refused with nothing taken;
// draws, purchases and exchanges keep their terms, limits, the card box and
// the tickets' expiry; the tutorial's gacha draws only in the tutorial; a
// mission step pays its reward group once; recovery items are the item
// table's and fill no more than the cap; a work is started and ended only
// as the game can play it; and a request sent again byte for byte is
// refused once it has changed the player.
#include "server/result_code.h"
#include "tests/server/rules_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

constexpr std::int64_t kMedal = 3;  // the content's exchange pays in medals

// The exchange's rows: one of each reward kind, then two that cannot be
// granted whole.
constexpr const char* kExchangeRows =
    "id,cost,upperLimit,rewardTypeId,masterId,quantity\n"
    "1,10,0,1,1,50\n"
    "2,10,0,2,101,1\n"
    "3,10,0,3,2,5\n"
    "4,10,0,4,1,500\n"
    "5,10,0,5,1,1\n"
    "6,10,0,6,1,1\n"
    "7,10,0,7,1001001,1\n"
    "8,10,0,8,1010001,1\n"
    "9,10,0,9,1,10\n"
    "10,10,0,10,1011,1\n"
    "11,10,0,11,2011,1\n"
    "12,10,0,12,3001,1\n"
    "13,10,0,13,1,1\n"
    "14,10,0,14,1,1\n"
    "15,10,0,111,1,1\n"
    "16,10,0,0,0,1\n"
    "17,10,0,4,12,9999\n"
    "18,10,2,4,1,1\n";

json::object Trade(std::int64_t detail) { return {{"shopExchangeId", 1}, {"shopExchangeDetailId", detail}}; }

const json::value* At(const json::object& root, std::initializer_list<std::string_view> path) {
  const json::value* at = nullptr;
  const json::object* object = &root;
  for (std::string_view key : path) {
    at = object != nullptr ? object->if_contains(key) : nullptr;
    if (at == nullptr) return nullptr;
    object = at->if_object();
  }
  return at;
}

std::int64_t IntAt(const json::object& root, std::initializer_list<std::string_view> path) {
  const json::value* v = At(root, path);
  return v != nullptr && v->is_number() ? v->to_number<std::int64_t>() : 0;
}

std::int64_t FirstRowInt(const json::object& user, std::initializer_list<std::string_view> table,
                         std::string_view key) {
  const json::value* rows = At(user, table);
  if (rows == nullptr || !rows->is_array() || rows->get_array().empty()) return 0;
  return IntAt(rows->get_array().front().get_object(), {key});
}

TEST_F(RulesTest, EveryRewardKindOfAnExchangeIsGrantedOrRefusedWithNothingTaken) {
  Start({{"shop/exchange/detail/1", kExchangeRows}});
  struct Case {
    std::int64_t detail;
    const char* what;
    // Whether the grant shows in the stored record; null for a refusal.
    std::function<bool(const json::object& before, const json::object& after)> granted;
  };
  const auto grew = [](std::string_view table) {
    return [table](const json::object& before, const json::object& after) {
      const json::value* a = before.if_contains(table);
      const json::value* b = after.if_contains(table);
      return b != nullptr && b->is_array() && b->get_array().size() == (a != nullptr ? a->get_array().size() : 0) + 1;
    };
  };
  const std::vector<Case> cases = {
      {1, "free diamonds",
       [](const json::object& before, const json::object& after) {
         return FirstRowInt(after, {"Currency"}, "free") == FirstRowInt(before, {"Currency"}, "free") + 50;
       }},
      {2, "a card", grew("Card")},
      {3, "activity points",
       [](const json::object& before, const json::object& after) {
         return IntAt(after, {"apStock"}) == IntAt(before, {"apStock"}) + 5;
       }},
      {4, "an item",
       [](const json::object&, const json::object& after) { return FirstRowInt(after, {"Item"}, "itemId") != 0; }},
      {5, "a ticket", grew("Ticket")},
      {6, "a costume", grew("Costume")},
      {7, "a member's movie",
       [](const json::object&, const json::object& after) {
         return FirstRowInt(after, {"Memory", "Movie"}, "unlockedMasterIds") == 1;
       }},
      {8, "a member's voice",
       [](const json::object&, const json::object& after) {
         return FirstRowInt(after, {"Memory", "Voice"}, "unlockedMasterIds") == 1;
       }},
      {9, "card-box room",
       [](const json::object& before, const json::object& after) {
         return IntAt(after, {"card"}) == IntAt(before, {"card"}) + 10;
       }},
      {10, "a main story",
       [](const json::object&, const json::object& after) {
         return FirstRowInt(after, {"Memory", "Story", "Main"}, "unlockedMasterId") == 1011;
       }},
      {11, "a member story",
       [](const json::object&, const json::object& after) {
         return FirstRowInt(after, {"Memory", "Story", "Chara"}, "unlockedMasterId") == 2011;
       }},
      {12, "a card story",
       [](const json::object&, const json::object& after) {
         return FirstRowInt(after, {"Memory", "Story", "Card"}, "unlockedMasterIds") != 0;
       }},
      {13, "an event item without its event", nullptr},
      {14, "an emblem", grew("Emblem")},
      {15, "a trophy", nullptr},
      {16, "no kind", nullptr},
      {17, "an item past its upper limit", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetItem(kMedal, 100);
    const json::object before = User();
    const WireReply reply = Send("shop/exchange/trade", Trade(c.detail));
    const json::object after = User();
    if (!c.granted) {
      EXPECT_EQ(reply.r, ResultCode::kShowMessage) << reply.ed;
      EXPECT_EQ(after, before) << "a refusal takes nothing";
      continue;
    }
    ASSERT_TRUE(reply.Ok()) << reply.r << " " << reply.ed;
    EXPECT_EQ(ItemCount(kMedal), 90) << "the exchange took its cost";
    EXPECT_TRUE(c.granted(before, after)) << json::serialize(after);
    ASSERT_EQ(reply.record.at("Reward").as_array().size(), 1u);
    EXPECT_EQ(reply.record.at("Reward").at(0).at("type"), c.detail) << "the detail row of a kind names that kind";
  }

  // What can be owned once is refused the second time, and the limit of a
  // row holds.
  SetItem(kMedal, 100);
  EXPECT_EQ(Send("shop/exchange/trade", Trade(6)).r, ResultCode::kShowMessage) << "the costume is owned";
  EXPECT_EQ(Send("shop/exchange/trade", Trade(14)).r, ResultCode::kShowMessage) << "the emblem is owned";
  EXPECT_TRUE(Send("shop/exchange/trade", Trade(18)).Ok());
  EXPECT_TRUE(Send("shop/exchange/trade", Trade(18)).Ok());
  EXPECT_EQ(Send("shop/exchange/trade", Trade(18)).r, ResultCode::kShowMessage) << "the row's limit is 2";
  EXPECT_EQ(ItemCount(kMedal), 80);
}

// An exchange, a shop item and a gacha out of their terms are refused.
TEST_F(RulesTest, OutOfTermRowsAreRefused) {
  Start({
      {"shop/exchange", "id,sort,itemId,name,startAt,endAt,bannerId\n1,1,3,shop_exchange_1,2026-07-01 00:00:00,,1\n"},
      {"shop/item",
       "id,sort,name,description,price,rewardId,startAt,endAt\n"
       "1,1,shop_item_1,t,100,17,2024-01-01 00:00:00,2026-05-31 23:59:59\n"
       "2,2,shop_item_2,t,100,17,,2026-06-01 12:00:00\n"},
      {"gacha",
       "id,animationType,groupId,sort,type,eventManagerId,name,description,isForceShow,isTermHidden,"
       "startAt,endAt\n3,1,0,3,Common,0,gacha_name_3,10236,0,1,2026-06-02 00:00:00,2099-12-31 23:59:59\n"},
  });
  SetItem(kMedal, 100);
  SetDiamonds(10000);
  EXPECT_EQ(Send("shop/exchange/trade", Trade(1)).r, ResultCode::kShowMessage) << "the exchange opens later";
  EXPECT_EQ(Send("shop/item/buy", json::object{{"shopItemId", 1}, {"number", 1}}).r, ResultCode::kShowMessage)
      << "the sale ended";
  EXPECT_TRUE(Send("shop/item/buy", json::object{{"shopItemId", 2}, {"number", 1}}).Ok()) << "its last second counts";
  EXPECT_EQ(Send("gacha/draw", json::object{{"gachaId", 3}, {"gachaDetailId", 2}, {"consumeRewardTypeId", 1}}).r,
            ResultCode::kShowMessage)
      << "the gacha opens later";
  EXPECT_EQ(ItemCount(kMedal), 100);
}

json::object Draw(std::int64_t gacha, std::int64_t detail, std::int64_t payment) {
  return {{"gachaId", gacha}, {"gachaDetailId", detail}, {"consumeRewardTypeId", payment}};
}

// The draw limits: a beginner option once, only within its days after the
// tutorial; a ticket draw only with an unexpired ticket; no draw without
// room in the card box; the friend gacha paid in friend points only.
TEST_F(RulesTest, DrawsKeepTheirLimitsTheCardBoxAndTheTicketsExpiry) {
  // The beginner gacha with its end shown, so its days after the tutorial
  // count (a row that hides its term lifts that end, as the page does).
  Start({{"gacha",
          "id,animationType,groupId,sort,type,eventManagerId,name,description,isForceShow,isTermHidden,"
          "startAt,endAt\n"
          "1,1,0,1,Tutorial,0,gacha_name_1,10229,0,1,2024-01-01 00:00:00,2099-12-31 23:59:59\n"
          "2,1,0,2,Beginner,0,gacha_name_2,10232,0,0,2024-01-01 00:00:00,2099-12-31 23:59:59\n"
          "3,1,0,3,Common,0,gacha_name_3,10236,0,1,2024-01-01 00:00:00,2099-12-31 23:59:59\n"
          "4,1,0,4,Friend,0,gacha_name_4,10239,0,1,2024-01-01 00:00:00,2099-12-31 23:59:59\n"}});
  SetDiamonds(100000);
  EditUser([](json::object& user) { user["tutorialCompletedAt"] = "2026-05-31 12:00:00"; });
  EXPECT_TRUE(Send("gacha/draw", Draw(2, 1, 1)).Ok()) << "the beginner draw";
  EXPECT_EQ(Send("gacha/draw", Draw(2, 1, 1)).r, ResultCode::kShowMessage) << "its number limit is 1";

  EditUser([](json::object& user) {
    user["tutorialCompletedAt"] = "2025-01-01 00:00:00";
    user["Gacha"] = json::object();
  });
  EXPECT_EQ(Send("gacha/draw", Draw(2, 1, 1)).r, ResultCode::kShowMessage) << "the beginner days are over";

  EditUser([](json::object& user) {
    user["Ticket"] = json::array{json::object{{"id", 7}, {"ticketId", 1}, {"expireAt", "2026-06-01 11:59:59"}}};
  });
  const WireReply expired = Send("gacha/draw", Draw(3, 1, 5));
  EXPECT_EQ(expired.r, ResultCode::kNotEnoughToPay) << "an expired ticket pays nothing";
  EXPECT_EQ(Count(User(), "Ticket"), 1) << "and is not spent";
  EditUser([](json::object& user) {
    user["Ticket"].as_array().push_back(json::object{{"id", 8}, {"ticketId", 1}, {"expireAt", "2026-06-01 12:00:00"}});
  });
  const WireReply ticket = Send("gacha/draw", Draw(3, 1, 5));
  ASSERT_TRUE(ticket.Ok()) << ticket.ed;
  EXPECT_EQ(ticket.record.at("DeletedUserTicketIds"), (json::array{8})) << "the ticket of this second pays";

  EditUser([](json::object& user) { user["card"] = static_cast<std::int64_t>(user["Card"].as_array().size()) + 9; });
  EXPECT_EQ(Send("gacha/draw", Draw(3, 2, 1)).r, ResultCode::kShowMessage) << "no room for ten cards";
  EXPECT_TRUE(Send("gacha/draw", Draw(3, 1, 1)).Ok()) << "room for one";

  SetItem(2, 200);
  EditUser([](json::object& user) { user["card"] = static_cast<std::int64_t>(user["Card"].as_array().size()); });
  EXPECT_EQ(Send("gacha/draw", Draw(4, 1, 1)).r, ResultCode::kShowMessage) << "the friend gacha takes no diamonds";
  EXPECT_TRUE(Send("gacha/draw", Draw(4, 1, 4)).Ok()) << "friend points draw even with a full card box";
  EXPECT_EQ(ItemCount(2), 0);
}

// The tutorial's gacha draws at its step of the tutorial, once; a player
// past the tutorial cannot draw it through either endpoint.
TEST_F(RulesTest, TheTutorialGachaDrawsOnlyInTheTutorialAndOnce) {
  Start();
  const json::object post{{"step", 9}, {"gachaId", 1}, {"gachaDetailId", 1}};
  EXPECT_EQ(Send("tutorial/gacha", post).r, ResultCode::kShowMessage) << "the tutorial is done";
  EXPECT_EQ(Send("gacha/draw", Draw(1, 1, 1)).r, ResultCode::kShowMessage);
  EditUser([](json::object& user) { user["tutorialProgressedStep"] = 8; });
  const std::int64_t cards = Count(User(), "Card");
  ASSERT_TRUE(Send("tutorial/gacha", post).Ok());
  EXPECT_EQ(Count(User(), "Card"), cards + 10);
  EXPECT_EQ(Send("tutorial/gacha", post).r, ResultCode::kShowMessage) << "once";
  EXPECT_EQ(Count(User(), "Card"), cards + 10);
}

// A mission step pays its row's reward group once; a step the player has
// not reached, or one received before, is refused.
TEST_F(RulesTest, AMissionStepPaysItsRewardGroupOnce) {
  Start();
  EditUser([](json::object& user) {
    user["Challenge"] = json::object{
        {"Achieve",
         json::object{
             {"Common",
              json::array{json::object{
                  {"id", 41}, {"challengeCommonId", 1}, {"value", 60}, {"currentStep", 2}, {"receivedStep", 0}}}}}}};
  });
  const json::object claim{{"challengeType", "Common"}, {"challengeDetailIds", json::array{1}}, {"eventId", 0}};
  const WireReply first = Send("challenge/receive", claim);
  ASSERT_TRUE(first.Ok()) << first.ed;
  EXPECT_FALSE(first.record.at("Reward").as_array().empty()) << "the step's reward group is paid";
  EXPECT_EQ(FirstRowInt(User(), {"Challenge", "Achieve", "Common"}, "receivedStep"), 1);
  const json::object before = User();
  EXPECT_EQ(Send("challenge/receive", claim).r, ResultCode::kShowMessage) << "the step is received already";
  EXPECT_EQ(User(), before);
  const json::object notReached{{"challengeType", "Common"}, {"challengeDetailIds", json::array{3}}, {"eventId", 0}};
  EXPECT_EQ(Send("challenge/receive", notReached).r, ResultCode::kShowMessage) << "100 is not reached";
  EXPECT_TRUE(Send("challenge/receive",
                   json::object{{"challengeType", "Common"}, {"challengeDetailIds", json::array{2}}, {"eventId", 0}})
                  .Ok());
}

// Recovery items are the item table's "Lesson" and "Activity" rows: a
// flower is none, and a refill may not pass the point's upper limit.
TEST_F(RulesTest, RecoveryItemsAreTheItemTablesAndFillNoMoreThanTheCap) {
  Start();
  SetItem(101, 5);
  SetItem(12, 200);
  EXPECT_EQ(Send("recovery/point/item", json::object{{"itemId", 101}, {"quantity", 1}}).r, ResultCode::kShowMessage);
  EXPECT_EQ(ItemCount(101), 5);
  const std::int64_t stock = IntAt(User(), {"apStock"});
  const WireReply used = Send("recovery/point/item", json::object{{"itemId", 12}, {"quantity", 2}});
  ASSERT_TRUE(used.Ok()) << used.ed;
  EXPECT_EQ(IntAt(User(), {"apStock"}), stock + 20) << "effect 10 each";
  EXPECT_EQ(ItemCount(12), 198);
  EXPECT_EQ(Send("recovery/point/item", json::object{{"itemId", 12}, {"quantity", 198}}).r, ResultCode::kShowMessage)
      << "1,980 points would pass 999";
  EXPECT_EQ(ItemCount(12), 198);
}

// A work spends 1 to 5 activity points, and its end names only the team's
// top-line cards, three turns of three picks at most.
TEST_F(RulesTest, WorksAreStartedAndEndedOnlyAsTheGameCanPlayThem) {
  Start();
  EditUser([](json::object& user) {
    json::array& cards = user["Card"].is_array() ? user["Card"].as_array() : (user["Card"] = json::array()).as_array();
    json::object deck{{"id", 1}, {"deckNo", 1}, {"name", ""}, {"attribute", 0}};
    for (int i = 1; i <= 12; ++i) {
      if (i <= 4) {
        cards.push_back(json::object{{"id", 500 + i}, {"masterId", 100 + i}, {"experience", 0}, {"exceed", 0}});
      }
      deck["userCardId" + std::to_string(i)] = i <= 3 ? 500 + i : 0;
    }
    user["Deck"] = json::object{{"Work", json::array{deck}}, {"Lesson", json::array{}}};
    user["apStock"] = 50;
  });
  for (std::int64_t points : {0, 6, -1}) {
    SCOPED_TRACE(points);
    EXPECT_EQ(Send("work/start", json::object{{"deckNo", 1}, {"workId", 1}, {"usedAp", points}}).r,
              ResultCode::kShowMessage);
  }
  ASSERT_TRUE(Send("work/start", json::object{{"deckNo", 1}, {"workId", 1}, {"usedAp", 1}}).Ok());
  const auto end = [](const std::vector<std::vector<std::int64_t>>& turns) {
    json::array list;
    for (const auto& turn : turns) {
      json::array skills;
      for (std::int64_t card : turn) skills.push_back(json::object{{"userCardId", card}, {"attribute", 1}});
      list.push_back(json::object{{"skill", std::move(skills)}});
    }
    return json::object{{"eventId", 0}, {"workId", 1}, {"turns", std::move(list)}};
  };
  EXPECT_EQ(Send("work/end", end({{501, 502, 504}})).r, ResultCode::kShowMessage) << "504 is not in the team";
  EXPECT_EQ(Send("work/end", end({{501}, {501}, {501}, {501}})).r, ResultCode::kShowMessage) << "four turns";
  EXPECT_EQ(Send("work/end", end({{501, 502, 503, 501}})).r, ResultCode::kShowMessage) << "four picks";
  EXPECT_TRUE(Send("work/end", end({{501, 502, 503}, {503, 502, 501}})).Ok());
}

// A request that changed the player, sent again with its id and signature,
// is refused and pays nothing twice; a read sent again is answered.
TEST_F(RulesTest, ARequestSentAgainByteForByteIsRefused) {
  Start({{"shop/exchange/detail/1", kExchangeRows}});
  SetItem(kMedal, 100);
  const WireReply first = Send("shop/exchange/trade", Trade(4));
  ASSERT_TRUE(first.Ok());
  SendOptions again;
  again.requestId = first.requestId;
  const WireReply replayed = client->Send("shop/exchange/trade", Trade(4), again);
  EXPECT_EQ(replayed.r, ResultCode::kMalformedRequest);
  EXPECT_EQ(ItemCount(kMedal), 90) << "paid once";

  const WireReply read = Send("gacha/info", json::value());
  SendOptions readAgain;
  readAgain.requestId = read.requestId;
  EXPECT_TRUE(client->Send("gacha/info", json::value(), readAgain).Ok()) << "a read changes nothing";

  ASSERT_TRUE(client->CreateSession().Ok());
  EXPECT_TRUE(client->Send("shop/exchange/trade", Trade(4), again).Ok())
      << "a new session's ids start anew (its signature is made with the new key)";
}

}  // namespace
}  // namespace Velmo::Server::Testing
