/*
 * Joins a lesson stage and its missions to their master rows, texts, rewards and player records,
 * whatever the lesson type. Stage and Mission hold little more than ids and a type; the type picks
 * the table on first use, and the row found is kept in the object in the shape of a main-lesson
 * row, so the code after it need not care where it came from. Player progress is not kept but read
 * from the store on each call. Event lessons need the event id as well, for their rows, their
 * texts and their records.
 */
#include "player/logic/lesson_stage.h"

#include <bit>

#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/lookups/lesson_lookups.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_services.h"
#include "player/event/event_master_rules.h"
#include "player/logic/player_state_view.h"
#include "player/logic/rule_hooks.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using EnumList::LessonType;
using Game::MasterDataAccessor;

// A miss gives a default row, whose id of 0 the callers take as "not found".
template <class Row>
Row FirstWithId(const std::vector<Row>& rows, std::int32_t id) {
  for (const Row& row : rows) {
    if (row.id == id) return row;
  }
  return Row{};
}

// Points into the player's stored list and copies nothing, so the result must not be held across a
// change of that list.
template <class Record>
const Record* FirstOfMaster(const std::vector<Record>& records, std::int32_t masterId) {
  for (const Record& record : records) {
    if (record.masterId == masterId) return &record;
  }
  return nullptr;
}

std::optional<Player::UserLessonMainTalk> FirstTalk(const std::vector<Player::UserLessonMainTalk>& talks,
                                                    std::int32_t lessonId) {
  for (const Player::UserLessonMainTalk& talk : talks) {
    if (talk.lessonId == lessonId) return talk;
  }
  return std::nullopt;
}

// Every occurrence of `placeholder` replaced; an empty placeholder (its
// message missing) replaces nothing.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
  if (placeholder.empty()) return;
  // The search goes on behind the inserted value. Starting again at the same place would never end
  // for a value that contains the placeholder.
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

bool IsKorean() { return MasterData::MessageServices::UILanguage() == MessageMasterAccessor::LANGUAGE_KOREAN; }

}  // namespace

// Mission ------------------------------------------------------------------------

const ::DTO::DTOLessonMainMission& Mission::Master() {
  // An id of 0 means no row is held yet, so a failed lookup is tried again on the next call. Once
  // a row is held, changing the mission id, type or event id has no effect on it.
  if (master_.id != 0) return master_;
  switch (lessonType) {
    case LessonType::MAIN: master_ = MasterDataAccessor::lessonMainMission().Find(missionId); break;
    case LessonType::DAILY:
      // Daily and tutorial missions come as lists already converted to the main shape, so they are
      // searched by id here.
      master_ = FirstWithId(MasterData::Lookups::LessonDailyMission::AllAsMain(), missionId);
      break;
    case LessonType::TUTORIAL:
      master_ = FirstWithId(MasterData::Lookups::TutorialLessonMission::AllAsMain(), missionId);
      break;
    case LessonType::EVENT: master_ = FirstWithId(EventMasterRules::Get().LessonMissionAll(eventId), missionId); break;
    case LessonType::NONE: break;
  }
  return master_;
}

std::string Mission::GetConditionString() {
  // Only this kind of mission has a condition that is a character id; for the others the text is
  // empty and their condition number is not looked up.
  if (Master().name != "LessonMember") return std::string();
  return MessageMasterAccessor::GetMessage(std::string_view(MasterDataAccessor::chara().Find(condition).name), "");
}

std::string Mission::Description() {
  const std::string textName = Master().text;
  std::string text;
  bool fixParticles = false;
  // The tutorial is asked first and wins over the event texts, even for a mission that has an
  // event id. Its texts also skip the particle step at the end.
  if (RuleHooks::HasAnyTutorialStep()) {
    text = MasterData::Lookups::TutorialMessage::GetMessage(textName);
  } else if (eventId > 0) {
    text = EventMasterRules::Get().GetMessage(eventId, textName);
    fixParticles = IsKorean();
  } else {
    const ::DTO::DTOMessage row = MessageMasterAccessor::GetDTOMessage(std::string_view(textName));
    fixParticles = IsKorean();
    // The Korean text is taken straight from its own column of the row, the other languages from
    // the general message column.
    text = fixParticles ? row.messageKo : row.message;
  }
  ReplaceAll(text, MessageMasterAccessor::GetMessage(MessageDefine::replace_value), std::to_string(value));
  ReplaceAll(text, MessageMasterAccessor::GetMessage(MessageDefine::replace_condition), GetConditionString());
  // Has to follow the replacements: a Korean particle depends on the sound that ends the word
  // before it, which is not known until the number or name is in place.
  return fixParticles ? MasterData::MessageServices::FixParticles(text) : text;
}

