// Missions at a step: the walk over the detail rows and IsValid, progress,
// content rows with their colours, placeholders, rewards and the link
// targets; the campaign missions and board panels.
#include "player/logic/challenge_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "player/event/master_data_event_rules.h"
#include "player/logic/campaign_board.h"
#include "tests/player/logic_points/points_fixture.h"

namespace Velmo::Logic {
namespace {

using EnumList::ChallengeType;
using Testing::PointsTest;

// Checks how a mission record is put together from its detail, type, content, message and reward
// rows, and how campaign missions and board panels vary that. SetUp loads one small set of tables
// with deliberate gaps: a missing step, a type without content, a shadowed content row and a
// reward id without a row. Most tests construct a Challenge and read its fields or derived texts;
// the transition table calls ParseTransition directly. The campaign and board tests add tables to
// the fixture's and load again before they build anything.
class ChallengeRules : public PointsTest {
 protected:
  void SetUp() override {
    master.Table("challenge/common", {"id", "challengeContentType", "condition"},
                 {{1, "LessonClear", "5"}, {2, "GachaDraw", "gacha"}, {3, "Unknown", ""}});
    // Mission 1 has steps 1, 2 and 4 but no step 3, and its last row comes after a row of mission
    // 2, so the walk has to skip rows of other missions and go on. Mission 3 has no detail rows.
    master.Table("challenge/common/detail", {"id", "challengeCommonId", "value", "step", "rewardGroupId"},
                 {{11, 1, 5, 1, 201}, {12, 1, 10, 2, 202}, {13, 2, 1, 1, 0}, {14, 1, 40, 4, 204}});
    master.Table("challenge/beginner", {"id", "challengeContentType", "condition"}, {{1, "MemberLevel", "7"}});
    master.Table("challenge/beginner/detail", {"id", "challengeBeginnerId", "value", "step", "rewardGroupId"},
                 {{31, 1, 3, 1, 0}});
    // Rows 1 and 4 share the type LessonClear so that the first match can be told from a later
    // one. The colour "red" in row 2 differs from "Red" only in case.
    master.Table("challenge/content",
                 {"id", "type", "description", "howto", "transition", "categoryText", "categoryColor"},
                 {{1, "LessonClear", "mission_lesson", "play lessons", "Lesson_List&Daily", "Lesson", "Red"},
                  {2, "GachaDraw", "mission_gacha", "", "", "Gacha", "red"},
                  {3, "MemberLevel", "mission_member", "", "Memory_Member&[:condition:]", "", "Purple"},
                  {4, "LessonClear", "shadowed", "", "", "", "Green"}});
    // The placeholder tokens are message rows themselves: a description is filled by looking up
    // the token's text and replacing it, so removing a replace_ row would leave its placeholder
    // unfilled.
    master.Table("message", {"id", "messageId", "message", "messageKo"},
                 {{774, "replace_condition", "[:condition:]", ""},
                  {775, "replace_pointname", "[:pointname:]", ""},
                  {776, "replace_value", "[:value:]", ""},
                  {1407, "replace_memberId", "[:memberId:]", ""},
                  {1408, "replace_gachaId", "[:gachaId:]", ""},
                  {1, "mission_lesson", "Clear [:value:] lessons of chapter [:condition:]", ""},
                  {2, "mission_gacha", "Draw [:gachaId:] [:value:] time", ""},
                  {3, "mission_member", "Raise [:memberId:] to [:value:]", ""},
                  {4, "chara_aoi", "Aoi", ""}});
    master.Table("chara", {"id", "name"}, {{7, "chara_aoi"}});
    // Group 202 owns the first and third rows with another group's row between them, and its
    // reward 999 has no row in the reward table.
    master.Table("reward/group", {"id", "groupId", "rewardId"}, {{1, 202, 500}, {2, 201, 501}, {3, 202, 999}});
    master.Table("reward", {"id", "rewardTypeId", "masterId", "quantity"}, {{500, 1, 1, 50}, {501, 4, 301, 2}});
    master.Load();
  }
};

// Each matching detail row overwrites the fields until the asked step is found. IsValid then tells
// whether the stored step is the asked one: for step 3 the walk ends on step 4, so the fields are
// filled but the mission is not valid.
TEST_F(ChallengeRules, TheStepWalkStopsAtTheAskedStep) {
  struct Case {
    int step;
    bool valid;
    int detailId, maxValue, storedStep, rewardGroup;
  };
  const Case cases[] = {
      {1, true, 11, 5, 1, 201},
      {2, true, 12, 10, 2, 202},
      // No row of step 3: the last matching row's values stay.
      {3, false, 14, 40, 4, 204},
      {4, true, 14, 40, 4, 204},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Challenge mission(ChallengeType::Common, 1, c.step, 12);
    EXPECT_EQ(mission.IsValid(), c.valid);
    EXPECT_EQ(mission.detailId, c.detailId);
    EXPECT_EQ(mission.maxValue, c.maxValue);
    EXPECT_EQ(mission.step, c.storedStep);
    EXPECT_EQ(mission.rewardGroupId, c.rewardGroup);
    // With progress 12, the values are 5 and 10 for steps 1 and 2, and 12 where the target is 40.
    EXPECT_EQ(mission.value, std::min(12, c.maxValue));
  }
  // No row matches mission 99, so the target stays 0 and caps the progress of 5 to 0 as well.
  Challenge missing(ChallengeType::Common, 99, 1, 5);
  EXPECT_FALSE(missing.IsValid());
  EXPECT_EQ(missing.maxValue, 0);
  EXPECT_EQ(missing.step, 0);
  EXPECT_EQ(missing.value, 0);
  EXPECT_FALSE(missing.contentType.has_value());
  EXPECT_EQ(missing.categoryColor, "#58607EFF");
  EXPECT_FALSE(Challenge().IsValid());
}

TEST_F(ChallengeRules, ProgressDecidesWhatCanBeReceived) {
  // Progress 12 is capped at the target 10, which is enough to claim; there is no progress record
  // yet, so nothing counts as received.
  Challenge mission(ChallengeType::Common, 1, 2, 12);
  EXPECT_EQ(mission.value, 10);
  EXPECT_TRUE(mission.CanReceiveReward());
  EXPECT_FALSE(mission.IsReceivedReward());
  user().Challenge.Achieve.Common = {{1, 1, 2, 2, 12}};
  // The claimed step is a stored field, so the mission has to be built again after the progress
  // list changes.
  mission = Challenge(ChallengeType::Common, 1, 2, 12);
  EXPECT_EQ(mission.receivedStep, 2);
  EXPECT_FALSE(mission.CanReceiveReward());
  EXPECT_TRUE(mission.IsReceivedReward());
  // Step 4 is above the claimed step 2, so the value alone closes the reward: 39 against a target
  // of 40. The trailing underscore avoids the keyword short.
  Challenge short_(ChallengeType::Common, 1, 4, 39);
  EXPECT_FALSE(short_.CanReceiveReward());
}

TEST_F(ChallengeRules, ContentRowsGiveTextsAndColours) {
  Challenge lesson(ChallengeType::Common, 1, 1, 0);
  EXPECT_EQ(lesson.contentType, "LessonClear");
  EXPECT_EQ(lesson.description, "mission_lesson") << "the first content row of the type";
  EXPECT_EQ(lesson.howTo, "play lessons");
  EXPECT_EQ(lesson.categoryText, "Lesson");
  EXPECT_EQ(lesson.categoryColor, "#FD6670FF");
  Challenge gacha(ChallengeType::Common, 2, 1, 0);
  EXPECT_EQ(gacha.categoryColor, "#58607EFF") << "colour names compare exactly";
  // The type Unknown has no content row, so the texts stay unset and the colour is the same
  // fallback as for an unrecognised colour name.
  Challenge unknown(ChallengeType::Common, 3, 1, 0);
  EXPECT_FALSE(unknown.description.has_value());
  EXPECT_EQ(unknown.categoryColor, "#58607EFF");
}

TEST_F(ChallengeRules, PlaceholdersAreFilledFromTheConditionAndTarget) {
  // The value placeholder takes the target 10 and not the progress, which is 0 here; the condition
  // placeholder takes the type row's "5".
  EXPECT_EQ(Challenge(ChallengeType::Common, 1, 2, 0).Description(), "Clear 10 lessons of chapter 5");
  // A gacha placeholder with a condition that is no number stays as it is.
  EXPECT_EQ(Challenge(ChallengeType::Common, 2, 1, 0).Description(), "Draw [:gachaId:] 1 time");
  // The member placeholder goes through two lookups: condition 7 finds the chara row, and its name
  // is a message key that resolves to Aoi.
  EXPECT_EQ(Challenge(ChallengeType::Beginner, 1, 1, 0).Description(), "Raise Aoi to 3");
}

TEST_F(ChallengeRules, RewardsOfTheGroupInTableOrder) {
  // Step 2 belongs to group 202, which gives rewards 500 and 999 in row order. The missing 999
  // still takes a place, so the list keeps the length of the group.
  std::vector<Reward> rewards = Challenge(ChallengeType::Common, 1, 2, 0).Rewards();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].type, 1);
  EXPECT_EQ(rewards[0].number, 50);
  EXPECT_EQ(rewards[1].type, 0) << "a missing reward row gives an all-zero reward";
  // This step has reward group 0, which no group row uses, so the list is empty and not filled
  // with zero rewards.
  EXPECT_TRUE(Challenge(ChallengeType::Common, 2, 1, 0).Rewards().empty());
}

