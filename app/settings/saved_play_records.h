// The records that features keep inside the app settings record: the card
// list's sort and filter, the progress of a running lesson and the state of
// a running work game. The settings record stores them whole, as JSON by
// field name, so the member names and their order are the stored format.
// Their features own the rules that fill them; what lives here is the
// record and the resets the API client calls.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/endpoints/response_base.h"
#include "net/endpoints/work/work_response.h"
#include "player/logic/lesson_type.h"
#include "player/logic/work_config.h"
#include "player/records/card.h"
#include "player/records/lesson_turns.h"
#include "player/records/progress.h"
#include "player/records/user.h"

namespace Velmo::App {

// Cards ----------------------------------------------------------------------

enum class CardSortType : std::int32_t {
  None = 0,
  Rarity = 1,
  Level = 2,
  TotalParam = 3,
  CreatedDate = 4,
  Berry = 5,
  Mint = 6,
  Citrus = 7,
  Abc = 8,
};
BOOST_DESCRIBE_ENUM(CardSortType, None, Rarity, Level, TotalParam, CreatedDate, Berry, Mint, Citrus, Abc)

// The card list's sort key and filters; a new one sorts nothing and filters
// nothing until the list page fills it on its first use.
struct CardSort {
  CardSortType type = CardSortType::None;
  std::vector<Player::AttributeType> attributeFilterList;
  std::vector<std::int32_t> charaIdFilterList;
};
BOOST_DESCRIBE_STRUCT(CardSort, (), (type, attributeFilterList, charaIdFilterList))

// Lessons --------------------------------------------------------------------

using LessonType = ::EnumList::LessonType;

struct LessonStatusTurn {
  std::int32_t userCardId = 0;
  std::int32_t number = 0;  // from 1
  bool isColorfulMode = false;
  bool isSkill = false;
};
BOOST_DESCRIBE_STRUCT(LessonStatusTurn, (), (userCardId, number, isColorfulMode, isSkill))

// One jewel kind dropped so far, with the summed number.
struct LessonDroppedItem {
  std::int32_t itemId = 0;
  std::int32_t number = 0;
};
BOOST_DESCRIBE_STRUCT(LessonDroppedItem, (), (itemId, number))

// The progress of the running lesson, saved after every turn so that an
// interrupted lesson resumes at its next turn.
struct LessonStatus {
  using Turn = LessonStatusTurn;

  std::int32_t lessonId = 0;  // 0: no progress
  std::int32_t deckNo = 0;
  std::int32_t eventId = 0;
  std::int32_t colorPoint = 0;
  std::int32_t colorfulCount = 0;
  std::vector<LessonStatusTurn> turnHistory;
  std::vector<LessonDroppedItem> droppedItem;
  std::vector<Logic::LessonLotteryReward> lotteryRewards;
  LessonType lessonType = LessonType::NONE;

  bool IsValid() const { return lessonId > 0; }
  // Empties the progress; the event id stays.
  void Clear();
};
BOOST_DESCRIBE_STRUCT(LessonStatus, (),
                      (lessonId, deckNo, eventId, colorPoint, colorfulCount, turnHistory, droppedItem, lotteryRewards,
                       lessonType))

// Work -----------------------------------------------------------------------

enum class WorkState : std::int32_t {
  None = 0,
  Create = 1,
  Ready = 2,
  Skip = 3,
  InitTurn = 4,
  PassiveSkill = 5,
  SpecialEffectCard = 6,
  AppealChance = 7,
  SelectAppealMember = 8,
  Running = 9,
  ActiveSkill = 10,
  EndTurn = 11,
  Finish = 12,
  Destroy = 13,
};
using AppealChanceType = ::WorkConfig::AppealChanceType;
using AppealCardType = ::WorkConfig::AppealCardType;
using AppealCardSet = Logic::AppealCardSet;
using TurnHistory = Logic::TurnHistory;

// The player part of a work answer, kept so that the result page can apply
// it after a resume.
using WorkResponseUser = API::WorkResponse::User;

// The state of a running work game, saved at its save points so that the
// game resumes or its result is applied after a crash.
struct WorkPlayData {
  WorkResponseUser workResponse;
  std::vector<Logic::Reward> reward;
  API::Extra extra;
  bool isEncore = false;
  std::int32_t deckNo = 0;
  std::int32_t eventId = 0;
  std::int32_t workId = 0;
  std::int32_t usedAp = 0;
  std::int32_t level = 0;
  std::int32_t attribute = 0;
  std::int32_t boost = 0;
  bool skip = false;
  WorkState state = WorkState::None;
  std::int32_t turnCount = 0;
  std::int32_t selectUserCardId1 = 0;
  std::int32_t selectUserCardId2 = 0;
  std::int32_t selectUserCardId3 = 0;
  AppealChanceType combo = AppealChanceType::Normal;
  AppealCardType flushType = AppealCardType::None;
  float passiveSkillScore = 0;
  std::int32_t comboBonus = 0;
  std::int32_t userComboBonusExp = 0;
  std::int32_t campaignExtendUserComboBonusExp = 0;
  std::int32_t charaComboBonusExp = 0;
  std::int32_t campaignExtendCharaComboBonusExp = 0;
  float totalScore = 0;
  std::vector<Player::Card> appealCards;
  std::vector<AppealCardSet> appealCardSet;
  std::vector<TurnHistory> turnHistory;

  // Resets the play state; the kept answer (`workResponse`, `reward`,
  // `extra`) and `flushType` stay for the result page.
  void Clear();
};
BOOST_DESCRIBE_STRUCT(WorkPlayData, (),
                      (workResponse, reward, extra, isEncore, deckNo, eventId, workId, usedAp, level, attribute, boost,
                       skip, state, turnCount, selectUserCardId1, selectUserCardId2, selectUserCardId3, combo,
                       flushType, passiveSkillScore, comboBonus, userComboBonusExp, campaignExtendUserComboBonusExp,
                       charaComboBonusExp, campaignExtendCharaComboBonusExp, totalScore, appealCards, appealCardSet,
                       turnHistory))

}  // namespace Velmo::App
