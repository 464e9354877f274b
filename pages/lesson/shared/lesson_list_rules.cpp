/*
 * Decides which chapters and stages the lesson list offers and how a tap on a stage is answered.
 * Daily chapters rest on the game day: GameWeekday shifts the clock by the day change hour,
 * IsActiveDailyQuest looks up the result in the chapter's row, and campaign unlocks are added on
 * top. GetQuestList and IsQuestOpne apply these two tests separately, so a change to the daily
 * rule must be made in both. RouteStageTap builds on IsInterrupted and the running lesson record.
 * No result is kept between calls, so answers can differ on either side of the day change.
 */
#include "pages/lesson/shared/lesson_list_rules.h"

#include <algorithm>
#include <cstdio>

#include "app/shell/date_time_util.h"
#include "framework/game/game_date_time.h"
#include "framework/util/string_util.h"
#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/lookups/campaign_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/lesson_progress_rules.h"
#include "player/logic/memory_marks.h"
#include "player/logic/running_status.h"

namespace Velmo::Pages::Lesson::LessonListRules {

namespace {

using EnumList::LessonType;
using Game::MasterDataAccessor;
namespace Lookups = MasterData::Lookups;

// The columns start with Sunday to match the number from DayOfWeek. An index outside 0 to 6 gives
// 0, which IsActiveDailyQuest reads as closed.
int WeekdayColumn(const ::DTO::DTOLessonDailyChapter& row, int weekday) {
  const int columns[] = {row.sunday, row.monday, row.tuesday, row.wednesday, row.thursday, row.friday, row.saturday};
  return weekday >= 0 && weekday < 7 ? columns[weekday] : 0;
}

bool CampaignOpens(std::int32_t chapterId) {
  for (const auto& row : Lookups::CampaignLessonDailyUnlock::FetchUnlockCapter()) {
    // Rows with id 0 are passed over, so an empty row cannot open chapter 0.
    if (row.id != 0 && row.id == chapterId) return true;
  }
  return false;
}

std::string Format2(const char* format, int value) {
  // Longer text would be cut at 47 characters. The longest name made here, the event prefix of 17
  // characters plus an int of at most 11, fits.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

int DayChangeHour() {
  return Util::StringUtil::StringToInt(MasterDataAccessor::constant().Find(kDayChangeHourConstant).value);
}

int GameWeekday(Engine::DateTime now, int changeHour) {
  // With a change hour of 4, Monday 03:30 becomes Sunday 03:30 and gives 0, while Monday 04:00
  // stays Monday and gives 1.
  if (now.Hour() < changeHour) now = now - Engine::TimeSpan::FromHours(24);
  return now.DayOfWeek();
}

bool IsActiveDailyQuest(const ::DTO::DTOLessonDailyChapter& row) {
  return WeekdayColumn(row, GameWeekday(Game::GameDateTime::Now(), DayChangeHour())) == 1;
}

bool IsQuestOpne(LessonType type, std::int32_t chapterId) {
  if (type != LessonType::DAILY) return true;
  const ::DTO::DTOLessonDailyChapter row = MasterDataAccessor::lessonDailyChapter().Find(chapterId);
  // A row with id 0 counts as not found and is not asked for its weekday; a campaign may still
  // open the chapter.
  if (row.id != 0 && IsActiveDailyQuest(row)) return true;
  return CampaignOpens(chapterId);
}

std::vector<Logic::Chapter> GetQuestList(LessonType type) {
  std::vector<Logic::Chapter> chapters;
  const Engine::DateTime now = Game::GameDateTime::Now();
  switch (type) {
    case LessonType::MAIN: {
      std::vector<::DTO::DTOLessonMainChapter> rows = MasterDataAccessor::lessonMainChapter().All();
      std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
      for (const auto& row : rows) {
        const auto start = Engine::DateTime::ParseGeneral(row.startAt);
        // A start time that cannot be parsed keeps the chapter off the list, and so does one equal
        // to the current time, as the comparison is strict.
        if (start && *start < now) chapters.emplace_back(row.id, 0, LessonType::MAIN);
      }
      break;
    }
    case LessonType::DAILY: {
      std::vector<int> ids;
      for (const auto& row : MasterDataAccessor::lessonDailyChapter().All()) {
        if (IsActiveDailyQuest(row)) ids.push_back(row.id);
      }
      for (const auto& row : Lookups::CampaignLessonDailyUnlock::FetchUnlockCapter()) {
        // A chapter open by weekday and by campaign at once must be listed once. Weekday ids 2 and
        // 5 with campaign ids 5 and 3 give 2, 5, 3 here.
        if (row.id != 0 && std::find(ids.begin(), ids.end(), row.id) == ids.end()) ids.push_back(row.id);
      }
      // Campaign ids were appended at the end, so only this sort puts them in their place: 2, 3,
      // 5.
      std::sort(ids.begin(), ids.end());
      for (int id : ids) chapters.emplace_back(id, 0, LessonType::DAILY);
      break;
    }
    case LessonType::TUTORIAL: chapters.emplace_back(0, 0, LessonType::TUTORIAL); break;
    case LessonType::EVENT:
      for (int eventId : MasterDataAccessor::eventManager().GetCurrentEventIdList()) {
        // Event chapters carry their id in the second argument and 0 in the first, the reverse of
        // main and daily chapters. They keep the order of the event list.
        chapters.emplace_back(0, eventId, LessonType::EVENT);
      }
      break;
    default: break;
  }
  return chapters;
}

std::vector<Logic::Stage> StagesShown(Logic::Chapter& chapter) {
  std::vector<Logic::Stage> stages = chapter.Stages();
  // The highest lesson id comes first, and the filter below keeps this order.
  std::stable_sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) { return a.lessonId > b.lessonId; });
  std::vector<Logic::Stage> shown;
  for (Logic::Stage& stage : stages) {
    bool listed = true;
    // Daily and event stages skip this block and are all listed, locked or not.
    if (chapter.type == LessonType::MAIN || chapter.type == LessonType::TUTORIAL) {
      listed = Logic::IsUnlockLessonStage(stage.lessonId, stage.lessonType);
      const std::int32_t story = stage.Master().storyId;
      if (listed && story != 0) {
        // A stage with a story is listed only while that story is unread, so it drops out once
        // read. A main story must also have a master row; one without hides its stage.
        listed = chapter.type == LessonType::MAIN ? MasterDataAccessor::memoryStoryMain().Find(story).id != 0 &&
                                                        !Logic::IsAlreadyReadMainStory(story)
                                                  : !Logic::IsAlreadyReadTutorialStory(story);
      }
    }
    if (listed) shown.push_back(stage);
  }
  return shown;
}

std::string GetChapterImageName(const Logic::Chapter& chapter) {
  switch (chapter.type) {
    // The width is a minimum: chapter 3 gives lesson_btn_main_03, chapter 105 gives
    // lesson_btn_main_105. The tutorial below takes number 00 of the same series.
    case LessonType::MAIN: return Format2("lesson_btn_main_%02d", chapter.masterId);
    case LessonType::DAILY: return Format2("lesson_btn_daily_%02d", chapter.masterId);
    case LessonType::TUTORIAL: return "lesson_btn_main_00";
    case LessonType::EVENT: return Format2("lesson_btn_event_%03d", chapter.eventId);
    default: return "";
  }
}

// Two stages of three missions each, with two and one cleared, give {3, 6}. A chapter without
// missions gives {0, 0}, so check the total before dividing by it.
std::pair<int, int> MissionProgress(Logic::Chapter& chapter) {
  int cleared = 0;
  int total = 0;
  for (Logic::Stage& stage : chapter.Stages()) {
    const auto count = static_cast<std::int32_t>(stage.Missions().size());
    for (std::int32_t i = 0; i < count; ++i) {
      ++total;
      if (stage.IsClearedMission(i)) ++cleared;
    }
  }
  return {cleared, total};
}

bool IsInterrupted(Logic::Stage& stage) {
  if (!Logic::IsValidLessonStatus(0)) return false;
  const Player::UserLessonStatus* running = Logic::GetLessonStatus();
  // Id and type must both match; the same lesson id under another type is a different stage.
  return running && running->lessonId == stage.Master().id &&
         running->lessonType == static_cast<std::int32_t>(stage.lessonType);
}

std::string DailyLimitEnd(std::int32_t chapterId) {
  for (const auto& row : Lookups::CampaignLessonDailyUnlock::FetchInTermChapters()) {
    // The first row for the chapter decides. If its end cannot be parsed the text is empty, with
    // no fall back to the day change.
    if (row.chapterId != chapterId) continue;
    const auto end = Engine::DateTime::ParseGeneral(row.endAt);
    return end ? end->ToString() : std::string();
  }
  const Engine::DateTime now = Game::GameDateTime::Now();
  const int hour = DayChangeHour();
  Engine::DateTime change = now.Date() + Engine::TimeSpan::FromHours(hour);
  // With a change hour of 4, 03:00 on the 10th gives 04:00 on the 10th, and 04:00 gives 04:00 on
  // the 11th. The boundary matches GameWeekday, where the new day begins at the hour itself.
  if (now.Hour() >= hour) change = change + Engine::TimeSpan::FromHours(24);
  return change.ToString();
}

StageTap RouteStageTap(Logic::Stage& stage) {
  // The validity test comes first because IsInterrupted also answers false when nothing is
  // running, which would otherwise end in OfferGiveUp.
  if (!Logic::IsValidLessonStatus(0)) return StageTap::Detail;
  return IsInterrupted(stage) ? StageTap::Resume : StageTap::OfferGiveUp;
}

}  // namespace Velmo::Pages::Lesson::LessonListRules
