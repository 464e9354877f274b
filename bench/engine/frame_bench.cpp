// One frame of the runtime with 1,000 per-frame callbacks on the frame host
// and 1,000 updating components, against a plain loop over 2,000
// std::function objects measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "framework/game/main_thread_delegator.h"

namespace {

using namespace Velmo;

volatile long g_sink = 0;

class Counter : public Engine::Component {
 protected:
  void Update() override { g_sink = g_sink + 1; }
};

void BM_HostFrame(benchmark::State& state) {
  Engine::Testing::FrameHarness h;
  auto& host = Game::MainThreadDelegator::instance();
  for (int i = 0; i < 1000; ++i) host.AddUpdateEvent([] { g_sink = g_sink + 1; });
  for (int i = 0; i < 1000; ++i) Engine::GameObject::Create("c")->AddComponent<Counter>();
  h.Step(2);  // registrations applied, components started
  for (auto _ : state) h.runtime().Step();
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_HostFrame);

void BM_PlainLoop(benchmark::State& state) {
  std::vector<std::function<void()>> calls(2000, [] { g_sink = g_sink + 1; });
  for (auto _ : state)
    for (auto& f : calls) f();
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_PlainLoop);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ns;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) ns[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.ns.count("BM_HostFrame") && reporter.ns.count("BM_PlainLoop")) {
    double ratio = reporter.ns["BM_HostFrame"] / reporter.ns["BM_PlainLoop"];
    std::printf("host frame / plain loop: %.2fx (target: at most 3x)\n", ratio);
  }
  benchmark::Shutdown();
  return 0;
}
