// MypageEventButton: the home page's button of the current event, with the
// event's picture and its remaining time, leading to the event top page
// (through the event's terms first, until the player has agreed to them).
// Other features tap it to open the current event (`OnClicked`).
//
// Settling waits for the event's picture bundle, but never for ever: when
// the bundle fails, or has not arrived within `kBundleWaitSeconds` of game
// time, the callback runs with the button hidden, so the home page goes on.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "pages/home/navigation/home_event_button_link.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Home {

class MypageEventButton : public Engine::ComponentBase<MypageEventButton>, public Pages::Home::IHomeEventButton {
 public:
  static constexpr std::string_view EVENT_BUTTON_IMAGE_NAME = "event_btn";
  static constexpr float kBundleWaitSeconds = 10.0f;

  static void RegisterLayoutType();

  // Settles the button for the current event; the callback runs once: when
  // the button shows, at once when no event is showable, or when the
  // picture cannot be had (see above).
  void Initialize(std::function<void()> callback = nullptr);
  // The button's tap: the event top page, the terms first, or the message
  // that the event has ended.
  void OnClicked();

  // What the home banners of the event kind tap.
  bool IsEventButtonShown() const override;
  void OnClickedEventButton() override { OnClicked(); }

  // The event is a campaign ("mcp").
  bool IsCampaign() const;
  const ::DTO::DTOEventManager& eventData() const { return _eventData; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetShown(bool shown);
  void Settled();
  void OpenEventTop() const;

  // Set by the layout: the part that shows (the widget's own object stays
  // active so that the wait can end), its picture, balloon and text.
  Engine::Handle<Engine::GameObject> _body;
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::Image> _buttonImage;  // may be absent
  Engine::Handle<Engine::GameObject> _eventBalloon;
  Engine::Handle<Engine::Text> _remainingTimeText;

  ::DTO::DTOEventManager _eventData;
  std::function<void()> _callback;
  Engine::RoutineHandle _timeout;
  Engine::UIEvent<>::ListenerId _clickId = 0;
};

}  // namespace Velmo::Pages::Home
