// The rules that the player-rule tables carry in their columns: level rows by
// experience, reward groups in file order, the partner and character encoded
// in a talk id, mission and partner slots read by number, category colours,
// and the lesson, mission, talk-title and draw-option shapes that the daily,
// tutorial and per-kind tables share with the main ones.
#include <gtest/gtest.h>

#include <unistd.h>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <typeinfo>
#include <vector>

#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "tools/masterdata_fixture.h"

namespace {

using Velmo::Game::MasterDataAccessor;
using Velmo::Game::MasterDataManager;
using Velmo::Tools::MasterDataFixture;

// Checks rules on records that have gone through the real reading path, and compares record types
// with each other. The fixture tests write a CSV, read it through MasterDataAccessor and call the
// lookups on the rows, so column binding and rule are exercised together. The colour and shape
// tests need no files and run without the fixture. The accessor registry and the manager outlive a
// single test, so the fixture clears the registry on both sides of each one, and a test writes its
// table before reading it.
class PlayerRuleTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time apart. Tests within one process get
    // the same path, which is why the folder is emptied before use.
    _root = std::filesystem::temp_directory_path() / ("velmo-player-rules-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    // Tables read by an earlier test must not answer for the files of this one.
    MasterDataAccessor::Clear();
    MasterDataManager::instance().UseFolder(_root);
  }
  void TearDown() override {
    MasterDataAccessor::Clear();
    std::error_code ec;
    // With an error code a failed removal does not throw out of the teardown; the result is
    // ignored.
    std::filesystem::remove_all(_root, ec);
  }

  // A failed ASSERT_TRUE leaves only this helper, and the calling test runs on. The row checks
  // after a read are what then stop or fail that test.
  void Write(std::string_view key, std::string_view csv) { ASSERT_TRUE(MasterDataFixture::WriteFile(_root, key, csv)); }

  std::filesystem::path _root;
};

TEST_F(PlayerRuleTables, LevelRowIsTheLastRowInFileOrderThatTheExperienceReaches) {
  Write("level",
        "id,totalExperience,maxLp,maxAp,maxWorkDeckMember,gradeId,rank\n"
        "1,10,30,20,3,1,1\n"
        "2,100,32,21,4,1,2\n"
        "3,250,34,22,6,2,1\n"
        "4,250,36,23,8,2,2\n"
        "5,1000,40,25,12,3,1\n");
  std::vector<DTO::DTOLevel> levels = MasterDataAccessor::level().All();
  ASSERT_EQ(levels.size(), 5u);
  EXPECT_EQ(levels.back().maxWorkDeckMember, 12);

  struct Case {
    int experience;
    int level;
  };
  // Below the first threshold of 10 no row is reached, and the result has id 0. 249 stays on row
  // 2, since 100 <= 249 < 250. Past the last threshold the last row holds however large the
  // experience is.
  const Case cases[] = {
      {-5, 0},
      {9, 0},
      {10, 1},
      {99, 1},
      {100, 2},
      {249, 2},
      // Two rows share a threshold: the later one in the file wins.
      {250, 4},
      {999, 4},
      {1000, 5},
      {2000000000, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.experience);
    EXPECT_EQ(DTO::FindLevelByExperience(levels, c.experience).id, c.level);
  }
  // An empty table gives the same id 0 as too little experience.
  EXPECT_EQ(DTO::FindLevelByExperience({}, 500).id, 0);
}

TEST_F(PlayerRuleTables, RewardGroupIsEveryRowOfItsGroupInFileOrder) {
  // Group 5 is split by a row of group 7, so a search that stopped at the first foreign row would
  // find only 105. Sorting would show too: by id (4, 7, 9) the rewards would be 103, 101, 105, and
  // by reward id 101, 103, 105.
  Write("reward/group",
        "id,groupId,rewardId\n"
        "9,5,105\n"
        "2,7,201\n"
        "4,5,103\n"
        "7,5,101\n"
        "3,8,301\n");
  std::vector<DTO::DTORewardGroup> rows = MasterDataAccessor::rewardGroup().All();

  std::vector<int> rewards;
  for (const auto& row : DTO::FindRewardGroup(rows, 5)) rewards.push_back(row.rewardId);
  EXPECT_EQ(rewards, (std::vector<int>{105, 103, 101}));
  EXPECT_TRUE(DTO::FindRewardGroup(rows, 6).empty());
}

