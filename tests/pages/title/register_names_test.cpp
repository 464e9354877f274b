// The cleaning and cutting of typed names, counted as the phone counts a
// string: in UTF-16 code units.
#include <gtest/gtest.h>

#include "pages/title/user_register/register_names.h"

namespace Velmo::TitleTests {
namespace {

TEST(RegisterNamesTest, NamesAreTrimmedJoinedAndCut) {
  const struct {
    const char* typed;
    int limit;
    const char* sent;
  } cases[] = {
      {"  Mio  ", 5, "Mio"},
      {"Mi\no", 5, "Mio"},  // a line feed inside is removed
      {"\n Mio \n", 5, "Mio"},
      {"   ", 5, ""},  // spaces only: sent empty
      {"\xE3\x80\x80"
       "葵\xE3\x80\x80",
       5, "葵"},                       // ideographic spaces at the ends
      {"Hoshino", 5, "Hoshi"},         // seven letters keep five
      {"ProducerMio", 8, "Producer"},  // a ten-plus nickname keeps eight
      {"星野真由美子", 5, "星野真由美"},
      {"a\xF0\x9F\x8E\xB5"
       "bcd",
       5,
       "a\xF0\x9F\x8E\xB5"
       "bc"},                               // a pair counts two
      {"abcd\xF0\x9F\x8E\xB5", 5, "abcd"},  // and is never split
      {"Mi o", 8, "Mi o"},                  // inner spaces stay
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Pages::Title::CleanAndCut(c.typed, c.limit), c.sent);
  }
}

// A name that cleans to nothing, or holds a control character, is not
// registered; any other text is.
TEST(RegisterNamesTest, OnlyNamesWithTextAndNoControlCharacterAreRegistrable) {
  const struct {
    const char* typed;
    bool registrable;
  } cases[] = {
      {"Mio", true},
      {"星野", true},
      {"Mi o", true},
      {"   ", false},
      {"\xE3\x80\x80\xE3\x80\x80", false},  // ideographic spaces only
      {"\n", false},
      {"Mi\to", false},
      {"Mi\x1Bo", false},
      {"Mi\x7Fo", false},
      {"Mi\xC2\x85o", false},  // a C1 control
      {"\xC2\xA9Mio", true},   // the sign after the C1 block is text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Pages::Title::IsRegistrableName(Pages::Title::CleanName(c.typed)), c.registrable);
  }
}

}  // namespace
}  // namespace Velmo::TitleTests
