// What both mission pages do with a mission: follow its link to the page
// where it is played (with history, so that the back button returns), and
// show the rewards of a claim in the rewards popup.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/slider.h"
#include "player/logic/challenge_rules.h"
#include "player/records/progress.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Mission {

// Opens the page the mission's link names; nothing for a mission without
// a link or a link to no page.
void FollowMissionLink(const Logic::Challenge& challenge);

// The rewards popup of a claim: the mission rewards title, the alert on
// rewards sent to the present box, and the description `descriptionId`.
// `closed` runs when the player closes it. False, and nothing runs, when
// the popup system is not there.
bool OpenMissionRewards(std::vector<Logic::Reward> rewards, std::int32_t descriptionId, std::function<void()> closed);

// The way back from a page whose info request failed: once the error
// policy's popups are closed, the page before (the home page when there is
// no history). The page fades in first, so that it can be left.
Engine::Routine LeaveWhenPopupsClose();

// A text of a layout, when the layout has it.
inline void SetText(const Engine::Handle<UI::TextBase>& handle, const std::string& value) {
  if (UI::TextBase* text = handle.get()) text->SetText(value);
}

// A mission's progress: the bar at value / target (empty for no target)
// and the "value/target" text.
void ShowProgress(const Logic::Challenge& challenge, Engine::Slider* bar, const Engine::Handle<UI::TextBase>& text);

// The reward icons of a mission in the slots, in order: the slots it fills
// shown, the others hidden.
template <class Icons>
void ShowRewardIcons(const Logic::Challenge& challenge, Icons& slots) {
  const std::vector<Logic::Reward> rewards = challenge.Rewards();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    auto* icon = slots[i].get();
    if (!icon) continue;
    const bool filled = i < rewards.size();
    icon->gameObject()->SetActive(filled);
    if (filled) icon->Create(rewards[i].type, rewards[i].masterId, rewards[i].number);
  }
}

}  // namespace Velmo::Pages::Mission
