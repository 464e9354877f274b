// The player rules see the tutorial and the settings record's release
// notices through the hooks the app installs.
#include "app/settings/player_rule_hooks.h"

#include "player/logic/rule_hooks.h"
#include "tests/app/settings/settings_fixture.h"

namespace Velmo::AppTests {
namespace {

class PlayerRuleHooksTest : public SettingsTest {
 protected:
  void TearDown() override {
    Logic::RuleHooks::Reset();
    SettingsTest::TearDown();
  }
};

TEST_F(PlayerRuleHooksTest, TheRulesFollowTheTutorialAndWriteNoticesThrough) {
  SetTutorialStep(true);
  EXPECT_TRUE(Logic::RuleHooks::HasAnyTutorialStep());
  SetTutorialStep(false);
  EXPECT_FALSE(Logic::RuleHooks::HasAnyTutorialStep());

  App::AppliSaveData::notifyWork().id = 3;
  EXPECT_EQ(Logic::RuleHooks::Notice(Logic::NoticeKind::Work).id, 3);
  Logic::RuleHooks::StoreNotice(Logic::NoticeKind::Lesson, {4, true});
  EXPECT_EQ(App::AppliSaveData::notifyLesson().id, 4);
  EXPECT_TRUE(App::AppliSaveData::notifyLesson().notify);
  EXPECT_EQ(App::AppliSaveData::notifyWork().id, 3);
  // Saved at once, not at the next frame.
  const boost::json::object stored = StoredJson();
  ASSERT_TRUE(stored.contains("notifyLesson"));
  EXPECT_EQ(stored.at("notifyLesson").at("id").to_number<int>(), 4);
}

}  // namespace
}  // namespace Velmo::AppTests
