// Results of file-system and archive operations: a value or an error code
// with a readable text. Nothing in engine/io throws; every failure comes
// back through one of these.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/result.h"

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

using IoFailure = Failure<IoError>;
using IoStatus = Status<IoError>;
template <class T>
using IoResult = Result<T, IoError>;

// A failure from an errno value: "<what> '<path>': <system text>".
IoFailure FailureFromErrno(int errorNumber, std::string_view what, std::string_view path);

}  // namespace Velmo::Engine
