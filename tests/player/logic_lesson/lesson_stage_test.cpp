// Lesson stages of every kind: which row stands behind a stage, its texts,
// partners, missions, mission reward, synchro talk progress and the
// player's mission records.
#include "player/logic/lesson_stage.h"

#include "tests/player/logic_lesson/rules_fixture.h"

namespace Velmo::PlayerTests {
namespace {

using EnumList::LessonType;
using Logic::Stage;

// Rows in the stage tables below are filled by position, so adding or moving a column here means
// changing each of those rows too. Slot 1 has no condition column, unlike slots 2 and 3.
const std::vector<std::string> kStageColumns = {
    "id",         "chapterId",     "storyId",           "stageId",       "title",         "placeName",
    "charaId1",   "charaId2",      "charaAttribute2",   "rewardGroupId", "missionId1",    "missionValue1",
    "missionId2", "missionValue2", "missionCondition2", "missionId3",    "missionValue3", "missionCondition3"};

class LessonStageTest : public RulesTest {
 protected:
  // The same keys stand in several tables on purpose. Mission 7 and the message mission_member
  // exist for more than one kind with different contents, so a lookup in the wrong table gives a
  // wrong text, not an empty one.
  LessonStageTest() {
    const std::vector<std::string> messageColumns = {"id", "messageId", "message", "messageKo"};
    // Load comes last because it publishes the tables gathered by the chain. Talk title tables are
    // named by stageId, not lesson id: 50, 60 and 70 belong to lessons 10, 20 and 30. Their row
    // counts, 8, 3 and 2, are the totals behind the progress percentages. Stage 51 has no such
    // table.
    master
        .Table("lesson/main", kStageColumns,
               {{10, 1, 0, 50, "main_title", "main_place", 3, 4, 2, 900, 0, 0, 7, 5, 3, 8, 2, 0},
                {11, 1, 600, 51, "main_title", "main_place", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})
        .Table("lesson/daily", kStageColumns,
               {{20, 1, 0, 60, "daily_title", "main_place", 5, 6, 3, 0, 7, 1, 0, 0, 0, 0, 0, 0}})
        .Table("tutorial/lesson", kStageColumns,
               {{30, 1, 0, 70, "tut_title", "tut_place", 8, 9, 1, 0, 7, 4, 0, 0, 0, 0, 0, 0},
                {31, 1, 5, 71, "tut_title", "tut_place", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}})
        .Table("message", messageColumns,
               {{1, "main_title", "本編", "본편"},
                {2, "main_place", "教室", "교실"},
                {3, "daily_title", "日課", "일과"},
                {4, "story_600", "第一話", "제1화"},
                {5, "mission_member", "<C>と<V>回 <C>", "<C>(와)과 <V>회"},
                {6, "chara_aoi", "アオイ", "아오이"},
                {774, "replace_condition", "<C>", "<C>"},
                {776, "replace_value", "<V>", "<V>"}})
        .Table("tutorial/message", messageColumns,
               {{1, "tut_title", "はじめて", "처음"},
                {2, "tut_place", "ホール", "홀"},
                {3, "tut_story", "出会い", "만남"},
                {4, "mission_member", "練習<V>", "연습<V>"}})
        .Table("tutorial/story", {"id", "storyId", "title"}, {{5, 5, "tut_story"}})
        .Table("memory/story/main", {"id", "title"}, {{600, "story_600"}})
        .Table("lesson/main/mission", {"id", "name", "text"},
               {{7, "LessonMember", "mission_member"}, {8, "Score", "x"}})
        .Table("lesson/daily/mission", {"id", "name", "text"}, {{7, "Score", "mission_member"}})
        .Table("tutorial/lesson/mission", {"id", "name", "text"}, {{7, "Score", "mission_member"}})
        .Table("chara", {"id", "name"}, {{3, "chara_aoi"}})
        .Table("reward/group", {"id", "groupId", "rewardId"}, {{1, 900, 1}, {2, 901, 2}, {3, 900, 3}, {4, 900, 4}})
        .Table("reward", {"id", "rewardTypeId", "masterId", "quantity"},
               {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 44, 400}})
        .Table("lesson/main/talk/title/50", {"id"}, {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}})
        .Table("lesson/daily/talk/title/60", {"id"}, {{1}, {2}, {3}})
        .Table("tutorial/lesson/talk/title/70", {"id"}, {{1}, {2}})
        .Load();
    ::DTO::DTOLessonMain eventStage;
    // Event rows skip the master package and go into the fake event rules. Lessons and missions
    // are keyed by event 500.
    eventStage.id = 40;
    eventStage.stageId = 80;
    eventStage.title.assign("ev_title");
    eventStage.placeName.assign("ev_place");
    eventStage.charaId2 = 12;
    eventStage.missionId1 = 9;
    eventStage.missionValue1 = 6;
    events->lessons[500] = {eventStage};
    ::DTO::DTOLessonMainMission eventMission;
    eventMission.id = 9;
    eventMission.text.assign("ev_mission");
    events->missions[500] = {eventMission};
    // Keyed by stage id 80, unlike the two maps above. The four titles stay blank because the
    // progress only needs their number.
    events->talkTitles[80] = std::vector<::DTO::DTOLessonMainTalkTitle>(4);
  }
};

TEST_F(LessonStageTest, EachKindReadsItsOwnTables) {
  const struct {
    LessonType type;
    int lessonId;
    int rowId;
    const char* title;
    const char* place;
    int partner2;
  } cases[] = {
      {LessonType::MAIN, 10, 10, "本編", "教室", 4},
      {LessonType::DAILY, 20, 20, "日課", "教室", 6},
      {LessonType::TUTORIAL, 30, 30, "はじめて", "ホール", 9},
      {LessonType::EVENT, 40, 40, "event500:ev_title", "event500:ev_place", 12},
      {LessonType::MAIN, 99, 0, "", "", 0},  // an unknown stage
      {LessonType::NONE, 10, 0, "", "", 0},
  };
  for (const auto& c : cases) {
    // Packs kind and lesson into one number, since lesson 10 is asked under MAIN and under NONE.
    SCOPED_TRACE(static_cast<int>(c.type) * 1000 + c.lessonId);
    // Only event stages get an event id. The fake rules put it in front of their texts, which
    // proves that the title came through the event lookup.
    Stage stage(c.lessonId, c.type == LessonType::EVENT ? 500 : 0, c.type);
    EXPECT_EQ(stage.Master().id, c.rowId);
    EXPECT_EQ(stage.GetTitle(), c.title);
    EXPECT_EQ(stage.GetPlaceName(), c.place);
    EXPECT_EQ(stage.GetPartnerCharaId(2), c.partner2);
    // This holds for the unknown stage and for NONE as well, so a true answer does not prove that
    // a row was found.
    EXPECT_TRUE(stage.IsStageType());
  }
  // Indexes outside 1 to 3 name no column.
  Stage main(10, 0, LessonType::MAIN);
  EXPECT_EQ(main.GetPartnerCharaId(1), 3);
  EXPECT_EQ(main.GetPartnerAttribute(2), Player::AttributeType::Mint);
  EXPECT_EQ(main.GetPartnerCharaId(0), 0);
  EXPECT_EQ(main.GetPartnerCharaId(4), 0);
}

// The story id leads to a title key and the key to a text: 600 gives story_600 and then 第一話, while
// tutorial story 5 goes through tutorial/story to tut_story. Story id 0 gives an empty title.
TEST_F(LessonStageTest, AStoryStageShowsItsStoryTitleFromTheKindsTable) {
  Stage main(11, 0, LessonType::MAIN);
  EXPECT_TRUE(main.IsStoryType());
  EXPECT_EQ(main.StoryTitle(), "第一話");
  Stage tutorial(31, 0, LessonType::TUTORIAL);
  EXPECT_EQ(tutorial.StoryTitle(), "出会い");
  EXPECT_EQ(Stage(10, 0, LessonType::MAIN).StoryTitle(), "");
}

TEST_F(LessonStageTest, AMissingRowIsLookedUpAgainOnceTheTableArrives) {
  // The table is loaded at this point, yet the first Master call below finds nothing. The
  // constructor must therefore not fetch the row itself.
  Stage stage(10, 0, LessonType::MAIN);
  Tools::MasterFixture empty;
  // Loading a fixture without tables takes the place of the one loaded by the constructor.
  empty.Load();
  EXPECT_EQ(stage.Master().id, 0);
  // Brings the tables back for the same Stage object. If the earlier miss had been remembered, the
  // id would stay 0.
  master.Load();
  EXPECT_EQ(stage.Master().id, 10);
}

TEST_F(LessonStageTest, MissionsSkipEmptySlotsAndKeepTheirColumns) {
  Stage stage(10, 0, LessonType::MAIN);
  std::vector<Logic::Mission>& missions = stage.Missions();
  // Row 10 has mission 0 in slot 1, so the list starts with slot 2. A position in this list is
  // therefore not a slot number: missions[0] carries value 5 and condition 3 from the second
  // slot's columns.
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0].missionId, 7);
  EXPECT_EQ(missions[0].value, 5);
  EXPECT_EQ(missions[0].condition, 3);
  EXPECT_EQ(missions[1].missionId, 8);
  EXPECT_EQ(missions[1].lessonType, LessonType::MAIN);
  EXPECT_EQ(&stage.Missions(), &missions);  // built once
  EXPECT_TRUE(Stage(11, 0, LessonType::MAIN).Missions().empty());
}

