/*
 * Answers the album pages' questions straight from the master tables, the player's data and the
 * clock. Nothing is cached, so a later call can give a different answer once another start date
 * passes. The visibility checks all rest on IsReached, and the bundle list is built from those
 * same checks. The strip order, the snapping and the walk to the next event work on plain values
 * passed in.
 */
#include "pages/album/shared/album_rules.h"

#include <algorithm>
#include <cmath>

#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/composite_format.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Album {

namespace {

using Game::MasterDataAccessor;

// N comes from the array, so the bound follows the list of columns. An n outside 1..N gives 0,
// which the visibility checks treat as nothing to show.
template <std::size_t N>
std::int32_t Column(const std::int32_t (&columns)[N], int n) {
  return n >= 1 && n <= static_cast<int>(N) ? columns[n - 1] : 0;
}

}  // namespace

bool IsReached(const std::string& startAt) { return App::DateTimeUtil::IsInTerm(startAt, ""); }

// Example: table rows 1, 2, 3, 4 with 2 hidden and scheduleId 3. Reversed they are 4, 3, 2, 1, the
// walk starts at 3, and the result is 3, 1, 4, 3, 1, 4.
std::vector<std::int32_t> StripScheduleIds(std::span<const ScheduleRow> tableRows, std::int32_t scheduleId) {
  std::vector<ScheduleRow> reversed(tableRows.rbegin(), tableRows.rend());
  const std::size_t n = reversed.size();
  // An unknown id leaves the start at 0, the last table row. A hidden row can still be the start;
  // the strip then begins with the next shown one.
  std::size_t start = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (reversed[i].id == scheduleId) {
      start = i;
      break;
    }
  }
  std::vector<std::int32_t> ids;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t k = start; k < start + n; ++k) {
      // k stays below 2n, so subtracting n once is enough to wrap.
      const ScheduleRow& row = reversed[k < n ? k : k - n];
      if (row.shown) ids.push_back(row.id);
    }
  }
  return ids;
}

std::vector<std::int32_t> StripScheduleIds(std::int32_t scheduleId) {
  // Rows not yet reached are passed on as hidden, not left out, so scheduleId can still be located
  // among them.
  std::vector<ScheduleRow> rows;
  for (const ::DTO::DTOMemorySchedule& row : MasterDataAccessor::memorySchedule().All())
    rows.push_back({row.id, IsReached(row.startAt)});
  return StripScheduleIds(rows, scheduleId);
}

// With rowSize 100, positions -120, -20, 80 give index 1; a row exactly 50 away does not match.
int SnapRowIndex(std::span<const float> positions, float rowSize) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (std::abs(positions[i]) < rowSize * 0.5f) return static_cast<int>(i);
  }
  return -1;
}

// With a strip of 500 and rows of 100, -460 becomes 40 and 60 becomes -440; -450 and 50 themselves
// stay. One call shifts by one strip length at most.
float WrapRowPosition(float position, float containerSize, float rowSize) {
  if (position < -(containerSize - rowSize * 0.5f)) return position + containerSize;
  if (position > rowSize * 0.5f) return position - containerSize;
  return position;
}

std::int32_t GachaIdOf(const ::DTO::DTOMemorySchedule& row, int n) {
  const std::int32_t columns[] = {row.gachaId1, row.gachaId2, row.gachaId3, row.gachaId4, row.gachaId5,
                                  row.gachaId6, row.gachaId7, row.gachaId8, row.gachaId9, row.gachaId10};
  return Column(columns, n);
}

std::int32_t EventIdOf(const ::DTO::DTOMemorySchedule& row, int n) {
  const std::int32_t columns[] = {row.eventId1, row.eventId2, row.eventId3};
  return Column(columns, n);
}

std::int32_t ChapterIdOf(const ::DTO::DTOMemorySchedule& row, int n) {
  const std::int32_t columns[] = {row.chapterId1, row.chapterId2, row.chapterId3, row.chapterId4, row.chapterId5};
  return Column(columns, n);
}

bool IsGachaShown(std::int32_t gachaId) {
  // The id test has to come first: a missing row has an empty start, which IsReached accepts, so
  // an unused column holding 0 would otherwise show.
  return gachaId > 0 && IsReached(MasterDataAccessor::memoryScheduleGacha().Find(gachaId).startAt);
}

bool IsEventShown(std::int32_t eventId) {
  return eventId > 0 && IsReached(MasterDataAccessor::memoryScheduleEvent().Find(eventId).startAt);
}

