#include "pages/title/transfer/transfer_password.h"

#include <algorithm>

#include "masterdata/message_define.h"

namespace Velmo::Pages::Title {

bool TransferPassword::InValidateAphaNumeric(std::string_view password) {
  return std::any_of(password.begin(), password.end(), [](char c) {
    const bool digit = c >= '0' && c <= '9';
    const bool letterRange = c >= 'A' && c <= 'z';
    return !digit && !letterRange;
  });
}

std::size_t TransferPassword::Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2;
    }
    if (i + length > text.size()) length = 1;
    units += length == 4 ? 2 : 1;
    i += length;
  }
  return units;
}

bool TransferPassword::ValidatePassword(std::string_view password, std::string_view confirmation) {
  const std::size_t length = Utf16Length(password);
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
