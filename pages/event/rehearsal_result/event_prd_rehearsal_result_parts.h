// The parts of the rehearsal result page, shown one after the other: the
// player's level gauge and training items gained, and the character
// stories the rehearsal unlocked. A tap skips a part's animation, or moves
// on once it has ended.
#pragma once

#include <cstdint>
#include <vector>

#include "app/navigation/event_prd_rehearsal_param.h"
#include "app/widgets/lesson_result_user_level.h"
#include "engine/ui/text.h"
#include "pages/event/shared/event_prd_rules.h"

namespace Velmo::Pages::Event {

class EventPrdRehearsalResultComponent : public Engine::Component {
 public:
  virtual bool IsPlayingAnimation() const { return false; }
  // Moves on by itself once it no longer plays.
  virtual bool IsAutoUpdate() const { return false; }
  virtual bool IsNeedShow(const App::EventPrdRehearsalResultParam&) const { return false; }
  virtual void Show(const App::EventPrdRehearsalResultParam&) {}
  virtual void Hide() { gameObject()->SetActive(false); }
  virtual void SkipAnimation() {}
};

// The level gauge runs to the end of every level the rehearsal crossed,
// then to the experience now; the level-up popup follows, once.
class EventPrdRehearsalResultUser
    : public Engine::ComponentBase<EventPrdRehearsalResultUser, EventPrdRehearsalResultComponent> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Text> _trainingPoint;
  Engine::Handle<App::LessonResultUserLevel> _userLevel;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  bool IsPlayingAnimation() const override;
  bool IsNeedShow(const App::EventPrdRehearsalResultParam&) const override { return true; }
  void Show(const App::EventPrdRehearsalResultParam& param) override;
  void SkipAnimation() override;

  // The gauge's runs of the last show.
  const std::vector<PrdRules::GaugeStep>& steps() const { return _steps; }
  int levelUpPopupsOpened() const { return _levelUpPopups; }

 private:
  void RunStep(std::size_t index);

  std::vector<PrdRules::GaugeStep> _steps;
  int _prevLevel = 0;
  bool _skipped = false;
  bool _levelUpOpen = false;
  int _levelUpPopups = 0;
};

class EventPrdRehearsalResultCharaStoryUnlock
    : public Engine::ComponentBase<EventPrdRehearsalResultCharaStoryUnlock, EventPrdRehearsalResultComponent> {
 public:
  static void RegisterLayoutType();
  bool IsPlayingAnimation() const override;
  bool IsAutoUpdate() const override { return true; }
  bool IsNeedShow(const App::EventPrdRehearsalResultParam& param) const override {
    return !param.unlockedCharaStories.empty();
  }
  void Show(const App::EventPrdRehearsalResultParam& param) override;
  void SkipAnimation() override;
};

}  // namespace Velmo::Pages::Event
