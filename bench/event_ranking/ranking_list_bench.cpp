// The ranking list of the event ranking page scrolled from its first row to
// its last over 10,000 ranked players: the point event's own container
// layout and list source, every row handed out filling a recycled cell.
// The baseline builds the same rows once: each row's record and one fill
// of a cell with it (target: at most 2x). The counter reports the cells
// the list made, which stays flat in the number of rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/popups/shell_widgets.h"
#include "bench/support/ratio_reporter.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/ui/layout_files.h"
#include "masterdata/master_data_manager.h"
#include "pages/event/ranking/event_ranking_container.h"
#include "pages/event/ranking/event_ranking_page_types.h"
#include "pages/event/ranking/pvr_ranking_component.h"
#include "player/event/master_data_event_rules.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/ui_kit.h"

namespace Velmo::Bench {
namespace {

constexpr int kRows = 10000;
constexpr std::int32_t kEvent = 101;
Pages::Event::PvrRankingComponent* gList = nullptr;

Logic::Event Ranked() {
  Logic::Event event;
  event.Pvr.eventId = kEvent;
  for (int n = 0; n < kRows; ++n) {
    Logic::EventRankingUser user;
    user.playerId = std::to_string(100000000 + n);
    user.nickName = "Player" + std::to_string(n);
    user.ranking = n + 1;
    user.point = 1000000 - n;
    user.profileFavoriteCardId = 101 + n % 9;
    event.Pvr.Ranking.User.push_back(std::move(user));
  }
  return event;
}

void BM_RankingListScrollEndToEnd(benchmark::State& state) {
  Engine::RecyclingListView& list = *gList->Scroller();
  const float end = list.scrollSize();
  // The rows are of one height (no emblems).
  const float rowHeight = gList->GetCellViewSize(list, 0);
  for (auto _ : state) {
    for (int row = 0; row < kRows; ++row) list.SetScrollPosition(static_cast<float>(row) * rowHeight);
    list.SetScrollPosition(end);
    list.SetScrollPosition(0);
    benchmark::DoNotOptimize(list.activeCells().size());
  }
  state.counters["rows"] = kRows;
  state.counters["cell_views"] = static_cast<double>(list.activeCells().size() + list.pooledCount());
}
BENCHMARK(BM_RankingListScrollEndToEnd)->Unit(benchmark::kMillisecond);

// Every row built once: its record and one fill of a cell.
void BM_BuildRowsOnce(benchmark::State& state) {
  Engine::RecyclingListView& list = *gList->Scroller();
  const Logic::Event event = Ranked();
  auto* cell = dynamic_cast<Pages::Event::EventRankingItemBase*>(list.activeCells().front().get());
  for (auto _ : state) {
    for (const Logic::EventRankingUser& user : event.Pvr.Ranking.User) {
      Pages::Event::EventPersonalRankItemData row;
      row.SetIsPersonalRank(true);
      row.SetEventId(kEvent);
      row.EventRankingUserData = user;
      cell->Initiate(row);
    }
    benchmark::DoNotOptimize(cell);
  }
}
BENCHMARK(BM_BuildRowsOnce)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  using namespace Velmo;
  Engine::Testing::FrameHarness harness;
  Testing::TempFolder dir;
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
  Game::MasterDataManager::instance().UseFolder(std::string(VELMO_SHARE_DIR) + "/master");
  // The event's kind picks its module in the ranking answer.
  Logic::EventMasterRules::Set(std::make_shared<Logic::MasterDataEventRules>());
  UI::InstallUIKit();
  App::RegisterShellWidgetTypes();
  Pages::Event::RegisterEventRankingPageTypes();
  auto read = Engine::LayoutFiles::ReadFile(
      Engine::LayoutFiles::SourceFolder() /
      "bundles/initial/page/event/ranking/components/container/pvrEventRankingContainer.json");
  if (!read) {
    std::fprintf(stderr, "the ranking container layout does not read: %s\n", read.error.c_str());
    return 1;
  }
  Engine::GameObject* root = harness.runtime().Instantiate(*read.root, nullptr);
  Engine::GameObject* tab = root ? root->Find("RankingComponent") : nullptr;
  Bench::gList = tab ? tab->GetComponent<Pages::Event::PvrRankingComponent>() : nullptr;
  if (!Bench::gList || !Bench::gList->Scroller()) return 1;
  Bench::gList->Bind(Pages::Event::RankingComponentParam{Bench::kEvent, nullptr, nullptr});
  Bench::gList->CreateRankingList(Bench::Ranked());
  std::printf("ranking list of %d rows\n", Bench::gList->Scroller()->numberOfCells());
  if (Bench::gList->Scroller()->activeCells().empty()) return 1;

  benchmark::Initialize(&argc, argv);
  Velmo::Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("ranking list scrolled end to end / the same rows built once", "BM_RankingListScrollEndToEnd",
                      "BM_BuildRowsOnce", "target: at most 2x");
  benchmark::Shutdown();
  return 0;
}
