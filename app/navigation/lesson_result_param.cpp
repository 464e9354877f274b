/*
 * Fills the "before" half of a lesson result by copying values out of the player store and the
 * level rules.
 */
#include "app/navigation/lesson_result_param.h"

#include "masterdata/lookups/campaign_lookups.h"
#include "player/logic/currency.h"
#include "player/logic/deck_rules.h"
#include "player/logic/level_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Lesson {

void LessonResultParam::TakePrevious(Logic::Stage& stage, const Player::LessonDeck& deck) {
  prevTraining = Logic::GetEnhanceItemQuantity();
  prevExperience = Player::UserData::data().experience;
  prevLevel = Logic::Level();
  prevTotalExperience = Logic::TotalExp();
  prevNextExperience = Logic::NextLevelExp();
  prevMaxLP = Logic::MaxLP();
  campaignId = MasterData::Lookups::CampaignLessonExtend::FetchCurrentCampaign().id;
  // Emptied first, so a repeated call replaces the lists instead of appending to them.
  prevCards.clear();
  prevCharas.clear();
  for (const Player::Card* card : deck.CardList()) {
    // Null entries are skipped in both lists, so they share indices with each other but not with
    // the deck: cards at 0 and 2 land at 0 and 1.
    if (!card) continue;
    prevCards.push_back(*card);
    // A character the player has no record of yet comes as a fresh record.
    prevCharas.push_back(Logic::FindChara(card->Chara().id));
  }
  prevClearedMissions.clear();
  for (std::size_t i = 0; i < stage.Missions().size(); ++i) {
    // Flag i belongs to entry i of stage.Missions().
    prevClearedMissions.push_back(stage.IsClearedMission(static_cast<std::int32_t>(i)));
  }
}

}  // namespace Velmo::Pages::Lesson
