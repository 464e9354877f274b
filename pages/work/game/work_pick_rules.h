// What a resolved pick of three appeal sets does to the saved play: the
// picks and their turn go into the history, the picked sets leave the
// offer, the combo and its bonus are set (the bonus experience and its
// campaign extension summed for the regular works, the event's bonus for
// event works) and the picked cards' values join the total score.
#pragma once

#include <cstdint>

#include "app/navigation/work_start_param.h"
#include "app/settings/saved_play_records.h"

namespace Velmo::Pages::Work {

// round(rate x comboBonus) - comboBonus with the campaign's rate for the
// combo, halves away from zero; 0 without a campaign (id 0 or no row).
std::int32_t CampaignExtendComboBonus(std::int32_t campaignId, std::int32_t comboBonus,
                                      WorkConfig::AppealChanceType combo);

// Applies the pick to `data`; the turn counter is left to the caller.
void ResolvePick(App::WorkPlayData& data, const WorkStartParam& param, const Logic::AppealCardSet& first,
                 const Logic::AppealCardSet& second, const Logic::AppealCardSet& third);

}  // namespace Velmo::Pages::Work
