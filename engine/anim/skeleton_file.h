// The skeleton file of a 2D skeletal character, in our own small JSON form,
// stored as a text asset of a bundle:
//
//   {
//     "name": "lesson_02",
//     "bones": [{"name": "root"},
//               {"name": "body", "parent": "root", "y": 40},
//               {"name": "head", "parent": "body", "y": 60, "rotation": 0}],
//     "slots": [{"name": "body", "bone": "body", "attachment": "body"},
//               {"name": "head", "bone": "head", "attachment": "face"}],
//     "events": [{"name": "playse"}, {"name": "finish"}],
//     "animations": [
//       {"name": "c01_r", "duration": 1,
//        "timelines": [{"bone": "head", "property": "rotation",
//                       "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}],
//        "events": [{"time": 0.5, "name": "playse", "value": "se_01"}],
//        "drawOrder": [{"time": 0.25, "order": ["head", "body"]}]}
//     ]
//   }
//
// Bones form one tree or several (a bone without "parent" is a root); a bone
// names its parent by name, in any order. Slots are drawn in file order
// (the setup draw order); a slot's attachment is a region of one of the
// character's atlases, or empty for nothing drawn. A bone timeline moves one
// property ("x", "y", "rotation", "scaleX", "scaleY") through its keys,
// linearly; a draw-order key lists every slot in its new order from that
// time on. Events are declared once and placed on the animations' time
// lines, each with an optional string value (the declared one when absent).
//
// Read checks the whole file, so a file that reads can run: every name it
// uses exists, the bone tree has no cycle, every time is finite and within
// its animation, and the counts stay within the limits below.
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace Velmo::Engine {

struct SkeletonBoneData {
  std::string name;
  std::string parent;  // empty: a root
  double x = 0;
  double y = 0;
  double rotation = 0;  // degrees
  double scaleX = 1;
  double scaleY = 1;
};
BOOST_DESCRIBE_STRUCT(SkeletonBoneData, (), (name, parent, x, y, rotation, scaleX, scaleY))

struct SkeletonSlotData {
  std::string name;
  std::string bone;
  std::string attachment;  // an atlas region; empty: nothing drawn
};
BOOST_DESCRIBE_STRUCT(SkeletonSlotData, (), (name, bone, attachment))

struct SkeletonEventDeclaration {
  std::string name;
  std::string value;  // the string value of the event where a key gives none
};
BOOST_DESCRIBE_STRUCT(SkeletonEventDeclaration, (), (name, value))

struct SkeletonKeyData {
  double time = 0;
  double value = 0;
};
BOOST_DESCRIBE_STRUCT(SkeletonKeyData, (), (time, value))

struct SkeletonTimelineData {
  std::string bone;
  std::string property;  // "x", "y", "rotation", "scaleX", "scaleY"
  std::vector<SkeletonKeyData> keys;
};
BOOST_DESCRIBE_STRUCT(SkeletonTimelineData, (), (bone, property, keys))

struct SkeletonEventKeyData {
  double time = 0;
  std::string name;
  std::optional<std::string> value;
};
BOOST_DESCRIBE_STRUCT(SkeletonEventKeyData, (), (time, name, value))

struct SkeletonDrawOrderKeyData {
  double time = 0;
  std::vector<std::string> order;  // every slot, front last
};
BOOST_DESCRIBE_STRUCT(SkeletonDrawOrderKeyData, (), (time, order))

struct SkeletonAnimationData {
  std::string name;
  double duration = 0;  // seconds
  std::vector<SkeletonTimelineData> timelines;
  std::vector<SkeletonEventKeyData> events;
  std::vector<SkeletonDrawOrderKeyData> drawOrder;
};
BOOST_DESCRIBE_STRUCT(SkeletonAnimationData, (), (name, duration, timelines, events, drawOrder))

struct SkeletonFileData {
  std::string name;
  std::vector<SkeletonBoneData> bones;
  std::vector<SkeletonSlotData> slots;
  std::vector<SkeletonEventDeclaration> events;
  std::vector<SkeletonAnimationData> animations;
};
BOOST_DESCRIBE_STRUCT(SkeletonFileData, (), (name, bones, slots, events, animations))

enum class SkeletonError { None, Malformed, Invalid, MissingRegion };

// Bounds on what one file may hold; a larger file is refused whole.
struct SkeletonLimits {
  static constexpr std::size_t kMaxTextBytes = 4u << 20;
  static constexpr std::size_t kMaxBones = 512;
  static constexpr std::size_t kMaxSlots = 512;
  static constexpr std::size_t kMaxEvents = 256;
  static constexpr std::size_t kMaxAnimations = 512;
  static constexpr std::size_t kMaxKeys = 65536;  // keys of all timelines, events and draw orders together
  static constexpr double kMaxDuration = 3600;    // seconds
};

// Reads and checks a skeleton file; the bones come back in update order
// (each parent before its children) and every
// animation's keys in time order.
Result<SkeletonFileData, SkeletonError> ReadSkeletonFile(std::string_view text);

}  // namespace Velmo::Engine
