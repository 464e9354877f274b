/*
 * Plays skeleton clips on numbered tracks, each with a current entry and a queue of entries to
 * follow it. Update moves the entries' times on, tells listeners of the events and completions
 * passed, and switches to queued entries when they are due. Apply reads those times and writes the
 * bone poses, telling no one. Listeners may change the tracks while Update runs, so after each
 * round of calls the code checks that its entry is still current.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace Velmo::Engine {

// Creating track 3 on an empty state also makes tracks 0 to 2, with nothing playing. The resize
// can move every Track, so a pointer from an earlier call must not be used after it.
AnimationState::Track* AnimationState::TrackAt(int track, bool create) {
  if (track < 0 || track >= kMaxTracks) return nullptr;
  const auto index = static_cast<std::size_t>(track);
  if (index >= tracks_.size()) {
    if (!create) return nullptr;
    tracks_.resize(index + 1);
  }
  return &tracks_[index];
}

TrackEntryRef AnimationState::MakeEntry(int track, const SkeletonClip* animation, bool loop) {
  auto entry = std::make_shared<TrackEntry>();
  entry->animation_ = animation;
  entry->track_ = track;
  entry->loop_ = loop;
  return entry;
}

// An unknown name or a track out of range returns null and leaves what is playing alone; otherwise
// the queue is dropped along with the current entry.
TrackEntryRef AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const SkeletonClip* animation = data_->FindAnimation(name);
  Track* t = animation ? TrackAt(track, true) : nullptr;
  if (!t) return nullptr;
  t->queue.clear();
  t->current = MakeEntry(track, animation, loop);
  return t->current;
}

TrackEntryRef AnimationState::AddAnimation(int track, std::string_view name, bool loop, double delay) {
  const SkeletonClip* animation = data_->FindAnimation(name);
  Track* t = animation ? TrackAt(track, true) : nullptr;
  if (!t) return nullptr;
  // With nothing to follow, the clip starts at once and the delay is not used.
  if (!t->current) return SetAnimation(track, name, loop);
  const TrackEntryRef& before = t->queue.empty() ? t->current : t->queue.back();
  TrackEntryRef entry = MakeEntry(track, animation, loop);
  // A positive delay is the time on the previous entry at which to switch. Zero or less counts
  // back from that entry's duration: with a duration of 2, -0.5 switches at 1.5, and -3 is held at
  // 0.
  entry->delay_ = delay > 0 && std::isfinite(delay) ? delay : std::max(0.0, before->duration() + delay);
  t->queue.push_back(entry);
  return entry;
}

// Null is also the normal result when the track is emptied at once. Otherwise an entry without a
// clip holds the track until UpdateTrack clears it or a queued entry takes over.
TrackEntryRef AnimationState::SetEmptyAnimation(int track, double mixDuration) {
  Track* t = TrackAt(track, true);
  if (!t) return nullptr;
  t->queue.clear();
  // Written as a negated test so that NaN, which fails every comparison, also empties the track at
  // once.
  if (!(mixDuration > 0) || !std::isfinite(mixDuration)) {
    t->current.reset();
    return nullptr;
  }
  t->current = MakeEntry(track, nullptr, false);
  t->current->mix_ = mixDuration;
  return t->current;
}

void AnimationState::ClearTrack(int track) {
  if (Track* t = TrackAt(track, false)) {
    t->current.reset();
    t->queue.clear();
  }
}

void AnimationState::ClearTracks() { tracks_.clear(); }

TrackEntryRef AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].current;
}

// Both kinds of listener draw ids from one counter, so RemoveListener can search both lists
// without removing the wrong one.
int AnimationState::AddCompleteListener(CompleteListener listener) {
  complete_.push_back({nextListener_, std::move(listener)});
  return nextListener_++;
}

int AnimationState::AddEventListener(EventListener listener) {
  events_.push_back({nextListener_, std::move(listener)});
  return nextListener_++;
}

void AnimationState::RemoveListener(int id) {
  std::erase_if(complete_, [id](const auto& l) { return l.id == id; });
  std::erase_if(events_, [id](const auto& l) { return l.id == id; });
}

// Compares the entries and not their clips: starting the same clip again makes a new entry and
// counts as a change.
bool AnimationState::Still(int track, const TrackEntryRef& entry) const { return GetCurrent(track) == entry; }

// Listeners are called from a copy of the list, each only while still
// registered, so a listener may remove itself or others.
void AnimationState::TellEvent(TrackEntry& entry, const SkeletonEventKey& key) {
  const SkeletonEventDeclaration& declared = data_->events()[static_cast<std::size_t>(key.event)];
  const SkeletonEvent event{declared.name, key.value, key.time};
  const auto listeners = events_;
  for (const auto& l : listeners) {
    // A listener added during these calls is not in the copy and first hears the next event.
    const bool registered = std::any_of(events_.begin(), events_.end(), [&](const auto& r) { return r.id == l.id; });
    if (registered && l.fn) Runtime::Guard([&] { l.fn(entry, event); });
  }
}

void AnimationState::TellComplete(TrackEntry& entry) {
  // Raised before the calls, so a listener sees the count with this completion in it.
  ++entry.completions_;
  const auto listeners = complete_;
  for (const auto& l : listeners) {
    const bool registered =
        std::any_of(complete_.begin(), complete_.end(), [&](const auto& r) { return r.id == l.id; });
    if (registered && l.fn) Runtime::Guard([&] { l.fn(entry); });
  }
}

// Tells the events and completions between two times; false means a listener replaced or cleared
// the entry, and the caller must stop. A key at `from` was told by the pass before, so it is left
// out except on the entry's first pass, where a key at time 0 would otherwise never be told.
bool AnimationState::Pass(const TrackEntryRef& entry, double from, double to) {
  const bool first = entry->fresh_;
  entry->fresh_ = false;
  const SkeletonClip& a = *entry->animation_;
  const double d = a.duration;
  const int track = entry->track_;
  const auto tellRange = [&](double base, double lo, double hi, bool withLo) {
    for (const SkeletonEventKey& key : a.events) {
      const double at = base + key.time;
      if ((at > lo || (withLo && at == lo)) && at <= hi) {
        TellEvent(*entry, key);
        if (!Still(track, entry)) return false;
      }
    }
    return true;
  };
  // A clip without length would divide by zero below. It completes once, or on every pass when it
  // loops, and its keys at time 0 are told only the first time.
  if (d <= 0) {
    if (!first && !entry->loop_) return true;
    if (first && !tellRange(0, 0, 0, true)) return false;
    TellComplete(*entry);
    return Still(track, entry);
  }
  if (!entry->loop_) {
    // The end was told already, so a clip that has run out stays silent and completes only once.
    if (from >= d && !first) return true;
    if (!tellRange(0, from, std::min(to, d), first)) return false;
    if (to >= d) {
      TellComplete(*entry);
      return Still(track, entry);
    }
    return true;
  }
  // Passes are counted from the last one back, so a very late frame takes at
  // most kMaxLoopsPerUpdate + 1 of them.
  const double lastPass = std::floor(to / d);
  // For a clip of 1 second going from 0.9 to 2.1, the passes start at 0, 1 and 2. A key at 0.5 is
  // told once, at 1.5, and the clip completes at 1 and at 2.
  const double firstPass = std::max(std::floor(from / d), lastPass - kMaxLoopsPerUpdate);
  const auto passes = static_cast<int>(lastPass - firstPass);
  for (int i = 0; i <= passes; ++i) {
    const double base = (firstPass + i) * d;
    if (!tellRange(base, from, to, first)) return false;
    const double end = base + d;
    if (end > from && end <= to) {
      TellComplete(*entry);
      if (!Still(track, entry)) return false;
    }
  }
  return true;
}

void AnimationState::UpdateTrack(int track, double delta) {
  TrackEntryRef entry = GetCurrent(track);
  if (!entry) return;
  // A negative scale counts as 0, so an entry's time never runs backwards.
  double remaining = delta * std::max(0.0f, entry->timeScale);
  for (int switches = 0; entry && switches <= kMaxLoopsPerUpdate; ++switches) {
    Track& t = tracks_[static_cast<std::size_t>(track)];
    TrackEntryRef next = t.queue.empty() ? nullptr : t.queue.front();
    const double from = entry->time_;
    const double to = from + remaining;
    // Never earlier than the present time: an entry queued after its delay has passed is switched
    // to now, without turning the clock back.
    const double switchAt = next ? std::max(from, next->delay_) : std::numeric_limits<double>::infinity();
    const double stop = std::min(to, switchAt);
    entry->time_ = stop;
    if (entry->animation_) {
      if (!Pass(entry, from, stop)) return;
    } else if (!next && stop >= entry->mix_) {
      t.current.reset();
      return;
    }
    if (!next || to < switchAt) return;
    // Looked up again because a listener called in Pass may have resized the tracks and left `t`
    // dangling.
    Track& same = tracks_[static_cast<std::size_t>(track)];
    same.queue.erase(same.queue.begin());
    same.current = next;
    // Time past the switch goes to the next entry, so a late frame does not hold it back: at
    // scales of 1, going from 0.9 to 1.2 with a switch at 1.0 leaves it 0.2.
    remaining = (to - switchAt) * std::max(0.0f, next->timeScale);
    entry = next;
  }
}

void AnimationState::Update(double deltaSeconds) {
  if (!std::isfinite(deltaSeconds) || deltaSeconds <= 0) return;
  const double delta = deltaSeconds * std::max(0.0f, timeScale);
  if (delta <= 0) return;
  // The count is read on each turn, since a listener may add or clear tracks.
  for (int track = 0; track < trackCount(); ++track) UpdateTrack(track, delta);
}

namespace {

// Needs at least one key, and the keys in rising time. Times outside them take the first or last
// value; between (1, 10) and (3, 20), time 1.5 gives 12.5.
double ValueAt(const std::vector<SkeletonKeyData>& keys, double time) {
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].time) continue;
    const SkeletonKeyData& a = keys[i - 1];
    const SkeletonKeyData& b = keys[i];
    const double span = b.time - a.time;
    return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
  }
  return keys.back().value;
}

}  // namespace

void AnimationState::Apply(Skeleton& skeleton) const {
  // Without this reset a bone that no current clip moves would keep its last pose.
  skeleton.SetToSetupPose();
  // Tracks are applied in rising order without blending, so where two set the same property of a
  // bone the higher one wins.
  for (const Track& t : tracks_) {
    const TrackEntry* entry = t.current.get();
    if (!entry || !entry->animation_) continue;
    const SkeletonClip& a = *entry->animation_;
    // At time 5 a looping clip of 2 seconds is read at 1, while one that does not loop is held at
    // its end, 2.
    const double time =
        entry->loop_ && a.duration > 0 ? std::fmod(entry->time_, a.duration) : std::min(entry->time_, a.duration);
    for (const SkeletonTimeline& line : a.timelines) {
      BonePose& bone = skeleton.bones()[static_cast<std::size_t>(line.bone)];
      const double v = ValueAt(line.keys, time);
      switch (line.property) {
        case BoneProperty::X: bone.x = v; break;
        case BoneProperty::Y: bone.y = v; break;
        case BoneProperty::Rotation: bone.rotation = v; break;
        case BoneProperty::ScaleX: bone.scaleX = v; break;
        case BoneProperty::ScaleY: bone.scaleY = v; break;
      }
    }
    // Searched from the back for the latest key already reached; before the first key the order is
    // not touched.
    for (auto it = a.drawOrder.rbegin(); it != a.drawOrder.rend(); ++it) {
      if (it->time <= time) {
        skeleton.drawOrder() = it->order;
        break;
      }
    }
  }
  // Last, since it has to work from the bone values of all tracks.
  skeleton.UpdateWorldTransform();
}

}  // namespace Velmo::Engine
