// A whole regular work against the local game server: the start request,
// three turns picked by the auto rule, and the end request whose body the
// server logs carries the three turns as the play saved them.
#include "app/settings/appli_save_data.h"
#include "app/settings/work_stage_info.h"
#include "net/endpoints/work/work_requests.h"
#include "pages/work/game/work_end_request.h"
#include "pages/work/game/work_state_manager.h"
#include "player/store/user_data.h"
#include "tests/app/api/app_api_fixture.h"
#include "tests/pages/work/game/work_game_fixture.h"

namespace Velmo::AppApiTests {
namespace {

class WorkEndServerTest : public AppApiTest {};

TEST_F(WorkEndServerTest, TheEndCarriesTheSavedTurnsInPickOrder) {
  LoginToMyPage();
  Pages::Work::WorkStartParam param;
  param.deckNo = 1;
  param.workId = 1;
  param.usedAp = 1;
  param.level = 1;
  param.attribute = 1;
  param.boost = 1;
  bool started = false;
  auto start = App::AppliAPIManager::CreateRequest<API::WorkStartRequest>();
  ASSERT_TRUE(start);
  start->SetData(API::WorkPlayPost{param.deckNo, param.workId, param.usedAp});
  start->Send(
      [&](const auto&) {
        auto data = App::AppliSaveData::GetWorkPlayData(0);
        if (!data) data = std::make_shared<App::WorkPlayData>();
        data->Clear();
        Pages::Work::SetStageInfo(*data, param);
        App::AppliSaveData::SetWorkPlayData(0, data);
        started = true;
      },
      nullptr);
  ASSERT_TRUE(RunUntil([&] { return started; }));

  PagesTests::ScriptedViews views;
  Pages::Work::WorkStateManager machine(param, views);
  machine.Create();
  ASSERT_TRUE(RunUntil([&] {
    views.Next();
    return views.resultOpened;
  }));
  const auto ends = LogFor("work/end");
  ASSERT_EQ(ends.size(), 1u);
  const boost::json::object& post = ends[0].post.as_object();
  EXPECT_EQ(post.at("workId").to_number<int>(), 1);
  EXPECT_EQ(post.at("eventId").to_number<int>(), 0);
  const boost::json::array& turns = post.at("turns").as_array();
  const auto& history = machine.data().turnHistory;
  ASSERT_EQ(turns.size(), 3u);
  ASSERT_EQ(history.size(), 3u);
  for (std::size_t t = 0; t < 3; ++t) {
    const boost::json::array& skills = turns[t].as_object().at("skill").as_array();
    ASSERT_EQ(skills.size(), 3u);
    for (std::size_t s = 0; s < 3; ++s) {
      const auto& set = history[t].selectedCards[s];
      EXPECT_EQ(skills[s].as_object().at("userCardId").to_number<int>(), set.card.id);
      EXPECT_EQ(skills[s].as_object().at("attribute").to_number<int>(), static_cast<int>(set.type));
    }
  }
  // The end's answer is kept in the saved play for the result page.
  EXPECT_GT(App::AppliSaveData::GetWorkPlayData(0)->extra.CurrentWorkScore, 0);
}

}  // namespace
}  // namespace Velmo::AppApiTests
