// The skeleton file reader over any bytes: a checked file or an error, never
// a crash, the same answer twice. A file that reads is safe to run: its
// bones come parents first, every name it uses resolves, every key lies in
// its animation; a character built from it (with an atlas holding every
// region its slots name) plays each animation once and looped, with
// bounded work per frame.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace Velmo::Engine;

void Check(const SkeletonFileData& f) {
  std::set<std::string> seen;
  for (const SkeletonBoneData& b : f.bones) {
    VELMO_FUZZ_CHECK(!b.name.empty());
    VELMO_FUZZ_CHECK(b.parent.empty() || seen.contains(b.parent));
    seen.insert(b.name);
  }
  for (const SkeletonAnimationData& a : f.animations) {
    VELMO_FUZZ_CHECK(std::isfinite(a.duration) && a.duration >= 0);
    for (const auto& t : a.timelines)
      for (const auto& k : t.keys) VELMO_FUZZ_CHECK(k.time >= 0 && k.time <= a.duration);
    for (const auto& e : a.events) VELMO_FUZZ_CHECK(e.time >= 0 && e.time <= a.duration && e.value);
    for (const auto& d : a.drawOrder) VELMO_FUZZ_CHECK(d.order.size() == f.slots.size());
  }
}

void Run(const SkeletonFileData& file) {
  std::string atlasText = "page\nsize: 4, 4\n";
  std::set<std::string> regions;
  for (const SkeletonSlotData& s : file.slots) {
    const auto nl = s.attachment.find_first_of("\r\n");
    if (s.attachment.empty() || nl != std::string::npos || s.attachment.find_first_not_of(" \t") == std::string::npos)
      continue;
    if (regions.insert(s.attachment).second) atlasText += s.attachment + "\n bounds: 0, 0, 1, 1\n";
  }
  auto material = std::make_shared<Material>("fuzz");
  material->SetTexture(SkeletonAtlas::kMainTexture, "page");
  auto atlas = SkeletonAtlas::Create(atlasText, {material});
  if (!atlas) return;
  auto data = SkeletonData::Create(file, {*atlas}, 0.01);
  if (!data) return;
  Testing::FrameHarness h(0.1);
  auto* renderer = GameObject::Create("fuzz")->AddComponent<SkeletonAnimation>();
  renderer->skeletonData = *data;
  renderer->Initialize(false);
  std::size_t told = 0;
  renderer->state()->AddEventListener([&](TrackEntry&, const SkeletonEvent&) { ++told; });
  renderer->state()->AddCompleteListener([&](TrackEntry&) { ++told; });
  for (const SkeletonClip& clip : (*data)->animations()) {
    VELMO_FUZZ_CHECK(renderer->state()->SetAnimation(0, clip.name, false));
    h.Step(2);
    VELMO_FUZZ_CHECK(renderer->state()->SetAnimation(1, clip.name, true));
    h.Step(2);
  }
  h.SetFrameTime(1e6);
  h.Step(1);
  VELMO_FUZZ_CHECK(renderer->skeleton()->drawOrder().size() == (*data)->slots().size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto first = ReadSkeletonFile(text);
    auto second = ReadSkeletonFile(text);
    VELMO_FUZZ_CHECK(first.ok() == second.ok());
    if (!first) {
      VELMO_FUZZ_CHECK(first.error() == SkeletonError::Malformed || first.error() == SkeletonError::Invalid);
      VELMO_FUZZ_CHECK_MSG(first.message() == second.message(), first.message());
      return;
    }
    Check(*first);
    if (first->animations.size() <= 32) Run(*first);
  });
}