// Stage --------------------------------------------------------------------------

const ::DTO::DTOLessonMain& Stage::Master() {
  // Works like the mission's row: kept once found, looked up again while the id is still 0.
  if (master_.id != 0) return master_;
  switch (lessonType) {
    case LessonType::MAIN: master_ = MasterDataAccessor::lessonMain().Find(lessonId); break;
    case LessonType::DAILY: master_ = MasterData::Lookups::LessonDaily::FindAsMain(lessonId); break;
    case LessonType::TUTORIAL: master_ = MasterData::Lookups::TutorialLesson::FindAsMain(lessonId); break;
    case LessonType::EVENT: master_ = FirstWithId(EventMasterRules::Get().LessonAll(eventId), lessonId); break;
    case LessonType::NONE: break;
  }
  return master_;
}

std::string Stage::StoryTitle() {
  const std::int32_t storyId = Master().storyId;
  if (storyId == 0) return std::string();
  if (lessonType == LessonType::TUTORIAL) {
    // Tutorial stories have a table and message source of their own, so the same story id leads to
    // another title there than in the main stories.
    return MasterData::Lookups::TutorialMessage::GetMessage(MasterDataAccessor::tutorialStory().Find(storyId).title);
  }
  return MessageMasterAccessor::GetMessage(std::string_view(MasterDataAccessor::memoryStoryMain().Find(storyId).title),
                                           "");
}

namespace {

// Chooses the message source by lesson type, since tutorial and event names are not looked up
// among the general messages; main and daily stages share those.
std::string StageText(LessonType type, std::int32_t eventId, const std::string& name) {
  switch (type) {
    case LessonType::TUTORIAL: return MasterData::Lookups::TutorialMessage::GetMessage(name);
    case LessonType::EVENT: return EventMasterRules::Get().GetMessage(eventId, name);
    default: return MessageMasterAccessor::GetMessage(std::string_view(name), "");
  }
}

}  // namespace

std::string Stage::GetTitle() { return StageText(lessonType, eventId, Master().title); }

std::string Stage::GetPlaceName() { return StageText(lessonType, eventId, Master().placeName); }

std::vector<Mission>& Stage::Missions() {
  // The list is built once and handed out by reference, so a caller's change to a mission, such as
  // the row it has loaded, stays with the stage.
  if (!missions_.empty()) return missions_;
  const ::DTO::DTOLessonMain& row = Master();
  for (std::int32_t slot = 1; slot <= 3; ++slot) {
    // Unused slots are left out, so a position in the list is not a slot number: missions in slots
    // 1 and 3 come out at positions 0 and 1.
    if (row.GetMissionId(slot) == 0) continue;
    Mission mission;
    mission.missionId = row.GetMissionId(slot);
    // The target value and the condition belong to the stage's row, so one mission row can serve
    // several stages with different numbers.
    mission.value = row.GetMissionValue(slot);
    mission.condition = row.GetMissionCondition(slot);
    // The type and event id go along because the mission looks up its own row and texts without
    // access to the stage.
    mission.lessonType = lessonType;
    mission.eventId = eventId;
    missions_.push_back(mission);
  }
  return missions_;
}

Reward Stage::MissionReward() {
  const std::int32_t groupId = Master().rewardGroupId;
  Reward reward;
  // The loop does not stop at a match, so the last row of the group decides: rows for rewards 5
  // and then 9 give reward 9. A group without rows leaves the default reward.
  for (const ::DTO::DTORewardGroup& row : MasterData::TableRows(MasterDataAccessor::rewardGroup())) {
    if (row.groupId != groupId) continue;
    const ::DTO::DTOReward master = MasterDataAccessor::reward().Find(row.rewardId);
    reward = Reward();
    reward.type = master.rewardTypeId;
    reward.masterId = master.masterId;
    reward.number = master.quantity;
  }
  return reward;
}

std::int32_t Stage::CalcSyncroTalkProgress() {
  const std::optional<Player::UserLessonMainTalk> talk = GetLessonTalk();
  if (!talk) return 0;
  const std::vector<::DTO::DTOLessonMainTalkTitle>& titles = TalkTitleMasterList();
  // Also guards the division below against a count of 0.
  if (titles.empty()) return 0;
  // Each set bit stands for one unlocked title, so the number of bits is the number of titles.
  // std::popcount accepts unsigned types only, hence the cast.
  const auto unlocked = static_cast<float>(std::popcount(static_cast<std::uint64_t>(talk->unlockedTalkTitleIds)));
  // The percentage is cut, not rounded: 3 of 8 titles make 37.5 and give 37.
  return static_cast<std::int32_t>(unlocked / static_cast<float>(titles.size()) * 100.0f);
}