TEST_F(LessonStageTest, MissionTextsFillEveryPlaceholderPerSource) {
  // Stands in for the app's Korean particle handling. It turns the first "(와)과" into "와" and
  // returns other texts unchanged, so "아오이(와)과 5회" becomes "아오이와 5회". The base fixture's
  // destructor removes it again.
  MasterData::MessageServices::SetParticleFixer([](std::string_view text) {
    std::string out(text);
    const std::string marker = "(와)과";
    if (size_t at = out.find(marker); at != std::string::npos) out.replace(at, marker.size(), "와");
    return out;
  });
  Stage main(10, 0, LessonType::MAIN);
  // Refers into the list owned by main. The same object is asked again after each language or
  // tutorial switch, so a cached description would fail the checks below.
  Logic::Mission& member = main.Missions()[0];
  // Condition 3 is read as a character id: chara row 3 gives chara_aoi, which gives アオイ.
  EXPECT_EQ(member.GetConditionString(), "アオイ");
  EXPECT_EQ(member.Description(), "アオイと5回 アオイ");
  MasterData::MessageServices::SetUILanguageProvider([] { return 2; });
  EXPECT_EQ(member.Description(), "아오이와 5회");
  MasterData::MessageServices::SetUILanguageProvider([] { return 1; });
  EXPECT_EQ(main.Missions()[1].GetConditionString(), "");

  // During a tutorial step the tutorial table answers, whatever the kind.
  InTutorial(true);
  EXPECT_EQ(member.Description(), "練習5");
  // Must be switched off before the daily check, which expects the ordinary message table.
  // Otherwise the tutorial text would answer there too.
  InTutorial(false);

  Stage event(40, 500, LessonType::EVENT);
  ASSERT_EQ(event.Missions().size(), 1u);
  EXPECT_EQ(event.Missions()[0].Master().id, 9);
  EXPECT_EQ(event.Missions()[0].Description(), "event500:ev_mission");

  Stage daily(20, 0, LessonType::DAILY);
  // Mission 7 is named LessonMember in the main table and Score in the daily one, so the name
  // shows which was read.
  EXPECT_EQ(daily.Missions()[0].Master().name, "Score");
  EXPECT_EQ(daily.Missions()[0].Description(), "と1回 ");  // no character to name
}

