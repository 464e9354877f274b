// Results of file-system and archive operations: a value or an error code
// with a readable text. Nothing in engine/io throws; every failure comes
// back through one of these.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Velmo::Engine {

enum class IoError {
  None,
  NotFound,          // no file or folder at the path
  IsADirectory,      // a file was expected and a folder is there
  NotADirectory,     // a folder was expected and a file is there
  PermissionDenied,  // also read-only file systems
  NoSpace,           // the file system itself reported it full
  AlreadyExists,
  InvalidArgument,
  Interrupted,       // a write that stopped before it replaced the target
  CorruptArchive,    // not a zip archive, or a damaged one
  PasswordRequired,  // a protected entry and no password
  WrongPassword,     // the password does not open a protected entry
  Other,
};

std::string_view IoErrorName(IoError error);

struct IoFailure {
  IoError code = IoError::Other;
  std::string message;
};

// The outcome of an operation that gives no value.
class IoStatus {
 public:
  IoStatus() = default;
  IoStatus(IoFailure failure) : failure_(std::move(failure)) {}  // NOLINT: implicit by design

  static IoStatus Ok() { return {}; }
  static IoStatus Fail(IoError code, std::string message) {
    return IoStatus(IoFailure{code, std::move(message)});
  }

  bool ok() const { return failure_.code == IoError::None; }
  explicit operator bool() const { return ok(); }
  IoError error() const { return failure_.code; }
  const std::string& message() const { return failure_.message; }
  const IoFailure& failure() const { return failure_; }

 private:
  IoFailure failure_{IoError::None, {}};
};

template <class T>
class IoResult {
 public:
  IoResult(T value) : state_(std::move(value)) {}              // NOLINT: implicit by design
  IoResult(IoFailure failure) : state_(std::move(failure)) {}  // NOLINT

  static IoResult Fail(IoError code, std::string message) {
    return IoResult(IoFailure{code, std::move(message)});
  }

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Reading the value of a failed result is a programming error; it stops
  // the process rather than hand out a value that was never read.
  T& value() & { return *Checked(); }
  const T& value() const& { return *Checked(); }
  T&& value() && { return std::move(*Checked()); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*Checked()); }
  T* operator->() { return Checked(); }
  const T* operator->() const { return Checked(); }

  IoError error() const { return ok() ? IoError::None : std::get<1>(state_).code; }
  const std::string& message() const {
    static const std::string kNone;
    return ok() ? kNone : std::get<1>(state_).message;
  }
  // The failure alone, to pass on as the result of another operation.
  IoStatus status() const { return ok() ? IoStatus::Ok() : IoStatus(std::get<1>(state_)); }

 private:
  T* Checked() {
    if (!ok()) std::abort();
    return &std::get<0>(state_);
  }
  const T* Checked() const {
    if (!ok()) std::abort();
    return &std::get<0>(state_);
  }

  std::variant<T, IoFailure> state_;
};

// A failure from an errno value: "<what> '<path>': <system text>".
IoFailure FailureFromErrno(int errorNumber, std::string_view what, std::string_view path);

}  // namespace Velmo::Engine
