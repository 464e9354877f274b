// A value or a failure: an error code of the layer with a text that says
// what went wrong. The engine's services report every failure this way and
// never throw. `E` is an enumeration whose `None` means no error.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <variant>

namespace Velmo::Engine {

template <class E>
struct Failure {
  E code{};
  std::string message;
};

// The outcome of an operation that gives no value.
template <class E>
class Status {
 public:
  Status() = default;
  Status(Failure<E> failure) : failure_(std::move(failure)) {}  // NOLINT: implicit by design

  static Status Ok() { return {}; }
  static Status Fail(E code, std::string message) { return Status(Failure<E>{code, std::move(message)}); }

  bool ok() const { return failure_.code == E::None; }
  explicit operator bool() const { return ok(); }
  E error() const { return failure_.code; }
  const std::string& message() const { return failure_.message; }
  const Failure<E>& failure() const { return failure_; }

 private:
  Failure<E> failure_{E::None, {}};
};

template <class T, class E>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}               // NOLINT: implicit by design
  Result(Failure<E> failure) : state_(std::move(failure)) {}  // NOLINT

  static Result Fail(E code, std::string message) { return Result(Failure<E>{code, std::move(message)}); }

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Reading the value of a failed result is a programming error; it stops
  // the process rather than hand out a value that was never made.
  T& value() & { return *Checked(); }
  const T& value() const& { return *Checked(); }
  T&& value() && { return std::move(*Checked()); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*Checked()); }
  T* operator->() { return Checked(); }
  const T* operator->() const { return Checked(); }

  T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }

  E error() const { return ok() ? E::None : std::get<1>(state_).code; }
  const std::string& message() const {
    static const std::string kNone;
    return ok() ? kNone : std::get<1>(state_).message;
  }
  // The failure alone, to pass on unchanged as the result of another type.
  Failure<E> failure() const { return ok() ? Failure<E>{E::None, {}} : std::get<1>(state_); }
  Status<E> status() const { return ok() ? Status<E>::Ok() : Status<E>(std::get<1>(state_)); }

 private:
  T* Checked() {
    if (!ok()) std::abort();
    return &std::get<0>(state_);
  }
  const T* Checked() const {
    if (!ok()) std::abort();
    return &std::get<0>(state_);
  }

  std::variant<T, Failure<E>> state_;
};

}  // namespace Velmo::Engine
