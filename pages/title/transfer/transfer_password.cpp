/*
 * Checks a transfer password and picks the message for a refusal. Check runs the character test on
 * both entries first and the length and equality test after it, so a text that breaks both rules
 * is reported for its characters.
 */
#include "pages/title/transfer/transfer_password.h"

#include <algorithm>
#include <cstdlib>

#include "engine/json/utf8_text.h"
#include "masterdata/message_define.h"

namespace Velmo::Pages::Title {

bool TransferPassword::InValidateAphaNumeric(std::string_view password) {
  // An empty text passes this test; the length rule refuses it later.
  return std::any_of(password.begin(), password.end(), [](char c) {
    const bool digit = c >= '0' && c <= '9';
    // Bytes of a non-ASCII character fall outside both ranges whether char is signed or not.
    const bool letterRange = c >= 'A' && c <= 'z';
    return !digit && !letterRange;
  });
}

std::size_t TransferPassword::Utf16Length(std::string_view text) {
  // By the engine's one UTF-8 rule; an ill-formed part is one unit, the
  // U+FFFD it reads as.
  std::size_t units = 0;
  while (!text.empty()) {
    const int sequence = Engine::Json::Utf8SequenceAt(text);
    // A four-byte sequence is a surrogate pair: "aé😀" counts 1 + 1 + 2 = 4. A negative result
    // marks an ill-formed part, which counts one and is skipped by its absolute length.
    units += sequence == 4 ? 2 : 1;
    text.remove_prefix(static_cast<std::size_t>(std::abs(sequence)));
  }
  return units;
}

bool TransferPassword::ValidatePassword(std::string_view password, std::string_view confirmation) {
  const std::size_t length = Utf16Length(password);
  // Measuring one text is enough, since the other must equal it. Seven characters fail, 8 and 34
  // pass, 35 fail.
  return length >= kMinPasswordLength && length <= kMaxPasswordLength && password == confirmation;
}

PasswordCheck TransferPassword::Check(std::string_view password, std::string_view confirmation) {
  if (InValidateAphaNumeric(password) || InValidateAphaNumeric(confirmation)) return PasswordCheck::RefusedCharacter;
  if (!ValidatePassword(password, confirmation)) return PasswordCheck::WrongLengthOrMismatch;
  return PasswordCheck::Accepted;
}

int TransferPassword::MessageOf(PasswordCheck check) {
  switch (check) {
    case PasswordCheck::RefusedCharacter: return MessageDefine::account_link_wrong_password_input;
    case PasswordCheck::WrongLengthOrMismatch: return MessageDefine::account_link_check_password;
    case PasswordCheck::Accepted: break;
  }
  return 0;
}

}  // namespace Velmo::Pages::Title
