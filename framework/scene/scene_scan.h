// The one way the transition framework finds event receivers, stoppers and
// live page roots: a scan of the live scene at the moment of use for every
// active component implementing an interface, in scene order. The scans are
// counted (and timed on request) so that benchmarks can tell what share of
// a transition they take.
#pragma once

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/runtime.h"

namespace Velmo::Game {

// A component found by a scan, held so that it can be called safely on a
// later frame: the raw interface pointer is used only while the handle to
// the component still resolves.
template <class I>
class LiveRef {
 public:
  LiveRef() = default;
  LiveRef(Engine::Component* component, I* face) : component_(component), face_(face) {}

  I* get() const { return component_.get() ? face_ : nullptr; }
  Engine::Component* component() const { return component_.get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  Engine::Handle<Engine::Component> component_;
  I* face_ = nullptr;
};

class SceneScan {
 public:
  struct Stats {
    uint64_t scans = 0;
    uint64_t nanoseconds = 0;  // only while timing is on
  };

  static Stats& stats() {
    static Stats s;
    return s;
  }
  static bool& timing() {
    static bool on = false;
    return on;
  }

  // Every active component implementing I, in scene order.
  template <class I>
  static std::vector<LiveRef<I>> Find() {
    ++stats().scans;
    const bool timed = timing();
    const auto begin = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    std::vector<I*> found = Engine::Runtime::Current().FindObjectsOfType<I>();
    std::vector<LiveRef<I>> out;
    out.reserve(found.size());
    for (I* face : found)
      if (auto* c = dynamic_cast<Engine::Component*>(face)) out.emplace_back(c, face);
    if (timed)
      stats().nanoseconds += static_cast<uint64_t>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - begin).count());
    return out;
  }
};

}  // namespace Velmo::Game