TEST_F(ChallengeRules, TransitionsAreLowerCasedThenSplit) {
  // The row is written as Lesson_List&Daily. Lower-casing comes first so that both the path and
  // the word daily match their expected spelling.
  std::optional<ChallengeTransition> lesson = Challenge(ChallengeType::Common, 1, 1, 0).CreateTransitionAction();
  ASSERT_TRUE(lesson);
  EXPECT_EQ(lesson->path, "lesson_list");
  ASSERT_TRUE(lesson->param);
  EXPECT_EQ(std::get<LessonListParam>(*lesson->param).lessonType, EnumList::LessonType::DAILY);

  // The parameter in this row is the condition placeholder, which becomes 7 before it is read as a
  // number.
  std::optional<ChallengeTransition> member = Challenge(ChallengeType::Beginner, 1, 1, 0).CreateTransitionAction();
  ASSERT_TRUE(member);
  EXPECT_EQ(member->path, "memory_member");
  ASSERT_TRUE(member->param);
  EXPECT_EQ(std::get<MemoryMemberParam>(*member->param).charaId, 7);

  EXPECT_FALSE(Challenge(ChallengeType::Common, 2, 1, 0).CreateTransitionAction()) << "an empty transition";
}

// Needs no fixture, since ParseTransition gets the text, the placeholder and its replacement as
// arguments.
TEST(ChallengeTransition, TargetsAndTheirParameters) {
  struct Case {
    const char* transition;
    const char* path;
    int kind;  // index of the parameter record; -1 none
    int value;
  };
  // The targets treat a parameter they can't read differently: lesson_list falls back to type 1,
  // event/top/index to event 0, while memory_member, deck and friend return the path without a
  // parameter. An unknown target such as shop keeps its path and drops the rest.
  const Case cases[] = {
      {"lesson_list", "lesson_list", -1, 0},
      {"lesson_list&", "lesson_list", 2, 1},
      {"lesson_list&daily", "lesson_list", 2, 2},
      {"lesson_list&4", "lesson_list", 2, 4},
      {"lesson_list&weekly", "lesson_list", 2, 1},
      {"memory_member&12", "memory_member", 0, 12},
      {"memory_member&aoi", "memory_member", -1, 0},
      {"gacha_top&300", "gacha_top", 1, 300},
      {"deck&lesson", "deck", 3, 0},
      {"deck&work", "deck", 3, 1},
      {"deck&card", "deck", -1, 0},
      {"friend&search", "friend", 4, 4},
      {"friend&HISTORY", "friend", 4, 5},
      {"friend&party", "friend", -1, 0},
      {"event/top/index&12", "event/top/index", 5, 12},
      {"event/top/index&next", "event/top/index", 5, 0},
      {"shop&1&2", "shop", -1, 0},
      {"gacha_top&[:condition:]&ignored", "gacha_top", 1, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transition);
    // The same replacement goes to each row, but only the last one holds the placeholder: it
    // becomes 42, and the part after the second separator is dropped.
    std::optional<ChallengeTransition> target = ParseTransition(c.transition, "[:condition:]", "42");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->path, c.path);
    if (c.kind < 0) {
      EXPECT_FALSE(target->param.has_value());
      continue;
    }
    ASSERT_TRUE(target->param.has_value());
    // The visitor below checks nothing for a record it has no branch for, so the kind has to be
    // settled here first.
    ASSERT_EQ(static_cast<int>(target->param->index()), c.kind);
    std::visit(
        [&](const auto& param) {
          using P = std::decay_t<decltype(param)>;
          // The lambda receives a const reference; P is the bare type, without which these
          // comparisons would never match.
          if constexpr (std::is_same_v<P, MemoryMemberParam>) {
            EXPECT_EQ(param.charaId, c.value);
          }
          if constexpr (std::is_same_v<P, GachaTopParam>) {
            EXPECT_EQ(param.initialGachaId, c.value);
          }
          if constexpr (std::is_same_v<P, LessonListParam>) {
            EXPECT_EQ(static_cast<int>(param.lessonType), c.value);
          }
          if constexpr (std::is_same_v<P, DeckParam>) {
            EXPECT_EQ(static_cast<int>(param.deckType), c.value);
            // Both deck rows carry this fixed value, whichever deck type was asked for.
            EXPECT_EQ(param.hideSceneType, 1);
          }
          if constexpr (std::is_same_v<P, FriendParam>) {
            EXPECT_EQ(static_cast<int>(param.PageType), c.value);
          }
          if constexpr (std::is_same_v<P, EventTopParam>) {
            EXPECT_EQ(param.eventId, c.value);
          }
        },
        *target->param);
  }
  EXPECT_FALSE(ParseTransition("", "[:condition:]", "1"));
}

