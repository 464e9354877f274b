// The prize-winner form's checks on plain texts: a complete Japanese and
// Korean application passes, each check fails alone with its message on its
// field, an under-12 needs a guardian, readings are hiragana (with spaces)
// in Japanese only, e-mails match after trimming, overlong texts and
// control characters are refused, and the server codes mark their fields.
#include <gtest/gtest.h>

#include <functional>

#include "pages/prize/applicant_form_checks.h"

namespace Velmo::Pages::Prize {
namespace {

using F = FormField;

// Ages here are counted to this fixed day, not to the clock, so the results don't drift. Moving it
// means moving the birth dates that depend on it.
const Engine::DateTime kToday = Engine::DateTime::FromCivil(2026, 12, 30, 12, 0, 0);

// The base form that the cases below change one field at a time, so it has to pass untouched. Born
// 2001-02-03, the applicant is 25 on kToday and needs no guardian.
FormTexts Japanese() {
  FormTexts t;
  t[F::FirstName] = "花子";
  t[F::LastName] = "桜木";
  t[F::FirstNameFurigana] = "はなこ";
  t[F::LastNameFurigana] = "さくらぎ";
  for (F f :
       {F::FirstNameProtector, F::LastNameProtector, F::FirstNameProtectorFurigana, F::LastNameProtectorFurigana}) {
    // Present but blank, not unset: an adult passes with these four empty, while an under-twelve
    // gets a warning for each.
    t[f] = "";
  }
  t[F::PostCode] = "1500001";
  t[F::Prefecture] = "東京都";
  t[F::City] = "渋谷区";
  t[F::Address] = "神宮前1-2-3";
  t[F::Phone] = "090-1234-5678";
  t[F::Mail] = "hanako@example.com";
  t[F::ConfirmMail] = "hanako@example.com";
  t.year = 2001;
  t.month = 2;
  t.day = 3;
  return t;
}

// Built on the Japanese form, so the names, post code, phone and mails stay. City is unset, which
// Korean accepts; the romanised province and address are filled in because an empty one is refused
// with 1916 or 1920. The Latin readings would fail with 1910 in Japanese.
FormTexts Korean() {
  FormTexts t = Japanese();
  t[F::City].reset();
  t[F::PrefectureEng] = "Gyeonggi-do";
  t[F::AddressEng] = "Pangyoyeok-ro 1";
  t[F::FirstNameFurigana] = "Minji";
  t[F::LastNameFurigana] = "Kim";
  return t;
}

// Ties the two results of ClientValidation together: it has to return true exactly when it leaves
// no warning. A failed expectation here doesn't stop the caller.
FormWarnings Check(const FormTexts& t, FormLanguage language, bool expectPass) {
  FormWarnings warnings;
  EXPECT_EQ(ClientValidation(t, language, kToday, warnings), expectPass);
  EXPECT_EQ(warnings.empty(), expectPass);
  return warnings;
}

TEST(ApplicantFormChecks, CompleteApplicationsPassInBothLanguages) {
  Check(Japanese(), FormLanguage::JAPANESE, true);
  Check(Korean(), FormLanguage::KOREAN, true);
}

TEST(ApplicantFormChecks, EachCheckFailsAloneWithItsMessageOnItsField) {
  struct Case {
    const char* what;
    FormLanguage language;
    std::function<void(FormTexts&)> edit;
    F field;
    const char* message;
  };
  const std::string invalid(kInvalidTextMessage);
  // An empty reading shares the message of its name, 1901 or 1903, while one in the wrong script
  // gets 1910. The overlong name is one character past the limit. The phone number with a NUL
  // states its length, 8: the octal escape takes three digits, leaving 090, the NUL and 1234, and
  // a plain C string would end after 090.
  const Case cases[] = {
      {"first name", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::FirstName] = ""; }, F::FirstName,
       "server_error_code_number_1901"},
      {"last name of blanks", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::LastName] = "   "; }, F::LastName,
       "server_error_code_number_1903"},
      {"first reading", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::FirstNameFurigana] = ""; },
       F::FirstNameFurigana, "server_error_code_number_1901"},
      {"katakana reading", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::LastNameFurigana] = "サクラギ"; },
       F::LastNameFurigana, "server_error_code_number_1910"},
      {"latin reading", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::FirstNameFurigana] = "hanako"; },
       F::FirstNameFurigana, "server_error_code_number_1910"},
      {"phone", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::Phone] = ""; }, F::Phone,
       "server_error_code_number_1921"},
      {"address", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::Address] = ""; }, F::Address,
       "server_error_code_number_1919"},
      {"confirm mail", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::ConfirmMail] = ""; }, F::ConfirmMail,
       "server_error_code_number_1923"},
      {"mails differ", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::ConfirmMail] = "hanako@example.org"; },
       F::ConfirmMail, "server_error_code_number_1924"},
      {"post code", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::PostCode] = ""; }, F::PostCode,
       "server_error_code_number_1911"},
      {"prefecture", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::Prefecture] = ""; }, F::Prefecture,
       "server_error_code_number_1915"},
      {"city", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::City] = ""; }, F::City, "server_error_code_number_1917"},
      {"romanised province", FormLanguage::KOREAN, [](FormTexts& t) { t[F::PrefectureEng] = ""; }, F::PrefectureEng,
       "server_error_code_number_1916"},
      {"romanised address", FormLanguage::KOREAN, [](FormTexts& t) { t[F::AddressEng] = ""; }, F::AddressEng,
       "server_error_code_number_1920"},
      {"overlong name", FormLanguage::JAPANESE,
       [](FormTexts& t) { t[F::FirstName] = std::string(kMaxFieldCharacters + 1, 'a'); }, F::FirstName,
       kInvalidTextMessage.data()},
      {"line break in an address", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::Address] = "神宮前\n1-2-3"; },
       F::Address, kInvalidTextMessage.data()},
      {"NUL in a phone number", FormLanguage::JAPANESE,
       [](FormTexts& t) { t[F::Phone] = std::string("090\0001234", 8); }, F::Phone, kInvalidTextMessage.data()},
      {"emoji in a city", FormLanguage::JAPANESE, [](FormTexts& t) { t[F::City] = "渋谷\xF0\x9F\x98\x80"; }, F::City,
       kInvalidTextMessage.data()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from its own complete form, so no edit carries over to the next.
    FormTexts t = c.language == FormLanguage::KOREAN ? Korean() : Japanese();
    c.edit(t);
    const FormWarnings warnings = Check(t, c.language, false);
    // An assertion, as begin() below must not be read on an empty result. It ends the whole test,
    // so the cases after a failing one don't run.
    ASSERT_EQ(warnings.size(), 1u) << "the check fails alone";
    EXPECT_EQ(warnings.begin()->first, c.field);
    EXPECT_EQ(warnings.begin()->second, c.message);
  }
}

