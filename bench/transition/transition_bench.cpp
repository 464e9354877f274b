// One complete page change between two built-in pages of 200 scene objects
// each, frames stepped as fast as possible, against the same number of idle
// frames over the same scene measured in the same run. Prints the time per
// change, the ratio to the idle frames, and the share of the change spent in
// the scene scans that find event receivers, stoppers and page roots.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "framework/scene/scene_manager.h"
#include "framework/scene/scene_scan.h"
#include "framework/scene/transition_events.h"

namespace {

using namespace Velmo;

constexpr int kObjectsPerPage = 200;

class BenchPage : public Engine::ComponentBase<BenchPage, Game::PageSceneRoot<>>,
                  public Game::IPageSceneInAnimationFinishEventHandler {
 public:
  int heard = 0;
  void OnInAnimationFinish(const Game::HandlerParam&) override { ++heard; }
};

// The page root plus 199 objects below it, a few levels deep.
std::unique_ptr<Engine::GameObject> BuildPage(const std::string& name) {
  auto root = Engine::GameObject::CreatePrototype(name);
  root->AddComponent<BenchPage>();
  Engine::GameObject* group = nullptr;
  for (int i = 1; i < kObjectsPerPage; ++i) {
    if (i % 10 == 1) group = Engine::GameObject::Create("group" + std::to_string(i), root.get());
    Engine::GameObject::Create("item" + std::to_string(i), group);
  }
  return root;
}

struct Scene {
  Engine::Testing::FrameHarness h{1.0 / 30.0};
  Game::SceneManager& sm = Game::SceneManager::instance();
  int changes = 0;

  Scene() {
    Engine::Resources::Clear();
    Engine::Resources::RegisterLayout("page/one", [] { return BuildPage("one"); });
    Engine::Resources::RegisterLayout("page/two", [] { return BuildPage("two"); });
    sm.ChangePageScene("page/one");
    Settle();
    // The page change below is the one measured: the other page is already
    // standing, so the scene holds two pages' worth of objects while it runs.
  }
  ~Scene() { Engine::Resources::Clear(); }

  int Settle() {
    int frames = 0;
    while (sm.isProgressing() && frames < 1000) {
      h.runtime().Step();
      ++frames;
    }
    return frames;
  }
  int Change() {
    sm.ChangePageScene(++changes % 2 ? "page/two" : "page/one");
    return Settle();
  }
};

int g_framesPerChange = 0;

void BM_PageChange(benchmark::State& state) {
  Scene scene;
  g_framesPerChange = scene.Change();  // warm: the frame host and the animater exist
  auto& stats = Game::SceneScan::stats();
  stats = {};
  Game::SceneScan::timing() = true;
  int64_t frames = 0;
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) frames += scene.Change();
  const double elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
  Game::SceneScan::timing() = false;
  const double n = static_cast<double>(state.iterations());
  state.counters["frames_per_change"] = static_cast<double>(frames) / n;
  state.counters["scans_per_change"] = static_cast<double>(stats.scans) / n;
  state.counters["scan_share"] = elapsed > 0 ? static_cast<double>(stats.nanoseconds) / elapsed : 0;
  state.counters["scan_us_per_change"] = static_cast<double>(stats.nanoseconds) / n / 1000.0;
}
BENCHMARK(BM_PageChange)->Unit(benchmark::kMicrosecond);

// The baseline: as many frames as one change takes, with nothing changing.
void BM_IdleFrames(benchmark::State& state) {
  Scene scene;
  const int frames = g_framesPerChange > 0 ? g_framesPerChange : scene.Change();
  for (auto _ : state)
    for (int i = 0; i < frames; ++i) scene.h.runtime().Step();
  state.counters["frames"] = frames;
}
BENCHMARK(BM_IdleFrames)->Unit(benchmark::kMicrosecond);

// One scan on its own, over the scene of a standing page.
void BM_OneScan(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) benchmark::DoNotOptimize(Game::SceneScan::Find<Game::IPageSceneInAnimationFinishEventHandler>());
}
BENCHMARK(BM_OneScan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Velmo::Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.Has("BM_PageChange")) {
    const std::string change = "BM_PageChange";
    std::printf("page change: %.1f us (%.0f frames)\n", reporter.RealNs(change) / 1e3,
                reporter.Counter(change, "frames_per_change"));
    reporter.PrintRatio("page change / the same frames idle", change, "BM_IdleFrames");
    std::printf("scene scans: %.0f per change, %.1f us per change, %.1f%% of the change\n",
                reporter.Counter(change, "scans_per_change"), reporter.Counter(change, "scan_us_per_change"),
                100.0 * reporter.Counter(change, "scan_share"));
  }
  benchmark::Shutdown();
  return 0;
}
