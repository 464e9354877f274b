/*
 * Works out a character's level from its experience and raises the story unlock mark to match.
 * Unlock reads the experience from the player's record, so a caller that grants experience must
 * store it first.
 */
#include "server/handlers/memory_story_unlocks.h"

#include <algorithm>
#include <string>

namespace Velmo::Server::MemoryStoryUnlocks {

using namespace HandlerJson;

std::int64_t CharaLevel(const MasterTables& masters, std::int64_t charaId, std::int64_t experience) {
  if (experience <= 0) return 1;
  std::int64_t level = 0;
  for (const json::object& row : masters.Rows("chara/level/" + std::to_string(charaId))) {
    // The last matching row wins, so the rows must run in rising experience. With totals 0, 100
    // and 250 for levels 1 to 3, an experience of 180 gives level 2.
    if (IntOf(row, "totalExperience") <= experience) level = IntOf(row, "id");
  }
  if (const json::object* chara = masters.Find("chara", charaId); chara != nullptr) {
    const std::int64_t limit = IntOf(*chara, "levelUpperLimit");
    if (limit > 0) level = std::min(level, limit);
  }
  return std::max<std::int64_t>(level, 1);
}

// The reference points into the array, so adding another mark may invalidate it.
json::object& Mark(json::object& user, std::int64_t charaId, std::int64_t gender) {
  json::array& rows = ArrayAt(ObjectAt(ObjectAt(user, "Memory"), "Story"), "Chara");
  for (json::value& row : rows) {
    json::object* mark = row.if_object();
    if (mark != nullptr && IntOf(*mark, "charaId") == charaId && IntOf(*mark, "gender") == gender) return *mark;
  }
  rows.push_back(json::object{
      {"id", NextId(rows)}, {"unlockedMasterId", 0}, {"readMasterId", 0}, {"charaId", charaId}, {"gender", gender}});
  return rows.back().get_object();
}

void Unlock(const MasterTables& masters, json::object& user, std::int64_t charaId, json::object& answerUser) {
  const auto& stories = masters.Rows("memory/story/chara/" + std::to_string(charaId));
  if (stories.empty()) return;
  std::int64_t experience = 0;
  if (const json::object* chara = FindBy(ArrayAt(user, "Chara"), "masterId", charaId); chara != nullptr)
    experience = IntOf(*chara, "experience");
  const std::int64_t level = CharaLevel(masters, charaId, experience);
  std::int64_t reached = 0;
  for (const json::object& row : stories) {
    // Stops at the first story above the level, so no later one opens past it. With story levels
    // 1, 5 and 10, level 7 reaches story 2.
    if (IntOf(row, "level") > level) break;
    reached = IntOf(row, "id");
  }
  json::object& mark = Mark(user, charaId, IntOf(user, "gender"));
  // The mark never goes down, and an unchanged one is not answered.
  if (reached <= IntOf(mark, "unlockedMasterId")) return;
  mark["unlockedMasterId"] = reached;
  json::array& answered = ArrayAt(ObjectAt(ObjectAt(answerUser, "Memory"), "Story"), "Chara");
  answered.push_back(mark);
}

}  // namespace Velmo::Server::MemoryStoryUnlocks
