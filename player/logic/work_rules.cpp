/*
 * Reads the player's work progress through a record picked per call and judges it against master
 * rows. The level, score and stage getters go through ChosenWork, so the event id and encore flag
 * decide which record answers, while the unlock, reward and notice checks read the player's own
 * work record directly. CheckNewReleaseWork stores its notice only after its last test has passed.
 */
#include "player/logic/work_rules.h"

#include "framework/util/string_util.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"
#include "player/logic/player_state_view.h"
#include "player/logic/rule_hooks.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

std::int32_t GetNextWorkLevel(std::int32_t workId, std::int32_t eventId, bool isEncore) {
  return ChosenWork(eventId, isEncore).GetNextLevel(workId);
}

const BaseWorkScore* GetWorkScore(std::int32_t workId, std::int32_t eventId, bool isEncore) {
  return ChosenWork(eventId, isEncore).GetScore(workId);
}

const BaseWorkStage* GetWorkStage(std::int32_t workId, std::int32_t eventId, bool isEncore) {
  return ChosenWork(eventId, isEncore).GetStage(workId);
}

bool IsUnlockedWork(std::int32_t workId) {
  if (workId == 1) return true;
  // The record holds the next level, so one less is the level reached. A work never played has
  // next level 1, which gives 0 and fails the first test below even where nextUnlockLevel is 0.
  const std::int32_t reached = Player::UserData::Work().GetNextLevel(workId - 1) - 1;
  return reached >= 1 && reached >= Work::GetDTOWorkMaster(workId - 1, 0, false).nextUnlockLevel;
}

std::int32_t GetBestWorkDeckNo(Player::AttributeType attribute, std::int32_t eventId) {
  // A special-work event never falls back to the ordinary decks: without a stored event user or a
  // matching deck the answer is 1.
  if (EventMasterRules::Get().IsSpecialWork(eventId)) {
    if (const EventUser* user = StoredEventUser(eventId)) {
      for (const Player::SpecialWorkDeck& deck : user->Deck.Work) {
        if (deck.attribute == attribute) return deck.deckNo;
      }
    }
    return 1;
  }
  for (const Player::WorkDeck& deck : Player::UserData::Deck().Work) {
    if (deck.attribute == attribute) return deck.deckNo;
  }
  return 1;
}

bool IsReceivedWorkReward(std::int32_t workId) {
  const BaseWorkStage* stage = Player::UserData::Work().GetStage(workId);
  return stage && !stage->receivedAt.empty();
}

bool CheckNewReleaseWork(std::int32_t workId, std::int32_t beforeLevel) {
  // Storing the notice moves its id to workId + 1, so a second call for the same work stops here.
  if (workId != RuleHooks::Notice(NoticeKind::Work).id) return false;
  const BaseWorkStage* stage = Player::UserData::Work().GetStage(workId);
  if (!stage) return false;
  const ::DTO::DTOWork next = Game::MasterDataAccessor::work().Find(workId + 1);
  if (next.id == 0) return false;
  if (!MasterData::DateTimeUtil::IsInTerm(next.startAt, std::string_view())) return false;
  // The level reached, not the next level, is what opens the next work (as
  // the work list judges it), so the notice never comes a level before the
  // list shows the work open.
  const std::int32_t unlockLevel = Game::MasterDataAccessor::work().Find(workId).nextUnlockLevel;
  // With unlock level 10, a record at next level 11 has reached 10 and passes if beforeLevel is 8;
  // with beforeLevel 11 the opening level was already behind the player and nothing is announced.
  if (stage->nextLevel - 1 < unlockLevel || unlockLevel < beforeLevel) return false;
  RuleHooks::StoreNotice(NoticeKind::Work, ReleaseNotice{workId + 1, true});
  return true;
}

bool IsClearedBeginnerChallenge() {
  const Player::Text& completedAt = Player::UserData::challengeBeginnerCompletedAt();
  return completedAt.has_value() && !completedAt->empty();
}

std::int32_t GetApBoostValue(std::int32_t ap) {
  // 2 points read constant 18 and 5 points constant 21; 1 or 6 points read 17.
  const int constantId = ap >= 2 && ap <= 5 ? ap + 16 : 17;
  const std::string value = Game::MasterDataAccessor::constant().Find(constantId).value;
  return Util::StringUtil::TryStringToInt(value).value_or(0);
}

}  // namespace Velmo::Logic
