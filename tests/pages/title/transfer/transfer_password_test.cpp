// The old device's password rules: the characters first (of either entry),
// then the length in UTF-16 code units and the exact match.
#include "pages/title/transfer/transfer_password.h"

#include <gtest/gtest.h>

#include <string>

#include "masterdata/message_define.h"

namespace Velmo::Pages::Title {
namespace {

TEST(TransferPasswordTest, TheRulesInTheirOrder) {
  struct Case {
    const char* name;
    std::string password;
    std::string confirmation;
    PasswordCheck expected;
  };
  const Case cases[] = {
      {"8 characters", "Abcdef12", "Abcdef12", PasswordCheck::Accepted},
      {"34 characters", std::string(34, 'a'), std::string(34, 'a'), PasswordCheck::Accepted},
      {"7 characters", "Abcdef1", "Abcdef1", PasswordCheck::WrongLengthOrMismatch},
      {"35 characters", std::string(35, 'a'), std::string(35, 'a'), PasswordCheck::WrongLengthOrMismatch},
      {"underscore", "pass_word", "pass_word", PasswordCheck::Accepted},
      {"the six between Z and a", "AZ[\\]^_`az", "AZ[\\]^_`az", PasswordCheck::Accepted},
      {"hyphen", "pass-word", "pass-word", PasswordCheck::RefusedCharacter},
      {"space", "pass word", "pass word", PasswordCheck::RefusedCharacter},
      {"hyphen and too short", "a-b", "a-b", PasswordCheck::RefusedCharacter},
      {"refused only in the confirmation", "password", "pass-wor", PasswordCheck::RefusedCharacter},
      {"non-ASCII letter", "passwörd", "passwörd", PasswordCheck::RefusedCharacter},
      {"other case in the confirmation", "Password", "password", PasswordCheck::WrongLengthOrMismatch},
      {"different confirmation", "password1", "password2", PasswordCheck::WrongLengthOrMismatch},
      {"empty", "", "", PasswordCheck::WrongLengthOrMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TransferPassword::Check(c.password, c.confirmation), c.expected);
  }
  EXPECT_EQ(TransferPassword::MessageOf(PasswordCheck::RefusedCharacter),
            MessageDefine::account_link_wrong_password_input);
  EXPECT_EQ(TransferPassword::MessageOf(PasswordCheck::WrongLengthOrMismatch),
            MessageDefine::account_link_check_password);
}

TEST(TransferPasswordTest, LengthsCountUtf16CodeUnits) {
  EXPECT_EQ(TransferPassword::Utf16Length("abc"), 3u);
  EXPECT_EQ(TransferPassword::Utf16Length("\xC3\xB6"), 1u);          // one two-byte character
  EXPECT_EQ(TransferPassword::Utf16Length("\xE3\x81\x82"), 1u);      // one three-byte character
  EXPECT_EQ(TransferPassword::Utf16Length("\xF0\x9F\x98\x80"), 2u);  // a surrogate pair
  // A cut sequence is one ill-formed part, read as one U+FFFD, by the
  // client's one UTF-8 rule.
  EXPECT_EQ(TransferPassword::Utf16Length("\xE3\x81"), 1u);
}

}  // namespace
}  // namespace Velmo::Pages::Title
