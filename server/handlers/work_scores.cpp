/*
 * Turns a play into points and judges the turns a client posts. The score functions meet in
 * CardValue, which weighs one owned card against the master tables; the passive and skip scores
 * reach their cards through TeamSlots, while the picked score looks them up by the ids in the
 * post. Scores stay float until a caller passes the finished sum through Whole. PickedScore passes
 * over malformed turns silently, so Finish has PlayableTurns refuse them first. No state is kept
 * between calls.
 */
#include "server/handlers/work_scores.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "server/handlers/handler_json.h"

namespace Velmo::Server::WorkScores {

namespace {

using namespace HandlerJson;

// The first six of the twelve team slots score; the others are looked up by TeamSlots but add
// nothing here. PartOf's table needs one entry for each of these six.
constexpr int kTopLine = 6;
constexpr int kTeamSlots = 12;
constexpr int kTurns = 3;
// Bounds three things at once: the picks of one turn, the distinct cards of a whole play, and the
// cards a skip counts.
constexpr int kAppealCards = 3;
// Appeal types Heart, Star and Cool, and the most points a play spends.
constexpr std::int64_t kAppealTypes = 3;
// Boost repeats this bound as a literal 5, so the two change together.
constexpr std::int64_t kMaxBoostPoints = 5;

std::int64_t ConstantOf(const MasterTables& masters, std::int64_t id) { return masters.ConstantInt(id); }

// Keeps the last row whose total is reached, so the rows must stand in ascending order. With
// totals 0, 100 and 250 for levels 1 to 3, an experience of 120 gives level 2.
std::int64_t LevelOf(const MasterTables& masters, std::int64_t experience) {
  if (experience == 0) return 1;
  std::int64_t level = 0;
  for (const json::object& row : masters.Rows("card/level")) {
    if (IntOf(row, "totalExperience") <= experience) level = IntOf(row, "id");
  }
  return level;
}

// Slot 0 is part 1, slots 1-2 part 2, 3-4 part 3, 5 part 4.
std::int64_t PartOf(int slot) {
  static constexpr std::int64_t kParts[kTopLine] = {1, 2, 2, 3, 3, 4};
  return slot >= 0 && slot < kTopLine ? kParts[slot] : 0;
}

// The first skill row of the part; its value when it lists the character.
float PartValue(const MasterTables& masters, const std::string& skills, std::int64_t part, std::int64_t chara,
                bool& fires) {
  fires = false;
  for (const json::object& row : masters.Rows(skills)) {
    if (IntOf(row, "partId") != part) continue;
    for (const char* key : {"charaId1", "charaId2", "charaId3", "charaId4"}) {
      // CharaOf gives 0 for a card without a master row; the zero test keeps it from matching a
      // column that holds 0.
      if (IntOf(row, key) == chara && chara != 0) fires = true;
    }
    // The first row of the part decides, listed or not. A factor of 1 leaves the card's value as
    // it is.
    return fires ? static_cast<float>(Real(row, "value")) : 1.0f;
  }
  return 1.0f;
}

// The cards of the team's slots, none for an empty slot or a card the
// player does not own.

std::int64_t CharaOf(const MasterTables& masters, const json::object& card) {
  const json::object* master = masters.Find("card", IntOf(card, "masterId"));
  return master != nullptr ? IntOf(*master, "charaId") : 0;
}

}  // namespace

// Base 100, max 300, a top level of 5 and a card at level 3 give t = 2/4 and a level share of 100;
// with a bonus of 12.5 the sum 212.5 becomes 212.
float CardValue(const MasterTables& masters, const json::object& card, std::int64_t attribute) {
  if (attribute < 1 || attribute > 3) return 0;
  const json::object* master = masters.Find("card", IntOf(card, "masterId"));
  if (master == nullptr) return 0;
  const std::string n = std::to_string(attribute);
  const auto base = static_cast<float>(IntOf(*master, "baseParam" + n));
  const auto max = static_cast<float>(IntOf(*master, "maxParam" + n));
  const json::object* rarity = masters.Find("card/rarity", IntOf(*master, "rarity"));
  const std::int64_t maxLevel = rarity != nullptr ? IntOf(*rarity, "maxLevel") : 0;
  float levelParam = 0;
  // A rarity of a single level has no range to walk.
  if (maxLevel > 1) {
    const float t =
        static_cast<float>(LevelOf(masters, IntOf(card, "experience")) - 1) / static_cast<float>(maxLevel - 1);
    // The level share is rounded by itself, and the sum below is then cut toward zero. Merging the
    // two steps would change some values by a point.
    levelParam = std::round(t * (max - base));
  }
  const auto extend = static_cast<float>(Real(card, "extendParam" + n));
  return static_cast<float>(static_cast<std::int32_t>(levelParam + extend + base));
}

// Spending 3 points reads constant 19. An amount outside 2 to 5 reads 17, the constant of a single
// point.
std::int64_t Boost(const MasterTables& masters, std::int64_t usedAp) {
  return ConstantOf(masters, usedAp >= 2 && usedAp <= 5 ? usedAp + 16 : 17);
}

float PassiveScore(const MasterTables& masters, json::object& user, std::int64_t workId, std::int64_t deckNo,
                   std::int64_t attribute, std::int64_t boost) {
  return PassiveScore(masters, user, "work/skill/passive/" + std::to_string(workId), deckNo, attribute, boost);
}

float PassiveScore(const MasterTables& masters, json::object& user, const std::string& skills, std::int64_t deckNo,
                   std::int64_t attribute, std::int64_t boost) {
  const std::vector<const json::object*> slots = TeamSlots(user, deckNo);
  float score = 0;
  // Whether a skill fires is known only after the walk, so the sum is built regardless and dropped
  // if none did. With boost 2, cards of 100 and 200 and a skill of 1.5 firing for the second, the
  // score is 200 + 600 = 800.
  bool anyFires = false;
  for (int slot = 0; slot < kTopLine; ++slot) {
    if (slots[slot] == nullptr) continue;
    bool fires = false;
    const float part = PartValue(masters, skills, PartOf(slot), CharaOf(masters, *slots[slot]), fires);
    anyFires = anyFires || fires;
    score += CardValue(masters, *slots[slot], attribute) * static_cast<float>(boost) * part;
  }
  return anyFires ? score : 0;
}

// A card picked in two turns scores twice, unlike in PlayedCards. An id the player does not own
// adds nothing, and no boost is applied.
float PickedScore(const MasterTables& masters, json::object& user, const json::value& post, std::int64_t attribute) {
  const json::value* turns = post.is_object() ? post.get_object().if_contains("turns") : nullptr;
  if (turns == nullptr || !turns->is_array()) return 0;
  json::array& owned = ArrayAt(user, "Card");
  float score = 0;
  for (const json::value& turn : turns->get_array()) {
    const json::value* skills = turn.is_object() ? turn.get_object().if_contains("skill") : nullptr;
    if (skills == nullptr || !skills->is_array()) continue;
    float sum = 0;
    for (const json::value& skill : skills->get_array()) {
      const json::object* card = skill.is_object() ? FindById(owned, IntOf(skill.get_object(), "userCardId")) : nullptr;
      if (card != nullptr) sum += CardValue(masters, *card, attribute);
    }
    score += sum;
  }
  return score;
}

float SkipScore(const MasterTables& masters, json::object& user, std::int64_t deckNo, std::int64_t attribute,
                std::int64_t boost) {
  const std::vector<const json::object*> slots = TeamSlots(user, deckNo);
  float sum = 0;
  int counted = 0;
  // An empty slot does not use up the count: slots of none, 100, 200, none, 300 and 400 sum to
  // 600, which boost 2 makes 600 * 3 * 2 = 3600.
  for (int slot = 0; slot < kTopLine && counted < kAppealCards; ++slot) {
    if (slots[slot] == nullptr) continue;
    sum += CardValue(masters, *slots[slot], attribute);
    ++counted;
  }
  return sum * static_cast<float>(kTurns) * static_cast<float>(boost);
}

std::vector<const json::object*> TeamSlots(json::object& user, std::int64_t deckNo) {
  // An unknown deck still yields twelve nulls, so callers may index the top line without a size
  // check. The pointers lead into the player's own card rows and hold only while that array is not
  // changed.
  std::vector<const json::object*> slots(kTeamSlots, nullptr);
  const json::object* deck = FindBy(ArrayAt(ObjectAt(user, "Deck"), "Work"), "deckNo", deckNo);
  if (deck == nullptr) return slots;
  json::array& owned = ArrayAt(user, "Card");
  for (int i = 0; i < kTeamSlots; ++i) slots[i] = FindById(owned, IntOf(*deck, "userCardId" + std::to_string(i + 1)));
  return slots;
}

bool IsBoostPoints(std::int64_t usedAp) { return usedAp >= 1 && usedAp <= kMaxBoostPoints; }

bool PlayableTurns(json::object& user, std::int64_t deckNo, const json::value& post,
                   const std::vector<const json::object*>* team) {
  const json::value* turns = post.is_object() ? post.get_object().if_contains("turns") : nullptr;
  // An end without turns passes, and so does a turn without a skill list below; they simply pick
  // nothing.
  if (turns == nullptr) return true;
  if (!turns->is_array() || turns->get_array().size() > static_cast<std::size_t>(kTurns)) return false;
  const std::vector<const json::object*> slots = team != nullptr ? *team : TeamSlots(user, deckNo);
  std::vector<std::int64_t> dealt;
  for (const json::value& turn : turns->get_array()) {
    const json::value* skills = turn.is_object() ? turn.get_object().if_contains("skill") : nullptr;
    if (skills == nullptr) continue;
    if (!skills->is_array() || skills->get_array().size() > static_cast<std::size_t>(kAppealCards)) return false;
    for (const json::value& skill : skills->get_array()) {
      if (!skill.is_object()) return false;
      const std::int64_t id = IntOf(skill.get_object(), "userCardId");
      const std::int64_t type = IntOf(skill.get_object(), "attribute");
      // A team handed in by the caller may have fewer than six slots, hence the smaller of the two
      // bounds.
      const bool onTopLine =
          std::any_of(slots.begin(), slots.begin() + std::min<std::size_t>(slots.size(), kTopLine),
                      [&](const json::object* card) { return card != nullptr && IntOf(*card, "id") == id; });
      if (!onTopLine || type < 1 || type > kAppealTypes) return false;
      if (std::find(dealt.begin(), dealt.end(), id) == dealt.end()) dealt.push_back(id);
    }
  }
  // Nine picks may pass if they repeat the same three cards; a fourth distinct card fails the
  // play.
  return dealt.size() <= static_cast<std::size_t>(kAppealCards);
}

// Meant for the finished sum: 10.3 + 5.4 rounds to 16, while rounding the parts first would give
// 15.
std::int64_t Whole(float score) { return static_cast<std::int64_t>(std::round(score)); }

std::vector<std::int64_t> PlayedCards(const json::value& post) {
  std::vector<std::int64_t> ids;
  const json::value* turns = post.is_object() ? post.get_object().if_contains("turns") : nullptr;
  if (turns == nullptr || !turns->is_array()) return ids;
  for (const json::value& turn : turns->get_array()) {
    const json::value* skills = turn.is_object() ? turn.get_object().if_contains("skill") : nullptr;
    if (skills == nullptr || !skills->is_array()) continue;
    for (const json::value& skill : skills->get_array()) {
      const std::int64_t id = skill.is_object() ? IntOf(skill.get_object(), "userCardId") : 0;
      // Picks of 5, 7 and then 7, 9 give 5, 7, 9. Ownership is not checked here, and an empty list
      // makes Finish use the whole team.
      if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
  }
  return ids;
}

bool SameTurns(const json::object& kept, const json::value& post) {
  const json::value* keptTurns = kept.if_contains("turns");
  const json::value* turns = post.is_object() ? post.get_object().if_contains("turns") : nullptr;
  const json::value empty = json::array{};
  // A deep comparison: the same picks in another order are different turns.
  return (keptTurns ? *keptTurns : empty) == (turns ? *turns : empty);
}

json::array RowsAsStored(const json::object& user, const char* table, const json::array& rows) {
  const json::value* stored = user.if_contains(table);
  json::array now;
  for (const json::value& row : rows) {
    const std::int64_t id = row.is_object() ? IntOf(row.get_object(), "id") : 0;
    const json::object* current =
        stored != nullptr && stored->is_array() ? FindBy(stored->get_array(), "id", id) : nullptr;
    // The result keeps the length and order of the kept rows.
    now.push_back(current != nullptr ? json::value(*current) : row);
  }
  return now;
}

}  // namespace Velmo::Server::WorkScores
