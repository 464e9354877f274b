// The typewriter revealing a tagged text of 2,000 visible characters whole,
// against copying the text (target: at most 5x); reading its tags out once
// is measured beside it. One frame with 200 running animators (each with
// its controller component taking the events), against an idle frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/ratio_reporter.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "ui/animation_controller.h"
#include "ui/sequencial_disp_string.h"

namespace {

using namespace Velmo;

// Talk text: a colour span every 100 characters, a bold one inside every
// other colour span, Japanese and Latin characters mixed.
std::string TaggedText() {
  std::string text;
  for (int block = 0; block < 20; ++block) {
    for (int i = 0; i < 40; ++i) text += (i % 2) ? "a" : "あ";
    text += "<color=#ff5080>";
    for (int i = 0; i < 10; ++i) text += "b";
    if (block % 2 == 0)
      text += "<b>bold, bold!!</b>";
    else
      text += "color text..";
    text += "</color>";
    for (int i = 0; i < 38; ++i) text += "c";
  }
  return text;
}

void BM_TypewriterRevealWhole(benchmark::State& state) {
  const std::string text = TaggedText();
  UI::SequencialDispString s(text, false, 0.04f);
  if (s.pureLength() != 2000) state.SkipWithError("the text is not 2,000 characters");
  for (auto _ : state) {
    s.StartDisp(0);
    benchmark::DoNotOptimize(s.Update(1e6).data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TypewriterRevealWhole);

void BM_CopyText(benchmark::State& state) {
  const std::string text = TaggedText();
  for (auto _ : state) {
    std::string copy = text;
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CopyText);

void BM_TypewriterReadTags(benchmark::State& state) {
  const std::string text = TaggedText();
  UI::SequencialDispString s;
  for (auto _ : state) {
    s.Initialize(text, false, 0.04f);
    benchmark::DoNotOptimize(s.pureText().data());
  }
}
BENCHMARK(BM_TypewriterReadTags);

constexpr const char* kLoop = R"({"states": [
  {"name": "loop", "length": 1, "loop": true,
   "events": [{"time": 0.5, "method": "PlaySe", "argument": "se"}, {"time": 1, "method": "AnimationEnd"}]}]})";

void BM_Frame200Animators(benchmark::State& state) {
  Engine::Testing::FrameHarness h(1.0 / 30.0);
  auto controller = *Engine::AnimatorController::Read(kLoop);
  for (int i = 0; i < 200; ++i) {
    Engine::GameObject* o = Engine::GameObject::Create("anim");
    o->SetActive(false);
    o->AddComponent<Engine::Animator>()->controller = controller;
    o->AddComponent<UI::AnimationController>()->AnimationStart([] {}, false);
  }
  h.Step(2);
  for (auto _ : state) h.runtime().Step();
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Frame200Animators);

void BM_IdleFrame(benchmark::State& state) {
  Engine::Testing::FrameHarness h(1.0 / 30.0);
  h.Step(2);
  for (auto _ : state) h.runtime().Step();
}
BENCHMARK(BM_IdleFrame);

}  // namespace

int main(int argc, char** argv) {
  return Velmo::Bench::RunWithRatios(argc, argv, [](const Velmo::Bench::RatioReporter& r) {
    r.PrintRatio("typewriter reveal whole / copy", "BM_TypewriterRevealWhole", "BM_CopyText", "target: at most 5x");
    r.PrintRatio("typewriter tag reading / copy", "BM_TypewriterReadTags", "BM_CopyText", "report");
    r.PrintRatio("frame with 200 animators / idle frame", "BM_Frame200Animators", "BM_IdleFrame", "report");
  });
}
