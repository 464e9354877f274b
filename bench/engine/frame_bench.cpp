// One frame of the runtime with 1,000 per-frame callbacks on the frame host
// and 1,000 updating components, against a plain loop over 2,000
// std::function objects measured in the same run (target: at most 3x).
// A frame holding 2,000 widgets that are hidden, and one holding 2,000 shown
// widgets without per-frame work, against a frame with nothing in it
// (target: at most 2x): a frame costs what is active and has work in it.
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

// Nothing but the runtime's own phases.
void BM_EmptyFrame(benchmark::State& state) {
  Engine::Testing::FrameHarness h;
  h.Step(2);
  for (auto _ : state) h.runtime().Step();
}
BENCHMARK(BM_EmptyFrame);

class Still : public Engine::Component {};

// 20 pages of 100 widgets each.
void FrameWithWidgets(benchmark::State& state, bool shown) {
  Engine::Testing::FrameHarness h;
  std::vector<Engine::GameObject*> pages;
  for (int p = 0; p < 20; ++p) {
    Engine::GameObject* page = Engine::GameObject::Create("page");
    for (int i = 0; i < 100; ++i) {
      Engine::GameObject* w = Engine::GameObject::Create("w", page);
      if (shown) {
        w->AddComponent<Still>();
      } else {
        w->AddComponent<Counter>();
      }
    }
    pages.push_back(page);
  }
  h.Step(2);  // started, and what has no frame work found out
  if (!shown)
    for (auto* page : pages) page->SetActive(false);
  h.Step(2);
  for (auto _ : state) h.runtime().Step();
  state.counters["widgets"] = 2000;
}

void BM_FrameWithHiddenWidgets(benchmark::State& state) { FrameWithWidgets(state, false); }
BENCHMARK(BM_FrameWithHiddenWidgets);

void BM_FrameWithStillWidgets(benchmark::State& state) { FrameWithWidgets(state, true); }
BENCHMARK(BM_FrameWithStillWidgets);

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
  reporter.PrintRatio("frame with 2,000 hidden widgets / empty frame", "BM_FrameWithHiddenWidgets", "BM_EmptyFrame",
                      "target: at most 2x");
  reporter.PrintRatio("frame with 2,000 shown widgets without frame work / empty frame", "BM_FrameWithStillWidgets",
                      "BM_EmptyFrame", "target: at most 2x");
  benchmark::Shutdown();
  return 0;
}
