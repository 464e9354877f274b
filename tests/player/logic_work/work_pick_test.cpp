// The auto mode's pick among five appeal sets, and the number format of the
// work pages.
#include "player/logic/work_util.h"
#include "tests/player/logic_work/work_fixture.h"

namespace Velmo::PlayerTests {
namespace {

using Util = Velmo::Logic::WorkUtil;

// Members are compared, not cards. In the second case sets 1, 3, 4 and 5 are Heart and sets 1, 2
// and 5 are member 1, but only 1 and 5 are both. Type therefore wins, and its first three in
// offered order are taken, leaving out 5.
TEST_F(WorkLogicTest, TheAutoPickPrefersTypeAndMemberThenTypeThenMember) {
  using T = Type;
  const struct {
    const char* name;
    std::vector<Set> sets;
    std::vector<int> picked;  // set ids
  } cases[] = {
      {"type and member",
       {SetOf(1002, T::Star, 1), SetOf(1001, T::Heart, 2), SetOf(1001, T::Heart, 3), SetOf(1007, T::Heart, 4),
        SetOf(1003, T::Cool, 5)},
       {2, 3, 4}},  // 1001 and 1007 are both member 1
      {"three of a type, three of a member, two with both",
       {SetOf(1001, T::Heart, 1), SetOf(1001, T::Star, 2), SetOf(1002, T::Heart, 3), SetOf(1003, T::Heart, 4),
        SetOf(1001, T::Heart, 5)},
       {1, 3, 4}},
      {"four of a type: its first three",
       {SetOf(1001, T::Cool, 1), SetOf(1002, T::Star, 2), SetOf(1003, T::Star, 3), SetOf(1004, T::Star, 4),
        SetOf(1005, T::Star, 5)},
       {2, 3, 4}},
      {"a member only",
       {SetOf(1001, T::Heart, 1), SetOf(1002, T::Star, 2), SetOf(1001, T::Cool, 3), SetOf(1003, T::Heart, 4),
        SetOf(1007, T::Star, 5)},
       {1, 3, 5}},
      {"nothing reaches three: the first three",
       {SetOf(1001, T::Heart, 1), SetOf(1002, T::Star, 2), SetOf(1003, T::Cool, 3), SetOf(1004, T::Heart, 4),
        SetOf(1005, T::Star, 5)},
       {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> picked;
    // Ids are collected in the returned order, so the comparison also checks that picks keep the
    // order of the offer.
    for (const Set& set : Logic::GetBestCardSetSelectionsIn(c.sets)) picked.push_back(set.id);
    EXPECT_EQ(picked, c.picked);
  }
}

TEST_F(WorkLogicTest, TheAutoPickNeedsExactlyFiveSets) {
  // Identical sets would satisfy type and member at once, so an empty result can only come from
  // the count.
  std::vector<Set> sets(4, SetOf(1001, Type::Heart));
  EXPECT_TRUE(Logic::GetBestCardSetSelectionsIn(sets).empty());
  // Adds two more of the same, going from four to six: one below and one above the accepted size.
  sets.resize(6, SetOf(1001, Type::Heart));
  EXPECT_TRUE(Logic::GetBestCardSetSelectionsIn(sets).empty());
  EXPECT_TRUE(Logic::GetBestCardSetSelectionsIn({}).empty());
}

TEST(WorkUtilTest, NumbersPrintWholeWithThousandsSeparators) {
  // INT64_MIN has no positive counterpart in 64 bits, so a plain negation before formatting would
  // overflow.
  const struct {
    std::int64_t value;
    const char* text;
  } ints[] = {{0, "0"},          {999, "999"},           {1000, "1,000"},
              {-1234, "-1,234"}, {1234567, "1,234,567"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (const auto& c : ints) EXPECT_EQ(Util::ConvertValueToStringWithComma(c.value), c.text);
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A value that rounds to zero loses
  // its minus sign, and 1e30 is held at the largest 64-bit integer.
  const struct {
    float value;
    const char* text;
  } floats[] = {{0.4f, "0"},   {-0.4f, "0"},         {2.5f, "3"},
                {-2.5f, "-3"}, {12345.6f, "12,346"}, {1e30f, "9,223,372,036,854,775,807"}};
  for (const auto& c : floats) EXPECT_EQ(Util::ConvertValueToStringWithComma(c.value), c.text) << c.value;
  // The work number is padded to two digits.
  EXPECT_EQ(Util::GetWorkCueSheet(7), "04_work07_normal");
  EXPECT_EQ(Util::GetWorkCueSheet(12), "04_work12_normal");
}

}  // namespace
}  // namespace Velmo::PlayerTests
