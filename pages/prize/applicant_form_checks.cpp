/*
 * Decides, without touching any widget, whether the typed texts may be sent, and maps server codes
 * back to form fields. ClientValidation runs its list of checks through a Checker, which keeps a
 * failure flag and one message name per failed field. Character tests and length limits work on
 * decoded code points, not bytes. An absent field passes its checks, which lets one list serve
 * layouts with different inputs.
 */
#include "pages/prize/applicant_form_checks.h"

#include <vector>

#include "app/shell/config.h"
#include "app/widgets/input_character_checks.h"

namespace Velmo::Pages::Prize {

namespace {

using Code = App::Config::CommonInformationValidation::ValidationCode;

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD, so it
// can never pass as hiragana.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length; 0 stands for a stray continuation byte or an
    // invalid lead. The next test also catches a sequence cut off at the end, before the loop
    // below could read past the text.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead's payload bits, 0x0F for three bytes: E3 81 82 gives 3, then 0xC1, then
    // U+3042. Surrogates are not refused here; ED A0 80 comes out as U+D800.
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    bool ok = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(ok ? c : 0xFFFD);
    // A broken sequence uses up one byte only, so what follows is still read: E3 41 42 yields
    // U+FFFD, A, B.
    i += ok ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

// Tab and line feed count as control characters. U+0085 arrives as the two bytes C2 85, so the
// test needs decoded code points.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

std::string Name(Code code) { return CodeMessageName(static_cast<std::int32_t>(code)); }

class Checker {
 public:
  Checker(const FormTexts& input, FormWarnings& warnings) : input_(input), warnings_(warnings) {}

  bool failed() const { return failed_; }

  // An empty check: true when the field is there and empty.
  bool Empty(FormField field, Code code) {
    const std::optional<std::string>& text = input_[field];
    if (!text) return false;
    if (!Trimmed(*text).empty()) return false;
    Fail(field, Name(code));
    return true;
  }

  // A blank reading passes, having no character to refuse; reporting it is left to Empty.
  void Kana(FormLanguage language, FormField field) {
    const std::optional<std::string>& text = input_[field];
    if (text && !IsValidKana(language, *text)) Fail(field, Name(Code::BIRTHDAY_INVALID_FORMAT));
  }

  void Fail(FormField field, std::string message) {
    failed_ = true;
    // emplace keeps an entry that is already there, so the order of the checks decides which
    // message a field shows; failed_ is set either way.
    warnings_.emplace(field, std::move(message));
  }

