// The animation state of one skeletal character: numbered tracks, each
// playing one entry (an animation once or looped) with a queue behind it.
// Time moves only through Update (the owning component hands it the
// frame's game time), scaled by the state's time scale and the entry's.
//
// An entry set once completes when its time reaches the animation's end and
// then holds its last pose until replaced; a looping entry completes at the
// end of every pass. Each completion and each event key passed is told to
// the state-wide listeners inside Update, in time order: the events of a
// pass, then its completion. A queued entry takes the track over when the
// entry before it has played its delay (by default: its whole animation).
// An empty entry set with a mix time holds the track for that time and then
// leaves it empty; with no mix time it empties the track at once. Listeners
// may set, queue and clear tracks from inside their call.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace Velmo::Engine {

class TrackEntry {
 public:
  // Null for an empty entry.
  const SkeletonClip* animation() const { return animation_; }
  std::string animationName() const { return animation_ ? animation_->name : std::string(); }
  int trackIndex() const { return track_; }
  bool loop() const { return loop_; }
  double trackTime() const { return time_; }
  double duration() const { return animation_ ? animation_->duration : mix_; }
  // True once the entry has completed (a looping one: its first pass).
  bool IsComplete() const { return completions_ > 0; }
  int completions() const { return completions_; }
  float timeScale = 1.0f;

 private:
  friend class AnimationState;
  const SkeletonClip* animation_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  double time_ = 0;
  double mix_ = 0;
  double delay_ = 0;  // queued: time of the entry before at which this one starts
  bool fresh_ = true;
  int completions_ = 0;
};

using TrackEntryRef = std::shared_ptr<TrackEntry>;

struct SkeletonEvent {
  std::string name;
  std::string stringValue;
  double time = 0;  // on the animation's time line
};

class AnimationState {
 public:
  static constexpr int kMaxTracks = 64;
  // Bound on the passes of a looping entry taken in one update; a very late
  // frame skips the rest.
  static constexpr int kMaxLoopsPerUpdate = 16;

  using CompleteListener = std::function<void(TrackEntry&)>;
  using EventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;

  explicit AnimationState(SkeletonDataRef data) : data_(std::move(data)) {}

  const SkeletonData& data() const { return *data_; }
  float timeScale = 1.0f;

  // Null (and nothing changes) for an unknown animation or a track outside
  // [0, kMaxTracks).
  TrackEntryRef SetAnimation(int track, std::string_view name, bool loop);
  TrackEntryRef AddAnimation(int track, std::string_view name, bool loop, double delay = 0);
  TrackEntryRef SetEmptyAnimation(int track, double mixDuration);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntryRef GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  int AddCompleteListener(CompleteListener listener);
  int AddEventListener(EventListener listener);
  // Removes one registration; unknown ids are ignored.
  void RemoveListener(int id);
  std::size_t listenerCount() const { return complete_.size() + events_.size(); }

  void Update(double deltaSeconds);
  // Poses the skeleton: the setup pose, then every track in order.
  void Apply(Skeleton& skeleton) const;

 private:
  struct Track {
    TrackEntryRef current;
    std::vector<TrackEntryRef> queue;
  };
  template <class F>
  struct Listener {
    int id;
    F fn;
  };

  Track* TrackAt(int track, bool create);
  TrackEntryRef MakeEntry(int track, const SkeletonClip* animation, bool loop);
  void UpdateTrack(int track, double delta);
  // Tells what the entry passed in (from, to] of its time; false when a
  // listener replaced or cleared the entry.
  bool Pass(const TrackEntryRef& entry, double from, double to);
  bool Still(int track, const TrackEntryRef& entry) const;
  void TellEvent(TrackEntry& entry, const SkeletonEventKey& key);
  void TellComplete(TrackEntry& entry);

  SkeletonDataRef data_;
  std::vector<Track> tracks_;
  std::vector<Listener<CompleteListener>> complete_;
  std::vector<Listener<EventListener>> events_;
  int nextListener_ = 1;
};

}  // namespace Velmo::Engine
