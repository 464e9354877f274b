/*
 * Keeps the player's story record of an event and decides which stories are open. The handlers
 * resolve the event, fetch the record, run Settle to apply what the player's status has opened,
 * and only then judge the request. The unlock and read marks are sets of bits kept in numbers of
 * the record, one bit per story id. Record and status both live in the stored state, so settling
 * may change it even when the request is refused afterwards.
 */
#include "server/handlers/event_story_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <string>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;
using EventRows::EventOf;

namespace {

// The unlock conditions of a story row ("typeId").
constexpr std::int64_t kOpening = 1;
constexpr std::int64_t kEnding = 2;
// The only type that can be bought; opening and ending follow from the player's status.
constexpr std::int64_t kTicket = 3;
// A story row names its conditions in the columns conditionStoryId1 to conditionStoryId5.
constexpr int kConditions = 5;
// The player's event status bits.
constexpr std::int64_t kEndedBit = 2;

HandlerResult Refused(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

const MasterRows& StoryRows(const MasterTables& masters, const EventOf& event) {
  return masters.Rows(event.folder + "memory/story");
}

// Takes the first match in table order and gives null when there is none, so callers must test the
// result unless they know such a row exists.
const json::object* FirstOfType(const MasterRows& rows, std::int64_t type) {
  for (const json::object& row : rows) {
    if (IntOf(row, "typeId") == type) return &row;
  }
  return nullptr;
}

// The player's status in the event: 0 before joining.
std::int64_t Status(PlayerContext& context, const EventOf& event) {
  // Reading has a side effect: a missing status record is made on the way.
  return IntOf(EventRows::StatusOf(context, event), "status");
}

bool Unlocked(const json::object& record, std::int64_t id) { return HasBit(IntOf(record, "unlockedMasterIds"), id); }
bool Read(const json::object& record, std::int64_t id) {
  // A mark under either gender counts, so a story read as one still meets a condition after a
  // change to the other.
  return HasBit(IntOf(record, "maleReadMasterIds"), id) || HasBit(IntOf(record, "femaleReadMasterIds"), id);
}
void Unlock(json::object& record, std::int64_t id) {
  // Marks are only ever added here; none of these handlers takes one away.
  record["unlockedMasterIds"] = WithBit(IntOf(record, "unlockedMasterIds"), id);
}

// The opening opens once the player has joined; the ending once the
// player's event is closed and the opening was open.
void Settle(const MasterTables& masters, PlayerContext& context, const EventOf& event, json::object& record) {
  const MasterRows& rows = StoryRows(masters, event);
  const std::int64_t status = Status(context, event);
  const json::object* opening = FirstOfType(rows, kOpening);
  // Any status bit counts as having joined. This runs before the ending is looked at, so one call
  // can open both stories.
  if (opening != nullptr && status != 0) Unlock(record, IntOf(*opening, "id"));
  const json::object* ending = FirstOfType(rows, kEnding);
  // Status 3 (joined 1 and ended 2) has the ended bit and opens the ending; status 1 opens the
  // opening alone.
  if (ending != nullptr && (status & kEndedBit) != 0 && opening != nullptr && Unlocked(record, IntOf(*opening, "id")))
    Unlock(record, IntOf(*ending, "id"));
}

// The answer's event state: the module with the player's story record.
json::object StoryAnswer(const EventOf& event, const json::object& record) {
  // The record is copied, so the answer must be built after the last mark is set.
  json::object user{{"Memory", json::object{{"Story", json::array{record}}}}};
  return json::object{
      {"Event", json::object{{event.moduleKey, json::object{{"eventId", event.id()}, {"User", std::move(user)}}}}}};
}

bool Released(const json::object& row, const std::string& now) {
  const std::string start = TextOf(row, "startAt");
  // A startAt that is not a time means no release date, and the story counts as released. A start
  // equal to now is released too.
  return !IsTime(start) || start <= now;
}

HandlerResult Info(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  // Asked without an event (the offline album's copy of every event's
  // state), it answers the state as it stands.
  const EventOf event(masters, Int(post, "eventId"));
  if (event.row != nullptr) Settle(masters, context, event, EventStory::RecordOf(context, event));
  return HandlerResult::Ok(json::object{{"Event", HandlerJson::ObjectAt(context.player->state, "Event")}});
}

HandlerResult UnlockWithTickets(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  // Null both for an unknown event and for an unknown story, so one test covers the two.
  const json::object* story = event.Find(masters, "memory/story", Int(post, "id"));
  if (story == nullptr) return Refused("no such story");
  const std::int64_t id = IntOf(*story, "id");
  json::object& record = EventStory::RecordOf(context, event);
  // Settling comes before the test for an open story, so an opening or ending that the status has
  // just opened is answered as open and not refused for its type.
  Settle(masters, context, event, record);
  // Sent again after its answer was lost: the story is open, nothing more
  // is paid.
  if (Unlocked(record, id)) return HandlerResult::Ok(StoryAnswer(event, record));
  if (IntOf(*story, "typeId") != kTicket) return Refused("the story does not open with tickets");
  if (!Released(*story, context.serverTime)) return Refused("the story is not released yet");
  int read = 0;
  for (int n = 1; n <= kConditions; ++n) {
    // Columns of 0 name no story and are skipped. With conditions 4, 5 and 6 and a conditionValue
    // of 2, having read 4 and 6 is enough; a conditionValue of 0 asks for none.
    const std::int64_t condition = IntOf(*story, "conditionStoryId" + std::to_string(n));
    if (condition > 0 && Read(record, condition)) ++read;
  }
  if (read < IntOf(*story, "conditionValue")) return Refused("the stories before it are not read");
  // The event's ticket is the one of its first ticket story, as the list
  // shows it.
  const json::object* first = FirstOfType(StoryRows(masters, event), kTicket);
  json::object answerUser;
  // The row in first cannot be null, since the requested story is itself a ticket row of the same
  // table. The ticket item comes from that first row but the price from the requested story, and
  // the story is unlocked only once the payment succeeded.
  if (!Wallet::PayItem(User(context), IntOf(*first, "storypassItemId"), IntOf(*story, "cost"), answerUser))
    return Wallet::NotEnough("story tickets");
  Unlock(record, id);
  json::object answer = StoryAnswer(event, record);
  // emplace leaves an existing key as it is, so this adds an empty Item list only where the
  // payment wrote none.
  answerUser.emplace("Item", json::array());
  answer["User"] = std::move(answerUser);
  return HandlerResult::Ok(std::move(answer));
}

HandlerResult UnlockEnding(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  if (event.row == nullptr) return Refused("no such event");
  json::object& record = EventStory::RecordOf(context, event);
  // For a player who closed the event with the opening unlocked, this already opens the ending,
  // and the request ends at the unlocked test below without a look at the time.
  Settle(masters, context, event, record);
  const MasterRows& rows = StoryRows(masters, event);
  const json::object* opening = FirstOfType(rows, kOpening);
  const json::object* ending = FirstOfType(rows, kEnding);
  // Both rows are dereferenced from here on, so a table lacking either one stops here.
  if (opening == nullptr || ending == nullptr) return Refused("the event has no ending story");
  if (Unlocked(record, IntOf(*ending, "id"))) return HandlerResult::Ok(StoryAnswer(event, record));
  if (!Unlocked(record, IntOf(*opening, "id"))) return Refused("the opening story is not open");
  // The catch-up of a player whose event was never closed: only once the
  // event is no longer shown.
  if (context.serverTime <= TextOf(*event.row, "completedAt")) return Refused("the event is still shown");
  // Only the ending is marked; the player's status stays as it was, without the ended bit.
  Unlock(record, IntOf(*ending, "id"));
  return HandlerResult::Ok(StoryAnswer(event, record));
}

HandlerResult Start(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  const json::object* story = event.Find(masters, "memory/story", Int(post, "id"));
  if (story == nullptr) return Refused("no such story");
  json::object& record = EventStory::RecordOf(context, event);
  Settle(masters, context, event, record);
  // Starting marks nothing as read. The read mark is set by memory/story/end when the story is
  // finished.
  if (!Unlocked(record, IntOf(*story, "id"))) return Refused("the story is locked");
  return HandlerResult::Ok(StoryAnswer(event, record));
}

}  // namespace

json::object& EventStory::RecordOf(PlayerContext& context, const EventOf& event) {
  json::array& stories = ArrayAt(ObjectAt(ObjectAt(EventRows::ModuleOf(context, event), "User"), "Memory"), "Story");
  // Events of one type share a module, so the list can hold records of several events and is
  // searched by event id instead of taking the first row.
  if (json::object* story = FindBy(stories, "eventId", event.id())) return *story;
  // A new record starts with no story unlocked or read. Adding it may move the list, so a
  // reference to another event's record must not be held across this call.
  stories.push_back(json::object{{"id", NextId(stories, 1)},
                                 {"eventId", event.id()},
                                 {"groupNo", 0},
                                 {"groupId", 0},
                                 {"unlockedMasterIds", 0},
                                 {"maleReadMasterIds", 0},
                                 {"femaleReadMasterIds", 0}});
  return stories.back().get_object();
}

void RegisterEventStoryHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  // Each call covers the common path and the eight kind paths, so the four names make 36
  // registrations.
  EventRows::RegisterForEveryKind(registry, "memory/story/info", Wallet::WithMasters<Info>(masters));
  EventRows::RegisterForEveryKind(registry, "memory/story/unlock", Wallet::WithMasters<UnlockWithTickets>(masters));
  EventRows::RegisterForEveryKind(registry, "memory/story/unlock/ending", Wallet::WithMasters<UnlockEnding>(masters));
  EventRows::RegisterForEveryKind(registry, "memory/story/start", Wallet::WithMasters<Start>(masters));
}

}  // namespace Velmo::Server
