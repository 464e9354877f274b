// The turn data of a lesson as the lesson start answers send it: per turn
// the partner, the event points, each card's drop items and the lottery
// rewards. The server decides every turn in advance.
#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe.hpp>

namespace Velmo::Logic {

struct LessonDropItem {
  std::int32_t itemId = 0;
  std::int32_t quantity = 0;
  // The item's rarity in the item table; 0 without a row.
  std::int32_t Rarity() const;
};
BOOST_DESCRIBE_STRUCT(LessonDropItem, (), (itemId, quantity))

struct LessonDropItemSet {
  std::vector<LessonDropItem> normals;
  std::vector<LessonDropItem> skills;
};
BOOST_DESCRIBE_STRUCT(LessonDropItemSet, (), (normals, skills))

struct LessonChoiceInfo {
  std::int32_t userCardId = 0;
  std::vector<LessonDropItemSet> dropItems;
};
BOOST_DESCRIBE_STRUCT(LessonChoiceInfo, (), (userCardId, dropItems))

struct LessonLotteryReward {
  std::int32_t rewardType = 0;
  std::int32_t itemId = 0;
  std::int32_t quantity = 0;
};
BOOST_DESCRIBE_STRUCT(LessonLotteryReward, (), (rewardType, itemId, quantity))

struct LessonTurnInfo {
  std::int32_t partnerIndex = 0;
  std::int64_t eventPoint = 0;
  std::vector<LessonChoiceInfo> choice;
  std::int32_t number = 0;  // the turn number
  std::vector<LessonLotteryReward> lotteryRewards;
};
BOOST_DESCRIBE_STRUCT(LessonTurnInfo, (), (partnerIndex, eventPoint, choice, number, lotteryRewards))

struct Lesson {
  using TurnInfo = LessonTurnInfo;
  using ChoiceInfo = LessonChoiceInfo;
  using DropItemSet = LessonDropItemSet;
  using DropItem = LessonDropItem;
  using LotteryReward = LessonLotteryReward;

  std::vector<LessonTurnInfo> Turn;

  // The turn of that number, or a new empty turn that is not added.
  LessonTurnInfo GetTurnData(std::int32_t currentTurn) const;
  // The card's choice in that turn; none when it has none.
  const LessonChoiceInfo* GetChoice(std::int32_t currentTurn, std::int32_t userCardId) const;
};
BOOST_DESCRIBE_STRUCT(Lesson, (), (Turn))

}  // namespace Velmo::Logic
