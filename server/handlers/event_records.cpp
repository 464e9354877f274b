/*
 * Writes two records of the player into the event's module of the stored state: the work deck and
 * the marks of stories read. Both handlers check the posted event and values before they write the
 * record, and both answer with only the changed branch, not the whole event state. Story marks go
 * into the same record that the story handlers use to test their unlock conditions.
 */
#include "server/handlers/event_records.h"

#include "server/handlers/event_rows.h"
#include "server/handlers/event_story_handlers.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <string>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;
using EventRows::EventOf;

constexpr int kTeamSlots = 12;
constexpr int kSpecialSlots = 5;
constexpr std::int64_t kMale = 1;

// Refusals share one result code, so only the text tells them apart.
HandlerResult Refused(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

// The answer's event state: the module with the changed part of its user.
json::object ModuleAnswer(const EventOf& event, json::object user) {
  // For the key Pvr the shape is Event, then Pvr, then eventId and User beside each other.
  return json::object{
      {"Event", json::object{{event.moduleKey, json::object{{"eventId", event.id()}, {"User", std::move(user)}}}}}};
}

// The special work deck: twelve team slots and five special slots, each 0
// or one of the player's cards.
HandlerResult DeckSave(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (event.row == nullptr) return Refused("no such event");
  const json::value* posted = post.is_object() ? post.get_object().if_contains("Work") : nullptr;
  if (posted == nullptr || !posted->is_object()) return Refused("no deck");
  // A copy, because the request is const and the deck's id is set further down.
  json::object deck = posted->get_object();
  const json::array& owned = ArrayAt(User(context), "Card");
  std::vector<std::string> slots;
  // The names run from userCardId1 to userCardId12 and from specialUserCardId1 to
  // specialUserCardId5, 17 slots in all.
  for (int slot = 1; slot <= kTeamSlots; ++slot) slots.push_back("userCardId" + std::to_string(slot));
  for (int slot = 1; slot <= kSpecialSlots; ++slot) slots.push_back("specialUserCardId" + std::to_string(slot));
  for (const std::string& slot : slots) {
    const std::int64_t id = IntOf(deck, slot);
    // Cards are matched by the id of the player's own copy. One card that is not held refuses the
    // whole deck, and the deck saved before stays.
    if (id != 0 && FindBy(owned, "id", id) == nullptr) return Refused("the card is not owned");
  }
  json::array& decks = ArrayAt(ObjectAt(ObjectAt(EventRows::ModuleOf(context, event), "User"), "Deck"), "Work");
  // A deck saved earlier keeps its id and a first deck gets 1. The old id must be read before the
  // next line replaces the list, which holds one deck after each save.
  deck["id"] = !decks.empty() && decks.front().is_object() ? IntOf(decks.front().get_object(), "id") : 1;
  decks = json::array{deck};
  return HandlerResult::Ok(ModuleAnswer(event, json::object{{"Deck", json::object{{"Work", json::array{deck}}}}}));
}

// A story of the event read to its end: the read mark of the player's
// gender in the event's story record.
HandlerResult StoryEnd(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  const std::int64_t id = Int(post, "id");
  if (event.row == nullptr || id < 1) return Refused("no such story");
  // Any gender value other than 1 marks the female set.
  const std::string readKey = IntOf(User(context), "gender") == kMale ? "maleReadMasterIds" : "femaleReadMasterIds";
  json::object* story = &EventStory::RecordOf(context, event);
  (*story)[readKey] = WithBit(IntOf(*story, readKey), id);
  // The record is copied into the answer, so the mark has to be set before this line.
  return HandlerResult::Ok(ModuleAnswer(event, json::object{{"Memory", json::object{{"Story", json::array{*story}}}}}));
}

}  // namespace

void RegisterEventRecordHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  EventRows::RegisterForEveryKind(registry, "deck/save", Wallet::WithMasters<DeckSave>(masters));
  EventRows::RegisterForEveryKind(registry, "memory/story/end", Wallet::WithMasters<StoryEnd>(masters));
}

}  // namespace Velmo::Server
