/*
 * Turns system error numbers into the engine's own codes with a readable text, and codes into
 * fixed names.
 */
#include "engine/io/io_result.h"

#include <cerrno>
#include <cstring>

namespace Velmo::Engine {

std::string_view IoErrorName(IoError error) {
  switch (error) {
    case IoError::None: return "None";
    case IoError::NotFound: return "NotFound";
    case IoError::IsADirectory: return "IsADirectory";
    case IoError::NotADirectory: return "NotADirectory";
    case IoError::PermissionDenied: return "PermissionDenied";
    case IoError::NoSpace: return "NoSpace";
    case IoError::AlreadyExists: return "AlreadyExists";
    case IoError::InvalidArgument: return "InvalidArgument";
    case IoError::Interrupted: return "Interrupted";
    case IoError::CorruptArchive: return "CorruptArchive";
    case IoError::PasswordRequired: return "PasswordRequired";
    case IoError::WrongPassword: return "WrongPassword";
    case IoError::Other: return "Other";
  }
  // Reached only by a value outside the enumerators; without a default case, the compiler can warn
  // when a new one lacks a name.
  return "Other";
}

// ENOENT with "Cannot read free space of" and "/data/x" gives NotFound and "Cannot read free space
// of '/data/x': No such file or directory".
IoFailure FailureFromErrno(int errorNumber, std::string_view what, std::string_view path) {
  IoError code = IoError::Other;
  switch (errorNumber) {
    case ENOENT: code = IoError::NotFound; break;
    case EISDIR: code = IoError::IsADirectory; break;
    case ENOTDIR: code = IoError::NotADirectory; break;
    case EACCES:
    case EPERM:
    case EROFS: code = IoError::PermissionDenied; break;
    case ENOSPC:
    // A used-up quota counts as a full disk.
    case EDQUOT: code = IoError::NoSpace; break;
    case EEXIST: code = IoError::AlreadyExists; break;
    case EINVAL:
    case ENAMETOOLONG: code = IoError::InvalidArgument; break;
    // Unlisted numbers, 0 and EINTR included, stay Other; the result is never None or Interrupted.
    default: break;
  }
  std::string message(what);
  message += " '";
  message += path;
  message += "': ";
  message += std::strerror(errorNumber);
  return IoFailure{code, std::move(message)};
}

}  // namespace Velmo::Engine
