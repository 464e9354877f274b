// The encore list order and filter, the reward list's order, and the
// reward list popup opened from the work detail page over the app.
#include <gtest/gtest.h>

#include "pages/work/encore_info/work_encore_info_scene.h"
#include "pages/work/shared/work_reward_list_popup.h"
#include "tests/pages/work/pages/work_session.h"

namespace Velmo::WorkTests {
namespace {

using Pages::Work::OrderRewardRows;

// Each row gets the same number as id and level, from 1 up to count in ascending order, so any
// other order in a result comes from the code under test.
std::vector<::DTO::DTOWorkStage> Levels(int count) {
  std::vector<::DTO::DTOWorkStage> rows;
  for (int level = 1; level <= count; ++level) {
    ::DTO::DTOWorkStage row;
    row.id = level;
    row.level = level;
    rows.push_back(row);
  }
  return rows;
}

// Reduces rows to their levels, so the tests compare order through plain integers and need no
// equality operator on the row type.
std::vector<int> LevelsOf(const std::vector<::DTO::DTOWorkStage>& rows) {
  std::vector<int> levels;
  levels.reserve(rows.size());
  for (const auto& row : rows) levels.push_back(row.level);
  return levels;
}

TEST(WorkRewardRows, LevelsToComeFirstThenTheClearedOnes) {
  // With next level 4, levels 4 and 5 lead in ascending order, then 1 to 3 follow, and the highest
  // cleared level is 4 - 1 = 3.
  const auto open = OrderRewardRows(Levels(5), 4, false);
  EXPECT_EQ(LevelsOf(open.rows), (std::vector<int>{4, 5, 1, 2, 3}));
  EXPECT_EQ(open.clearedLevel, 3);
  const auto complete = OrderRewardRows(Levels(5), 50, true);
  EXPECT_EQ(LevelsOf(complete.rows), (std::vector<int>{1, 2, 3, 4, 5}));
  // At next level 1 nothing is cleared, so the cleared level is 0 and the rows keep their order.
  const auto fresh = OrderRewardRows(Levels(3), 1, false);
  EXPECT_EQ(fresh.clearedLevel, 0);
  EXPECT_EQ(LevelsOf(fresh.rows), (std::vector<int>{1, 2, 3}));
}

TEST(WorkEncoreList, RunningEncoresFirstAndNormalOnesLeftOut) {
  const auto row = [](int id, const char* type, const char* end) {
    ::DTO::DTOWork work;
    work.id = id;
    work.encoreType = type;
    work.encoreEndAt = end;
    return work;
  };
  // Work 2 is dropped for its type, while work 3, which ended in 2000, stays listed but goes last.
  // The 2099 ends keep the others running whatever the clock says.
  const auto listed = Pages::Work::ListedEncores(
      {row(3, "extra", "2000-01-01 00:00:00"), row(1, "loop", "2099-01-01 00:00:00"),
       row(2, "normal", "2099-01-01 00:00:00"), row(4, "", ""), row(5, "extra", "2099-01-01 00:00:00")});
  std::vector<int> ids;
  ids.reserve(listed.size());
  for (const auto& work : listed) ids.push_back(work.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 4, 5, 3}));
}

class WorkRewardListPopupTest : public WorkSession {};

TEST_F(WorkRewardListPopupTest, TheDetailPagesRewardButtonListsTheStageLevels) {
  WorkDetailScene* page = OpenDetail(2);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapIn(page, "RewardListButton"));
  // The popup is read only once it is on top and the session is idle.
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup() != nullptr && !home.session->IsBusy(); }));
  auto* popup = TopPopup()->GetComponent<Pages::Work::WorkRewardListPopup>();
  ASSERT_NE(popup, nullptr);
  // Work 2 at next level 2: level 1 cleared, 2 to 5 to come.
  EXPECT_EQ(popup->clearedLevel(), 1);
  EXPECT_EQ(LevelsOf(popup->dataList()), (std::vector<int>{2, 3, 4, 5, 1}));
  ASSERT_TRUE(TapTop("Close"));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup() == nullptr; }));
}

}  // namespace
}  // namespace Velmo::WorkTests
