// What a save-file operation reports: success, or the kind of failure with
// a readable text. Every layer of the save files hands these back; nothing
// below the controllers throws, and the controllers turn them into events.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Velmo::Storage {

enum class SaveErrorKind {
  // The content would not fit in the free storage; the old file is kept.
  NotEnoughCapacity,
  // The file system refused a read, a write, a rename or a delete.
  Io,
  // The file is there but holds nothing: a write that never finished.
  EmptyFile,
  // The cipher text does not open with this file's key (wrong password,
  // file copied under another name, cut-off or damaged bytes).
  Undecryptable,
  // The text is not the JSON of the record.
  Malformed,
  // The cipher or the random generator failed on our side.
  Crypto,
};

struct SaveError {
  SaveErrorKind kind = SaveErrorKind::Io;
  std::string message;
  // A listener asked for the operation to be given up (see SaveEventReply).
  bool abandoned = false;

  bool IsNotEnoughCapacity() const { return kind == SaveErrorKind::NotEnoughCapacity; }
};

class SaveStatus {
 public:
  SaveStatus() = default;
  SaveStatus(SaveError error) : error_(std::move(error)) {}  // NOLINT: implicit by design
  static SaveStatus Ok() { return {}; }
  static SaveStatus Fail(SaveErrorKind kind, std::string message) {
    return SaveStatus(SaveError{kind, std::move(message)});
  }

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Only meaningful when !ok().
  const SaveError& error() const { return *error_; }
  const std::optional<SaveError>& optionalError() const { return error_; }
  const std::string& message() const {
    static const std::string kNone;
    return error_ ? error_->message : kNone;
  }
  bool IsNotEnoughCapacity() const { return error_ && error_->IsNotEnoughCapacity(); }

 private:
  std::optional<SaveError> error_;
};

// A value read under a status; the value is a default one when the status
// is a failure. `found` tells a file that was read from one that was absent;
// `path` is the file that was looked at.
template <class T>
struct SaveResult {
  T value{};
  SaveStatus status;
  bool found = false;
  std::string path;

  bool ok() const { return status.ok(); }
  explicit operator bool() const { return ok(); }
};

}  // namespace Velmo::Storage
