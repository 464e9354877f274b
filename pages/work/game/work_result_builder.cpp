/*
 * Copies the stage and the stored end answer from the saved play into a new parameter object, and
 * adds the leading member and the center points from the player's own data. The saved play is only
 * read.
 */
#include "pages/work/game/work_result_builder.h"

#include "masterdata/lookups/campaign_lookups.h"
#include "player/logic/work_logic.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Work {

std::shared_ptr<WorkResultParam> MakeWorkResultParam(const App::WorkPlayData& data) {
  auto param = std::make_shared<WorkResultParam>();
  param->eventId = data.eventId;
  param->isEncore = data.isEncore;
  param->workId = data.workId;
  param->level = data.level;
  param->deckNo = data.deckNo;
  param->attribute = data.attribute;

  const App::WorkResponseUser& answer = data.workResponse;
  param->experience = answer.experience;
  // Without a deck or a first card, charaId keeps the default of the new parameter.
  if (const std::shared_ptr<Player::WorkDeck> deck = Logic::WorkLogic::GetWorkDeck(data.deckNo, data.eventId)) {
    if (const Player::Card* first = deck->GetFirstCard()) param->charaId = first->Master().charaId;
  }

  const API::Extra& extra = data.extra;
  param->currentWorkScore = data.isEncore ? extra.CurrentEncoreScore : extra.CurrentWorkScore;
  param->beforeWorkScore = data.isEncore ? extra.BeforeEncoreScore : extra.BeforeWorkScore;
  param->addedEventPoint = extra.AddedEventPoint;
  param->extendSpecialPoint = extra.ExtendSpecialPoint;
  param->totalEventPoint = extra.TotalEventPoint;
  param->addedCenterPoint = extra.AddedCenterPoint;
  param->totalCenterPoint = Player::UserData::Event().GetCenterPoint(data.eventId);

  // The campaign in term now, not the one the play started in: the bonus
  // shown is the one the result page explains.
  param->campaignId = MasterData::Lookups::CampaignWorkExtend::FindInTermCampaignWithWorkId(data.workId).id;
  // The campaign's share is added only if a campaign is in term: sums of 100 and 20 give 120 with
  // one and 100 without. ResolvePick leaves both sums at 0 for event works.
  param->appealChanceUserExp = data.userComboBonusExp;
  if (param->campaignId != 0) param->appealChanceUserExp += data.campaignExtendUserComboBonusExp;

  // Entries without a positive id are dropped here and in the story list below, so these lists can
  // be shorter than the answer's.
  for (const Logic::Chara& chara : answer.Chara) {
    if (chara.masterId >= 1) param->appealCharaIds.push_back(chara.masterId);
  }
  for (const Player::UserMemoryCharaStory& story : answer.Memory.Story.Chara) {
    if (story.charaId > 0) param->charaStory.push_back(story);
  }
  param->rewards = data.reward;
  param->extra = extra;
  return param;
}

}  // namespace Velmo::Pages::Work
