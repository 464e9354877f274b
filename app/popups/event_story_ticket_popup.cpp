/*
 * Works out which ticket item an event's stories use and what one story costs, and fills a
 * confirmation popup with the result. The opener creates the popup from the event and story ids,
 * sets its two callbacks and only then pushes it. Initialize does the lookup through TicketOf and
 * sets the texts and the picture; nothing in it changes the number of tickets held.
 */
#include "app/popups/event_story_ticket_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/popups/event_popup_support.h"
#include "app/shell/sprite_utils.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/currency.h"
#include "ui/icon_maker.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// The condition type of a story opened by a ticket.
constexpr int kTicketCondition = 3;

void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.get()) t->text = value;
}

}  // namespace

void EventPvrStoryTicketUnlockPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrStoryTicketUnlockPopup>("EventPvrStoryTicketUnlockPopup")
      .Field("_possessionBeforeText", &EventPvrStoryTicketUnlockPopup::_possessionBeforeText)
      .Field("_possessionAfterText", &EventPvrStoryTicketUnlockPopup::_possessionAfterText)
      .Field("_ticketImage", &EventPvrStoryTicketUnlockPopup::_ticketImage)
      .Field("_messageText", &EventPvrStoryTicketUnlockPopup::_messageText);
}

// The base's handles are remapped first, then the popup's own; a handle field added to the layout
// registration needs a line here as well.
void EventPvrStoryTicketUnlockPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PairPopupBase<std::int32_t, std::int32_t>::RemapReferences(map);
  _possessionBeforeText.Remap(map);
  _possessionAfterText.Remap(map);
  _ticketImage.Remap(map);
  _messageText.Remap(map);
}

EventPvrStoryTicketUnlockPopup::Ticket EventPvrStoryTicketUnlockPopup::TicketOf(std::int32_t eventId,
                                                                                std::int32_t storyId) {
  Ticket ticket;
  const auto rows = Game::MasterDataAccessor::eventManager().StoryAll(eventId);
  // Item and cost come from two searches, as the item is that of the event's first ticket row,
  // whichever story it belongs to. With story 11 (type 3, item 501, cost 2) before story 12 (type
  // 3, cost 3), asking for 12 gives item 501 and cost 3.
  const auto first =
      std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.typeId == kTicketCondition; });
  if (first != rows.end()) ticket.itemId = first->storypassItemId;
  const auto story = std::find_if(rows.begin(), rows.end(), [storyId](const auto& row) { return row.id == storyId; });
  if (story != rows.end()) ticket.cost = story->cost;
  return ticket;
}

void EventPvrStoryTicketUnlockPopup::Initialize(std::int32_t eventId, std::int32_t storyId) {
  const Ticket ticket = TicketOf(eventId, storyId);
  const std::int32_t held = Logic::GetItemById(ticket.itemId).number;
  SetText(_possessionBeforeText, std::to_string(held));
  // Clamped so that too few tickets do not show as a negative number: 5 held at cost 2 gives 3,
  // and 1 held at cost 2 gives 0.
  SetText(_possessionAfterText, std::to_string(std::max(0, held - ticket.cost)));
  SetText(_messageText, MessageMasterAccessor::GetFormatMessage(MessageDefine::story_popup_open, {ticket.cost}));
  if (Engine::Image* image = _ticketImage.get())
    SpriteUtils::SetSprite(SpriteUtils::SpriteType::Item,
                           UI::IconMaker::GetImageName(::EnumList::RewardType::Item, ticket.itemId), image, nullptr);
}

void OpenEventPvrStoryTicketUnlockPopup(std::int32_t eventId, std::int32_t storyId, UI::Action onClickedPositive) {
  if (!EventPopups::Ready()) return;
  // The ids travel as one pair, event first; both are the same integer type, so the compiler would
  // not notice a swap.
  auto* popup = EventPopups::TryCreate<EventPvrStoryTicketUnlockPopup>(
      "EventPvrStoryTicketUnlockPopup", std::pair<std::int32_t, std::int32_t>(eventId, storyId));
  if (!popup) return;
  popup->SetCallback([] { EventPopups::PopThen(nullptr); }, std::move(onClickedPositive));
  UI::PopupManager::instance().Push(popup);
}

void RegisterEventStoryTicketPopupType() { EventPvrStoryTicketUnlockPopup::RegisterLayoutType(); }

}  // namespace Velmo::App
