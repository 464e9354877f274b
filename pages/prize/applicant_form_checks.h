// The checks the prize-winner form makes before anything is sent, and the
// field each of the server's field codes marks. Pure functions over the
// typed texts, so the page and the tests share one rule book.
//
// Every check runs, so all warnings appear together; a warning is the name
// of the message the field shows. Besides the form's own checks, a text
// holding a control character or longer than kMaxFieldCharacters is refused
// here: the server stores and prints these texts, and a pasted line break
// or a runaway paste must not reach it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Velmo::Pages::Prize {

// The form's languages (the record's `language`).
enum class FormLanguage : std::int32_t { NONE = 0, JAPANESE = 1, KOREAN = 2 };

// The inputs of one regional layout. A field the layout lacks is absent.
enum class FormField : std::size_t {
  FirstName,
  LastName,
  FirstNameFurigana,
  LastNameFurigana,
  BirthDate,
  FirstNameProtector,
  LastNameProtector,
  FirstNameProtectorFurigana,
  LastNameProtectorFurigana,
  PostCode,
  Prefecture,
  PrefectureEng,
  City,
  Address,
  AddressEng,
  Phone,
  Mail,
  ConfirmMail,
  Count
};
inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(FormField::Count);

struct FormTexts {
  std::array<std::optional<std::string>, kFieldCount> texts;
  int year = 1990, month = 1, day = 1;  // the birthday picker

  const std::optional<std::string>& operator[](FormField f) const { return texts[static_cast<std::size_t>(f)]; }
  std::optional<std::string>& operator[](FormField f) { return texts[static_cast<std::size_t>(f)]; }
};

// Field -> message name of its warning.
using FormWarnings = std::map<FormField, std::string>;

inline constexpr std::size_t kMaxFieldCharacters = 64;
inline constexpr int kChildAgeBelow = 12;
inline constexpr std::string_view kInvalidTextMessage = "apply_form_input_invalid_text";

// "server_error_code_number_<code>".
std::string CodeMessageName(std::int32_t code);

// The client checks. `warnings` receives one entry per failed field (the
// first failure of a field wins); true when none failed.
bool ClientValidation(const FormTexts& input, FormLanguage language, const Engine::DateTime& today,
                      FormWarnings& warnings);

// A reading: only Japanese readings are checked, and only non-empty ones;
// hiragana, the ideographic space and the space pass.
bool IsValidKana(FormLanguage language, std::string_view text);

// The post-code look-up's own check: the message name of its failure, or
// none. Empty: 1911; a trimmed length other than 5 (Korean) or 7: 1913.
std::optional<std::string> ZipCodeProblem(FormLanguage language, std::string_view text);

// Whole years between the birthday and `today`.
int AgeAt(int year, int month, int day, const Engine::DateTime& today);

// The field a server code marks; none for codes without a field.
std::optional<FormField> FieldOfCode(std::int32_t code);

// A text trimmed of blanks at both ends.
std::string Trimmed(std::string_view text);

}  // namespace Velmo::Pages::Prize
