/*
 * Plays the level gauge as a chain of runs and reports to the page whether a part is still busy.
 * Show computes the runs and starts RunStep, and each finished run starts the next. The end of the
 * chain and a tap both finish in SkipAnimation, which sets the final values and opens the level-up
 * popup. Both parts count an open popup as playing, so the page stays on a part until its popup is
 * closed.
 */
#include "pages/event/rehearsal_result/event_prd_rehearsal_result_parts.h"

#include <algorithm>

#include "app/popups/result_popups.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/currency.h"
#include "player/logic/level_rules.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

namespace {

bool AnyPopupOpen() { return UI::PopupManager::exists() && UI::PopupManager::instance().OpenedPopupCount() > 0; }

// The start of each level by the level table: entry i is level i + 1's.
std::vector<std::int64_t> LevelStarts() {
  // Sorted by id because the position in the result stands for the level, which holds while the
  // ids run from 1 without gaps.
  auto rows = Game::MasterDataAccessor::level().All();
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  std::vector<std::int64_t> starts;
  starts.reserve(rows.size());
  for (const auto& row : rows) starts.push_back(row.totalExperience);
  return starts;
}

}  // namespace

void EventPrdRehearsalResultUser::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdRehearsalResultUser>("EventPrdRehearsalResultUser")
      .Field("_trainingPoint", &EventPrdRehearsalResultUser::_trainingPoint)
      .Field("_userLevel", &EventPrdRehearsalResultUser::_userLevel);
}

void EventPrdRehearsalResultUser::RemapReferences(const Engine::ReferenceMap& map) {
  _trainingPoint.Remap(map);
  _userLevel.Remap(map);
}

// The middle test keeps the part busy between two runs, when the gauge itself may be at rest but
// the chain has not reached SkipAnimation.
bool EventPrdRehearsalResultUser::IsPlayingAnimation() const {
  const App::LessonResultUserLevel* gauge = _userLevel.get();
  return (gauge && gauge->IsPlayingAnimation()) || (!_skipped && !_steps.empty()) || AnyPopupOpen();
}

void EventPrdRehearsalResultUser::Show(const App::EventPrdRehearsalResultParam& param) {
  gameObject()->SetActive(true);
  _prevLevel = param.prevLevel;
  _skipped = false;
  if (Engine::Text* training = _trainingPoint.get())
    training->text = std::to_string(Logic::GetEnhanceItemQuantity() - param.prevTraining);
  // The state before comes from the param and the state now from the player's data, so that data
  // must already hold the rehearsal's outcome when this runs.
  const PrdRules::GaugeState before{param.prevLevel, param.prevExperience, param.prevTotalExperience,
                                    param.prevNextExperience};
  const PrdRules::GaugeState now{Logic::Level(), Player::UserData::data().experience, Logic::TotalExp(),
                                 Logic::NextLevelExp()};
  _steps = PrdRules::GaugeSteps(before, now, LevelStarts());
  if (App::LessonResultUserLevel* gauge = _userLevel.get())
    gauge->SetData(param.prevLevel, param.prevExperience, param.prevTotalExperience, param.prevNextExperience, 0);
  RunStep(0);
}

// With two steps the calls are RunStep(0), RunStep(1) and RunStep(2), the last of which finds no
// step and finishes through SkipAnimation. No steps or no gauge finishes at once. The handle lets
// a run that ends after the part is gone do nothing.
void EventPrdRehearsalResultUser::RunStep(std::size_t index) {
  App::LessonResultUserLevel* gauge = _userLevel.get();
  if (_skipped) return;
  if (index >= _steps.size() || !gauge) return SkipAnimation();
  const PrdRules::GaugeStep step = _steps[index];
  gauge->SetLevel(step.level);
  const Engine::Handle<EventPrdRehearsalResultUser> self(this);
  gauge->StartAnimation(static_cast<float>(step.from), static_cast<float>(step.to), [self, index] {
    if (EventPrdRehearsalResultUser* part = self.get()) part->RunStep(index + 1);
  });
}

void EventPrdRehearsalResultUser::SkipAnimation() {
  if (_skipped) return;
  // Set before the gauge is told to skip, so that a run's end callback arriving from then on
  // returns from RunStep instead of starting another run. It also holds the popup to one per Show,
  // and makes taps under the open popup do nothing here.
  _skipped = true;
  if (App::LessonResultUserLevel* gauge = _userLevel.get()) {
    gauge->SkipAnimation();
    gauge->SetData(Logic::Level(), Player::UserData::data().experience, Logic::TotalExp(), Logic::NextLevelExp(), 0);
  }
  if (_prevLevel != Logic::Level()) {
    ++_levelUpPopups;
    App::OpenUserLevelUpPopup(_prevLevel);
  }
}

void EventPrdRehearsalResultCharaStoryUnlock::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdRehearsalResultCharaStoryUnlock>(
      "EventPrdRehearsalResultCharaStoryUnlock");
}

bool EventPrdRehearsalResultCharaStoryUnlock::IsPlayingAnimation() const { return AnyPopupOpen(); }

void EventPrdRehearsalResultCharaStoryUnlock::Show(const App::EventPrdRehearsalResultParam& param) {
  gameObject()->SetActive(true);
  App::OpenCharaStoryUnlockPopup(param.unlockedCharaStories, 0);
}

void EventPrdRehearsalResultCharaStoryUnlock::SkipAnimation() {
  // Closing the popup ends IsPlayingAnimation, and IsAutoUpdate then lets the page go on without
  // another tap.
  if (UI::PopupManager::exists()) UI::PopupManager::instance().Pop();
}

}  // namespace Velmo::Pages::Event
