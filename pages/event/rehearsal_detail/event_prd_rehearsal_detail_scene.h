// The rehearsal detail page "event/rehearsal_detail/index": the producer
// event's stand-in for event lessons. The player picks a lesson deck and a
// boost (the lesson-point cost is the boost times the rehearsal's cost),
// sees the roulette's stamps fill and spins the roulette once they are
// full, and starts the rehearsal: the page takes the player's standing
// before the request, so the result page can show the change, then opens
// the rehearsal page, or the result page when animations are skipped.
//
// A boost no button offers selects no button, and the start then asks
// for one: no boost the player was never shown is paid for.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/navigation/event_prd_rehearsal_param.h"
#include "app/widgets/lesson_deck_select_scroller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Event {

class EventPrdRehearsalDetailBoostButton : public Engine::ComponentBase<EventPrdRehearsalDetailBoostButton> {
 public:
  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::GameObject> _frameImage;
  Engine::Handle<Engine::Text> _pointText;
  Engine::Handle<Engine::Text> _boostText;
  std::int32_t _boostValue = 0;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t baseCost);
  void SetSelected(bool selected);
  bool IsSelected() const;
  std::int32_t Boost() const { return _boostValue; }
  std::int32_t Cost() const { return _boostValue * _baseCost; }

 private:
  std::int32_t _baseCost = 0;
};

class EventPrdRehearsalDetailScene
    : public Engine::ComponentBase<EventPrdRehearsalDetailScene,
                                   Game::PageSceneRoot<App::EventPrdRehearsalDetailParam>> {
 public:
  static constexpr const char* kPageName = "event/rehearsal_detail/index";
  static constexpr const char* kRehearsalPage = "event/rehearsal/index";
  static constexpr const char* kResultPage = "event/rehearsal_result/index";
  static constexpr const char* kTipsKey = "EventRehearsal";

  // Set by the layout.
  Engine::Handle<App::LessonDeckSelectScroller> _deckScroller;
  Engine::Handle<Engine::Text> _deckNoText;
  Engine::Handle<Engine::Text> _deckNameText;
  std::vector<Engine::Handle<EventPrdRehearsalDetailBoostButton>> _boostButtonList;
  std::vector<Engine::Handle<Engine::GameObject>> _rouletteToggleList;  // the lit stamps
  Engine::Handle<UI::ButtonBase> _rouletteButton;
  Engine::Handle<UI::ButtonBase> _startButton;
  Engine::Handle<UI::ButtonBase> _editDeckButton;
  Engine::Handle<UI::ButtonBase> _skillButton;
  Engine::Handle<UI::ButtonBase> _skipButton;
  Engine::Handle<Engine::Text> _costText;
  Engine::Handle<Engine::Image> _bgImage;
  Engine::Handle<Engine::GameObject> _skipToggle;  // shown while animations are skipped
  Engine::Handle<Engine::GameObject> _skipBalloonObject;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  using Game::PageSceneRoot<App::EventPrdRehearsalDetailParam>::Create;
  void Create(std::shared_ptr<App::EventPrdRehearsalDetailParam> param) override;

  void OnClickedEditDeck();
  void OnClickedSkill();
  void OnClickedBoost(std::size_t index);
  void OnClickedRoulette();
  void OnClickedSkip();
  void OnClickedStart();
  void UpdateRoulette();

  // The chosen boost button; none while no button is chosen.
  std::optional<std::size_t> currentBoostButtonIndex() const { return _currentBoostButtonIndex; }
  // The lesson-point cost of the chosen boost; 0 while none is chosen.
  std::int32_t Cost() const;
  const std::shared_ptr<App::EventPrdRehearsalDetailParam>& param() const { return _param; }

 private:
  void ConnectButtons();
  void UpdateDeckUI(const Player::LessonDeck& deck);
  void LoadBackground();
  void SendExecuteRequest();
  void OpenRoulettePopup();

  std::shared_ptr<App::EventPrdRehearsalDetailParam> _param;
  ::DTO::DTOEventPrdRehearsal _row;
  std::optional<std::size_t> _currentBoostButtonIndex;
  bool _sending = false;
};

void RegisterEventRehearsalDetailPageTypes();

}  // namespace Velmo::Pages::Event