TEST(ApplicantFormChecks, AnUnderTwelveNeedsAGuardianAndTwelveDoesNot) {
  FormTexts child = Japanese();
  child.year = 2015;  // 11 on the day before the 12th birthday
  child.month = 12;
  child.day = 31;
  const FormWarnings warnings = Check(child, FormLanguage::JAPANESE, false);
  // One for each guardian name and reading. As with the applicant, an empty reading carries its
  // name's code, so 1903 marks the last name's reading below.
  EXPECT_EQ(warnings.size(), 4u);
  EXPECT_EQ(warnings.at(F::FirstNameProtector), "server_error_code_number_1901");
  EXPECT_EQ(warnings.at(F::LastNameProtectorFurigana), "server_error_code_number_1903");

  child[F::FirstNameProtector] = "太郎";
  child[F::LastNameProtector] = "桜木";
  child[F::FirstNameProtectorFurigana] = "タロウ";  // katakana: refused
  child[F::LastNameProtectorFurigana] = "さくらぎ";
  // Three of the four are now acceptable, so the single warning left shows that guardian readings
  // follow the applicant's hiragana rule.
  const FormWarnings reading = Check(child, FormLanguage::JAPANESE, false);
  ASSERT_EQ(reading.size(), 1u);
  EXPECT_EQ(reading.at(F::FirstNameProtectorFurigana), "server_error_code_number_1910");
  child[F::FirstNameProtectorFurigana] = "たろう";
  Check(child, FormLanguage::JAPANESE, true);

  FormTexts twelve = Japanese();
  // The birthday falls on kToday itself and counts as reached: 2026 less 2014 is 12. The guardian
  // fields are blank, so passing shows that the need ends at twelve and not after it.
  twelve.year = 2014;
  twelve.month = 12;
  twelve.day = 30;
  EXPECT_EQ(AgeAt(twelve.year, twelve.month, twelve.day, kToday), 12);
  Check(twelve, FormLanguage::JAPANESE, true);
}

