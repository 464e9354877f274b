// A work of three turns played by the work game page in auto mode, from
// the start request to the end's answer: the start as the detail page
// sends it, the page opened with its start parameter, the ready,
// appeal-chance, selection, running and finish views on their own timings
// (game time, one 30 fps frame per step), the end request built from the
// saved turns. The baseline sends the same two requests through the app's
// API client, the end built from the turns of the last auto play, driven
// by the same frame loop. Both talk to the same in-process server over
// HTTPS on loopback, with the fixture player. The ratio and the frames
// each takes are printed; the page's frames are those of the views' own
// timings, so the ratio reports what a play costs over its requests.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/work_stage_info.h"
#include "bench/support/home_start.h"
#include "bench/support/ratio_reporter.h"
#include "bench/support/shared_loop.h"
#include "framework/scene/scene_manager.h"
#include "framework/scene/scene_scan.h"
#include "net/endpoints/work/work_requests.h"
#include "pages/work/game/work_controller.h"
#include "pages/work/game/work_end_request.h"

namespace Velmo::Bench {
namespace {

using Pages::Work::WorkController;
using Pages::Work::WorkStartParam;

constexpr int kMaxFrames = 30 * 300;

WorkController* GamePage() {
  for (const auto& found : Game::SceneScan::Find<WorkController>()) {
    if (found && found.get()->stateManager()) return found.get();
  }
  return nullptr;
}

WorkStartParam Param() {
  WorkStartParam param;
  param.deckNo = 1;
  param.workId = 1;
  param.usedAp = 1;
  param.level = 1;
  param.attribute = 1;
  param.boost = 1;
  return param;
}

class WorkLoop : public HomeStart, public SharedLoop<WorkLoop> {
 public:
  WorkLoop() {
    if (StartToHome(VELMO_SHARE_DIR)) App::AppliSaveData::set_workAuto(true);
  }

  // Every run spends activity points; the server's player gets them back
  // first, so the runs do not depend on how many came before.
  void RefillPoints() {
    Server::PlayerStore& players = server().Players();
    for (const std::string& id : players.PlayerIds()) {
      std::optional<Server::Player> player = players.Find(id);
      if (!player) continue;
      boost::json::value& user = player->state["User"];
      if (!user.is_object()) continue;
      user.get_object()["apStock"] = 999;
      players.Put(*player);
    }
  }

  // The start as the detail page sends it; false when it is not answered.
  bool Start(const WorkStartParam& param) {
    bool started = false;
    auto start = App::AppliAPIManager::CreateRequest<API::WorkStartRequest>();
    start->SetData(API::WorkPlayPost{param.deckNo, param.workId, param.usedAp});
    start->Send(
        [&started, param](const auto&) {
          std::shared_ptr<App::WorkPlayData> data = App::AppliSaveData::GetWorkPlayData(0);
          if (!data) data = std::make_shared<App::WorkPlayData>();
          data->Clear();
          Pages::Work::SetStageInfo(*data, param);
          App::AppliSaveData::SetWorkPlayData(0, data);
          started = true;
        },
        nullptr);
    return StepUntil([&started] { return started; }, kMaxFrames);
  }

  bool Play() {
    RefillPoints();
    frames = 0;
    const WorkStartParam param = Param();
    if (!Start(param)) return false;
    // A page change asked for while one runs is dropped: the last run's
    // way to the result page ends first.
    StepUntil([] { return !Game::SceneManager::instance().isProgressing(); }, kMaxFrames);
    Engine::Handle<WorkController> before(GamePage());
    Game::AppliSceneManager::instance().ChangePageScene(WorkController::kPageName,
                                                        std::make_shared<WorkStartParam>(param));
    // The end: the machine in Destroy, or the page already gone to the
    // result page.
    Engine::Handle<WorkController> page;
    bool seen = false;
    const bool ended = StepUntil(
        [&] {
          if (!seen) {
            WorkController* now = GamePage();
            if (now && now != before.get()) {
              page = Engine::Handle<WorkController>(now);
              seen = true;
            }
            return false;
          }
          return !page || page->stateManager()->Current() == App::WorkState::Destroy;
        },
        kMaxFrames);
    if (ended) last = *App::AppliSaveData::GetWorkPlayData(0);
    return ended && last.turnHistory.size() == 3;
  }

  bool Exchanges() {
    RefillPoints();
    frames = 0;
    const WorkStartParam param = Param();
    if (!Start(param)) return false;
    auto data = std::make_shared<App::WorkPlayData>(*App::AppliSaveData::GetWorkPlayData(0));
    data->turnHistory = last.turnHistory;
    bool answered = false;
    Pages::Work::SendWorkEnd(param, data, [&answered] { answered = true; });
    return StepUntil([&answered] { return answered; }, kMaxFrames);
  }

  App::WorkPlayData last;
};

void BM_WorkPlay_Page(benchmark::State& state) {
  WorkLoop& loop = WorkLoop::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  for (auto _ : state) {
    if (!loop.Play()) {
      std::fprintf(stderr, "page %s, turns %zu, frames %d\n", loop.session->CurrentPage().c_str(),
                   loop.last.turnHistory.size(), loop.frames);
      state.SkipWithError("the auto play did not reach its end");
      break;
    }
  }
  state.counters["frames"] = loop.frames;
}

void BM_WorkPlay_Exchanges(benchmark::State& state) {
  WorkLoop& loop = WorkLoop::Get();
  if (!loop.failure.empty()) {
    state.SkipWithError(loop.failure.c_str());
    return;
  }
  if (loop.last.turnHistory.empty() && !loop.Play()) {
    state.SkipWithError("no auto play to take the turns from");
    return;
  }
  for (auto _ : state) {
    if (!loop.Exchanges()) {
      state.SkipWithError("an exchange did not answer");
      break;
    }
  }
  state.counters["frames"] = loop.frames;
}

BENCHMARK(BM_WorkPlay_Page)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_WorkPlay_Exchanges)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace
}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& reporter) {
    reporter.PrintRatio("An auto-played work of three turns, start to end answer / its start and end requests",
                        "BM_WorkPlay_Page", "BM_WorkPlay_Exchanges", "reported, no target");
    std::printf("frames: auto play %.0f, requests alone %.0f\n", reporter.Counter("BM_WorkPlay_Page", "frames"),
                reporter.Counter("BM_WorkPlay_Exchanges", "frames"));
    Velmo::Bench::WorkLoop::TearDown();
  });
}
