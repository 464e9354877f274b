// Skeleton data made at run time from a skeleton file and the character's
// atlases at a given scale (bone offsets are multiplied by it), shared by
// every character built from it; and the pose of one character: its bones'
// local and world values and its draw order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_atlas.h"
#include "engine/anim/skeleton_file.h"
#include "engine/core/result.h"

namespace Velmo::Engine {

enum class BoneProperty { X, Y, Rotation, ScaleX, ScaleY };

struct SkeletonSlot {
  std::string name;
  int bone = 0;
  std::string attachment;
  const AtlasRegion* region = nullptr;  // null when nothing is drawn
  int atlas = -1;                       // index of the atlas holding the region
};

struct SkeletonTimeline {
  int bone = 0;
  BoneProperty property = BoneProperty::X;
  std::vector<SkeletonKeyData> keys;  // in time order; values scaled for x and y
};

struct SkeletonEventKey {
  double time = 0;
  int event = 0;
  std::string value;
};

struct SkeletonDrawOrderKey {
  double time = 0;
  std::vector<int> order;  // slot indices, front last
};

struct SkeletonClip {
  std::string name;
  double duration = 0;
  std::vector<SkeletonTimeline> timelines;
  std::vector<SkeletonEventKey> events;
  std::vector<SkeletonDrawOrderKey> drawOrder;
};

class SkeletonData {
 public:
  // Reads the file and attaches every slot to its region in the atlases
  // (the first atlas that has it); a region no atlas has is MissingRegion.
  static Result<std::shared_ptr<const SkeletonData>, SkeletonError> Create(std::string_view skeletonText,
                                                                           std::vector<SkeletonAtlasRef> atlases,
                                                                           double scale);
  static Result<std::shared_ptr<const SkeletonData>, SkeletonError> Create(SkeletonFileData file,
                                                                           std::vector<SkeletonAtlasRef> atlases,
                                                                           double scale);

  const std::string& name() const { return name_; }
  double scale() const { return scale_; }
  // In update order: a parent before its children.
  const std::vector<SkeletonBoneData>& bones() const { return bones_; }
  const std::vector<int>& parents() const { return parents_; }
  const std::vector<SkeletonSlot>& slots() const { return slots_; }
  const std::vector<SkeletonEventDeclaration>& events() const { return events_; }
  const std::vector<SkeletonClip>& animations() const { return animations_; }
  const std::vector<SkeletonAtlasRef>& atlases() const { return atlases_; }

  const SkeletonClip* FindAnimation(std::string_view name) const;
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;

 private:
  std::string name_;
  double scale_ = 1;
  std::vector<SkeletonBoneData> bones_;
  std::vector<int> parents_;
  std::vector<SkeletonSlot> slots_;
  std::vector<SkeletonEventDeclaration> events_;
  std::vector<SkeletonClip> animations_;
  std::vector<SkeletonAtlasRef> atlases_;
};

using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

struct BonePose {
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local
  double worldX = 0, worldY = 0, worldRotation = 0;           // in the skeleton's space
};

// The pose of one character built from shared data.
class Skeleton {
 public:
  explicit Skeleton(SkeletonDataRef data);

  const SkeletonData& data() const { return *data_; }
  std::vector<BonePose>& bones() { return bones_; }
  const std::vector<BonePose>& bones() const { return bones_; }
  const BonePose* FindBone(std::string_view name) const;
  // Slot indices in drawing order, front last.
  const std::vector<int>& drawOrder() const { return drawOrder_; }
  std::vector<int>& drawOrder() { return drawOrder_; }
  // The slot names in drawing order.
  std::vector<std::string> DrawOrderNames() const;

  void SetToSetupPose();
  void UpdateWorldTransform();

 private:
  SkeletonDataRef data_;
  std::vector<BonePose> bones_;
  std::vector<int> drawOrder_;
};

}  // namespace Velmo::Engine