TEST(ApplicantFormChecks, AnEmptyMailIsWantingOnBothMailFields) {
  FormTexts t = Japanese();
  t[F::Mail] = "";
  // Two blank mails are equal, so the mismatch code 1924 doesn't arise; each field reports that it
  // is empty instead.
  t[F::ConfirmMail] = "";
  const FormWarnings warnings = Check(t, FormLanguage::JAPANESE, false);
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings.at(F::Mail), "server_error_code_number_1923");
  EXPECT_EQ(warnings.at(F::ConfirmMail), "server_error_code_number_1923");
}

TEST(ApplicantFormChecks, ReadingsAndMailsFollowTheirRules) {
  EXPECT_TRUE(IsValidKana(FormLanguage::JAPANESE, "さくら\xE3\x80\x80はなこ"));  // ideographic space
  EXPECT_TRUE(IsValidKana(FormLanguage::JAPANESE, " さくら はなこ "));
  EXPECT_FALSE(IsValidKana(FormLanguage::JAPANESE, "サクラ"));
  // Two bytes of a three-byte UTF-8 character: broken text is refused, not skipped over.
  EXPECT_FALSE(IsValidKana(FormLanguage::JAPANESE, "\xE3\x81"));  // a cut character
  EXPECT_TRUE(IsValidKana(FormLanguage::KOREAN, "サクラ abc"));
  FormTexts t = Japanese();
  // Only one of the two addresses has the trailing blank, so the pair matches only because the
  // comparison trims.
  t[F::Mail] = "hanako@example.com ";
  Check(t, FormLanguage::JAPANESE, true);
}

TEST(ApplicantFormChecks, ThePostCodeLookUpChecksLengthByLanguage) {
  struct Case {
    FormLanguage language;
    const char* code;
    std::optional<std::string> problem;
  };
  // An empty code gets 1911 and a wrong length 1913. Japanese wants seven digits and Korean five,
  // so 1500001 is good for one and refused for the other. The blanks around the third code don't
  // count towards its length.
  const Case cases[] = {
      {FormLanguage::JAPANESE, "", "server_error_code_number_1911"},
      {FormLanguage::JAPANESE, "150000", "server_error_code_number_1913"},
      {FormLanguage::JAPANESE, " 1500001 ", std::nullopt},
      {FormLanguage::KOREAN, "13487", std::nullopt},
      {FormLanguage::KOREAN, "1500001", "server_error_code_number_1913"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ZipCodeProblem(c.language, c.code), c.problem);
  }
  // Six digits pass the confirm's checks: the length is the look-up's.
  FormTexts t = Japanese();
  t[F::PostCode] = "150000";
  Check(t, FormLanguage::JAPANESE, true);
}

TEST(ApplicantFormChecks, ServerCodesMarkTheirFields) {
  EXPECT_EQ(FieldOfCode(1917), F::City);
  EXPECT_EQ(FieldOfCode(1918), F::City);
  EXPECT_EQ(FieldOfCode(1914), F::PostCode);
  // The form's own check puts 1924 on ConfirmMail, but the same code from the server marks Mail.
  EXPECT_EQ(FieldOfCode(1924), F::Mail);
  EXPECT_EQ(FieldOfCode(1906), F::FirstNameProtectorFurigana);
  // Next in number to the field codes, yet tied to no input: the server answers a missing language
  // with it.
  EXPECT_EQ(FieldOfCode(1925), std::nullopt);
  EXPECT_EQ(FieldOfCode(0), std::nullopt);
  EXPECT_EQ(FieldOfCode(1800), std::nullopt);
}

}  // namespace
}  // namespace Velmo::Pages::Prize
