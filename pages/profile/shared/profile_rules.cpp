/*
 * Holds the profile page's rules apart from its widgets: text measured and cut in UTF-16 units,
 * the emblem selection, and trophy and date helpers. The text functions walk UTF-8 through
 * DecodeAt, one character at a time, so they agree on where characters begin and on how broken
 * bytes count. EmblemChoice keeps the selection as two parallel lists, which the constructor fills
 * and Tap changes together. The remaining functions work on their arguments alone, apart from
 * GradeRankOfLevel, which reads the master data.
 */
#include "pages/profile/shared/profile_rules.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Pages::Profile {

namespace {

// One character of UTF-8 text: its byte length and code point. A byte that
// starts no valid sequence is one character of its own.
struct Decoded {
  std::size_t bytes = 1;
  char32_t code = 0;
};

// Needs at < text.size(). The lead byte gives the length and the top bits, and each following byte
// adds six more: E3 81 82 starts with 3, becomes 0xC1, then 0x3042.
Decoded DecodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 1;
  char32_t code = lead;
  if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
    code = lead & 0x07;
  } else if (lead >= 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xC0) {
    length = 2;
    code = lead & 0x1F;
  }
  // The length is checked before any following byte is read, so a sequence cut off at the end of
  // the text never reads past it.
  if (length == 1 || at + length > text.size()) return {1, lead};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {1, lead};
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  return {length, code};
}

// Code points from 0x10000 up take a surrogate pair in UTF-16: U+1F600 is four bytes here but
// counts as two units.
std::size_t UnitsOf(const Decoded& c) { return c.bytes == 4 && c.code >= 0x10000 ? 2 : 1; }

// Includes the no-break spaces and the ideographic space 0x3000; the zero-width space 0x200B lies
// just outside the range and is not trimmed.
bool IsWhiteSpace(char32_t c) {
  switch (c) {
    case 0x20:
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000: return true;
    default: return c >= 0x2000 && c <= 0x200A;
  }
}

// Sorts descending, larger id first. The comparison must stay strict, as the sort requires.
bool ById(const Player::UserEmblem& a, const Player::UserEmblem& b) { return a.id > b.id; }

}  // namespace

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Decoded c = DecodeAt(text, at);
    units += UnitsOf(c);
    at += c.bytes;
  }
  return units;
}

// Cuts between whole characters, so the result may be shorter than the limit: "a" followed by
// U+1F600, cut to 2 units, gives "a", because the second character would bring the total to 3.
std::string CutToUtf16Units(std::string_view text, std::size_t units) {
  std::size_t used = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const Decoded c = DecodeAt(text, at);
    if (used + UnitsOf(c) > units) break;
    used += UnitsOf(c);
    at += c.bytes;
  }
  return std::string(text.substr(0, at));
}

std::string TrimWhiteSpace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const Decoded c = DecodeAt(text, begin);
    // A stray byte 0x85 or 0xA0 has the same value as a white-space code point but is broken text,
    // so it counts as content. The real characters arrive as two bytes.
    if (!IsWhiteSpace(c.code) || (c.bytes == 1 && c.code >= 0x80)) break;
    begin += c.bytes;
  }
  std::size_t end = begin;
  // Scans forward because characters are decoded from their lead byte. The end moves past each
  // non-white character, which keeps inner spaces; text of white space alone leaves end at begin
  // and gives an empty string.
  for (std::size_t at = begin; at < text.size();) {
    const Decoded c = DecodeAt(text, at);
    at += c.bytes;
    if (!IsWhiteSpace(c.code) || (c.bytes == 1 && c.code >= 0x80)) end = at;
  }
  return std::string(text.substr(begin, end - begin));
}

// Emblems ---------------------------------------------------------------------

EmblemChoice::EmblemChoice(std::vector<Player::UserEmblem> owned) : _owned(std::move(owned)) {
  // The selection starts from the emblems already set, and the limit is not applied here, only in
  // Tap.
  for (const Player::UserEmblem& emblem : _owned) {
    if (!emblem.isSet) continue;
    _chosen.push_back(emblem);
    _chosenIds.push_back(emblem.masterId);
  }
}

bool EmblemChoice::IsChosen(std::int32_t masterId) const {
  return std::find(_chosenIds.begin(), _chosenIds.end(), masterId) != _chosenIds.end();
}

// A chosen emblem stays enabled when the selection is full, so it can still be tapped off.
bool EmblemChoice::IsDisabled(std::int32_t masterId) const {
  return !IsChosen(masterId) && _chosenIds.size() >= kMaxChosen;
}

