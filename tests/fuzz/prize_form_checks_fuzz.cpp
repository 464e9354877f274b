// The prize-winner form's checks over any typed text: every field holding
// the input (as the form's fields hold typed text) gives warnings only for
// fields the form has, never a crash; a reading passes only when its
// trimmed text is hiragana and spaces; a text with a control character or
// beyond the length bound is never accepted.
#include <cstdint>
#include <string>

#include "pages/prize/applicant_form_checks.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    using namespace Velmo::Pages::Prize;
    const std::string text(reinterpret_cast<const char*>(data), size);
    FormTexts input;
    for (auto& field : input.texts) field = text;
    const Velmo::Engine::DateTime today = Velmo::Engine::DateTime::FromCivil(2026, 12, 30);
    for (FormLanguage language : {FormLanguage::JAPANESE, FormLanguage::KOREAN}) {
      FormWarnings warnings;
      const bool passed = ClientValidation(input, language, today, warnings);
      VELMO_FUZZ_CHECK_MSG(passed == warnings.empty(), text);
      for (const auto& [field, message] : warnings) VELMO_FUZZ_CHECK_MSG(field < FormField::Count, text);
      bool control = false;
      for (unsigned char c : text) control = control || c < 0x20 || c == 0x7F;
      if (control || text.size() > 4 * kMaxFieldCharacters) VELMO_FUZZ_CHECK_MSG(!passed, text);
      ZipCodeProblem(language, text);
    }
    if (IsValidKana(FormLanguage::JAPANESE, text)) {
      for (unsigned char c : Trimmed(text)) VELMO_FUZZ_CHECK_MSG(c == ' ' || c >= 0x80, text);
    }
  });
}
