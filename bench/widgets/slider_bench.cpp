// The record slider's scroll, against a baseline measured in the same run:
// a slider of 1,000 text records stepped from the first record to the
// last, against moving the same five rects and re-labelling one of them
// per step in a plain loop (target: at most 3x). The counters report the
// views the slider made: pooled, not one per record.
#include <benchmark/benchmark.h>

#include <any>
#include <array>
#include <string>
#include <vector>

#include "app/popups/shell_widgets.h"
#include "app/widgets/velmo_param_slider.h"
#include "bench/support/ratio_reporter.h"
#include "engine/core/runtime.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/layout_files.h"

namespace {

using namespace Velmo;
constexpr int kRecords = 1000;

void BM_SliderScrollEndToEnd(benchmark::State& state) {
  Engine::Testing::FrameHarness harness(1.0 / 60.0);
  App::RegisterShellWidgetTypes();
  auto read = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() /
                                            "resources/components/widgets/VelmoParamSlider.json");
  if (!read) {
    state.SkipWithError(read.error.c_str());
    return;
  }
  auto* slider = harness.runtime().Instantiate(*read.root, nullptr)->GetComponent<App::VelmoParamSlider>();
  slider->Initialize(false, false, 200, 2, 2);
  for (int i = 0; i < kRecords; ++i) slider->AddParam(std::any(std::string("record ") + std::to_string(i)));
  slider->StartDraw(0, 1);
  for (auto _ : state) {
    slider->set_current(0);
    slider->StartDraw(0, 1);
    for (int i = 1; i < kRecords; ++i) slider->ToNext();
    benchmark::DoNotOptimize(slider->current());
  }
  state.counters["records"] = kRecords;
  state.counters["views"] = slider->displayItemPool()->size();
  state.counters["bytes_per_record"] = static_cast<double>(sizeof(std::any) + sizeof(std::string));
}
BENCHMARK(BM_SliderScrollEndToEnd)->Unit(benchmark::kMicrosecond);

void BM_PlainRectsEndToEnd(benchmark::State& state) {
  struct Rect {
    float x = 0, y = 0;
    std::string label;
  };
  std::vector<std::string> records;
  records.reserve(kRecords);
  for (int i = 0; i < kRecords; ++i) records.push_back("record " + std::to_string(i));
  std::array<Rect, 5> rects{};
  for (auto _ : state) {
    for (int i = 1; i < kRecords; ++i) {
      for (size_t r = 0; r + 1 < rects.size(); ++r) rects[r] = rects[r + 1];
      for (size_t r = 0; r < rects.size(); ++r) rects[r].x = 200.0f * static_cast<float>(r);
      rects.back().label = records[static_cast<size_t>(std::min(i + 2, kRecords - 1))];
      benchmark::DoNotOptimize(rects);
    }
  }
}
BENCHMARK(BM_PlainRectsEndToEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Velmo::Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("slider of 1,000 records end to end / plain rect loop", "BM_SliderScrollEndToEnd",
                      "BM_PlainRectsEndToEnd", "target: at most 3x");
  benchmark::Shutdown();
  return 0;
}