std::optional<Player::UserLessonMainTalk> Stage::GetLessonTalk() {
  switch (lessonType) {
    case LessonType::MAIN: return FirstTalk(Player::UserData::Lesson().Talk.Main, lessonId);
    case LessonType::DAILY: return FirstTalk(Player::UserData::Lesson().Talk.Daily, lessonId);
    case LessonType::EVENT: {
      const EventUser* user = StoredEventUser(eventId);
      return user ? FirstTalk(user->Lesson.Talk.Main, lessonId) : std::nullopt;
    }
    case LessonType::TUTORIAL: {
      // The tutorial gets a new record made on the spot, not one from the store, so it has a talk
      // record on every call.
      Player::UserLessonMainTalk talk;
      talk.lessonId = lessonId;
      return talk;
    }
    case LessonType::NONE: break;
  }
  return std::nullopt;
}

const std::vector<::DTO::DTOLessonMainTalkTitle>& Stage::TalkTitleMasterList() {
  if (!talkTitles_.empty()) return talkTitles_;
  // Titles are filed under the stage id of the row, not under the lesson id, so lessons that share
  // a stage id share their titles.
  const std::int32_t stageId = Master().stageId;
  switch (lessonType) {
    case LessonType::MAIN: talkTitles_ = MasterDataAccessor::lessonMainTalkTitle().All(stageId); break;
    case LessonType::DAILY: talkTitles_ = MasterData::Lookups::LessonDailyTalkTitle::AllAsMain(stageId); break;
    case LessonType::TUTORIAL: talkTitles_ = MasterData::Lookups::TutorialLessonTalkTitle::AllAsMain(stageId); break;
    case LessonType::EVENT: talkTitles_ = EventMasterRules::Get().LessonTalkTitleAll(eventId, stageId); break;
    case LessonType::NONE: break;
  }
  return talkTitles_;
}

::DTO::LessonStageColumns Stage::OwnRow() {
  // Reads the partner columns from the table of the stage's own kind, not from the main-shaped row
  // that Master() keeps. Event rows have the main shape to begin with, so for them the kept row is
  // used.
  switch (lessonType) {
    case LessonType::MAIN: return MasterDataAccessor::lessonMain().Find(lessonId);
    case LessonType::DAILY: return MasterDataAccessor::lessonDaily().Find(lessonId);
    case LessonType::TUTORIAL: return MasterDataAccessor::tutorialLesson().Find(lessonId);
    case LessonType::EVENT: return Master();
    case LessonType::NONE: break;
  }
  return ::DTO::LessonStageColumns{};
}

std::int32_t Stage::GetPartnerCharaId(std::int32_t index) { return OwnRow().GetCharaId(index); }

Player::AttributeType Stage::GetPartnerAttribute(std::int32_t index) {
  return static_cast<Player::AttributeType>(OwnRow().GetCharaAttribute(index));
}

const LessonStage* Stage::MissionRecord() {
  const Player::UserLesson& lesson = Player::UserData::Lesson();
  switch (lessonType) {
    case LessonType::MAIN: return FirstOfMaster(lesson.Main, lessonId);
    case LessonType::DAILY: return FirstOfMaster(lesson.Daily, lessonId);
    case LessonType::EVENT: {
      const EventUser* user = StoredEventUser(eventId);
      // Null both when the player has no record of the event and when the event has none of this
      // lesson.
      return user ? FirstOfMaster(user->Lesson.Main, lessonId) : nullptr;
    }
    // Tutorial stages have no mission record, so their missions read as not cleared with a count
    // of 0.
    default: return nullptr;
  }
}

bool Stage::IsClearedMission(std::int32_t missionIndex) {
  const LessonStage* record = MissionRecord();
  // missionIndex counts from 0, unlike the partner slots. The range test has to precede the cast
  // below, which would turn -1 into a huge index.
  if (!record || missionIndex < 0 || missionIndex > 2) return false;
  return record->ClearedMissions()[static_cast<size_t>(missionIndex)];
}

std::int32_t Stage::MissionClearCount(std::int32_t missionIndex) {
  const LessonStage* record = MissionRecord();
  if (!record || missionIndex < 0 || missionIndex > 2) return 0;
  return record->MissionClearCounts()[static_cast<size_t>(missionIndex)];
}

const LessonStage* Stage::GetLessonStage() {
  // The tutorial is handled before MissionRecord, which would answer null although a tutorial
  // stage can have a stored clear record.
  if (lessonType == LessonType::TUTORIAL) return FirstOfMaster(Player::UserData::Lesson().Tutorial, lessonId);
  return MissionRecord();
}

}  // namespace Velmo::Logic
