// The kinds of reward: what a reward row's `rewardTypeId` names.
#pragma once

namespace EnumList {

enum class RewardType : int {
  NONE = 0,
  Currency = 1,
  Card = 2,
  Point = 3,
  Item = 4,
  Ticket = 5,
  Costume = 6,
  Movie = 7,
  Voice = 8,
  Inventory = 9,
  StoryMain = 10,
  StoryChara = 11,
  StoryCard = 12,
  EventItem = 13,
  Emblem = 14,
  Trophy = 111,
};

}  // namespace EnumList
