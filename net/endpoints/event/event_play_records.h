// The post and answer records of the event play endpoints: entering an
// event, its shop, points, challenges, the special deck, the centre
// character actions, and event lessons, works and encores. Every post
// begins with the event id and every answer may carry the event state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/json/record_mapper.h"
#include "net/endpoints/event/event_shared_records.h"
#include "net/endpoints/reward_response.h"
#include "player/records/chara.h"
#include "player/records/deck.h"
#include "player/records/lesson_turns.h"

namespace Velmo::API {

// Posts -----------------------------------------------------------------------

// Declares a post record: the event id, then the named members.
#define VELMO_EVENT_POST(Name, Members, Names) \
  struct Name : EventAPIRequestPostObject { \
    VELMO_EVENT_UNPAREN Members \
  }; \
  BOOST_DESCRIBE_STRUCT(Name, (EventAPIRequestPostObject), Names)
#define VELMO_EVENT_UNPAREN(...) __VA_ARGS__

using I32 = std::int32_t;

VELMO_EVENT_POST(EventDeckSavePost, (Player::SpecialWorkDeck Work;), (Work))
// What the shop hands to the buy endpoint in place of its bare post.
VELMO_EVENT_POST(EventShopItemBuyPost, (I32 shopItemId = 0; I32 number = 0;), (shopItemId, number))
VELMO_JSON_DERIVED(EventShopItemBuyPost);
VELMO_EVENT_POST(EventRecoveryPointItemPost, (I32 itemId = 0; I32 quantity = 0;), (itemId, quantity))
// `challengeType` is the challenge kind's name: "Common", "Daily", "Beginner", "Board".
VELMO_EVENT_POST(EventChallengeReceivePost, (I32 challengeDetailId = 0; std::string challengeType;),
                 (challengeDetailId, challengeType))
VELMO_EVENT_POST(EventChallengeBoardReceivePost, (I32 boardId = 0;), (boardId))
VELMO_EVENT_POST(EventCenterChoicePost, (I32 charaId = 0;), (charaId))
VELMO_EVENT_POST(EventGiftAppendPost, (std::int64_t point = 0;), (point))
VELMO_EVENT_POST(EventRehearsalExecutePost, (I32 masterId = 0; I32 deckNo = 0; I32 lpBoost = 0;),
                 (masterId, deckNo, lpBoost))
VELMO_EVENT_POST(EventRouletteExecutePost, (I32 rehearsalId = 0;), (rehearsalId))
VELMO_EVENT_POST(EventLessonStartPost, (I32 deckNo = 0; I32 masterId = 0;), (deckNo, masterId))
VELMO_EVENT_POST(EventLessonSkipPost, (I32 deckNo = 0; I32 masterId = 0;), (deckNo, masterId))
VELMO_EVENT_POST(EventWorkStartPost, (I32 deckNo = 0; I32 workId = 0; I32 usedAp = 0; I32 usedItem = 0;),
                 (deckNo, workId, usedAp, usedItem))
VELMO_EVENT_POST(EventWorkSkipPost,
                 (I32 deckNo = 0; I32 workId = 0; I32 usedAp = 0; I32 usedItem = 0; I32 encoreId = 0;),
                 (deckNo, workId, usedAp, usedItem, encoreId))
VELMO_EVENT_POST(EventEncoreStartPost, (I32 deckNo = 0; I32 encoreId = 0; I32 usedAp = 0; I32 usedItem = 0;),
                 (deckNo, encoreId, usedAp, usedItem))
VELMO_EVENT_POST(EventEncoreSkipPost, (I32 deckNo = 0; I32 encoreId = 0; I32 usedAp = 0; I32 usedItem = 0;),
                 (deckNo, encoreId, usedAp, usedItem))

// One played lesson turn, filled as for the main lessons.
struct EventLessonEndTurn {
  I32 number = 0;
  I32 userCardId = 0;
  I32 isSkill = 0;
  I32 isColorful = 0;
};
BOOST_DESCRIBE_STRUCT(EventLessonEndTurn, (), (number, userCardId, isSkill, isColorful))
VELMO_EVENT_POST(EventLessonEndPost, (std::vector<EventLessonEndTurn> turn;), (turn))

// Player tables of the answers -----------------------------------------------

// The point stocks and the times they are full again.
struct EventPointStockUser {
  std::optional<std::string> lpRecoveryAt;
  std::optional<std::string> apRecoveryAt;
  I32 lpStock = 0;
  I32 apStock = 0;
};
BOOST_DESCRIBE_STRUCT(EventPointStockUser, (), (lpRecoveryAt, apRecoveryAt, lpStock, apStock))

struct EventActivityPointUser {
  I32 apStock = 0;
  std::optional<std::string> apRecoveryAt;
};
BOOST_DESCRIBE_STRUCT(EventActivityPointUser, (), (apStock, apRecoveryAt))

struct EventLessonStatusTable {
  std::vector<Player::UserLessonStatus> Status;
};
BOOST_DESCRIBE_STRUCT(EventLessonStatusTable, (), (Status))

struct EventLessonStartUser {
  EventLessonStatusTable Lesson;
  I32 lpStock = 0;
  std::optional<std::string> lpRecoveryAt;
  I32 apStock = 0;
  std::optional<std::string> apRecoveryAt;
};
BOOST_DESCRIBE_STRUCT(EventLessonStartUser, (), (Lesson, lpStock, lpRecoveryAt, apStock, apRecoveryAt))

struct EventGiftAppendUser {
  std::vector<Player::Card> Card;
  std::vector<Player::UserItem> Item;
  std::vector<Player::UserCurrency> Currency;
};
BOOST_DESCRIBE_STRUCT(EventGiftAppendUser, (), (Card, Item, Currency))

struct EventRehearsalUser : RewardResponse::User {
  I32 experience = 0;
  I32 training = 0;
  std::vector<Logic::Chara> Chara;
  I32 lpStock = 0;
  std::optional<std::string> lpRecoveryAt;
  I32 apStock = 0;
  std::optional<std::string> apRecoveryAt;
};
BOOST_DESCRIBE_STRUCT(EventRehearsalUser, (RewardResponse::User),
                      (experience, training, Chara, lpStock, lpRecoveryAt, apStock, apRecoveryAt))

struct EventLessonUser : RewardResponse::User {
  I32 experience = 0;
  I32 training = 0;
  std::vector<Logic::Chara> Chara;
  EventLessonStatusTable Lesson;
  I32 lpStock = 0;
  std::optional<std::string> lpRecoveryAt;
  I32 apStock = 0;
  std::optional<std::string> apRecoveryAt;
};
BOOST_DESCRIBE_STRUCT(EventLessonUser, (RewardResponse::User),
                      (experience, training, Chara, Lesson, lpStock, lpRecoveryAt, apStock, apRecoveryAt))

// Answers ----------------------------------------------------------------------

// Declares an answer: the event state and the named members.
#define VELMO_EVENT_RESPONSE(Name, Members, Names) \
  struct Name : EventAPIRequestResponseObject { \
    VELMO_EVENT_UNPAREN Members \
  }; \
  BOOST_DESCRIBE_STRUCT(Name, (EventAPIRequestResponseObject), Names)

// The event top page reads the answer without `User` as well.
VELMO_EVENT_RESPONSE(EventInfoResponse, (std::optional<RewardResponse::User> User;), (User))
VELMO_EVENT_RESPONSE(EventRewardResponse, (RewardResponse::User User;), (User))
VELMO_EVENT_RESPONSE(EventRecoveryPointItemResponse, (EventPointStockUser User;), (User))
VELMO_EVENT_RESPONSE(EventGiftAppendResponse, (EventGiftAppendUser User;), (User))
VELMO_EVENT_RESPONSE(EventRehearsalExecuteResponse, (EventRehearsalUser User;), (User))
VELMO_EVENT_RESPONSE(EventLessonStartResponse, (EventLessonStartUser User; Logic::Lesson Lesson;), (User, Lesson))
VELMO_EVENT_RESPONSE(EventLessonResultResponse, (EventLessonUser User;), (User))
VELMO_EVENT_RESPONSE(EventActivityPointResponse, (EventActivityPointUser User;), (User))
VELMO_EVENT_RESPONSE(EventWorkResultResponse, (WorkResponseUser User;), (User))

}  // namespace Velmo::API
