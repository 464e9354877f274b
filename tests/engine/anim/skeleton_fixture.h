// A small skeletal character for the tests: a body and a head on one atlas
// page, a one-second loop with events, a half-second one-shot that swaps the
// draw order, and the reset pose.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace Velmo::Engine::Testing {

inline constexpr const char* kCharacterSkeleton = R"({
  "name": "idol",
  "bones": [{"name": "head", "parent": "body", "y": 60},
            {"name": "root"},
            {"name": "body", "parent": "root", "x": 100, "y": 40}],
  "slots": [{"name": "body", "bone": "body", "attachment": "torso"},
            {"name": "head", "bone": "head", "attachment": "face"},
            {"name": "shadow", "bone": "root"}],
  "events": [{"name": "playse", "value": "se_default"}, {"name": "finish"}],
  "animations": [
    {"name": "c00_f", "duration": 0},
    {"name": "c01_r", "duration": 1,
     "timelines": [{"bone": "head", "property": "rotation",
                    "keys": [{"time": 1, "value": 20}, {"time": 0, "value": 0}]}],
     "events": [{"time": 0.5, "name": "playse", "value": "se_step"}, {"time": 0.25, "name": "playse"}]},
    {"name": "s03", "duration": 0.5,
     "events": [{"time": 0.5, "name": "finish"}],
     "drawOrder": [{"time": 0.25, "order": ["head", "shadow", "body"]}]}
  ]
})";

// Both regions fit the 64 by 64 page: face spans x from 32 to 64, right up to the edge.
inline constexpr const char* kCharacterAtlas =
    "chara\nsize: 64, 64\ntorso\n  bounds: 0, 0, 32, 48\nface\n  bounds: 32, 0, 32, 32\n";

// The texture name is what an atlas page is matched by.
inline std::shared_ptr<Material> PageMaterial(const std::string& texture) {
  auto m = std::make_shared<Material>("Particles/Alpha Blended");
  m->SetTexture(SkeletonAtlas::kMainTexture, texture);
  return m;
}

// Gives null when either step fails, so callers check it. The scale multiplies bone offsets:
// body's x of 100 becomes 1 at 0.01.
inline SkeletonDataRef CharacterData(double scale = 1) {
  auto atlas = SkeletonAtlas::Create(kCharacterAtlas, {PageMaterial("chara")});
  if (!atlas) return nullptr;
  auto data = SkeletonData::Create(kCharacterSkeleton, {*atlas}, scale);
  return data ? *data : nullptr;
}

}  // namespace Velmo::Engine::Testing