TEST_F(ChallengeRules, CampaignMissionsReadTheCampaignsTables) {
  // The campaign id is the last part of both table names, so campaign 6 finds its steps and types
  // there, while the texts still come from the fixture's shared content table.
  master.Table("campaign/challenge/common/detail/6", {"id", "challengeCommonId", "value", "step", "rewardGroupId"},
               {{61, 1, 3, 1, 202}});
  master.Table("campaign/challenge/common/type/6", {"id", "challengeContentType", "condition"},
               {{1, "GachaDraw", "300"}});
  master.Load();
  Player::UserCampaignChallengeCommon progress;
  progress.challengeCommonId = 1;
  progress.receivedStep = 1;
  progress.campaignId = 99;  // not compared
  user().Campaign.Challenge.Common = {progress};
  // Progress 8 is capped at the target 3. The progress record matches by mission id alone, which
  // is why its differing campaign id does no harm.
  CampaignChallenge mission(6, ChallengeType::Common, 1, 1, 8);
  EXPECT_TRUE(mission.IsValid());
  EXPECT_EQ(mission.campaignId, 6);
  EXPECT_EQ(mission.value, 3);
  EXPECT_EQ(mission.condition, "300");
  EXPECT_EQ(mission.description, "mission_gacha");
  EXPECT_EQ(mission.receivedStep, 1);

  CampaignChallenge none(0, ChallengeType::Common, 1, 1, 8);
  EXPECT_EQ(none.value, 0) << "campaign 0 stops before the value";
  EXPECT_FALSE(none.IsValid());
}

