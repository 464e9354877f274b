// Routines that wait across frames, as C++20 coroutines. A routine is owned
// by a component and stepped by the runtime's routine phase; destroying the
// owner destroys the coroutine frame, and any routine awaiting it resumes
// with `false`.
//
//   Routine Blink(Image* img) {
//     for (;;) { img->SetAlpha(0); co_await WaitForSeconds(0.5); ... }
//   }
//   RoutineHandle h = component->StartRoutine(Blink(img));
//
// Awaitables: NextFrame(), WaitForSeconds(game seconds),
// WaitForSecondsRealtime(real seconds), WaitUntil(condition),
// WaitForEndOfFrame(), another Routine (started as a child, cancelled with
// this one) or a RoutineHandle (an independent routine). Awaiting a routine
// gives true when it ran to its end and false when it was cancelled.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/object_registry.h"

namespace Velmo::Engine {

class RoutineScheduler;

enum class RoutineStatus { Pending, Running, Completed, Cancelled };

// Shared between the scheduler entry and every handle, so a handle still
// tells how its routine ended after the routine is gone.
struct RoutineState {
  RoutineStatus status = RoutineStatus::Pending;
  size_t entry = SIZE_MAX;  // index in the scheduler while running
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const { return state_ && state_->status == RoutineStatus::Running; }
  RoutineStatus status() const { return state_ ? state_->status : RoutineStatus::Cancelled; }
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

  // co_await on a handle: waits for that routine to end.
  struct Awaiter;
  Awaiter operator co_await() const;

 private:
  std::shared_ptr<RoutineState> state_;
};

enum class WaitKind { None, NextFrame, GameTime, RealTime, Condition, EndOfFrame, Routine };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;  // the routine this one waits for
    bool awaitedCompleted = false;
    uint64_t suspendFrame = 0;
    RoutineScheduler* scheduler = nullptr;
    size_t entry = SIZE_MAX;
    ObjectId owner;
    std::shared_ptr<RoutineState> self;
    bool failed = false;
    std::string failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using CoroHandle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(CoroHandle h) : h_(h) {}
  Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(h_); }
  // Hands the coroutine frame to whoever runs it.
  CoroHandle Release() { return std::exchange(h_, {}); }

  // co_await on a routine object: starts it as a child and waits for it.
  struct Awaiter;
  Awaiter operator co_await() &&;

 private:
  CoroHandle h_;
};

// Frame waits.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroHandle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroHandle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroHandle h) const noexcept;
  void await_resume() const noexcept {}
};

// The condition is a named object, or a closure that owns nothing (it
// captures references, `this`, handles, numbers): g++ 12 destroys a closure
// or other aggregate made inside a co_await operand twice, which frees what
// it owns twice (a shared or weak pointer's count, a string). Name such a
// condition first:
//   const auto done = [flag] { return *flag; };
//   co_await Engine::WaitUntil(done);
struct WaitUntil {
  template <
      class F,
      std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, WaitUntil> && std::is_invocable_r_v<bool, F&>, int> = 0>
  explicit WaitUntil(F&& c) : condition(std::forward<F>(c)) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "a co_await condition that owns something is named before the co_await (see WaitUntil)");
  }
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Routine::CoroHandle h);
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroHandle h) const noexcept;
  void await_resume() const noexcept {}
};

struct RoutineHandle::Awaiter {
  std::shared_ptr<RoutineState> target;
  bool ready = false;
  bool result = false;
  bool await_ready();
  bool await_suspend(Routine::CoroHandle h);
  bool await_resume() const;
};

struct Routine::Awaiter {
  Routine child;
  std::shared_ptr<RoutineState> target;
  Routine::CoroHandle parent;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::CoroHandle h);
  bool await_resume() const;
};

}  // namespace Velmo::Engine
