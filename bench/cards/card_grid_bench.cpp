// The card list's grid scrolled from the first row to the last over the
// user-info fixture's 600 cards and the content set's master tables: the
// page's own layout and list source, every row handed out filling its two
// cells. The baseline touches the same card records in a plain loop: the
// texts and marks a cell shows, for every card (target: at most 3x). The
// counters report the row views the grid made and the bytes a shown card
// costs, so the memory stays flat in the number of cards.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/popups/shell_widgets.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/card_sort_setting.h"
#include "bench/support/ratio_reporter.h"
#include "bench/support/user_info_fixture.h"
#include "boot/page_types.h"
#include "engine/core/runtime.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/json/record_mapper.h"
#include "engine/ui/layout_files.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/cards/cardlist/card_list_controller.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/ui_kit.h"

namespace Velmo::Bench {
namespace {

Pages::Cards::CardListController* gPage = nullptr;

void BM_CardGridScrollTopToBottom(benchmark::State& state) {
  Engine::RecyclingListView& list = *gPage->_listView;
  const float end = list.scrollSize();
  for (auto _ : state) {
    const int rows = list.numberOfCells();
    for (int row = 0; row < rows; ++row)
      list.SetScrollPosition(static_cast<float>(row) * Pages::Cards::CardListController::kRowHeight);
    list.SetScrollPosition(end);
    list.SetScrollPosition(0);
    benchmark::DoNotOptimize(list.activeCells().size());
  }
  state.counters["cards"] = static_cast<double>(gPage->cardList().size());
  state.counters["row_views"] = static_cast<double>(list.activeCells().size() + list.pooledCount());
  state.counters["bytes_per_card"] = static_cast<double>(sizeof(Player::Card));
}
BENCHMARK(BM_CardGridScrollTopToBottom)->Unit(benchmark::kMicrosecond);

// What a cell reads of its card, for every card once.
void BM_PlainCardLoop(benchmark::State& state) {
  using ::DTO::Accessor::MessageMasterAccessor;
  const std::vector<Player::Card>& cards = gPage->cardList();
  std::string level, series, name, params;
  for (auto _ : state) {
    for (const Player::Card& card : cards) {
      level = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_level, {card.Level()});
      name = card.Name();
      series = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_series, {card.Series()});
      params = std::to_string(static_cast<long long>(card.GetAttributeValue(Player::AttributeType::Berry))) +
               std::to_string(static_cast<long long>(card.GetAttributeValue(Player::AttributeType::Mint))) +
               std::to_string(static_cast<long long>(card.GetAttributeValue(Player::AttributeType::Citrus)));
      benchmark::DoNotOptimize(card.Master().attribute + static_cast<int>(card.IsInDeck()) +
                               static_cast<int>(card.IsAnyLocked()));
      benchmark::DoNotOptimize(level.size() + name.size() + series.size() + params.size());
    }
  }
}
BENCHMARK(BM_PlainCardLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  using namespace Velmo;
  Engine::Testing::FrameHarness harness;
  Testing::TempFolder dir;
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
  Game::MasterDataManager::instance().UseFolder(std::string(VELMO_SHARE_DIR) + "/master");
  Bench::UserInfo info;
  if (!Engine::Json::Read(Bench::UserInfoFixture(), info).IsOk()) {
    std::fprintf(stderr, "the user-info fixture does not read\n");
    return 1;
  }
  Player::UserData::set_data(info.User);
  UI::InstallUIKit();
  App::RegisterShellWidgetTypes();
  Pages::Cards::RegisterCardListPageTypes();
  auto read = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() /
                                            "bundles/initial/page/cardlist/index/MainContent.json");
  if (!read) {
    std::fprintf(stderr, "the card list layout does not read: %s\n", read.error.c_str());
    return 1;
  }
  Engine::GameObject* root = harness.runtime().Instantiate(*read.root, nullptr);
  Bench::gPage = root ? root->GetComponent<Pages::Cards::CardListController>() : nullptr;
  if (!Bench::gPage || !Bench::gPage->_listView) return 1;
  Bench::gPage->_listView->SetDataSource(Bench::gPage);
  Bench::gPage->SortList(App::FilledCardSort());
  std::printf("card grid of %zu cards in %d rows\n", Bench::gPage->cardList().size(),
              Bench::gPage->_listView->numberOfCells());

  benchmark::Initialize(&argc, argv);
  Velmo::Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("card grid scrolled top to bottom / plain loop over the same cards",
                      "BM_CardGridScrollTopToBottom", "BM_PlainCardLoop", "target: at most 3x");
  benchmark::Shutdown();
  return 0;
}
