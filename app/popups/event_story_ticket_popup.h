// The question whether to spend an event's story ticket on a story: the
// ticket's picture, the tickets held now and after the unlock, and the
// cost. The popup sends nothing; its positive button runs the caller's
// action (the unlock request). A bundle popup
// ("initial/popup/event/pvr/eventpvrstoryticketunlockpopup").
#pragma once

#include <cstdint>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"

namespace Velmo::App {

class EventPvrStoryTicketUnlockPopup
    : public Engine::ComponentBase<EventPvrStoryTicketUnlockPopup, UI::PairPopupBase<std::int32_t, std::int32_t>> {
 public:
  static void RegisterLayoutType();
  using UI::PairPopupBase<std::int32_t, std::int32_t>::Initialize;
  // The event and the story to unlock.
  void Initialize(std::int32_t eventId, std::int32_t storyId) override;

  // The ticket item of the event's stories (that of the first row of the
  // ticket condition) and the cost of the story; 0 and 0 without rows.
  struct Ticket {
    std::int32_t itemId = 0;
    std::int32_t cost = 0;
  };
  static Ticket TicketOf(std::int32_t eventId, std::int32_t storyId);

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Text> _possessionBeforeText;
  Engine::Handle<Engine::Text> _possessionAfterText;
  Engine::Handle<Engine::Image> _ticketImage;
  Engine::Handle<Engine::Text> _messageText;
};

// The negative button pops; the positive button runs the caller's action.
void OpenEventPvrStoryTicketUnlockPopup(std::int32_t eventId, std::int32_t storyId, UI::Action onClickedPositive);

void RegisterEventStoryTicketPopupType();

}  // namespace Velmo::App
