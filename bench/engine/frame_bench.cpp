// One frame of the runtime with 1,000 per-frame callbacks on the frame host
// and 1,000 updating components, against a plain loop over 2,000
// std::function objects measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Velmo::Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("host frame / plain loop", "BM_HostFrame", "BM_PlainLoop", "target: at most 3x");
  benchmark::Shutdown();
  return 0;
}
