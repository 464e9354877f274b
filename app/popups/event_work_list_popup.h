// The popup listing an event's works, opened from the event top's work
// button: per work its next level, its title, the encounter pass it needs
// with the number held, and a start button that opens the work's detail
// page, or, for the work in progress, a button back to it. While one work
// of the event runs, the other works cannot be started.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "masterdata/records/work.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::App {

class EventPvrWorkListPopupItem : public Engine::ComponentBase<EventPvrWorkListPopupItem> {
 public:
  static void RegisterLayoutType();
  // Shows the row; `encountPassId` 0 hides the ticket.
  void Initialize(std::int32_t eventId, const ::DTO::DTOWork& data, std::int32_t encountPassId);
  // Opens the work's detail page, keeping this page in the history.
  void OnClickedStart();

  std::int32_t workId() const { return _workId; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void ConnectButtons();

  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::Text> _ticketPossessionText;
  Engine::Handle<Engine::Image> _ticketImage;
  Engine::Handle<Engine::GameObject> _ticketObject;
  Engine::Handle<UI::ButtonBase> _startButton;
  Engine::Handle<UI::ButtonBase> _inProgressButton;
  std::int32_t _workId = 0;
  std::int32_t _eventId = 0;
  bool _connected = false;
};

class EventPvrWorkListPopup : public Engine::ComponentBase<EventPvrWorkListPopup, UI::PopupBase<std::int32_t>> {
 public:
  static void RegisterLayoutType();
  // One row per work of the event in table order, as many as the slots of
  // the kind's list (the Bds list for a Bds event).
  void Initialize(std::int32_t eventId) override;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  std::vector<Engine::Handle<EventPvrWorkListPopupItem>> _items;
  std::vector<Engine::Handle<EventPvrWorkListPopupItem>> _bdsItems;
};

// Opens the work list popup of the event; does nothing while the bundle
// popups are not ready. Its button closes it.
void OpenEventPvrWorkListPopup(std::int32_t eventId);

void RegisterEventWorkListPopupTypes();

}  // namespace Velmo::App
