/*
 * Turns skeleton JSON into checked data in stages that build on each other: text size, parsing,
 * list limits, names, bone order, then references and key order. The helpers report a fault as a
 * string, empty when all is well, and the first fault found ends the read. The lookup tables hold
 * views of names inside the data, so the lists they point into must stay unchanged while the
 * tables are in use.
 */
#include "engine/anim/skeleton_file.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/json/record_mapper.h"

namespace Velmo::Engine {

namespace {

using ReadOutcome = Result<SkeletonFileData, SkeletonError>;

ReadOutcome Invalid(std::string message) { return ReadOutcome::Fail(SkeletonError::Invalid, std::move(message)); }

bool Finite(double v) { return std::isfinite(v); }

bool KnownProperty(std::string_view p) {
  return p == "x" || p == "y" || p == "rotation" || p == "scaleX" || p == "scaleY";
}

// Names must be set and unique within their list.
template <class T>
std::string CheckNames(const std::vector<T>& items, std::string_view what) {
  // Holds views of the items' own names, which do not change during the loop.
  std::set<std::string_view> seen;
  for (const T& item : items) {
    if (item.name.empty()) return std::string(what) + " without a name";
    if (!seen.insert(item.name).second) return std::string(what) + " \"" + item.name + "\" named twice";
  }
  return {};
}

// Orders the bones parents first; fails on a missing parent or a cycle.
std::string OrderBones(std::vector<SkeletonBoneData>& bones) {
  // Names are already known to be unique, so `emplace` drops no bone.
  std::map<std::string_view, std::size_t> index;
  for (std::size_t i = 0; i < bones.size(); ++i) index.emplace(bones[i].name, i);
  std::vector<int> parent(bones.size(), -1);
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const SkeletonBoneData& b = bones[i];
    if (!Finite(b.x) || !Finite(b.y) || !Finite(b.rotation) || !Finite(b.scaleX) || !Finite(b.scaleY))
      return "bone \"" + b.name + "\": a value is not a finite number";
    if (b.parent.empty()) continue;
    auto it = index.find(b.parent);
    if (it == index.end()) return "bone \"" + b.name + "\": no parent bone \"" + b.parent + "\"";
    parent[i] = static_cast<int>(it->second);
  }
  // 0 not placed, 1 being placed, 2 placed.
  std::vector<int> mark(bones.size(), 0);
  std::vector<std::size_t> order;
  order.reserve(bones.size());
  // Climbs from each bone to a root or to a bone already placed, then places the climbed chain
  // from the top down. For head, body, root in file order, the first climb collects all three and
  // places root, body, head; the later starts find mark 2 and add nothing.
  for (std::size_t start = 0; start < bones.size(); ++start) {
    std::vector<std::size_t> chain;
    std::size_t at = start;
    while (mark[at] != 2) {
      // Finished chains are marked 2, so a 1 belongs to the present climb and the bone is its own
      // ancestor. Without this test the climb would never end.
      if (mark[at] == 1) return "bone \"" + bones[at].name + "\": the bone tree has a cycle";
      mark[at] = 1;
      chain.push_back(at);
      if (parent[at] < 0) break;
      at = static_cast<std::size_t>(parent[at]);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      mark[*it] = 2;
      order.push_back(*it);
    }
  }
  std::vector<SkeletonBoneData> sorted;
  sorted.reserve(bones.size());
  // Moving the names out invalidates the views in `index`, which is not used from here on.
  for (std::size_t i : order) sorted.push_back(std::move(bones[i]));
  bones = std::move(sorted);
  return {};
}

// Checks one animation and also changes it: keys are put in time order and events without a value
// get the declared one. `keys` is a running total shared by all animations of the file.
std::string CheckAnimation(SkeletonAnimationData& a, const std::set<std::string_view>& bones,
                           const std::map<std::string_view, std::string>& events,
                           const std::vector<SkeletonSlotData>& slots, std::size_t& keys) {
  const std::string where = "animation \"" + a.name + "\": ";
  if (!Finite(a.duration) || a.duration < 0 || a.duration > SkeletonLimits::kMaxDuration)
    return where + "duration must be a finite number of seconds, at most an hour";
  // Both ends count as inside: with duration 1, keys at 0 and 1 pass and 1.01 fails. A duration of
  // 0 is allowed and leaves room just for keys at 0.
  const auto inside = [&](double t) { return Finite(t) && t >= 0 && t <= a.duration; };
  // Adds to the file's total before comparing, so exactly `kMaxKeys` keys still pass.
  const auto count = [&](std::size_t n) {
    keys += n;
    return keys <= SkeletonLimits::kMaxKeys;
  };
  for (SkeletonTimelineData& t : a.timelines) {
    if (!bones.contains(t.bone)) return where + "no bone \"" + t.bone + "\"";
    if (!KnownProperty(t.property)) return where + "unknown bone property \"" + t.property + "\"";
    if (t.keys.empty()) return where + "a timeline without keys";
    if (!count(t.keys.size())) return where + "too many keys";
    for (const SkeletonKeyData& k : t.keys) {
      if (!inside(k.time)) return where + "a key lies outside the animation";
      if (!Finite(k.value)) return where + "a key value is not a finite number";
    }
    // The stable sort keeps keys of equal time in file order, so their sequence is well defined.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](auto& l, auto& r) { return l.time < r.time; });
  }
  if (!count(a.events.size())) return where + "too many keys";
  for (SkeletonEventKeyData& e : a.events) {
    if (!inside(e.time)) return where + "an event lies outside the animation";
    auto it = events.find(e.name);
    if (it == events.end()) return where + "no event \"" + e.name + "\"";
    // An absent value is replaced, but an empty string written in the key is kept.
    if (!e.value) e.value = it->second;
  }
  std::stable_sort(a.events.begin(), a.events.end(), [](auto& l, auto& r) { return l.time < r.time; });
  if (!count(a.drawOrder.size())) return where + "too many keys";
  for (const SkeletonDrawOrderKeyData& d : a.drawOrder) {
    if (!inside(d.time)) return where + "a draw order lies outside the animation";
    if (d.order.size() != slots.size()) return where + "a draw order must list every slot once";
    std::set<std::string_view> listed(d.order.begin(), d.order.end());
    // Equal length is not enough: for slots head and body, the order ["head", "head"] has two
    // entries but one distinct name. With the names distinct and every slot found below, the order
    // is a true permutation.
    if (listed.size() != slots.size()) return where + "a draw order must list every slot once";
    for (const SkeletonSlotData& s : slots)
      if (!listed.contains(s.name)) return where + "a draw order must list every slot once";
  }
  std::stable_sort(a.drawOrder.begin(), a.drawOrder.end(), [](auto& l, auto& r) { return l.time < r.time; });
  return {};
}

}  // namespace