TEST_F(PlayerRuleTables, TalkIdNamesThePartnerNumberAndTheTalkingCharacter) {
  Write("lesson/main/talk/title/12",
        "id,talkId,partnerIndex,charaId,title\n"
        "1,1000107,3,3,talk_a\n"
        "2,1000210,1,1,talk_b\n"
        "3,2300399,0,0,talk_c\n"
        "4,100107,0,0,talk_d\n"
        "5,11000307,0,0,talk_e\n"
        "6,1000300,0,0,talk_f\n");
  // The argument is the number that ends the file key written above.
  std::vector<DTO::DTOLessonMainTalkTitle> titles = MasterDataAccessor::lessonMainTalkTitle().All(12);
  ASSERT_EQ(titles.size(), 6u);

  struct Case {
    int talkId;
    bool partner1, partner2, partner3;
    int chara;
  };
  // The partner columns of the file disagree on purpose: only the talk id counts.
  const Case cases[] = {
      {1000107, true, false, false, 7},
      {1000210, false, true, false, 10},
      {2300399, false, false, true, 99},
      // Six digits hold no partner number.
      {100107, false, false, false, 7},
      // Eight digits: the fourth and third digit from the right both qualify.
      {11000307, false, false, true, 7},
      {1000300, false, false, true, 0},
  };
  for (size_t i = 0; i < titles.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.talkId);
    // Cases pair with rows by position, so this stops the test if the two lists drift apart. The
    // row count asserted above keeps the index inside the cases.
    ASSERT_EQ(titles[i].talkId, c.talkId);
    EXPECT_EQ(titles[i].IsTalkOfPartner(1), c.partner1);
    EXPECT_EQ(titles[i].IsTalkOfPartner(2), c.partner2);
    EXPECT_EQ(titles[i].IsTalkOfPartner(3), c.partner3);
    EXPECT_EQ(titles[i].TalkCharaId(), c.chara);
  }
  // The other half of the eight-digit case: in 11000307 the fourth digit from the right is 0 and
  // the third is 3, so this one talk matches partner 0 as well as partner 3.
  EXPECT_TRUE(titles[4].IsTalkOfPartner(0));
}

TEST_F(PlayerRuleTables, StageMissionsAndPartnersAreReadBySlot) {
  // A header in another order than the record and an unknown column: columns
  // bind by name.
  Write("lesson/main",
        "missionId3,id,missionId1,missionValue1,missionCondition1,missionId2,missionValue3,missionCondition3,"
        "charaId1,charaAttribute1,charaId2,charaAttribute2,charaId3,charaAttribute3,unknownColumn\n"
        "31,5,11,100,4,0,300,7,2,1,0,0,9,3,x\n");
  DTO::DTOLessonMain stage = MasterDataAccessor::lessonMain().Find(5);
  ASSERT_EQ(stage.id, 5);

  // Slots count from 1 and keep their numbers: missionId2 is 0, so slot 2 is left out, and the
  // third mission stays slot 3 instead of moving up.
  EXPECT_EQ(stage.MissionSlots(), (std::vector<int>{1, 3}));
  EXPECT_EQ(stage.GetMissionId(1), 11);
  EXPECT_EQ(stage.GetMissionValue(1), 100);
  EXPECT_EQ(stage.GetMissionCondition(1), 4);
  EXPECT_EQ(stage.GetMissionId(3), 31);
  EXPECT_EQ(stage.GetMissionValue(3), 300);
  EXPECT_EQ(stage.GetMissionCondition(3), 7);
  EXPECT_EQ(stage.GetCharaId(1), 2);
  EXPECT_EQ(stage.GetCharaAttribute(1), 1);
  EXPECT_EQ(stage.GetCharaId(2), 0);
  EXPECT_EQ(stage.GetCharaId(3), 9);
  EXPECT_EQ(stage.GetCharaAttribute(3), 3);
  // Slots outside 1 to 3 read as 0, the same value as an empty slot, so a caller cannot tell the
  // two apart.
  for (int slot : {0, 4, -1}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(stage.GetCharaId(slot), 0);
    EXPECT_EQ(stage.GetMissionId(slot), 0);
  }
}

