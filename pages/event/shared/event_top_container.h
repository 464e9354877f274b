// The content of the event top page: the component at the root of the
// layout that the page loads from the event's content bundle. The base
// shows the end date line, the story-ticket counter, the challenge, shop
// and gacha buttons and the event's background; it loads the event's two
// texture bundles first, so that the layout's pictures from them are there.
// Every reference but `_endAtText` may be absent in a kind's layout, and the
// part it would show is then skipped. The kind contents derive from it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "masterdata/records/gacha.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Event {

// The event's background: "event_bg" of the event's universal texture
// bundle, or the picture before or after the centre choice for an event
// that has one.
class EventBackgroundImage : public Engine::ComponentBase<EventBackgroundImage> {
 public:
  static constexpr const char* COMMON_BG = "event_bg";
  static constexpr const char* BEFORE_CENTER_BG = "event_bg_01";
  static constexpr const char* AFTER_CENTER_BG = "event_bg_02";

  // Set by the layout.
  Engine::Handle<Engine::Image> _image;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { _image.Remap(map); }

  // `done` runs once, after the picture is in place or its load failed.
  void Initialize(std::int32_t eventId, std::function<void()> done);
  static std::string PictureNameOf(const ::DTO::DTOEventManager& row, bool canReselect);
};

class EventTopContainer : public Engine::Component {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Text> _endAtText;
  Engine::Handle<Engine::Image> _ticketImage;
  Engine::Handle<Engine::Text> _ticketPossessionText;
  Engine::Handle<UI::ButtonBase> _challengeButton;
  Engine::Handle<UI::ButtonBase> _shopButton;
  Engine::Handle<UI::ButtonBase> _gachaButton;
  Engine::Handle<UI::ButtonBase> _storyButton;
  Engine::Handle<UI::ButtonBase> _tipsButton;
  Engine::Handle<EventBackgroundImage> _bgImage;

  // Fills the content; `done` runs exactly once when it is ready. A texture
  // load that fails leaves `done` uncalled (the page's bound ends the wait).
  virtual void Initialize(std::int32_t eventId, const std::function<void()>& done);
  // The kind's own entry popups, run to their end by the page.
  virtual Engine::Routine ShowPopups();
  virtual void OnInAnimationBegin() {}
  virtual void OnClickedEventStory();
  virtual void OnClickedTips();
  virtual void OnClickedChallenge();
  virtual void OnClickedShop();
  virtual void OnClickedGacha();

  const ::DTO::DTOEventManager& eventData() const { return _eventData; }
  void RemapReferences(const Engine::ReferenceMap& map) override;

  // Registers the base fields for the layout type of a kind content.
  template <class Registration>
  static Registration& RegisterBaseFields(Registration& registration);

 protected:
  void UpdateEndAt();
  void UpdateButtons();
  // Connects a layout button to a handler of this content, guarded by a
  // handle so a click after the content went does nothing.
  template <class Self>
  static void Connect(Self* self, const Engine::Handle<UI::ButtonBase>& button, void (Self::*action)());

  ::DTO::DTOEventManager _eventData;

 private:
  void UpdateTicket();
  // The event's first gacha row; id 0 when it has none.
  ::DTO::DTOGacha EventGacha() const;
};

template <class Registration>
Registration& EventTopContainer::RegisterBaseFields(Registration& registration) {
  return registration.Field("_endAtText", &EventTopContainer::_endAtText)
      .Field("_ticketImage", &EventTopContainer::_ticketImage)
      .Field("_ticketPossessionText", &EventTopContainer::_ticketPossessionText)
      .Field("_challengeButton", &EventTopContainer::_challengeButton)
      .Field("_shopButton", &EventTopContainer::_shopButton)
      .Field("_gachaButton", &EventTopContainer::_gachaButton)
      .Field("_storyButton", &EventTopContainer::_storyButton)
      .Field("_tipsButton", &EventTopContainer::_tipsButton)
      .Field("_bgImage", &EventTopContainer::_bgImage);
}

template <class Self>
void EventTopContainer::Connect(Self* self, const Engine::Handle<UI::ButtonBase>& button, void (Self::*action)()) {
  UI::ButtonBase* target = button.get();
  if (!target) return;
  const Engine::Handle<Self> owner(self);
  target->onClick.AddListener([owner, action] {
    if (Self* content = owner.get()) (content->*action)();
  });
}

}  // namespace Velmo::Pages::Event
