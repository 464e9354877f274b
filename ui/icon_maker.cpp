/*
 * Turns a reward's kind and id into a picture name, a display name and a description. Each public
 * function switches on the kind, finds the row in that kind's table and resolves the message key
 * stored there into text. Event items differ: both the row and its texts come from the event's own
 * data, so they need the event id as well. Movies and voices first derive a table number from the
 * digits of their id. Nothing is cached, so every call looks the row and the text up again.
 */
#include "ui/icon_maker.h"

#include <string_view>

#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::UI::IconMaker {
namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using ::EnumList::RewardType;
using Game::MasterDataAccessor;

// Rows hold message keys, not finished texts. A missing row has an empty key, which ends here as
// an empty string without a message lookup.
std::string Text(std::string_view messageKey) {
  return messageKey.empty() ? std::string() : MessageMasterAccessor::GetMessage(messageKey);
}

// The row of the event's item table with that id; empty fields when none.
::DTO::DTOItem EventItem(int eventId, int itemId) {
  // A linear scan over the event's items; the first row with the id wins.
  for (const ::DTO::DTOItem& row : MasterDataAccessor::eventManager().ItemAll(eventId)) {
    if (row.id == itemId) return row;
  }
  return {};
}

// Same rule as Text for an empty key, but the key is resolved among the messages of the given
// event.
std::string EventText(int eventId, std::string_view messageKey) {
  return messageKey.empty() ? std::string() : MasterDataAccessor::eventManager().GetMessage(eventId, messageKey);
}

}  // namespace

int TableNumberOf(int id, int firstDigit) {
  // A negative id is refused because its minus sign would take up a place and shift the digits.
  if (id < 0 || firstDigit < 1) return 0;
  const std::string digits = std::to_string(id);
  const auto from = static_cast<size_t>(firstDigit - 1);
  // Both digits must exist. For id 123456 and firstDigit 3, from is 2 and the result is 34; for id
  // 123 four digits would be needed, so the result is 0.
  if (digits.size() < from + 2) return 0;
  return std::stoi(digits.substr(from, 2));
}

std::string GetImageName(RewardType type, int masterId) {
  switch (type) {
    case RewardType::StoryMain:
    case RewardType::StoryChara:
    case RewardType::StoryCard: return "10001";
    case RewardType::Voice: return "8001";
    case RewardType::Movie: return "7001";
    default: return std::to_string(masterId);
  }
}

std::string GetItemName(RewardType type, int referenceId, int relationId) {
  switch (type) {
    case RewardType::Currency: return Text(MasterDataAccessor::currency().Find(referenceId).name);
    // A card has no single name here: the series name and the character name are put together by
    // the form_icon message.
    case RewardType::Card: {
      const ::DTO::DTOCard card = MasterDataAccessor::card().Find(referenceId);
      const std::string series = Text(MasterDataAccessor::cardSeries().Find(card.seriesId).name);
      const std::string member = Text(MasterDataAccessor::chara().Find(card.charaId).name);
      return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_icon, {series, member});
    }
    case RewardType::Point: return Text(MasterDataAccessor::point().Find(referenceId).name);
    case RewardType::Item: return Text(MasterDataAccessor::item().Find(referenceId).name);
    case RewardType::Ticket: return Text(MasterDataAccessor::ticket().Find(referenceId).name);
    case RewardType::Costume: return Text(MasterDataAccessor::costume().Find(referenceId).name);
    case RewardType::Movie: {
      const int table = TableNumberOf(referenceId, 3);
      // Digits "00" also give 0, so an id such as 120045 takes the opening movie's text just as a
      // too short id does.
      if (table < 1) return MessageMasterAccessor::GetMessage(MessageDefine::menu_button_opening_movie);
      return Text(MasterDataAccessor::memoryMovie().Find(table, referenceId).title);
    }
    case RewardType::Voice: {
      // Voices count from the second digit: id 123456 gives table 23, where a movie with the same
      // id would give 34.
      const int table = TableNumberOf(referenceId, 2);
      if (table < 1) return std::string();
      return Text(MasterDataAccessor::memoryVoice().Find(table, referenceId).title);
    }
    case RewardType::Inventory: return Text(MasterDataAccessor::shopExchange().Find(referenceId).name);
    // The only kind that uses relationId; the others ignore it.
    case RewardType::EventItem: return EventText(relationId, EventItem(relationId, referenceId).name);
    case RewardType::Emblem: return Text(MasterDataAccessor::emblem().Find(referenceId).name);
    default: return std::string();
  }
}

std::string GetItemDescription(RewardType type, int masterId, int eventId) {
  switch (type) {
    case RewardType::Currency: return Text(MasterDataAccessor::currency().Find(masterId).description);
    case RewardType::Point: return Text(MasterDataAccessor::point().Find(masterId).description);
    case RewardType::Item: return Text(MasterDataAccessor::item().Find(masterId).description);
    case RewardType::Ticket: return Text(MasterDataAccessor::ticket().Find(masterId).description);
    case RewardType::Movie: return MessageMasterAccessor::GetMessage(MessageDefine::collection_play_movie);
    case RewardType::Voice: return MessageMasterAccessor::GetMessage(MessageDefine::collection_play_voice);
    case RewardType::Inventory: return Text(MasterDataAccessor::shopExchange().Find(masterId).name);
    case RewardType::EventItem: return EventText(eventId, EventItem(eventId, masterId).description);
    case RewardType::Emblem: return Text(MasterDataAccessor::emblem().Find(masterId).description);
    // Kinds without a case end here, among them Card and Costume, which have a name but no
    // description.
    default: return std::string();
  }
}

}  // namespace Velmo::UI::IconMaker