Result<SkeletonFileData, SkeletonError> ReadSkeletonFile(std::string_view text) {
  // Comes before parsing, so an oversized text costs no parsing work.
  if (text.size() > SkeletonLimits::kMaxTextBytes) return Invalid("the skeleton file is too large");
  SkeletonFileData data;
  // Text that does not map onto the data is Malformed; text that reads but breaks a rule is
  // Invalid.
  if (Json::ReadResult read = Json::Read(text, data); !read)
    return ReadOutcome::Fail(SkeletonError::Malformed, read.Text());
  if (data.bones.empty()) return Invalid("a skeleton needs a bone");
  if (data.bones.size() > SkeletonLimits::kMaxBones) return Invalid("too many bones");
  if (data.slots.size() > SkeletonLimits::kMaxSlots) return Invalid("too many slots");
  if (data.events.size() > SkeletonLimits::kMaxEvents) return Invalid("too many events");
  if (data.animations.size() > SkeletonLimits::kMaxAnimations) return Invalid("too many animations");
  // Must come before the bones are ordered, since parents are looked up by name and need unique
  // names.
  for (const std::string& fault : {CheckNames(data.bones, "a bone"), CheckNames(data.slots, "a slot"),
                                   CheckNames(data.events, "an event"), CheckNames(data.animations, "an animation")})
    if (!fault.empty()) return Invalid(fault);
  if (std::string fault = OrderBones(data.bones); !fault.empty()) return Invalid(fault);

  // Filled only after `OrderBones`, which moves the bones and would leave earlier views dangling.
  std::set<std::string_view> bones;
  for (const SkeletonBoneData& b : data.bones) bones.insert(b.name);
  for (const SkeletonSlotData& s : data.slots)
    if (!bones.contains(s.bone)) return Invalid("slot \"" + s.name + "\": no bone \"" + s.bone + "\"");
  std::map<std::string_view, std::string> events;
  for (const SkeletonEventDeclaration& e : data.events) events.emplace(e.name, e.value);
  // Starts once for the whole file, so the key limit covers all animations together.
  std::size_t keys = 0;
  for (SkeletonAnimationData& a : data.animations)
    if (std::string fault = CheckAnimation(a, bones, events, data.slots, keys); !fault.empty()) return Invalid(fault);
  return data;
}

}  // namespace Velmo::Engine
