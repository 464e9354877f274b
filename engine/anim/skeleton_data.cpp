/*
 * Turns checked file data into shared skeleton data by replacing names with indices, scaling
 * offsets and linking slots to atlas regions. Bones, slots and events are stored before the
 * animations, whose keys are resolved against those lists. A `Skeleton` then holds one character's
 * changeable pose over that data: local values are set first, and world values are derived from
 * them in a single pass from parents to children.
 */
#include "engine/anim/skeleton_data.h"

#include <cmath>
#include <numbers>

namespace Velmo::Engine {

namespace {

using DataOutcome = Result<SkeletonDataRef, SkeletonError>;

// Anything not listed becomes X, so "x" needs no line of its own; `ReadSkeletonFile` has by then
// refused unknown names.
BoneProperty PropertyOf(std::string_view p) {
  if (p == "y") return BoneProperty::Y;
  if (p == "rotation") return BoneProperty::Rotation;
  if (p == "scaleX") return BoneProperty::ScaleX;
  if (p == "scaleY") return BoneProperty::ScaleY;
  return BoneProperty::X;
}

// Linear search; the first match wins and -1 means not found.
int IndexOf(const auto& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

DataOutcome SkeletonData::Create(std::string_view skeletonText, std::vector<SkeletonAtlasRef> atlases, double scale) {
  auto file = ReadSkeletonFile(skeletonText);
  if (!file) return DataOutcome::Fail(file.error(), file.message());
  return Create(std::move(*file), std::move(atlases), scale);
}

// Relies on what `ReadSkeletonFile` ensures, parents first and known names: apart from a slot's
// region, a name that is not found is stored as -1 without an error.
DataOutcome SkeletonData::Create(SkeletonFileData file, std::vector<SkeletonAtlasRef> atlases, double scale) {
  if (!std::isfinite(scale) || scale <= 0)
    return DataOutcome::Fail(SkeletonError::Invalid, "the scale must be positive");
  auto data = std::make_shared<SkeletonData>();
  data->name_ = std::move(file.name);
  data->scale_ = scale;
  data->atlases_ = std::move(atlases);
  for (SkeletonBoneData& b : file.bones) {
    b.x *= scale;
    b.y *= scale;
    // Looks among the bones added so far, which is enough because parents come first. A parent
    // listed later would give -1 and turn the bone into a root.
    data->parents_.push_back(b.parent.empty() ? -1 : IndexOf(data->bones_, b.parent));
    data->bones_.push_back(std::move(b));
  }
  for (SkeletonSlotData& s : file.slots) {
    // Starts with no region and atlas -1, which is how a slot with an empty attachment stays.
    SkeletonSlot slot{std::move(s.name), data->FindBone(s.bone), std::move(s.attachment), nullptr, -1};
    if (!slot.attachment.empty()) {
      // Stops at the first hit, so `atlas` keeps the index of the atlas that has the region. The
      // region pointer stays good because `atlases_` shares ownership of that atlas.
      for (std::size_t i = 0; i < data->atlases_.size() && !slot.region; ++i) {
        // A null atlas is passed over but still counts in the index.
        if (!data->atlases_[i]) continue;
        slot.region = data->atlases_[i]->FindRegion(slot.attachment);
        slot.atlas = static_cast<int>(i);
      }
      if (!slot.region)
        return DataOutcome::Fail(SkeletonError::MissingRegion,
                                 "slot \"" + slot.name + "\": no atlas has the region \"" + slot.attachment + "\"");
    }
    data->slots_.push_back(std::move(slot));
  }
  data->events_ = std::move(file.events);
  for (SkeletonAnimationData& a : file.animations) {
    SkeletonClip animation{std::move(a.name), a.duration, {}, {}, {}};
    for (SkeletonTimelineData& t : a.timelines) {
      SkeletonTimeline timeline{data->FindBone(t.bone), PropertyOf(t.property), std::move(t.keys)};
      // Only offsets are lengths: at scale 0.5 a y key of 40 becomes 20, while an angle or a scale
      // factor stays as written.
      if (timeline.property == BoneProperty::X || timeline.property == BoneProperty::Y)
        for (SkeletonKeyData& k : timeline.keys) k.value *= scale;
      animation.timelines.push_back(std::move(timeline));
    }
    // A file from `ReadSkeletonFile` already carries the declared value here; the empty string
    // covers a key that has none.
    for (SkeletonEventKeyData& e : a.events)
      animation.events.push_back({e.time, IndexOf(data->events_, e.name), e.value.value_or(std::string())});
    for (const SkeletonDrawOrderKeyData& d : a.drawOrder) {
      SkeletonDrawOrderKey key{d.time, {}};
      for (const std::string& slot : d.order) key.order.push_back(data->FindSlot(slot));
      animation.drawOrder.push_back(std::move(key));
    }
    data->animations_.push_back(std::move(animation));
  }
  return SkeletonDataRef(std::move(data));
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
  const int i = IndexOf(animations_, name);
  return i < 0 ? nullptr : &animations_[static_cast<std::size_t>(i)];
}

int SkeletonData::FindBone(std::string_view name) const { return IndexOf(bones_, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexOf(slots_, name); }

// `data` must not be null. The bones are sized first because `SetToSetupPose` writes them by
// index.
Skeleton::Skeleton(SkeletonDataRef data) : data_(std::move(data)) {
  bones_.resize(data_->bones().size());
  SetToSetupPose();
}

const BonePose* Skeleton::FindBone(std::string_view name) const {
  const int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

std::vector<std::string> Skeleton::DrawOrderNames() const {
  std::vector<std::string> names;
  names.reserve(drawOrder_.size());
  for (int slot : drawOrder_) names.push_back(data_->slots()[static_cast<std::size_t>(slot)].name);
  return names;
}

// Resets the bones and the draw order, undoing whatever an animation changed, then refreshes the
// world values that the fresh poses leave at their defaults.
void Skeleton::SetToSetupPose() {
  const auto& setup = data_->bones();
  for (std::size_t i = 0; i < setup.size(); ++i) {
    bones_[i] = BonePose{setup[i].x, setup[i].y, setup[i].rotation, setup[i].scaleX, setup[i].scaleY};
  }
  drawOrder_.resize(data_->slots().size());
  for (std::size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i] = static_cast<int>(i);
  UpdateWorldTransform();
}

// Must be run again after local values change, or the world values stay old. One pass is enough
// since a parent's world values are ready before its children are reached.
void Skeleton::UpdateWorldTransform() {
  const auto& parents = data_->parents();
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    BonePose& b = bones_[i];
    if (parents[i] < 0) {
      b.worldX = b.x;
      b.worldY = b.y;
      b.worldRotation = b.rotation;
      continue;
    }
    const BonePose& p = bones_[static_cast<std::size_t>(parents[i])];
    const double r = p.worldRotation * std::numbers::pi / 180.0;
    // Only the direct parent's own scale stretches the offset; scales do not multiply down the
    // chain.
    const double lx = b.x * p.scaleX;
    const double ly = b.y * p.scaleY;
    // Turns the offset by the parent's world angle and adds the parent's place: with the parent at
    // (0, 40) turned 90 degrees, an offset of (10, 0) lands at (0, 50).
    b.worldX = p.worldX + lx * std::cos(r) - ly * std::sin(r);
    b.worldY = p.worldY + lx * std::sin(r) + ly * std::cos(r);
    b.worldRotation = p.worldRotation + b.rotation;
  }
}

}  // namespace Velmo::Engine
