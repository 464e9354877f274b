// The popups of a producer event: the centre selection with its
// confirmation, the rehearsal's roulette and its stamp card. Bundle popups
// ("initial/popup/event/prd/...").
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/records/progress.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Event {

// One button per member: the button at n - 1 picks member n.
class EventPrdCharaSelectionPopup
    : public Engine::ComponentBase<EventPrdCharaSelectionPopup, UI::PopupBase<std::int32_t>> {
 public:
  // Set by the layout.
  std::vector<Engine::Handle<UI::ButtonBase>> _buttonList;
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::Text> _attentionText;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  using UI::PopupBase<std::int32_t>::Initialize;
  void Initialize(std::int32_t eventId) override;
  void SetClickedCallback(std::function<void(std::int32_t)> callback) { _onClickedCallback = std::move(callback); }
  void OnClickedButton(std::int32_t charaId);

 private:
  std::function<void(std::int32_t)> _onClickedCallback;
};

class EventPrdCharaSelectionConfirmPopup
    : public Engine::ComponentBase<EventPrdCharaSelectionConfirmPopup, UI::PairPopupBase<std::int32_t, std::int32_t>> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Text> _charaNameText;
  Engine::Handle<Engine::Text> _pointText;
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::Text> _attentionText;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  using UI::PairPopupBase<std::int32_t, std::int32_t>::Initialize;
  void Initialize(std::int32_t eventId, std::int32_t charaId) override;
};

struct EventPrdRouletteParam {
  std::int32_t eventId = 0;
  std::int32_t rehearsalId = 0;
  std::function<void()> onLoaded;
};

// The roulette of a rehearsal: its board of rewards and the wheel; one
// press draws (one request), the wheel turns to the drawn slot, the next
// press shows what the draw granted.
class EventPrdRoulettePopup
    : public Engine::ComponentBase<EventPrdRoulettePopup, UI::PopupBase<EventPrdRouletteParam>> {
 public:
  enum class RarityType { None = 0, HighRare = 1, Rare = 2, Common = 3 };

  // Set by the layout.
  std::vector<Engine::Handle<Engine::Text>> _rewardNameTextList;
  Engine::Handle<Engine::GameObject> _rouletteImage;
  float _rollDuration = 0;
  std::int32_t _rollCount = 0;
  Engine::Handle<Engine::GameObject> _highRareEffect;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  using UI::PopupBase<EventPrdRouletteParam>::Initialize;
  void Initialize(EventPrdRouletteParam param) override;

  void ExecuteRoulette();
  void StartRollAnimation();
  void OnFinishedAnimation();
  bool HasExecuted() const { return _resultOddsId > 0; }
  const std::vector<Logic::Reward>& RewardList() const { return _rewardList; }
  std::int32_t resultOddsId() const { return _resultOddsId; }
  // The wheel's turn of the last roll, in degrees.
  float rolledAngle() const { return _rolledAngle; }

 private:
  std::int32_t _eventId = 0;
  std::int32_t _rehearsalId = 0;
  std::int32_t _resultOddsId = 0;
  float _rolledAngle = 0;
  bool _sent = false;
  std::vector<Logic::Reward> _rewardList;
};

// The stamp card of the roulette: one stamp per rehearsal played.
class EventPrdRouletteCounterPopup
    : public Engine::ComponentBase<EventPrdRouletteCounterPopup, UI::PopupBase<std::int32_t>> {
 public:
  // Set by the layout.
  std::vector<Engine::Handle<Engine::GameObject>> _itemList;  // the lit stamps

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  using UI::PopupBase<std::int32_t>::Initialize;
  void Initialize(std::int32_t counter) override;
  std::int32_t LitCount() const;
};

// Openers: each returns at once while the popups are not ready.
void OpenEventPrdCharaSelectionPopup(std::int32_t eventId, std::function<void(std::int32_t)> onClickedChara);
void OpenEventPrdRoulettePopup(std::int32_t eventId, std::int32_t rehearsalId, const UI::Action& onFinished);
void OpenEventPrdRouletteCounterPopup(std::int32_t counter);
bool OpenEventPrdPointResultPopup(std::int64_t acquiredPoint, std::int64_t specialPoint,
                                  std::int64_t totalAcquiredPoint, std::int64_t totalPoint, UI::Action onFinished);

void RegisterEventPrdPopupTypes();

}  // namespace Velmo::Pages::Event
