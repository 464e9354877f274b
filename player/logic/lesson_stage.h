// One lesson stage as the lesson list, the detail page and the play and
// result pages see it, whatever its kind: its row in the main-lesson shape,
// its title, place, partners, missions and mission reward, how far its
// synchro talks are unlocked, and the player's record of it. The kind picks
// the tables: main lessons read the main tables, daily and tutorial lessons
// their own tables converted, event lessons the event's tables.
//
//   Logic::Stage stage(lessonId, 0, EnumList::LessonType::DAILY);
//   for (Logic::Mission& mission : stage.Missions()) show(mission.Description());
//   int percent = stage.CalcSyncroTalkProgress();
//
// A stage keeps what it looked up for as long as it lives; a master-data
// reload reaches only new stages. A row that is not found (id 0) is not
// kept, so the next ask looks again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/records/lesson.h"
#include "player/logic/lesson_type.h"
#include "player/records/card.h"
#include "player/records/progress.h"
#include "player/records/user_tables.h"

namespace Velmo::Logic {

class Mission {
 public:
  std::int32_t id = 0;  // not set by the client
  std::int32_t missionId = 0;
  std::int32_t value = 0;      // the target value
  std::int32_t condition = 0;  // a character id for "LessonMember" missions
  std::int32_t eventId = 0;
  EnumList::LessonType lessonType = EnumList::LessonType::NONE;

  // The mission row in the kind's mission table; the empty row when there
  // is none.
  const ::DTO::DTOLessonMainMission& Master();
  // The mission text with the target value and the condition filled in.
  std::string Description();
  // The name of the character a "LessonMember" mission asks for; the empty
  // text for any other mission.
  std::string GetConditionString();

 private:
  ::DTO::DTOLessonMainMission master_;
};

class Stage {
 public:
  std::int32_t lessonId = 0;
  std::int32_t eventId = 0;
  EnumList::LessonType lessonType = EnumList::LessonType::NONE;

  Stage() = default;
  Stage(std::int32_t lessonId, std::int32_t eventId, EnumList::LessonType lessonType)
      : lessonId(lessonId), eventId(eventId), lessonType(lessonType) {}

  // The stage row in the main shape; the empty row for an unknown stage.
  const ::DTO::DTOLessonMain& Master();
  void set_Master(::DTO::DTOLessonMain master) { master_ = std::move(master); }

  // A play stage has no story; a story stage tells one.
  bool IsStageType() { return Master().storyId == 0; }
  bool IsStoryType() { return Master().storyId != 0; }
  // The title of the stage's story; empty for a play stage.
  std::string StoryTitle();
  std::string GetTitle();
  std::string GetPlaceName();

  // The missions of the stage's three mission slots, skipping empty slots,
  // so a list position need not be the slot number. Built once.
  std::vector<Mission>& Missions();
  // The reward of the last reward-group row of the stage's group; an empty
  // reward when the group has none.
  Reward MissionReward();
  // The share of the stage's talk titles the player has unlocked, in whole
  // percent rounded down; 0 without a talk record or without titles.
  std::int32_t CalcSyncroTalkProgress();
  // The player's talk record of the stage; a tutorial stage gets a new one
  // with nothing unlocked; none for a stage of no kind or without a record.
  std::optional<Player::UserLessonMainTalk> GetLessonTalk();
  // The stage's talk titles (files numbered by the row's stageId). Kept once
  // not empty.
  const std::vector<::DTO::DTOLessonMainTalkTitle>& TalkTitleMasterList();

  // Partner `index` (1 to 3) of the stage's own row; 0 and Sub for any other
  // index and for a stage of no kind.
  std::int32_t GetPartnerCharaId(std::int32_t index);
  Player::AttributeType GetPartnerAttribute(std::int32_t index);

  // Mission `missionIndex` (0 to 2, naming the slot missionIndex + 1) in the
  // player's record; false and 0 for tutorial stages, without a record and
  // for any other index.
  bool IsClearedMission(std::int32_t missionIndex);
  std::int32_t MissionClearCount(std::int32_t missionIndex);
  // The player's record of the stage; none for a stage of no kind or one
  // never played. The pointer holds until the store's lesson lists change.
  const LessonStage* GetLessonStage();

 private:
  // The player's record in the lists that hold mission counts (no tutorial).
  const LessonStage* MissionRecord();
  // The stage's own row, the partner columns of which GetPartner* read.
  ::DTO::LessonStageColumns OwnRow();

  ::DTO::DTOLessonMain master_;
  std::vector<Mission> missions_;
  std::vector<::DTO::DTOLessonMainTalkTitle> talkTitles_;
};

}  // namespace Velmo::Logic
