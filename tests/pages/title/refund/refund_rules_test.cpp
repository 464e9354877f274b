// The OK rules of the three refund forms and the server's date check.
#include <gtest/gtest.h>

#include "pages/title/refund/refund_forms.h"
#include "server/handlers/refund_handlers.h"

namespace Velmo::TitleTests {
namespace {

using Pages::Title::RefundFormRules;

// Here the addresses are compared exactly: a space at either end or a capital letter makes them
// differ. Two empty ones are equal but still refused.
TEST(RefundFormRules, CashByPostWantsTheSameAddressTwiceAsTyped) {
  struct Case {
    const char* email;
    const char* confirmation;
    bool ok;
  };
  for (const Case& c :
       {Case{"a@b.jp", "a@b.jp", true}, Case{"", "", false}, Case{"a@b.jp", "", false},
        Case{"a@b.jp", "a@b.jp ", false}, Case{" a@b.jp", "a@b.jp", false}, Case{"a@b.jp", "A@b.jp", false}}) {
    SCOPED_TRACE(std::string(c.email) + "|" + c.confirmation);
    EXPECT_EQ(RefundFormRules::CashPostCanSend(c.email, c.confirmation), c.ok);
  }
}

TEST(RefundFormRules, BankAndContactFormsWantEveryFieldAndTrimmedEqualAddresses) {
  struct Case {
    std::vector<std::string> fields;
    const char* email;
    const char* confirmation;
    bool ok;
  };
  const std::vector<std::string> filled{"123", "Kim", "KIM", "004"};
  for (const Case& c : {Case{filled, "a@b.kr", "a@b.kr", true}, Case{filled, " a@b.kr\t", "a@b.kr", true},
                        Case{filled, "a@b.kr", "b@b.kr", false}, Case{filled, "", "", false},
                        Case{filled, "a@b.kr", "", false}, Case{{"123", "", "KIM", "004"}, "a@b.kr", "a@b.kr", false},
                        Case{{"123", "Kim", "KIM", ""}, "a@b.kr", "a@b.kr", false}}) {
    SCOPED_TRACE(std::string(c.email) + "|" + c.confirmation);
    EXPECT_EQ(RefundFormRules::AllFilledAndMailsMatch(c.fields, c.email, c.confirmation), c.ok);
  }
}

TEST(RefundServerDates, OnlyDaysOfTheCalendarFrom1900) {
  struct Case {
    const char* text;
    bool ok;
  };
  // 2000 is a leap year, being divisible by 400, while 1900 is divisible by 100 only, so its
  // February ends on the 28th. 1899-12-31 is the day just before the lower limit, and "2024-1-01"
  // fails because the month must have two digits.
  for (const Case& c :
       {Case{"1990-01-01", true}, Case{"2000-02-29", true}, Case{"1900-02-29", false}, Case{"2023-02-29", false},
        Case{"2024-02-31", false}, Case{"2024-04-31", false}, Case{"2024-13-01", false}, Case{"2024-00-10", false},
        Case{"1899-12-31", false}, Case{"2024-1-01", false}, Case{"", false}, Case{"abcd-ef-gh", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Server::IsCalendarDate(c.text), c.ok);
  }
}

}  // namespace
}  // namespace Velmo::TitleTests