TEST_F(LessonStageTest, TheMissionRewardIsTheGroupsLastRow) {
  Logic::Reward reward = Stage(10, 0, LessonType::MAIN).MissionReward();
  // Group 900 holds rewards 1, 3 and 4, with a row of group 901 between them. The last matching
  // row, reward 4, supplies type 4, item 44 and quantity 400.
  EXPECT_EQ(reward.type, 4);
  EXPECT_EQ(reward.masterId, 44);
  EXPECT_EQ(reward.number, 400);
  reward = Stage(11, 0, LessonType::MAIN).MissionReward();  // group 0 has no rows
  EXPECT_EQ(reward.type, 0);
  EXPECT_EQ(reward.number, 0);
}

TEST_F(LessonStageTest, SynchroTalkProgressIsTheUnlockedShareRoundedDown) {
  // The set bits are 8, 9 and 11, all above the eight titles' own positions, so the set bits are
  // simply counted. 3 of 8 is 37.5 percent, cut to 37.
  user().Lesson.Talk.Main.push_back({1, 10, 0b1011'0000'0000});                     // 3 of 8 titles
  // Bit 63 is the sign bit, so the stored number is negative and the count has to treat it as
  // unsigned. 1 of 3 gives 33.
  user().Lesson.Talk.Daily.push_back({2, 20, static_cast<std::int64_t>(1) << 63});  // 1 of 3, top bit
  // An event's talk records live in that event's own player module, not in the main user record.
  // Four bits of four titles give 100.
  EventPlayer(500, Logic::EventType::Pvr).Lesson.Talk.Main.push_back({3, 40, 0b1111});
  const struct {
    LessonType type;
    int lessonId;
    int percent;
  } cases[] = {
      {LessonType::MAIN, 10, 37},   {LessonType::DAILY, 20, 33},
      {LessonType::EVENT, 40, 100}, {LessonType::TUTORIAL, 30, 0},  // a new record with nothing unlocked
      {LessonType::MAIN, 11, 0},                                    // no talk record
      {LessonType::NONE, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Stage stage(c.lessonId, c.type == LessonType::EVENT ? 500 : 0, c.type);
    EXPECT_EQ(stage.CalcSyncroTalkProgress(), c.percent);
  }
  // A talk record with no titles to count gives 0, not a division by zero.
  user().Lesson.Talk.Main.push_back({4, 11, 0b1});
  EXPECT_EQ(Stage(11, 0, LessonType::MAIN).CalcSyncroTalkProgress(), 0);
  EXPECT_FALSE(Stage(10, 0, LessonType::NONE).GetLessonTalk().has_value());
  // No tutorial talk record was stored, yet one comes back carrying the lesson id. NONE gives no
  // record at all.
  EXPECT_EQ(Stage(30, 0, LessonType::TUTORIAL).GetLessonTalk()->lessonId, 30);
}

TEST_F(LessonStageTest, MissionRecordsComeFromTheKindsList) {
  Logic::MainLesson main;
  main.masterId = 10;
  main.isAchievedMission2 = true;
  main.missionCount2 = 4;
  user().Lesson.Main.push_back(main);
  Logic::TutorialLesson tutorial;
  tutorial.masterId = 30;
  tutorial.isAchievedMission1 = true;
  user().Lesson.Tutorial.push_back(tutorial);
  Logic::MainLesson event;
  event.masterId = 40;
  event.missionCount1 = 2;
  EventPlayer(500, Logic::EventType::Pvr).Lesson.Main.push_back(event);

  Stage stage(10, 0, LessonType::MAIN);
  EXPECT_FALSE(stage.IsClearedMission(0));
  // Mission indexes start at 0 while the record's fields start at 1, so index 1 reads
  // isAchievedMission2 and missionCount2.
  EXPECT_TRUE(stage.IsClearedMission(1));
  EXPECT_EQ(stage.MissionClearCount(1), 4);
  // Indexes outside the three missions answer false or 0, both past the end and below zero.
  EXPECT_FALSE(stage.IsClearedMission(3));
  EXPECT_EQ(stage.MissionClearCount(-1), 0);
  EXPECT_EQ(Stage(40, 500, LessonType::EVENT).MissionClearCount(0), 2);
  // Tutorial stages keep no mission state, though their record exists.
  Stage tutorialStage(30, 0, LessonType::TUTORIAL);
  EXPECT_FALSE(tutorialStage.IsClearedMission(0));
  ASSERT_NE(tutorialStage.GetLessonStage(), nullptr);
  EXPECT_EQ(tutorialStage.GetLessonStage()->masterId, 30);
  // No daily record was stored, so callers must be ready for a null pointer.
  EXPECT_EQ(Stage(20, 0, LessonType::DAILY).GetLessonStage(), nullptr);
  // A player record finds its master row by its own masterId, here lesson 10 in chapter 1.
  EXPECT_EQ(user().Lesson.Main[0].Master().chapterId, 1);
}

}  // namespace
}  // namespace Velmo::PlayerTests
