// The app's shared enumerations and the small rules over them: the variant
// code of a language's resources, and the kind tests of login bonuses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace EnumList {

enum class Language : std::int32_t { NONE = 0, JAPANESE = 1, KOREAN = 2 };

enum class LoginBonusType : std::int32_t { Daily = 0, Beginner = 1, Limited = 2, Birthday = 3 };

// The name of the kind as the login bonus table writes it ("Daily", ...).
std::string_view Name(LoginBonusType type);

namespace LanguageExtend {
// "kr" for Korean, "jp" for every other language (none included): the
// variant of language-dependent resources such as built-in voice clips.
std::string GetVariant(Language language);
}  // namespace LanguageExtend

namespace LoginBonusExtension {
// Whether the login bonus row with this id is of the kind: its `type` text,
// lower-cased and trimmed, against the kind's name. No such row: false.
bool IsBonusOfType(LoginBonusType type, std::int32_t bonusId);
// Whether the text is the kind's name exactly, case included.
bool IsLoginBonusTypeString(LoginBonusType type, std::string_view text);
}  // namespace LoginBonusExtension

}  // namespace EnumList