TEST(ChallengeCategoryColor, NamesGiveTheirColoursExactlyAndAnythingElseTheDefault) {
  struct Case {
    std::string_view name;
    std::string_view color;
  };
  // The match neither folds case nor trims: "red" and "Red " both fall to the default, as do the
  // empty name and the unlisted "Blue".
  const Case cases[] = {
      {"Red", "#FD6670FF"},   {"Pink", "#FF85BBFF"},   {"Orange", "#FFB33EFF"},
      {"Green", "#C1E04CFF"}, {"Purple", "#B89BECFF"}, {"red", "#58607EFF"},
      {"Red ", "#58607EFF"},  {"", "#58607EFF"},       {"Blue", "#58607EFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(DTO::ChallengeCategoryColor(c.name), c.color);
  }
}

// Field names and types of a described record, in declaration order.
template <class T>
std::vector<std::string> Shape() {
  std::vector<std::string> fields;
  using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
  // Inherited members are included, so a record that takes its columns from a base can equal one
  // that declares them itself.
  boost::mp11::mp_for_each<Members>([&](auto member) {
    using D = decltype(member);
    using F = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<T&>().*D::pointer)>>;
    // The text of a type name depends on the compiler, so these strings are fit only for comparing
    // with each other within one build.
    fields.push_back(std::string(D::name) + ":" + typeid(F).name());
  });
  return fields;
}

TEST(PlayerRuleShapes, DailyAndTutorialTablesHaveTheMainShapes) {
  // The comparisons below would still hold if related records lost the same column; the fixed
  // count catches that for the main table, and changes with its columns.
  EXPECT_EQ(Shape<DTO::DTOLessonMain>().size(), 37u);
  EXPECT_EQ(Shape<DTO::DTOLessonDaily>(), Shape<DTO::DTOLessonMain>());
  EXPECT_EQ(Shape<DTO::DTOTutorialLesson>(), Shape<DTO::DTOLessonMain>());
  EXPECT_EQ(Shape<DTO::DTOLessonDailyMission>(), Shape<DTO::DTOLessonMainMission>());
  EXPECT_EQ(Shape<DTO::DTOTutorialLessonMission>(), Shape<DTO::DTOLessonMainMission>());
  EXPECT_EQ(Shape<DTO::DTOLessonDailyTalkTitle>(), Shape<DTO::DTOLessonMainTalkTitle>());
  EXPECT_EQ(Shape<DTO::DTOTutorialLessonTalkTitle>(), Shape<DTO::DTOLessonMainTalkTitle>());
  EXPECT_EQ(Shape<DTO::DTOChallengeDaily>(), Shape<DTO::DTOChallengeCommon>());
  EXPECT_EQ(Shape<DTO::DTOChallengeBeginner>(), Shape<DTO::DTOChallengeCommon>());
}

TEST(PlayerRuleShapes, StepGachaOptionsAreTheCommonOnesWithAStepBeforeTheRewardGroup) {
  EXPECT_EQ(Shape<DTO::DTOGachaBeginner>(), Shape<DTO::DTOGachaCommon>());
  EXPECT_EQ(Shape<DTO::DTOGachaTutorial>(), Shape<DTO::DTOGachaCommon>());
  std::vector<std::string> step = Shape<DTO::DTOGachaCommon>();
  // The insertion below counts from the end, so it is right only while the reward group is the
  // last field. The 14 characters are the name with its colon.
  ASSERT_EQ(step.back().substr(0, 14), "rewardGroupId:");
  // Inserting at end() - 1 puts the step before the last field: "..., rewardGroupId" becomes "...,
  // step, rewardGroupId". Order counts in the comparison, so a step placed after the reward group
  // would fail.
  step.insert(step.end() - 1, "step:" + std::string(typeid(int).name()));
  EXPECT_EQ(Shape<DTO::DTOGachaStep>(), step);
}

}  // namespace
