// The settings record's side of the work endpoints: their answers fill the
// regular saved work play, a retire clears it and writes the record at
// once, and a released work moves the saved notice.
#include <gtest/gtest.h>

#include <memory>

#include "app/settings/appli_save_data.h"
#include "net/endpoints/work/work_play_keeper.h"
#include "player/store/user_data.h"
#include "tests/app/settings/settings_fixture.h"

namespace Velmo::AppTests {
namespace {

using App::AppliSaveData;

class WorkPlayKeeperTest : public SettingsTest {};

TEST_F(WorkPlayKeeperTest, AnswersFillTheRegularPlayAndARetireWritesItCleared) {
  AppliSaveData::instance();
  API::IWorkPlayKeeper* keeper = API::WorkPlayKeeper::Get();
  ASSERT_NE(keeper, nullptr);
  API::WorkResponse::User user;
  user.experience = 120;
  API::Extra extra;
  extra.CurrentWorkScore = 900;
  keeper->KeepAnswer(user, extra);
  keeper->KeepReward({Logic::Reward{3, 500, 2, 0, 0, false}});
  const std::shared_ptr<App::WorkPlayData> play = AppliSaveData::GetWorkPlayData(0);
  ASSERT_TRUE(play);
  EXPECT_EQ(AppliSaveData::GetWorkPlayData(12), nullptr);  // not the event play
  EXPECT_EQ(play->workResponse.experience, 120);
  EXPECT_EQ(play->extra.CurrentWorkScore, 900);
  ASSERT_EQ(play->reward.size(), 1u);

  play->workId = 7;
  play->turnCount = 2;
  keeper->ClearPlay();
  EXPECT_FALSE(AppliSaveData::isDirty());  // written at once, not next frame
  EXPECT_EQ(play->workId, 0);
  EXPECT_EQ(play->turnCount, 0);
  EXPECT_EQ(play->workResponse.experience, 120);  // the answer stays for the result page
  const boost::json::object stored = StoredJson();
  EXPECT_EQ(stored.at("workPlayData").at("workId"), 0);
  EXPECT_EQ(stored.at("workPlayData").at("workResponse").at("experience"), 120);
}

TEST_F(WorkPlayKeeperTest, TheKeeperGoesWithTheRecord) {
  AppliSaveData::instance();
  EXPECT_NE(API::WorkPlayKeeper::Get(), nullptr);
  AppliSaveData::DestroyInstance();
  harness.Step();
  EXPECT_EQ(API::WorkPlayKeeper::Get(), nullptr);
  EXPECT_FALSE(Player::UserData::CheckNewReleaseWork(7, 1));
}

}  // namespace
}  // namespace Velmo::AppTests