TEST_F(ChallengeRules, BoardPanelsUseTheirOwnRewardRules) {
  // The panel names its detail row by id: row 41 of mission 2 sets the target 20, which caps the
  // progress of 25.
  master.Table("campaign/challenge/board/mission/detail/4", {"id", "missionId", "missionValue", "rewardGroupId"},
               {{41, 2, 20, 202}});
  master.Table("campaign/challenge/board/mission", {"id", "missionContentType", "missionCondition"},
               {{2, "LessonClear", "Spring"}});
  master.Table("event/manager", {"id", "type", "moduleName"}, {{3, "mcp", "m3"}});
  master.Table("event/m3/challenge/content", {"id", "type", "description", "categoryColor"},
               {{1, "LessonClear", "Clear [:condition:] lessons", "Orange"}});
  master.Load();
  // The event tables are read through the event master data's rules, as
  // the app installs them.
  EventMasterRules::Set(std::make_shared<MasterDataEventRules>());
  CampaignBoardChallenge panel(4, 3, 2, 41, 25);
  // The panel's fields are filled by now, and the checks below read only those, so the rules can
  // be removed again before other tests run.
  EventMasterRules::Set(nullptr);
  EXPECT_EQ(panel.type, ChallengeType::Board);
  EXPECT_FALSE(panel.IsValid());
  EXPECT_EQ(panel.maxValue, 20);
  EXPECT_EQ(panel.value, 20);
  EXPECT_EQ(panel.step, 20) << "no panel record: the step is the target";
  EXPECT_EQ(panel.receivedStep, 0);
  // Here the description field already holds the finished text with the condition filled in, not a
  // message key.
  EXPECT_EQ(panel.description, "Clear Spring lessons");
  EXPECT_EQ(panel.categoryColor, "#FFB33EFF");
  // Reaching the target is not enough for a panel. Only IsCleared opens the reward and IsReceived
  // closes it, whatever value and step say.
  EXPECT_FALSE(panel.CanReceiveReward());
  panel.IsCleared = true;
  EXPECT_TRUE(panel.CanReceiveReward());
  panel.IsReceived = true;
  EXPECT_FALSE(panel.CanReceiveReward());
  EXPECT_TRUE(panel.IsReceivedReward());
  // Held as a plain mission, the base rules answer.
  const Challenge& plain = panel;
  EXPECT_TRUE(plain.CanReceiveReward());
  EXPECT_TRUE(plain.IsReceivedReward() == (panel.receivedStep >= panel.step));

  Player::CampaignResponse::UserChallengePanel record;
  record.missionId = 2;
  record.currentStep = 3;
  record.receivedStep = 2;
  user().Campaign.Challenge.Board.Achieve.Panel = {record};
  // With a panel record present, step and claimed step come from it, so the step is 3 and no
  // longer the target 20.
  CampaignBoardChallenge progressed(4, 3, 2, 41, 25);
  EXPECT_EQ(progressed.step, 3);
  EXPECT_EQ(progressed.receivedStep, 2);
}

}  // namespace
}  // namespace Velmo::Logic
