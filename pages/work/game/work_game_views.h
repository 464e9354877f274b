// What the work game's state machine asks of its views: one view per state,
// made when the state is entered and calling its callback once when it is
// done. The page root implements it over its layouts; the selection view
// stays open until the running view has finished.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "player/logic/work_config.h"
#include "player/records/card.h"
#include "player/records/deck.h"

namespace Velmo::Pages::Work {

struct PassiveSkillInput {
  std::int32_t workId = 0;
  std::int32_t eventId = 0;
  bool isEncore = false;
  std::vector<std::int32_t> memberIds;
  float score = 0;
};

struct SpecialEffectInput {
  std::vector<Player::Card> specialCards;  // the special slots' cards but the first
  Player::Card centerCard;                 // the card of the first slot (none: id 0)
  std::int32_t eventCenterCharaId = 0;
  float specialScore = 0;
};

struct RunningInput {
  bool lastTurn = false;
  WorkConfig::AppealChanceType combo = WorkConfig::AppealChanceType::Normal;
  std::int32_t comboBonus = 0;
  std::int32_t eventId = 0;
};

struct ActiveSkillInput {
  RunningInput turn;
  WorkConfig::AppealCardType flushType = WorkConfig::AppealCardType::None;
  std::vector<Player::Card> cards;  // the three picked cards, as the deck holds them
};

class IWorkGameViews {
 public:
  using Done = std::function<void()>;
  using Picked =
      std::function<void(const Logic::AppealCardSet&, const Logic::AppealCardSet&, const Logic::AppealCardSet&)>;

  virtual ~IWorkGameViews() = default;
  virtual void ShowReady(std::shared_ptr<Player::WorkDeck> deck, Done done) = 0;
  virtual void ShowPassiveSkill(const PassiveSkillInput& input, Done done) = 0;
  virtual void ShowSpecialEffectCard(const SpecialEffectInput& input, Done done) = 0;
  virtual void ShowAppealChance(const std::vector<Player::Card>& appealCards, Done done) = 0;
  virtual void ShowSelectAppealMember(std::int32_t turnCount, const std::vector<Logic::AppealCardSet>& sets,
                                      Picked picked) = 0;
  virtual void ShowRunning(const RunningInput& input, Done done) = 0;
  // The selection view kept open through the running view goes with it.
  virtual void CloseSelectAppealMember() = 0;
  virtual void ShowActiveSkill(const ActiveSkillInput& input, Done done) = 0;
  virtual void ShowFinish(Done done) = 0;
  // The play is over: the result page opens from the saved play.
  virtual void OpenResult() = 0;
};

}  // namespace Velmo::Pages::Work
