/*
 * Serves the memory endpoints by changing rows of the player's record in place and answering
 * copies of the changed rows. Each handler reaches its table through MemoryOf or StoryOf, finds or
 * makes the row, marks it and hands it to Answer, which wraps it in the same nesting as the
 * record. Two kinds of mark are used: main and character stories keep the highest id read, while
 * movies, voices and card stories keep one bit per id.
 */
#include "server/handlers/memory_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

// Any other gender value takes the female columns in ReadMain and ReadCard.
constexpr std::int64_t kMale = 1;

// The answer: the changed rows in the reward record's memory tables.
HandlerResult Answer(json::object memory) {
  return HandlerResult::Ok(json::object{{"User", json::object{{"Memory", std::move(memory)}}}});
}

json::object& MemoryOf(PlayerContext& context) { return ObjectAt(User(context), "Memory"); }

// Answer takes its object by value, so the whole memory record is copied and the player's own
// stays in place.
HandlerResult Get(const json::value&, PlayerContext& context) { return Answer(MemoryOf(context)); }

HandlerResult ViewCards(const json::value& post, PlayerContext& context) {
  json::array changed;
  const std::int64_t charaId = Int(post, "charaId");
  for (json::value& row : ArrayAt(MemoryOf(context), "Card")) {
    json::object* card = row.if_object();
    // One post marks all unviewed cards of the character. A card with a view time is skipped, so
    // its first time stays, and a repeated post answers an empty "Card" list.
    if (card == nullptr || IntOf(*card, "charaId") != charaId || !TextOf(*card, "viewedAt").empty()) continue;
    (*card)["viewedAt"] = context.serverTime;
    changed.push_back(*card);
  }
  return Answer(json::object{{"Card", std::move(changed)}});
}

// Movies and voices: the viewed one's read bit in its character's row.
HandlerResult ViewMedia(std::string_view table, const json::value& post, PlayerContext& context) {
  json::object& row = RowOfChara(ArrayAt(MemoryOf(context), table), Int(post, "charaId"),
                                 json::object{{"groupNo", 0}, {"unlockedMasterIds", 0}, {"readMasterIds", 0}});
  // Ids can be viewed in any order, so a highest-id mark would wrongly count the skipped ones as
  // read.
  row["readMasterIds"] = WithBit(IntOf(row, "readMasterIds"), Int(post, "id"));
  return Answer(json::object{{table, json::array{row}}});
}

json::object& StoryOf(PlayerContext& context) { return ObjectAt(MemoryOf(context), "Story"); }

// A main story read: the read mark of the player's gender moves up to it,
// and the next story opens.
HandlerResult ReadMain(const json::value& post, PlayerContext& context) {
  const std::int64_t id = Int(post, "id");
  // Refused before the story table is touched, so a bad id leaves no new row behind.
  if (id < 1) return HandlerResult::Error(ResultCode::kShowMessage, "no such story");
  const std::string readKey = IntOf(User(context), "gender") == kMale ? "maleReadMasterId" : "femaleReadMasterId";
  json::array& rows = ArrayAt(StoryOf(context), "Main");
  // The main story has a single row, the first. If it is missing or not an object, the list is
  // rebuilt with every mark at 0.
  if (rows.empty() || !rows.front().is_object()) {
    rows.clear();
    rows.push_back(
        json::object{{"id", 1}, {"unlockedMasterId", 0}, {"maleReadMasterId", 0}, {"femaleReadMasterId", 0}});
  }
  json::object& row = rows.front().get_object();
  // Taking the larger value keeps a reread of an old story from lowering the marks. With 5 read
  // and 6 unlocked, reading 3 changes nothing, while reading 6 gives 6 and 7. The read mark is per
  // gender, but the unlock mark is shared by both.
  row[readKey] = std::max(IntOf(row, readKey), id);
  row["unlockedMasterId"] = std::max(IntOf(row, "unlockedMasterId"), id + 1);
  return Answer(json::object{{"Story", json::object{{"Main", json::array{row}}}}});
}

HandlerResult ReadChara(const json::value& post, PlayerContext& context) {
  json::object& row = RowOfChara(
      ArrayAt(StoryOf(context), "Chara"), Int(post, "charaId"),
      json::object{{"unlockedMasterId", 0}, {"readMasterId", 0}, {"gender", IntOf(User(context), "gender")}});
  // Only the read mark moves here; unlike the main story, the next one is opened by the
  // character's level, in MemoryStoryUnlocks::Unlock.
  row["readMasterId"] = std::max(IntOf(row, "readMasterId"), Int(post, "id"));
  return Answer(json::object{{"Story", json::object{{"Chara", json::array{row}}}}});
}

HandlerResult ReadCard(const json::value& post, PlayerContext& context) {
  const std::string readKey = IntOf(User(context), "gender") == kMale ? "maleReadMasterIds" : "femaleReadMasterIds";
  json::object& row = RowOfChara(
      ArrayAt(StoryOf(context), "Card"), Int(post, "charaId"),
      json::object{{"groupNo", 0}, {"unlockedMasterIds", 0}, {"maleReadMasterIds", 0}, {"femaleReadMasterIds", 0}});
  // The two genders have separate bit sets in the same character row.
  row[readKey] = WithBit(IntOf(row, readKey), Int(post, "id"));
  return Answer(json::object{{"Story", json::object{{"Card", json::array{row}}}}});
}

HandlerResult Started(const json::value&, PlayerContext&) { return HandlerResult::Ok(json::object()); }

}  // namespace

// RegisterMissionCounting wraps only paths that are already registered, so this has to run before
// it for read stories to count.
void RegisterMemoryHandlers(HandlerRegistry& registry) {
  registry.Register("memory/get", Get);
  registry.Register("memory/card/view", ViewCards);
  registry.Register("memory/movie/view",
                    [](const json::value& post, PlayerContext& context) { return ViewMedia("Movie", post, context); });
  registry.Register("memory/voice/view",
                    [](const json::value& post, PlayerContext& context) { return ViewMedia("Voice", post, context); });
  for (const char* kind : {"main", "chara", "card"}) {
    registry.Register(std::string("memory/story/") + kind + "/start", Started);
  }
  // "end" and "view" share a handler, but the mission counters take only the paths ending in
  // "/end" as a story read.
  registry.Register("memory/story/main/end", ReadMain);
  registry.Register("memory/story/main/view", ReadMain);
  registry.Register("memory/story/chara/end", ReadChara);
  registry.Register("memory/story/chara/view", ReadChara);
  registry.Register("memory/story/card/end", ReadCard);
  registry.Register("memory/story/card/view", ReadCard);
}

}  // namespace Velmo::Server