bool IsChapterShown(std::int32_t chapterId) {
  if (chapterId == 0) return false;
  // Looked up by the chapterId column, not the row's own id; the first match decides, even when it
  // has not started.
  for (const ::DTO::DTOMemoryScheduleChapter& row : MasterDataAccessor::memoryScheduleChapter().All()) {
    if (row.chapterId == chapterId) return row.id >= 1 && IsReached(row.startAt);
  }
  return false;
}

// Within a month the order is events, gachas, then the month's own bundle. A bundle named by two
// months is listed twice.
std::vector<std::string> AlbumTopBundleNames() {
  std::vector<std::string> names;
  for (const ::DTO::DTOMemorySchedule& row : MasterDataAccessor::memorySchedule().All()) {
    if (!IsReached(row.startAt)) continue;
    for (int n = 1; n <= kEventColumns; ++n) {
      if (!IsEventShown(EventIdOf(row, n))) continue;
      const auto manager = MasterDataAccessor::eventManager().Find(
          MasterDataAccessor::memoryScheduleEvent().Find(EventIdOf(row, n)).eventManagerId);
      names.push_back(App::PathUtils::GetEventAssetsBundlePath(manager.type, manager.moduleName));
      names.push_back(App::PathUtils::GetEventUniversalAssetsBundlePath(manager.type, manager.moduleName));
    }
    for (int n = 1; n <= kGachaColumns; ++n) {
      if (!IsGachaShown(GachaIdOf(row, n))) continue;
      names.push_back(Velmo::MasterData::CompositeFormat::Format(GACHA_BUNDLE_NAME_FORMAT, {GachaIdOf(row, n)}));
      names.push_back(
          Velmo::MasterData::CompositeFormat::Format(GACHA_UNIVERSAL_BUNDLE_NAME_FORMAT, {GachaIdOf(row, n)}));
    }
    names.push_back(Velmo::MasterData::CompositeFormat::Format(ALBUM_BUNDLE_NAME_FORMAT, {row.id}));
  }
  return names;
}

bool OwnsAlbumCard(const CardInfo& card) {
  for (const Player::UserMemoryCard& owned : Player::UserData::Memory().Card) {
    // A special copy also satisfies a row that is not exceeded, but a plain copy never satisfies
    // an exceeded one; the scan then goes on to look for a special copy.
    if (owned.masterId == card.cardId && (!card.exceeded || owned.isSpecial != 0)) return true;
  }
  return false;
}

std::vector<CardInfo> EventCardInfoList(std::int32_t eventId) {
  std::vector<CardInfo> cards;
  for (const auto& row : MasterDataAccessor::memoryScheduleEventCard().All(eventId))
    cards.push_back({row.cardId, row.exceeded != 0});
  return cards;
}

std::vector<CardInfo> GachaCardInfoList(std::int32_t gachaId) {
  std::vector<CardInfo> cards;
  for (const auto& row : MasterDataAccessor::memoryScheduleGachaCard().All(gachaId))
    cards.push_back({row.cardId, row.exceeded != 0});
  return cards;
}

int CountOwned(std::span<const CardInfo> cards) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), OwnsAlbumCard));
}

int Percentage(int owned, int total) {
  if (total <= 0) return 0;
  // Rounded down so that an incomplete set never reads 100: 199 of 200 gives 99.
  return static_cast<int>(std::floor(static_cast<double>(owned) / static_cast<double>(total) * 100.0));
}

std::string ProgressText(int owned, int total) {
  return Velmo::MasterData::CompositeFormat::Format("{0}%({1}/{2})", {Percentage(owned, total), owned, total});
}

// Example: maxId 5 and eventId 4 try 5, 1, 2, 3 and then stop with 0.
std::int32_t NextEventId(std::int32_t maxId, std::int32_t eventId, const std::function<bool(std::int32_t)>& valid) {
  if (maxId < 1) return 0;
  std::int32_t id = eventId;
  // The step limit ends the walk when eventId lies outside 1..maxId and so might never be met
  // again.
  for (std::int32_t step = 0; step < maxId; ++step) {
    id = id >= maxId ? 1 : id + 1;
    if (id == eventId) return 0;
    if (valid(id)) return id;
  }
  return 0;
}

bool ValidateEventId(std::int32_t eventId) {
  const ::DTO::DTOMemoryScheduleEvent row = MasterDataAccessor::memoryScheduleEvent().Find(eventId);
  // The id test keeps a missing row out, since its empty start would pass as reached.
  return row.id != 0 && !MasterDataAccessor::eventManager().IsCampaign(row.eventManagerId) && IsReached(row.startAt);
}

}  // namespace Velmo::Pages::Album
