/*
 * Checks the settings record from the outside: a setter marks it dirty, the next frame step writes
 * it, and the file is read back as JSON to see what was kept. The accessors are static and share
 * one record, so inside a test each call builds on the state left by those before it, and
 * table-driven cases reset or step the record between rows. The later tests cover values computed
 * from the record: default languages, the play records, new costumes and the review prompt, which
 * also reads master tables and a fixed game clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "engine/core/device.h"
#include "framework/game/game_date_time.h"
#include "player/store/user_data.h"
#include "tests/app/settings/settings_fixture.h"
#include "ui/ui_settings.h"

namespace Velmo::AppTests {
namespace {

using App::AppliSaveData;
using App::ReviewType;
using App::WorkPlayData;

class AppliSaveDataTest : public SettingsTest {};

// The record is written by the frame step that follows the changes, once,
// and not again while nothing changes.
TEST_F(AppliSaveDataTest, ManySettersInOneFrameGiveOneWriteInTheNextFrame) {
  // Five marks before one step: the step has to gather them all into a single write, so the values
  // are checked only after it.
  AppliSaveData::set_bgmVolume(0.1f);
  AppliSaveData::set_seVolume(0.2f);
  AppliSaveData::set_voiceVolume(0.3f);
  AppliSaveData::set_policyVer(7);
  AppliSaveData::set_resourceVersion("r42");
  EXPECT_TRUE(AppliSaveData::isDirty());
  EXPECT_EQ(StoredPath(), "") << "nothing is written before the frame step";

  harness.Step();
  EXPECT_FALSE(AppliSaveData::isDirty());
  boost::json::object stored = StoredJson();
  ASSERT_FALSE(stored.empty());
  EXPECT_FLOAT_EQ(static_cast<float>(stored.at("bgmVolume").to_number<double>()), 0.1f);
  EXPECT_FLOAT_EQ(static_cast<float>(stored.at("voiceVolume").to_number<double>()), 0.3f);
  EXPECT_EQ(stored.at("policyVer").as_int64(), 7);
  EXPECT_EQ(stored.at("resourceVersion").as_string(), "r42");

  // A clean record is not written again: the file removed stays removed.
  const std::string path = StoredPath();
  // Removing the file makes a needless rewrite visible: had any of the three steps written the
  // clean record, the path would exist again.
  std::filesystem::remove(path);
  harness.Step(3);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The rows show two ways of comparing. Numbers, flags and texts are compared by value, so an equal
// one marks nothing. Lists and records are compared by object: the same object marks nothing even
// after its content changed, while a copy with equal content does mark.
TEST_F(AppliSaveDataTest, WritesMarkOnlyRealChanges) {
  AppliSaveData::instance();
  std::vector<int32_t> otherList{1, 2};
  auto play = std::make_shared<WorkPlayData>();
  // Rows run in order on one record, so some depend on an earlier one: the last row expects no
  // mark only because the row before it stored the same play record. The expected marks of moved
  // or inserted rows must be worked out again.
  struct Case {
    const char* name;
    std::function<void()> write;
    bool marks;
  };
  const Case cases[] = {
      {"equal volume", [] { AppliSaveData::set_bgmVolume(0.4f); }, false},
      {"other volume", [] { AppliSaveData::set_bgmVolume(0.5f); }, true},
      {"equal flag", [] { AppliSaveData::set_isNotificationLp(true); }, false},
      {"equal text by content", [] { AppliSaveData::set_resourceVersion(std::string()); }, false},
      {"other text", [] { AppliSaveData::set_resourceVersion("v2"); }, true},
      {"unset text left unset", [] { AppliSaveData::set_latestInformationUpdatedAt(std::nullopt); }, false},
      {"unset text set", [] { AppliSaveData::set_latestInformationUpdatedAt("2026-01-01 00:00:00"); }, true},
      {"same list object after an in-place add",
       [] {
         // The accessor returns a reference to the stored list, so this add changes the record
         // directly and no setter sees it. The next line hands the setter its own list back.
         AppliSaveData::hasSeenShopItemIds().push_back(9);
         AppliSaveData::set_hasSeenShopItemIds(AppliSaveData::hasSeenShopItemIds());
       },
       false},
      {"another list with equal content",
       [&] { AppliSaveData::set_hasSeenShopItemIds(std::vector<int32_t>(AppliSaveData::hasSeenShopItemIds())); }, true},
      {"another list", [&] { AppliSaveData::set_userCostomesMasterIds(otherList); }, true},
      {"same record object", [] { AppliSaveData::set_cardSort(AppliSaveData::cardSort()); }, false},
      {"absent record set to absent", [] { AppliSaveData::set_workPlayData(nullptr); }, true},
      {"a play record", [&] { AppliSaveData::set_workPlayData(play); }, true},
      {"the same play record", [&] { AppliSaveData::set_workPlayData(play); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness.Step();  // leaves the record clean
    ASSERT_FALSE(AppliSaveData::isDirty());
    // The rows capture otherList and play by reference, so both must outlive this loop.
    c.write();
    EXPECT_EQ(AppliSaveData::isDirty(), c.marks);
  }
}

// An in-place edit written back as the same list marks nothing; the element
// reaches the file with the next write of any change.
TEST_F(AppliSaveDataTest, InPlaceEditReachesTheFileWithALaterWrite) {
  AppliSaveData::hasSeenShopItemIds().push_back(31);
  AppliSaveData::set_hasSeenShopItemIds(AppliSaveData::hasSeenShopItemIds());
  harness.Step();
  EXPECT_EQ(StoredPath(), "");

  // Any real change will do here: a write takes the whole record, so 31 travels along with the
  // unrelated flag.
  AppliSaveData::set_lessonAuto(true);
  harness.Step();
  const boost::json::object stored = StoredJson();
  const boost::json::array& ids = stored.at("hasSeenShopItemIds").as_array();
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0].as_int64(), 31);
}

// Changes made while a tutorial step runs are kept and written by the first
// frame step after it, also those of an explicit Save.
TEST_F(AppliSaveDataTest, ChangesDuringATutorialStepAreWrittenAfterIt) {
  // A first write gives the file a known 2.0, against which a write during the tutorial step would
  // show up as 2.5.
  AppliSaveData::set_gender(1);
  AppliSaveData::set_lessonTimeScale(2.0f);
  harness.Step();
  ASSERT_FALSE(AppliSaveData::isDirty());

  SetTutorialStep(true);
  AppliSaveData::set_lessonTimeScale(2.5f);
  // An in-place add leaves no mark of its own; it reaches the file through the mark of the time
  // scale set just before.
  AppliSaveData::switchedExceedViewCardIds().push_back(5);
  // Save reports false because nothing was written, and it must leave the record dirty or the
  // change would be lost after the step.
  EXPECT_FALSE(AppliSaveData::Save());
  harness.Step(3);
  EXPECT_FLOAT_EQ(static_cast<float>(StoredJson().at("lessonTimeScale").to_number<double>()), 2.0f)
      << "nothing is written while the step runs";
  EXPECT_TRUE(AppliSaveData::isDirty()) << "the change is still to be written";

  SetTutorialStep(false);
  harness.Step();
  const boost::json::object stored = StoredJson();
  EXPECT_FLOAT_EQ(static_cast<float>(stored.at("lessonTimeScale").to_number<double>()), 2.5f);
  EXPECT_EQ(stored.at("switchedExceedViewCardIds").as_array().size(), 1u);
  EXPECT_FALSE(AppliSaveData::isDirty());
}

// Language 0 means that none is chosen yet. Korean gives 2, and the other two system languages
// tried give 1. The UI language is filled when first asked for, the voice language only by
// SetDefaultLanguage.
TEST_F(AppliSaveDataTest, LanguagesDefaultFromTheSystemLanguage) {
  struct Case {
    Engine::SystemLanguage system;
    int32_t expected;
  };
  const Case cases[] = {
      {Engine::SystemLanguage::Korean, 2}, {Engine::SystemLanguage::Japanese, 1}, {Engine::SystemLanguage::English, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::SystemLanguageName(c.system));
    // An empty record puts both languages back to 0. Without it the language stored by the
    // previous row would be returned and the new system language would not count.
    AppliSaveData::set_data({});
    Engine::Device::state().systemLanguage = c.system;
    EXPECT_EQ(AppliSaveData::FetchDefaultLanguageFromSystem(), c.expected);
    EXPECT_EQ(AppliSaveData::uiLanguage(), 0);
    EXPECT_EQ(AppliSaveData::GetUILanguage(), c.expected);
    EXPECT_EQ(AppliSaveData::uiLanguage(), c.expected) << "stored by the first call";
    EXPECT_TRUE(AppliSaveData::isDirty());
    EXPECT_EQ(UI::UISettings::uiLanguage(), c.expected) << "the popup kit reads the stored language";
    EXPECT_EQ(AppliSaveData::voiceLanguage(), 0) << "the voice language is its own";
    AppliSaveData::SetDefaultLanguage();
    EXPECT_EQ(AppliSaveData::voiceLanguage(), c.expected);
  }
  // A chosen language stays whatever the system says.
  AppliSaveData::set_uiLanguage(1);
  // The system now asks for 2, so the 1 below can only be the stored choice.
  Engine::Device::state().systemLanguage = Engine::SystemLanguage::Korean;
  EXPECT_EQ(AppliSaveData::GetUILanguage(), 1);
}

// Nothing is set on UISettings here: it has to follow the record's language and the tutorial's
// state by itself.
TEST_F(AppliSaveDataTest, TheRecordFeedsThePopupKit) {
  AppliSaveData::set_uiLanguage(2);
  EXPECT_EQ(UI::UISettings::uiLanguage(), 2);
  EXPECT_FALSE(UI::UISettings::HasAnyTutorialStep());
  SetTutorialStep(true);
  EXPECT_TRUE(UI::UISettings::HasAnyTutorialStep());
}

// There are two places, not one for each event: a positive id means the event play, zero or a
// negative id the regular one. A play stored under event 12 therefore also comes back for event 1.
TEST_F(AppliSaveDataTest, WorkPlayOfEventsAndOfTheRegularWorks) {
  auto regular = std::make_shared<WorkPlayData>();
  auto event = std::make_shared<WorkPlayData>();
  AppliSaveData::SetWorkPlayData(0, regular);
  AppliSaveData::SetWorkPlayData(12, event);
  struct Case {
    int32_t eventId;
    const std::shared_ptr<WorkPlayData>* expected;
  };
  const Case cases[] = {{0, &regular}, {-3, &regular}, {1, &event}, {12, &event}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eventId);
    // Shared pointers compare by address, so this asks for the very object that was stored; two
    // fresh records with equal content would not pass for each other.
    EXPECT_EQ(AppliSaveData::GetWorkPlayData(c.eventId), *c.expected);
  }
  EXPECT_FALSE(AppliSaveData::isDirty()) << "stored and saved at once";
  EXPECT_TRUE(StoredJson().at("workPlayEventData").is_object());
}

// A costume is new while its master id is absent from the seen list. With 100 and 200 owned and
// 100 seen, 200 is new; once 200 is added nothing is. Owning no costume gives false whatever the
// list holds.
TEST_F(AppliSaveDataTest, ANewCostumeIsOneNotSeenYet) {
  Player::UserData::set_Costume({{1, 100}, {2, 200}});
  AppliSaveData::set_userCostomesMasterIds({100});
  EXPECT_TRUE(AppliSaveData::HaveNewCostume());
  AppliSaveData::userCostomesMasterIds().push_back(200);
  EXPECT_FALSE(AppliSaveData::HaveNewCostume());
  Player::UserData::set_Costume({});
  EXPECT_FALSE(AppliSaveData::HaveNewCostume());
}

// Fixes the clock at noon on 15 June 2026 and gives the three review types the thresholds 2, 3 and
// 0, so that which review is in term and what each count is worth do not depend on the day of the
// run.
class ReviewPromptTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Game::GameDateTime::Reset(Engine::DateTime::FromCivil(2026, 6, 15, 12, 0, 0));
    WriteTable("review/type", "id,threshold,score\n1,2,0\n2,3,0\n3,0,0\n");
  }
  // The expired review asks for one point less than the current one, so choosing the wrong row
  // changes the outcome. With a score of 2, five lessons make 1: too little for the current
  // review, but enough for the expired one.
  void WriteReviewInTerm(int score) {
    WriteTable("review",
               "id,name,score,startAt,endAt\n"
               "1,past," +
                   std::to_string(score - 1) +
                   ",2025-01-01 00:00:00,2025-12-31 23:59:59\n"
                   "2,now," +
                   std::to_string(score) + ",2026-06-01 00:00:00,2026-06-30 23:59:59\n");
  }
  static void Count(ReviewType type, int times) {
    for (int i = 0; i < times; ++i) AppliSaveData::CountReviewScore(type);
  }
};

// Each count is divided by its type's threshold, rounded down, and the quotients are added. Five
// lessons at 3 give 1 and four draws at 2 give 2, which together reach a score of 3. Works have
// the threshold 0 and must be left out of the division.
TEST_F(ReviewPromptTest, DueWhenTheCountsReachTheScoreOfTheReviewInTerm) {
  struct Case {
    const char* name;
    int score;
    int lessons, works, draws;
    bool due;
  };
  const Case cases[] = {
      {"7 lessons / 3 make 2", 2, 7, 0, 0, true},
      {"5 lessons / 3 make 1", 2, 5, 0, 0, false},
      {"each type adds its own quotient", 3, 5, 0, 4, true},
      {"a threshold of 0 adds nothing", 1, 0, 50, 0, false},
      {"a score of 0 is due at once", 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the counts of the previous row, which would otherwise add up, and leaves the record
    // unmarked for the last check.
    AppliSaveData::set_data({});
    WriteReviewInTerm(c.score);
    Count(ReviewType::CompleteLesson, c.lessons);
    Count(ReviewType::CompleteWork, c.works);
    Count(ReviewType::ObtainRarity3, c.draws);
    EXPECT_EQ(AppliSaveData::NeedToShowReview(), c.due);
    EXPECT_FALSE(AppliSaveData::isDirty()) << "counting marks nothing";
  }
}

TEST_F(ReviewPromptTest, NotDueWithoutAReviewInTermOrOnceShown) {
  // Thirty lessons are worth 10 points, far above any score used here, so each false below comes
  // from the missing review or the shown flag and not from a low count.
  Count(ReviewType::CompleteLesson, 30);
  WriteTable("review", "id,name,score,startAt,endAt\n1,past,1,2025-01-01 00:00:00,2025-12-31 23:59:59\n");
  EXPECT_FALSE(AppliSaveData::NeedToShowReview());
  WriteTable("review", "id,name,score,startAt,endAt\n");
  EXPECT_FALSE(AppliSaveData::NeedToShowReview());
  WriteReviewInTerm(1);
  EXPECT_TRUE(AppliSaveData::NeedToShowReview());
  AppliSaveData::set_showReviewPopup(true);
  EXPECT_FALSE(AppliSaveData::NeedToShowReview());
}

TEST_F(ReviewPromptTest, NothingCountsDuringATutorialStep) {
  WriteReviewInTerm(1);
  SetTutorialStep(true);
  // Nine lessons would be worth 3 points and make the review due, so counting them would show. The
  // list does not even get an entry for the type.
  Count(ReviewType::CompleteLesson, 9);
  EXPECT_TRUE(AppliSaveData::reviewScoreList().empty());
  SetTutorialStep(false);
  Count(ReviewType::CompleteLesson, 3);
  ASSERT_EQ(AppliSaveData::reviewScoreList().size(), 1u);
  // Exactly 3 proves that the nine earlier lessons were dropped and not held back; 3 / 3 then just
  // reaches the score of 1.
  EXPECT_EQ(AppliSaveData::reviewScoreList()[0].count, 3);
  EXPECT_TRUE(AppliSaveData::NeedToShowReview());
}

}  // namespace
}  // namespace Velmo::AppTests
