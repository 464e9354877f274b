// A story of 2,000 lines built and played to its end headless, against
// reading the same script text alone. The story has speakers with the
// player's name placeholders, tagged lines, the message box's shake, sound
// effects and music cues, and no pictures (nothing to download); it plays
// in auto mode with the waits set to nothing, and the frames are stepped
// as fast as they run. The frames a play takes and the peak resident
// memory of each are printed with the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/support/ratio_reporter.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "story/play/story_manager.h"
#include "story/play/story_root.h"
#include "story/script/story_script_reader.h"

namespace {

using namespace Velmo;
using Game::Story::StoryManager;
using Game::Story::StoryRoot;

constexpr int kLines = 2000;

std::string Script() {
  std::string text = "id,name,message,boxEffect,se,bgm\n";
  for (int i = 1; i <= kLines; ++i) {
    text += std::to_string(i) + ",";
    if (i % 3 == 0) {
      text += "[:lastName]";
    } else if (i % 3 == 1) {
      text += "ひかり";
    }
    text += ",";
    text += i % 5 == 0 ? "<b>" + std::to_string(i) + "</b>行目、[:firstName]さん。"
                       : "今日はいい天気ですね、" + std::to_string(i);
    text += ",";
    text += i % 50 == 0 ? "shake" : "";
    text += ",";
    text += i % 7 == 0 ? "se_ok" : "";
    text += ",";
    text += i == 1 ? "story_bgm" : (i == kLines ? "mute" : "");
    text += "\n";
  }
  return text;
}

void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

void BM_ReadScript(benchmark::State& state) {
  const std::string text = Script();
  ResetPeakResident();
  for (auto _ : state) {
    Game::Story::StoryScript script = Game::Story::ReadStoryScript(text);
    if (!script.ok() || script.rows.size() != kLines) state.SkipWithError(script.ErrorText().c_str());
    benchmark::DoNotOptimize(script.rows.data());
  }
  state.counters["peak_MiB"] = PeakResidentMiB();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadScript)->Unit(benchmark::kMillisecond);

void BM_BuildAndPlayStory(benchmark::State& state) {
  const std::string text = Script();
  Engine::Testing::FrameHarness h(1.0 / 30.0);
  StoryRoot* root = Engine::GameObject::Create("StoryBoard")->AddComponent<StoryRoot>();
  Game::Story::StorySettings& settings = root->settings();
  settings.interval = 0;
  settings.fadeTime = 0;
  settings.memberShowSeconds = 0;
  settings.frontImageSeconds = 0;
  settings.titleSlideSeconds = 0;
  settings.titleTapGateSeconds = 0;
  h.Step(1);
  ResetPeakResident();
  long frames = 0;
  for (auto _ : state) {
    bool loaded = false;
    int ends = 0;
    StoryManager& manager = StoryManager::instance();
    manager.FirstName = "美緒";
    manager.LastName = "星野";
    if (!manager.LoadStoryFromPage(
            "1", text, root, [&] { loaded = true; }, nullptr)) {
      state.SkipWithError("the script was refused");
      break;
    }
    for (int i = 0; !loaded && i < 100; ++i, ++frames) h.runtime().Step();
    if (!loaded || !manager.StartStory([&] { ++ends; })) {
      state.SkipWithError("the story did not start");
      break;
    }
    // Auto mode: a line ends on the frame after its reveal, the title cards
    // on the frame after their gate.
    manager.isAutoNow = true;
    manager.autoSpeed = 1e-6F;
    // Every line waits at least one frame; a bound keeps a stuck story from
    // running for ever.
    for (long i = 0; ends == 0 && i < 100L * kLines; ++i, ++frames) h.runtime().Step();
    if (ends != 1 || manager.LineCount() < kLines) {
      state.SkipWithError("the story did not play to its end");
      break;
    }
    manager.ReleaseStoryController();
  }
  state.counters["frames_per_play"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["peak_MiB"] = PeakResidentMiB();
}
BENCHMARK(BM_BuildAndPlayStory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& r) {
    r.PrintRatio("2,000-line story built and played / script read alone", "BM_BuildAndPlayStory", "BM_ReadScript",
                 "report");
    std::printf("frames per play: %.0f; peak resident memory: %.1f MiB playing, %.1f MiB reading\n",
                r.Counter("BM_BuildAndPlayStory", "frames_per_play"), r.Counter("BM_BuildAndPlayStory", "peak_MiB"),
                r.Counter("BM_ReadScript", "peak_MiB"));
  });
}
