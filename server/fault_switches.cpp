/*
 * Keeps the fault rules that requests use up and the gate where stalled workers wait. Add appends
 * a rule and Take hands out a copy of the first match, so the order of adding decides which rule
 * wins. One mutex guards the rules, the stall counts and the shutdown flag, and one condition
 * variable announces changes at the gate. A release is a step of a generation counter, which frees
 * the workers parked before it and none that arrive later.
 */
#include "server/fault_switches.h"

#include <algorithm>

namespace Velmo::Server {

const char* FaultName(FaultKind kind) {
  switch (kind) {
    case FaultKind::ResultCode: return "result-code";
    case FaultKind::WrongSignature: return "wrong-signature";
    case FaultKind::MissingSignature: return "missing-signature";
    case FaultKind::MissingKeyHeader: return "missing-key-header";
    case FaultKind::TruncatedBody: return "truncated-body";
    case FaultKind::EmptyBody: return "empty-body";
    case FaultKind::NonJsonBody: return "non-json-body";
    case FaultKind::HttpStatus: return "http-status";
    case FaultKind::Stall: return "stall";
    case FaultKind::DropMidBody: return "drop-mid-body";
    case FaultKind::DropAfterRequest: return "drop-after-request";
    case FaultKind::Trickle: return "trickle";
  }
  return "unknown";
}

Fault Fault::Result(std::int32_t code, std::string text) {
  Fault f = Of(FaultKind::ResultCode);
  f.resultCode = code;
  f.errorText = std::move(text);
  return f;
}

Fault Fault::Status(int status, bool withEnvelope, std::int32_t code) {
  Fault f = Of(FaultKind::HttpStatus);
  f.httpStatus = status;
  f.withEnvelope = withEnvelope;
  f.resultCode = code;
  return f;
}

Fault Fault::StallFor(std::chrono::milliseconds duration) {
  Fault f = Of(FaultKind::Stall);
  f.stallFor = duration;
  return f;
}

Fault Fault::Trickle(std::size_t chunkSize, std::chrono::milliseconds interval) {
  Fault f = Of(FaultKind::Trickle);
  // A chunk of 0 bytes would never move a trickled body forward, so it becomes 1.
  f.chunkSize = chunkSize == 0 ? 1 : chunkSize;
  f.chunkInterval = interval;
  return f;
}

void FaultSwitches::Add(Fault fault) {
  if (fault.count == 0) return;
  std::lock_guard lock(mutex_);
  rules_.push_back(std::move(fault));
}

void FaultSwitches::Clear() {
  std::lock_guard lock(mutex_);
  rules_.clear();
}

std::size_t FaultSwitches::Pending() const {
  std::lock_guard lock(mutex_);
  return rules_.size();
}

std::optional<Fault> FaultSwitches::Take(std::string_view endpointPath) {
  std::lock_guard lock(mutex_);
  for (auto it = rules_.begin(); it != rules_.end(); ++it) {
    if (!it->path.empty() && it->path != endpointPath) continue;
    Fault hit = *it;
    // The copy above is made first because erase destroys the rule. With a count of 2, the first
    // hit leaves 1 and the second reaches 0 and removes the rule; kUntilCleared is never counted
    // down.
    if (it->count != Fault::kUntilCleared && --it->count <= 0) rules_.erase(it);
    return hit;
  }
  return std::nullopt;
}

void FaultSwitches::Stall(const Fault& fault, int clientPort) {
  std::unique_lock lock(mutex_);
  if (shutdown_) return;
  // Remembered under the lock, so a release between here and the wait cannot be missed.
  const std::uint64_t generation = releaseGeneration_;
  ++stalled_;
  const bool held = fault.stallFor.count() <= 0 && clientPort > 0;
  if (held) held_.push_back({clientPort, generation});
  changed_.notify_all();
  const auto released = [&] { return shutdown_ || releaseGeneration_ != generation; };
  if (fault.stallFor.count() > 0) {
    changed_.wait_for(lock, fault.stallFor, released);
  } else {
    changed_.wait(lock, released);
  }
  --stalled_;
  if (held) {
    // Searched by value, since other workers may have added or removed entries during the wait.
    // Equal entries are interchangeable, so removing the first one found is enough.
    const auto mine = std::find_if(held_.begin(), held_.end(), [&](const Held& h) {
      return h.clientPort == clientPort && h.generation == generation;
    });
    if (mine != held_.end()) held_.erase(mine);
  }
  changed_.notify_all();
}

void FaultSwitches::ReleaseStalls() {
  std::lock_guard lock(mutex_);
  ++releaseGeneration_;
  changed_.notify_all();
}

std::size_t FaultSwitches::StalledCount() const {
  std::lock_guard lock(mutex_);
  return stalled_;
}

bool FaultSwitches::HoldsAnswerTo(int clientPort) const {
  std::lock_guard lock(mutex_);
  if (shutdown_) return false;
  // After a release, entries of the older generation stay listed until their workers wake, but no
  // longer match here.
  return std::any_of(held_.begin(), held_.end(),
                     [&](const Held& h) { return h.clientPort == clientPort && h.generation == releaseGeneration_; });
}

bool FaultSwitches::WaitForStalled(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return stalled_ >= count; });
}

bool FaultSwitches::Pause(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  // A duration of 0 skips the wait, yet the result still reports a shutdown.
  if (duration.count() > 0) changed_.wait_for(lock, duration, [&] { return shutdown_; });
  return !shutdown_;
}

void FaultSwitches::Shutdown() {
  std::lock_guard lock(mutex_);
  shutdown_ = true;
  changed_.notify_all();
}

void FaultSwitches::Reopen() {
  std::lock_guard lock(mutex_);
  shutdown_ = false;
}

}  // namespace Velmo::Server
