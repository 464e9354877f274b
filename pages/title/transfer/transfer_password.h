// The old device's rules for a transfer password, checked before anything
// is sent: first the characters (of the password and of its confirmation),
// then the length, 8 to 34 UTF-16 code units, and the exact match.
#pragma once

#include <cstddef>
#include <string_view>

namespace Velmo::Pages::Title {

enum class PasswordCheck { Accepted, RefusedCharacter, WrongLengthOrMismatch };

struct TransferPassword {
  static constexpr std::size_t kMinPasswordLength = 8;
  static constexpr std::size_t kMaxPasswordLength = 34;

  // True when the text holds a character outside the digits and the ASCII
  // range from "A" to "z" (the letters and "[\]^_`"); spaces, other
  // punctuation and every non-ASCII character are refused.
  static bool InValidateAphaNumeric(std::string_view password);
  // Length and equality only.
  static bool ValidatePassword(std::string_view password, std::string_view confirmation);
  static PasswordCheck Check(std::string_view password, std::string_view confirmation);
  // The toast of a refused check (0 for an accepted one).
  static int MessageOf(PasswordCheck check);
  // UTF-16 code units of a UTF-8 text (a malformed byte counts as one).
  static std::size_t Utf16Length(std::string_view text);
};

}  // namespace Velmo::Pages::Title
