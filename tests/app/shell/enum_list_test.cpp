// Language variants and the login bonus kind tests over a small master
// package.
#include "app/shell/enum_list.h"

#include <gtest/gtest.h>

#include "tools/master_fixture.h"

namespace EnumList {
namespace {

// Checks the text variant of each language and the two ways of recognising a login bonus kind: by
// the id of a master row and by a text given directly.
TEST(EnumList, OnlyKoreanHasTheKoreanVariant) {
  EXPECT_EQ(LanguageExtend::GetVariant(Language::NONE), "jp");
  EXPECT_EQ(LanguageExtend::GetVariant(Language::JAPANESE), "jp");
  EXPECT_EQ(LanguageExtend::GetVariant(Language::KOREAN), "kr");
}

TEST(EnumList, ABonusKindComesFromItsRowLowerCasedAndTrimmed) {
  Velmo::Tools::MasterFixture master{"enum_list"};
  // The stray spaces and mixed case are the point of these rows: " Daily " and "BEGINNER" still
  // have to match their kinds.
  master.Table("login/bonus", {"id", "type", "name"},
               {{1, " Daily ", "daily"}, {2, "BEGINNER", "start"}, {3, "Limited", "event"}, {4, "", "blank"}});
  master.Load();
  struct Case {
    LoginBonusType type;
    int id;
    bool expected;
  };
  // A blank type in row 4 and the absent row 99 both answer false.
  const Case cases[] = {
      {LoginBonusType::Daily, 1, true},     {LoginBonusType::Beginner, 2, true},
      {LoginBonusType::Limited, 3, true},   {LoginBonusType::Daily, 3, false},
      {LoginBonusType::Birthday, 4, false}, {LoginBonusType::Daily, 99, false},  // no such row
  };
  for (const Case& c : cases) EXPECT_EQ(LoginBonusExtension::IsBonusOfType(c.type, c.id), c.expected) << c.id;
}

// Unlike the lookup by row, the given text is neither trimmed nor lower-cased.
TEST(EnumList, ABonusKindTextMatchesOnlyExactly) {
  EXPECT_TRUE(LoginBonusExtension::IsLoginBonusTypeString(LoginBonusType::Daily, "Daily"));
  EXPECT_FALSE(LoginBonusExtension::IsLoginBonusTypeString(LoginBonusType::Daily, "daily"));
  EXPECT_FALSE(LoginBonusExtension::IsLoginBonusTypeString(LoginBonusType::Birthday, " Birthday"));
  EXPECT_TRUE(LoginBonusExtension::IsLoginBonusTypeString(LoginBonusType::Birthday, "Birthday"));
}

}  // namespace
}  // namespace EnumList