EmblemChoice::TapResult EmblemChoice::Tap(std::int32_t masterId) {
  // Removal comes before the limit check; otherwise a full selection could not be changed.
  if (IsChosen(masterId)) {
    std::erase(_chosenIds, masterId);
    std::erase_if(_chosen, [masterId](const Player::UserEmblem& e) { return e.masterId == masterId; });
    return TapResult::Removed;
  }
  if (_chosenIds.size() >= kMaxChosen) return TapResult::Refused;
  const auto owned = std::find_if(_owned.begin(), _owned.end(),
                                  [masterId](const Player::UserEmblem& e) { return e.masterId == masterId; });
  // An emblem the player does not own is refused, so _chosen holds only copies of owned entries.
  if (owned == _owned.end()) return TapResult::Refused;
  _chosenIds.push_back(masterId);
  _chosen.push_back(*owned);
  return TapResult::Added;
}

// Returns the ids of the player's own emblem entries, not the master ids that Tap and IsChosen
// work with, in the order chosen.
std::vector<std::int32_t> EmblemChoice::UserEmblemIds() const {
  std::vector<std::int32_t> ids;
  for (const Player::UserEmblem& emblem : _chosen) ids.push_back(emblem.id);
  return ids;
}

std::vector<Player::UserEmblem> EmblemChoice::ChosenForDisplay() const { return EmblemsNewestFirst(_chosen); }

bool EmblemChoice::IsChanged(const std::vector<Player::UserEmblem>& stored) const {
  std::vector<std::int32_t> set;
  for (const Player::UserEmblem& emblem : stored) {
    if (emblem.isSet) set.push_back(emblem.masterId);
  }
  // Order does not matter: stored 3, 5 against chosen 5, 3 is unchanged, while 5, 7 is a change.
  // Equal sizes let the one-way search below suffice as long as no master id repeats.
  if (set.size() != _chosenIds.size()) return true;
  return std::any_of(_chosenIds.begin(), _chosenIds.end(),
                     [&](std::int32_t id) { return std::find(set.begin(), set.end(), id) == set.end(); });
}

std::vector<Player::UserEmblem> SetEmblemsNewestFirst(const std::vector<Player::UserEmblem>& emblems) {
  std::vector<Player::UserEmblem> set;
  std::copy_if(emblems.begin(), emblems.end(), std::back_inserter(set),
               [](const Player::UserEmblem& e) { return e.isSet; });
  return EmblemsNewestFirst(std::move(set));
}

std::vector<Player::UserEmblem> EmblemsNewestFirst(std::vector<Player::UserEmblem> emblems) {
  // The id stands in for age, and the stable sort keeps entries with equal ids in their given
  // order.
  std::stable_sort(emblems.begin(), emblems.end(), ById);
  return emblems;
}

// Trophies --------------------------------------------------------------------

GradeRank GradeRankOfLevel(std::int32_t level) {
  const ::DTO::DTOLevel row = Game::MasterDataAccessor::level().Find(level);
  // A row id below 1 is taken as no such level and gives the default GradeRank.
  if (row.id < 1) return {};
  return {row.gradeId, row.rank};
}

std::vector<std::vector<::DTO::DTOGradeDetail>> TrophyLines(const std::vector<::DTO::DTOGradeDetail>& rows) {
  std::vector<std::vector<::DTO::DTOGradeDetail>> lines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Index 0 opens the first line, so lines.back() always exists; the last line may be shorter,
    // and no rows give no lines.
    if (i % kTrophyIconMaxNum == 0) lines.emplace_back();
    lines.back().push_back(rows[i]);
  }
  return lines;
}

bool IsCurrentTrophy(const GradeRank& now, const ::DTO::DTOGradeDetail& row) {
  return row.gradeId == now.grade && row.rank == now.rank;
}

// The grade decides first and the rank only within the same grade: from grade 2 rank 5, grade 3
// rank 1 is still ahead, while grade 2 rank 5 is not.
bool IsTrophyNotYet(const GradeRank& now, const ::DTO::DTOGradeDetail& row) {
  return now.grade < row.gradeId || (now.grade == row.gradeId && now.rank < row.rank);
}

std::string StartDateText(std::string_view serverTime) {
  const std::optional<Engine::DateTime> date = Engine::DateTime::ParseGeneral(serverTime);
  if (!date) return "--";
  // Month and day are not zero-padded, as in 2024/3/5.
  return std::to_string(date->Year()) + "/" + std::to_string(date->Month()) + "/" + std::to_string(date->Day());
}

}  // namespace Velmo::Pages::Profile
