// The album's rules over the schedule tables, the player's memory record and
// the server clock: which months the strip shows and in which order, where
// the strip snaps, which bundles the album top downloads, which album cards
// the player owns, the completion texts and the walk to the next album
// event. The pages call them; the tests call them over small tables.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "masterdata/records/memory.h"

namespace Velmo::Pages::Album {

// A start date that is empty or reached on the server clock.
bool IsReached(const std::string& startAt);

// The strip's schedule ids: the rows reversed (last table row first), walked
// from the row of `scheduleId` (the first row when there is none) round to
// the rows before it, keeping the shown ones (`shown` true); the walk is
// made twice so every shown month stands twice.
struct ScheduleRow {
  std::int32_t id = 0;
  bool shown = false;
};
std::vector<std::int32_t> StripScheduleIds(std::span<const ScheduleRow> tableRows, std::int32_t scheduleId);
// The same over the schedule table and the server clock.
std::vector<std::int32_t> StripScheduleIds(std::int32_t scheduleId);

// The row that a snap centres: the first whose vertical position lies
// strictly within half a row of the centre; -1 when none does.
int SnapRowIndex(std::span<const float> positions, float rowSize);
// A row's position after a move, wrapped round the strip: below
// -(containerSize - rowSize/2) it goes up by the strip's length, above
// rowSize/2 down by it.
float WrapRowPosition(float position, float containerSize, float rowSize);

// The numbered columns of a schedule row ("gachaId1".."gachaId10",
// "eventId1".."eventId3", "chapterId1".."chapterId5").
inline constexpr int kGachaColumns = 10;
inline constexpr int kEventColumns = 3;
inline constexpr int kChapterColumns = 5;
std::int32_t GachaIdOf(const ::DTO::DTOMemorySchedule& row, int n);    // n from 1
std::int32_t EventIdOf(const ::DTO::DTOMemorySchedule& row, int n);    // n from 1
std::int32_t ChapterIdOf(const ::DTO::DTOMemorySchedule& row, int n);  // n from 1

// Whether the month's buttons show: a gacha or event id above 0 whose row
// (an empty start when missing) has started; a chapter id not 0 whose
// single chapter row exists (id at least 1) and has started.
bool IsGachaShown(std::int32_t gachaId);
bool IsEventShown(std::int32_t eventId);
bool IsChapterShown(std::int32_t chapterId);

inline constexpr const char* ALBUM_BUNDLE_NAME_FORMAT = "partial/textures/zemra/memories/top/{0}/universal";
inline constexpr const char* GACHA_BUNDLE_NAME_FORMAT = "partial/textures/zemra/memories/gacha/{0}";
inline constexpr const char* GACHA_UNIVERSAL_BUNDLE_NAME_FORMAT = "partial/textures/zemra/memories/gacha/{0}/universal";
// Every picture bundle of the album top, month by month in table order.
std::vector<std::string> AlbumTopBundleNames();

// Album cards: a card counts when the player's memory holds it, in its
// limit-broken form (marked special) when the album row says exceeded.
struct CardInfo {
  std::int32_t cardId = 0;
  bool exceeded = false;
};
bool OwnsAlbumCard(const CardInfo& card);
std::vector<CardInfo> EventCardInfoList(std::int32_t eventId);
std::vector<CardInfo> GachaCardInfoList(std::int32_t gachaId);
int CountOwned(std::span<const CardInfo> cards);

// floor(owned / total * 100); a total of 0 or less gives 0, not a division
// by zero.
int Percentage(int owned, int total);
// "{0}%({1}/{2})": the percentage, owned, total.
std::string ProgressText(int owned, int total);

// The next album event after `eventId` that `valid` accepts: the ids after
// it up to `maxId`, then on from 1, one round at most; 0 when the round
// comes back to `eventId` with none accepted.
std::int32_t NextEventId(std::int32_t maxId, std::int32_t eventId, const std::function<bool(std::int32_t)>& valid);
// An album event the next button may open: its row exists, its event is no
// campaign and its start is reached.
bool ValidateEventId(std::int32_t eventId);

}  // namespace Velmo::Pages::Album
