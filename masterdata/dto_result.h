// How a table fill went: the value the master-data layer hands across its
// edge in place of the errors that parsing and keying raise inside it.
#pragma once

#include <string>
#include <utility>

namespace Velmo::DTO {

enum class DTOErrorCode {
  None = 0,
  // The text is not a table of the dialect (ParseFailedException inside).
  ParseFailed = 1,
  // Two records carry the same key; the message names the key.
  DuplicateKey = 2,
  // The record has no field of the container's key column.
  KeyColumnMissing = 3,
  // No text to read: the package is not ready or not on the device, it has
  // no such file, or an event has no module folder. The table is simply not
  // there yet.
  NotFound = 4,
  // The cache holds the key under another container type.
  TypeMismatch = 5,
};

struct DTOResult {
  DTOErrorCode code = DTOErrorCode::None;
  std::string message;

  static DTOResult Success() { return {}; }
  static DTOResult Failure(DTOErrorCode code, std::string message) { return {code, std::move(message)}; }

  bool Ok() const { return code == DTOErrorCode::None; }
  explicit operator bool() const { return Ok(); }
};

}  // namespace Velmo::DTO
