// The popups a point event shows around its lessons: the ticket won in a
// turn (closed by a tap, or by itself in the automatic mode), the count-up
// of the event points after a lesson, and the list of the event tickets a
// lesson brought with the number of each now held. Bundle popups on the
// popup manager's stack; their openers do nothing while the bundle popups
// are not ready or a template is missing, and then never call back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/popups/result_popups.h"
#include "engine/ui/text.h"
#include "player/records/progress.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::App {

class Icon;

struct EventPvrGetTicketPopupParam {
  std::int32_t itemId = 0;
  std::int32_t quantity = 0;
  bool isAutoClose = false;
};

class EventPvrGetTicketPopup
    : public Engine::ComponentBase<EventPvrGetTicketPopup, UI::PopupBase<EventPvrGetTicketPopupParam>>,
      public ScreenTapPopup {
 public:
  using Param = EventPvrGetTicketPopupParam;
  static void RegisterLayoutType();
  void Initialize(Param param) override;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  // With auto-close, the first frame the screen button shows taps it.
  void Update() override;

 private:
  Engine::Handle<Icon> _icon;
  Engine::Handle<UI::ButtonBase> _screenButton;
  bool _isAutoClose = false;
};

struct EventPvrPointResultPopupParam {
  std::int64_t acquiredPoint = 0;
  std::int64_t specialPoint = 0;
  std::int64_t totalAcquiredPoint = 0;
  std::int64_t totalPoint = 0;
};

class EventPvrPointResultPopup
    : public Engine::ComponentBase<EventPvrPointResultPopup, UI::PopupBase<EventPvrPointResultPopupParam>>,
      public ScreenTapPopup {
 public:
  using Param = EventPvrPointResultPopupParam;
  enum class PointType { Acquired = 0, Special = 1, TotalAcquired = 2, Total = 3 };

  static void RegisterLayoutType();
  void Initialize(Param param) override;
  // Counts the value of the kind up from 0 (out-cubic over the count-up
  // duration), the text showing the point form at every step.
  void PlayCountUpAnimation(PointType type);
  // The four values as they are shown once counted.
  static std::string PointText(std::int64_t value);

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  // The opening plays the four count-ups, as the layout's animation does.
  void OnOpen() override;
  void Update() override;

 private:
  struct CountUp {
    Engine::Handle<Engine::Text> text;
    std::int64_t target = 0;
    float elapsed = -1;  // below 0: not running
  };
  CountUp* Of(PointType type);

  Engine::Handle<Engine::Text> _acquiredText;
  Engine::Handle<Engine::Text> _specialText;
  Engine::Handle<Engine::Text> _totalAcquiredText;
  Engine::Handle<Engine::Text> _totalText;
  Engine::Handle<UI::ButtonBase> _screenButton;
  float _countUpDuration = 1.0F;
  CountUp _counts[4];
};

class EventPvrTicketResultPopupItem : public Engine::ComponentBase<EventPvrTicketResultPopupItem> {
 public:
  static void RegisterLayoutType();
  void Initialize(const Logic::Reward& reward, std::int32_t possession);

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Icon> _icon;
  Engine::Handle<Engine::Text> _possessionText;
};

class EventPvrTicketResultPopup
    : public Engine::ComponentBase<EventPvrTicketResultPopup,
                                   UI::PairPopupBase<std::int32_t, std::vector<Logic::Reward>>> {
 public:
  static void RegisterLayoutType();
  using UI::PairPopupBase<std::int32_t, std::vector<Logic::Reward>>::Initialize;
  // One row per ticket item of the event (in table order) that a reward
  // names, its first such reward; rewards of other items show nothing.
  void Initialize(std::int32_t eventId, std::vector<Logic::Reward> rewards) override;
  int RowCount() const { return _rowCount; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<EventPvrTicketResultPopupItem> _itemTemplate;
  int _rowCount = 0;
};

void OpenEventPvrGetTicketPopup(std::int32_t itemId, std::int32_t quantity, bool isAutoClose);
// The popup pops on a tap, then `onFinished` runs when given.
// True when the popup opened (and so calls back when it finishes).
bool OpenEventPvrPointResultPopup(std::int64_t acquiredPoint, std::int64_t specialPoint,
                                  std::int64_t totalAcquiredPoint, std::int64_t totalPoint,
                                  UI::Action onFinished = nullptr);
void OpenEventPvrTicketResultPopup(std::int32_t eventId, std::vector<Logic::Reward> rewardList);

void RegisterEventResultPopupTypes();

}  // namespace Velmo::App
