// The base of every tab of the guild page and of the guild detail pages:
// it loads its data for the event and the guild (0 for a player without a
// guild), calls back once when it has, and fetches again on request. Each
// tab's request goes through one helper, which keeps the component by a
// handle, so an answer that comes after the tab went does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_guild_requests.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Guild {

// A button's label: its text object when it has one, else its first text
// (also while the tab is still hidden).
inline void SetButtonLabel(UI::ButtonBase& button, const std::string& text) {
  button.SetText(text);
  if (Engine::Text* label = button.gameObject()->GetComponentInChildren<Engine::Text>(true)) label->text = text;
}

class EventTvrGuildComponent : public Engine::ComponentBase<EventTvrGuildComponent> {
 public:
  // Each tab overrides both; the base only calls back (a component is
  // copied from its template, so the class is not abstract).
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the callback.
  virtual void Initialize(std::int32_t eventId, std::int32_t guildId, std::function<void()> done) {
    _eventId = eventId;
    _guildId = guildId;
    if (done) done();
  }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the callback.
  virtual void ReloadData(std::function<void()> done) {
    if (done) done();
  }

  std::int32_t eventId() const { return _eventId; }
  std::int32_t guildId() const { return _guildId; }

 protected:
  // Sends one guild request of the event; `answered` runs on success while
  // the component lives. Errors are the error policy's: the view stays.
  template <class Request, class Self>
  static void Send(Self* self, typename Request::PostObject post,
                   std::type_identity_t<std::function<void(Self&)>> answered) {
    auto request = API::EventAPIFactory::CreateRequest<Request>(self->_eventId);
    if (!request) return;
    post.eventId = self->_eventId;
    request->SetData(post);
    const Engine::Handle<Self> owner(self);
    request->Send(
        [owner, answered](const auto&) {
          if (Self* live = owner.get(); live && answered) answered(*live);
        },
        nullptr);
  }

  std::int32_t _eventId = 0;
  std::int32_t _guildId = 0;
};

}  // namespace Velmo::Pages::Guild
