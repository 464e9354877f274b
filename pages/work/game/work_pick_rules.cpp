/*
 * Applies one pick of three sets to the saved play, changing the record in place. The combo found
 * from the picks decides the base bonus, the experience sum it joins and the flush type. For an
 * event work the event's bonus then replaces the base one and the experience sums are cleared, so
 * that step has to stay after the switch. The score gets only the values of the picked cards; the
 * combo bonus is not part of it.
 */
#include "pages/work/game/work_pick_rules.h"

#include <algorithm>
#include <cmath>

#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/work_logic.h"

namespace Velmo::Pages::Work {

namespace {

using Chance = WorkConfig::AppealChanceType;

std::int32_t Constant(int id) { return MasterData::DateTimeUtil::ConstantInt(id).value_or(0); }

}  // namespace

std::int32_t CampaignExtendComboBonus(std::int32_t campaignId, std::int32_t comboBonus, Chance combo) {
  // The rate multiplies the whole bonus and only the surplus is returned: a rate of 1.5 on 25
  // gives 37.5, rounded to 38, so 13. A rate of 1 gives 0. Normal keeps the noPairBonus rate set
  // before the switch.
  if (campaignId == 0) return 0;
  const ::DTO::DTOCampaignWorkExtend row = Game::MasterDataAccessor::campaignWorkExtend().Find(campaignId);
  if (row.id == 0) return 0;
  float rate = row.noPairBonus;
  switch (combo) {
    case Chance::Straight: rate = row.straightBonus; break;
    case Chance::Flush: rate = row.flushBonus; break;
    case Chance::StraightFlush: rate = row.straightFlushBonus; break;
    case Chance::Normal: break;
  }
  return static_cast<std::int32_t>(std::round(rate * static_cast<float>(comboBonus))) - comboBonus;
}

void ResolvePick(App::WorkPlayData& data, const WorkStartParam& param, const Logic::AppealCardSet& pickedFirst,
                 const Logic::AppealCardSet& pickedSecond, const Logic::AppealCardSet& pickedThird) {
  // Copies: the picks may be entries of the offer, which shrinks below.
  const Logic::AppealCardSet first = pickedFirst;
  const Logic::AppealCardSet second = pickedSecond;
  const Logic::AppealCardSet third = pickedThird;
  data.selectUserCardId1 = first.card.id;
  data.selectUserCardId2 = second.card.id;
  data.selectUserCardId3 = third.card.id;
  data.turnHistory.push_back(Logic::TurnHistory{data.turnCount, {first, second, third}});
  // Sets leave the offer by their own id, not by the id of the card they hold.
  for (const Logic::AppealCardSet* picked : {&first, &second, &third}) {
    const std::int32_t id = picked->id;
    std::erase_if(data.appealCardSet, [id](const Logic::AppealCardSet& set) { return set.id == id; });
  }
  data.combo = Logic::WorkLogic::CalcActiveSkill(param.deckNo, first, second, third, param.eventId);

  data.comboBonus = 0;
  // Normal and Flush add to the user's sums, Straight and StraightFlush to the characters' sums.
  // comboBonus holds this turn's value alone, while the sums grow over the turns. For the two
  // flush cases the first pick's type stands for all three.
  switch (data.combo) {
    case Chance::Normal:
      data.comboBonus = Constant(11);
      data.userComboBonusExp += data.comboBonus;
      data.campaignExtendUserComboBonusExp += CampaignExtendComboBonus(param.campaignId, data.comboBonus, data.combo);
      data.flushType = WorkConfig::AppealCardType::None;
      break;
    case Chance::Straight:
      data.comboBonus = Constant(12);
      data.charaComboBonusExp += data.comboBonus;
      data.campaignExtendCharaComboBonusExp += CampaignExtendComboBonus(param.campaignId, data.comboBonus, data.combo);
      data.flushType = WorkConfig::AppealCardType::None;
      break;
    case Chance::Flush:
      data.comboBonus = Constant(13);
      data.userComboBonusExp += data.comboBonus;
      data.campaignExtendUserComboBonusExp += CampaignExtendComboBonus(param.campaignId, data.comboBonus, data.combo);
      data.flushType = first.type;
      break;
    case Chance::StraightFlush:
      data.comboBonus = Constant(14);
      data.charaComboBonusExp += data.comboBonus;
      data.campaignExtendCharaComboBonusExp += CampaignExtendComboBonus(param.campaignId, data.comboBonus, data.combo);
      data.flushType = first.type;
      break;
  }
  // The sums are set to 0 rather than reduced, which also undoes what the switch has just added.
  if (param.eventId >= 1) {
    data.comboBonus = Game::MasterDataAccessor::eventManager().GetWorkComboBonus(param.eventId, param.isEncore,
                                                                                 param.workId, param.level, data.combo);
    data.userComboBonusExp = 0;
    data.campaignExtendUserComboBonusExp = 0;
    data.charaComboBonusExp = 0;
    data.campaignExtendCharaComboBonusExp = 0;
  }
  const auto attribute = static_cast<Player::AttributeType>(param.attribute);
  // Starting from 0.0f keeps the sum in floating point from the first card on; the order of the
  // additions can affect the rounding.
  const float picked = ((0.0f + first.card.GetAttributeValue(attribute)) + second.card.GetAttributeValue(attribute)) +
                       third.card.GetAttributeValue(attribute);
  data.totalScore += picked;
}

}  // namespace Velmo::Pages::Work
