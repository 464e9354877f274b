// The rules of the profile page and its edits, apart from the page: the
// edit texts' trimming and length cuts (counted in 16-bit units, as the
// phone's text fields count), the emblem choice of the own profile with
// its limit of six, and the trophy list's lines and marks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/records/misc.h"
#include "player/records/progress.h"

namespace Velmo::Pages::Profile {

// Edit texts ------------------------------------------------------------------

// Input limits in 16-bit units.
inline constexpr std::size_t kNickNameMaxUnits = 8;
inline constexpr std::size_t kNameMaxUnits = 5;
inline constexpr std::size_t kIntroductionMaxUnits = 60;

// The length of UTF-8 text in 16-bit units: a character beyond the basic
// plane counts two. Bytes that are not UTF-8 count one unit each.
std::size_t Utf16Length(std::string_view text);
// The longest start of the text that fits in `units` 16-bit units. A
// character that takes two units never loses one half: when only one unit
// is left it is left out whole.
std::string CutToUtf16Units(std::string_view text, std::size_t units);
// The text without white space (Unicode's, the ideographic space included)
// at either end.
std::string TrimWhiteSpace(std::string_view text);

// Emblems ---------------------------------------------------------------------

// The own profile's emblem choice: the player's emblems (a copy of the
// stored list) and those chosen for display, in the order they were
// chosen.
class EmblemChoice {
 public:
  // At most six are shown: a seventh is refused.
  static constexpr std::size_t kMaxChosen = 6;

  enum class TapResult { Removed, Added, Refused };

  explicit EmblemChoice(std::vector<Player::UserEmblem> owned);

  const std::vector<Player::UserEmblem>& owned() const { return _owned; }
  const std::vector<Player::UserEmblem>& chosen() const { return _chosen; }
  const std::vector<std::int32_t>& chosenIds() const { return _chosenIds; }
  bool IsChosen(std::int32_t masterId) const;
  // Not chosen while no more can be.
  bool IsDisabled(std::int32_t masterId) const;
  // A chosen emblem is taken off; another one is added while there is room.
  TapResult Tap(std::int32_t masterId);
  // The user emblem ids of the chosen, in their order (the save's post).
  std::vector<std::int32_t> UserEmblemIds() const;
  // The chosen, newest record first (the display order of the slots).
  std::vector<Player::UserEmblem> ChosenForDisplay() const;
  // The chosen set differs from the stored emblems that are set; the order
  // does not count.
  bool IsChanged(const std::vector<Player::UserEmblem>& stored) const;

 private:
  std::vector<Player::UserEmblem> _owned;
  std::vector<Player::UserEmblem> _chosen;
  std::vector<std::int32_t> _chosenIds;
};

// The emblems of a list that are set, newest record (highest id) first.
std::vector<Player::UserEmblem> SetEmblemsNewestFirst(const std::vector<Player::UserEmblem>& emblems);
// Every emblem of a list, newest record first.
std::vector<Player::UserEmblem> EmblemsNewestFirst(std::vector<Player::UserEmblem> emblems);

// Trophies --------------------------------------------------------------------

inline constexpr std::size_t kTrophyIconMaxNum = 3;

struct GradeRank {
  std::int32_t grade = 1;
  std::int32_t rank = 1;
};

// The grade and rank of a player level: its level row's, or grade 1 and
// rank 1 when the table has no row for it.
GradeRank GradeRankOfLevel(std::int32_t level);
// The grade-detail rows in table order, in lines of three (the last holds
// the rest).
std::vector<std::vector<::DTO::DTOGradeDetail>> TrophyLines(const std::vector<::DTO::DTOGradeDetail>& rows);
// The row's trophy is the current one.
bool IsCurrentTrophy(const GradeRank& now, const ::DTO::DTOGradeDetail& row);
// The row's trophy is not reached yet.
bool IsTrophyNotYet(const GradeRank& now, const ::DTO::DTOGradeDetail& row);

// Play record -----------------------------------------------------------------

// A server time as the play record's start date "yyyy/M/d", or "--" when
// it does not read as a date.
std::string StartDateText(std::string_view serverTime);

}  // namespace Velmo::Pages::Profile