 private:
  const FormTexts& input_;
  FormWarnings& warnings_;
  bool failed_ = false;
};

}  // namespace

std::string CodeMessageName(std::int32_t code) { return "server_error_code_number_" + std::to_string(code); }

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Blank text must leave here: substr throws std::out_of_range for a start of npos.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

bool IsValidKana(FormLanguage language, std::string_view text) {
  if (language != FormLanguage::JAPANESE) return true;
  const std::string trimmed = Trimmed(text);
  for (char32_t c : CodePoints(trimmed)) {
    if (c != 0x3000 && c != 0x20 && App::IsOutsideHiragana(c)) return false;
  }
  return true;
}

std::optional<std::string> ZipCodeProblem(FormLanguage language, std::string_view text) {
  if (text.empty()) return Name(Code::ZIPCODE_EMPTY);
  const std::size_t wanted = language == FormLanguage::KOREAN ? 5 : 7;
  // Counts characters of any kind: for Japanese, 1234567 passes and 123-4567, with eight, does
  // not. Blanks alone get past the empty test above, trim to length 0 and fail here.
  if (CodePoints(Trimmed(text)).size() != wanted) return Name(Code::ZIPCODE_INVALID_LENGTH);
  return std::nullopt;
}

int AgeAt(int year, int month, int day, const Engine::DateTime& today) {
  int age = today.Year() - year;
  // One year less until the birthday is reached: for a child born on 15 June twelve calendar years
  // back, the age is 11 on 14 June and 12 on 15 June, when the guardian checks stop.
  if (today.Month() < month || (today.Month() == month && today.Day() < day)) --age;
  return age;
}

bool ClientValidation(const FormTexts& input, FormLanguage language, const Engine::DateTime& today,
                      FormWarnings& warnings) {
  Checker check(input, warnings);
  // Texts the server must never receive come first, so their warning is the
  // one a field shows.
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const std::optional<std::string>& text = input.texts[i];
    if (!text) continue;
    // Works on the raw text, so a trailing line break is refused although Trimmed would drop it.
    // The limit counts code points: 64 kana pass, though they take 192 bytes.
    const std::vector<char32_t> points = CodePoints(*text);
    bool control = false;
    for (char32_t c : points) control = control || IsControl(c) || App::IsSurrogateCharacter(c);
    if (control || points.size() > kMaxFieldCharacters)
      check.Fail(static_cast<FormField>(i), std::string(kInvalidTextMessage));
  }
  check.Empty(FormField::FirstName, Code::FIRST_NAME_EMPTY);
  check.Empty(FormField::LastName, Code::LAST_NAME_EMPTY);
  check.Empty(FormField::FirstNameFurigana, Code::FIRST_NAME_EMPTY);
  check.Empty(FormField::LastNameFurigana, Code::LAST_NAME_EMPTY);
  check.Kana(language, FormField::FirstNameFurigana);
  check.Kana(language, FormField::LastNameFurigana);
  check.Empty(FormField::Phone, Code::TEL_EMPTY);
  check.Empty(FormField::Address, Code::ADDRESS_EMPTY);
  check.Empty(FormField::ConfirmMail, Code::EMAIL_EMPTY);
  check.Empty(FormField::Mail, Code::EMAIL_EMPTY);
  check.Empty(FormField::PostCode, Code::ZIPCODE_EMPTY);
  check.Empty(FormField::Prefecture, Code::PREFECTURES_EMPTY);
  if (language == FormLanguage::KOREAN) {
    check.Empty(FormField::PrefectureEng, Code::PREFECTURES_KANA_EMPTY);
    check.Empty(FormField::AddressEng, Code::ADDRESS_KANA_EMPTY);
  } else {
    check.Empty(FormField::City, Code::CITY_EMPTY);
  }
  // Guardian names are wanted whatever the language. Without a birthday picker the default year
  // 1990 stands, so they are not asked for.
  if (AgeAt(input.year, input.month, input.day, today) < kChildAgeBelow) {
    check.Empty(FormField::FirstNameProtector, Code::FIRST_NAME_EMPTY);
    check.Empty(FormField::LastNameProtector, Code::LAST_NAME_EMPTY);
    check.Empty(FormField::FirstNameProtectorFurigana, Code::FIRST_NAME_EMPTY);
    check.Empty(FormField::LastNameProtectorFurigana, Code::LAST_NAME_EMPTY);
    check.Kana(language, FormField::FirstNameProtectorFurigana);
    check.Kana(language, FormField::LastNameProtectorFurigana);
  }
  const std::optional<std::string>& mail = input[FormField::Mail];
  const std::optional<std::string>& confirm = input[FormField::ConfirmMail];
  // Blanks at the ends do not make the addresses differ. If the confirmation is empty, its earlier
  // warning stays and this one is dropped.
  if (mail && confirm && Trimmed(*mail) != Trimmed(*confirm))
    check.Fail(FormField::ConfirmMail, Name(Code::EMAIL_INVALID));
  return !check.failed();
}

std::optional<FormField> FieldOfCode(std::int32_t code) {
  // Codes may share a field, and one without a case gives nullopt. EMAIL_INVALID marks Mail here,
  // while the mismatch found by ClientValidation marks ConfirmMail.
  switch (static_cast<Code>(code)) {
    case Code::FIRST_NAME_EMPTY: return FormField::FirstName;
    case Code::FIRST_NAME_KANA_EMPTY: return FormField::FirstNameFurigana;
    case Code::LAST_NAME_EMPTY: return FormField::LastName;
    case Code::LAST_NAME_KANA_EMPTY: return FormField::LastNameFurigana;
    case Code::PARENT_FIRST_NAME_EMPTY: return FormField::FirstNameProtector;
    case Code::PARENT_FIRST_NAME_KANA_EMPTY: return FormField::FirstNameProtectorFurigana;
    case Code::PARENT_LAST_NAME_EMPTY: return FormField::LastNameProtector;
    case Code::PARENT_LAST_NAME_KANA_EMPTY: return FormField::LastNameProtectorFurigana;
    case Code::BIRTHDAY_EMPTY:
    case Code::BIRTHDAY_INVALID_FORMAT: return FormField::BirthDate;
    case Code::ZIPCODE_EMPTY:
    case Code::ZIPCODE_INVALID_CHAR:
    case Code::ZIPCODE_INVALID_LENGTH:
    case Code::ZIPCODE_NOT_FOUND: return FormField::PostCode;
    case Code::PREFECTURES_EMPTY: return FormField::Prefecture;
    case Code::PREFECTURES_KANA_EMPTY: return FormField::PrefectureEng;
    case Code::CITY_EMPTY:
    case Code::CITY_KANA_EMPTY: return FormField::City;
    case Code::ADDRESS_EMPTY: return FormField::Address;
    case Code::ADDRESS_KANA_EMPTY: return FormField::AddressEng;
    case Code::TEL_EMPTY:
    case Code::TEL_INVALID_CHAR: return FormField::Phone;
    case Code::EMAIL_EMPTY:
    case Code::EMAIL_INVALID: return FormField::Mail;
    default: return std::nullopt;
  }
}

}  // namespace Velmo::Pages::Prize
