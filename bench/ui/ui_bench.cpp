// The popup kit's hot paths, each against a baseline measured in the same
// run:
// - instantiating a popup template of 300 objects and destroying the copy,
//   against deep-copying and freeing a tree of plain structs of the same
//   shape (target: at most 3x);
// - one frame with 20 popups holding 2,000 widgets, closed to their hidden
//   state as they are while covered on the stack, against a truly empty
//   frame (target: at most 2x);
// - the same popups open, against the empty frame and against a plain loop
//   calling as many functions as the open popups have widgets with
//   per-frame work (no target: what a frame costs with work in it).
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "engine/core/runtime.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/layout_reader.h"
#include "ui/message_popup.h"
#include "ui/ui_kit.h"

namespace {

using namespace Velmo;

// A popup body of `cells` buttons, each with its picture and a label.
std::string PopupLayout(int cells) {
  std::string s = R"({"name": "BenchPopup", "components": [{"type": "RectTransform"}, {"type": "MessagePopup",
      "_titleText": "PopupBody/Title"}], "children": [{"name": "PopupBody", "components": [{"type": "RectTransform"}],
      "children": [{"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "t"}]})";
  for (int i = 0; i < cells; ++i) {
    const std::string n = "B" + std::to_string(i);
    s += R"(, {"name": ")" + n + R"(", "components": [{"type": "RectTransform", "sizeDelta": [200, 64]},
        {"type": "Image", "sprite": "btn"}, {"type": "ButtonBase", "textObject": "PopupBody/)" +
         n +
         R"(/Label"}], "children": [{"name": "Label", "components": [{"type": "RectTransform"},
        {"type": "Text", "text": "label"}, {"type": "TextBase", "fontSize": 22}]}]})";
  }
  return s + "]}]}";
}

// The same shape as plain data.
struct PlainComponent {
  std::string type;
  std::array<float, 4> values{};
  std::string text;
  int reference = -1;
};
struct PlainNode {
  std::string name;
  bool active = true;
  std::array<float, 6> transform{};
  std::vector<PlainComponent> components;
  std::vector<std::unique_ptr<PlainNode>> children;
};

std::unique_ptr<PlainNode> Copy(const PlainNode& n) {
  auto out = std::make_unique<PlainNode>();
  out->name = n.name;
  out->active = n.active;
  out->transform = n.transform;
  out->components = n.components;
  out->children.reserve(n.children.size());
  for (const auto& c : n.children) out->children.push_back(Copy(*c));
  return out;
}

std::unique_ptr<PlainNode> PlainTree(const Engine::GameObject& o) {
  auto n = std::make_unique<PlainNode>();
  n->name = o.name();
  for (size_t i = 0; i < o.componentCount(); ++i) n->components.push_back({"component", {}, "text", 1});
  for (size_t i = 0; i < o.childCount(); ++i) n->children.push_back(PlainTree(*o.GetChild(i)));
  return n;
}

size_t CountObjects(const Engine::GameObject& o) {
  size_t n = 1;
  for (size_t i = 0; i < o.childCount(); ++i) n += CountObjects(*o.GetChild(i));
  return n;
}

// 1 + 1 + 1 + 148 x 2 = 299 objects, plus the title's: 300.
constexpr int kTemplateCells = 148;

void BM_InstantiatePopupTemplate(benchmark::State& state) {
  UI::RegisterUIComponentTypes();
  Engine::Testing::FrameHarness h;
  auto layout = Engine::LayoutReader::Read(PopupLayout(kTemplateCells));
  if (!layout) {
    state.SkipWithError(layout.error.c_str());
    return;
  }
  Engine::GameObject* parent = Engine::GameObject::Create("PopupManager");
  for (auto _ : state) {
    Engine::GameObject* copy = h.runtime().Instantiate(*layout.root, parent);
    benchmark::DoNotOptimize(copy);
    h.runtime().DestroyImmediate(copy);
  }
  state.counters["objects"] = static_cast<double>(CountObjects(*layout.root));
}
BENCHMARK(BM_InstantiatePopupTemplate);

void BM_CopyPlainTree(benchmark::State& state) {
  UI::RegisterUIComponentTypes();
  auto layout = Engine::LayoutReader::Read(PopupLayout(kTemplateCells));
  auto plain = PlainTree(*layout.root);
  for (auto _ : state) {
    auto copy = Copy(*plain);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyPlainTree);

// 20 popups of 50 buttons with labels: 2,000 widget objects.
constexpr int kPopups = 20;
constexpr int kPopupCells = 50;

void FrameWithPopups(benchmark::State& state, bool open) {
  UI::RegisterUIComponentTypes();
  Engine::Testing::FrameHarness h;
  auto layout = Engine::LayoutReader::Read(PopupLayout(kPopupCells));
  Engine::GameObject* parent = Engine::GameObject::Create("PopupManager");
  std::vector<UI::MessagePopup*> popups;
  popups.reserve(kPopups);
  for (int i = 0; i < kPopups; ++i)
    popups.push_back(h.runtime().Instantiate(*layout.root, parent)->GetComponent<UI::MessagePopup>());
  for (auto* p : popups) p->Open(nullptr);
  h.Step(10);  // animations over, every component started
  if (!open)
    for (auto* p : popups) p->Close(false, nullptr);
  h.Step(10);
  for (auto _ : state) h.runtime().Step();
  state.counters["widgets"] = kPopups * kPopupCells * 2;
  state.counters["scheduled"] = static_cast<double>(h.runtime().scheduledComponentCount());
}

void BM_FrameWithOpenPopups(benchmark::State& state) { FrameWithPopups(state, true); }
BENCHMARK(BM_FrameWithOpenPopups);

void BM_FrameWithHiddenPopups(benchmark::State& state) { FrameWithPopups(state, false); }
BENCHMARK(BM_FrameWithHiddenPopups);

void BM_EmptyFrame(benchmark::State& state) {
  UI::RegisterUIComponentTypes();
  Engine::Testing::FrameHarness h;
  h.Step(10);
  for (auto _ : state) h.runtime().Step();
}
BENCHMARK(BM_EmptyFrame);

volatile long g_sink = 0;

// One call through std::function per button and per label.
void BM_PlainCallsPerOpenWidget(benchmark::State& state) {
  std::vector<std::function<void()>> calls(size_t{kPopups} * kPopupCells * 2, [] { g_sink = g_sink + 1; });
  for (auto _ : state)
    for (auto& f : calls) f();
}
BENCHMARK(BM_PlainCallsPerOpenWidget);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Velmo::Bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("popup template copy / plain tree copy", "BM_InstantiatePopupTemplate", "BM_CopyPlainTree",
                      "target: at most 3x");
  reporter.PrintRatio("frame with 20 hidden popups / empty frame", "BM_FrameWithHiddenPopups", "BM_EmptyFrame",
                      "target: at most 2x");
  reporter.PrintRatio("frame with 20 open popups / empty frame", "BM_FrameWithOpenPopups", "BM_EmptyFrame",
                      "no target: 2,000 widgets with per-frame work");
  reporter.PrintRatio("frame with 20 open popups / plain call per widget", "BM_FrameWithOpenPopups",
                      "BM_PlainCallsPerOpenWidget", "no target");
  benchmark::Shutdown();
  return 0;
}
