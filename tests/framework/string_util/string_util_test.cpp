/*
 * Pins down the text rules of StringUtil, mostly with tables of input and expected result:
 * numbers, bracketed lists, enum names, line breaks, replacement inside marked ranges and UTF-8
 * bytes. Table rows run under SCOPED_TRACE, so a failure names its row. Two ways of reporting bad
 * input run through the tables. The plain number parsers give 0, while the Try forms, the list and
 * enum parsers and the range replacement give std::nullopt, which a caller can tell from a real
 * zero or an empty result.
 */
#include "framework/util/string_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Util {
namespace {

using Strings = std::vector<std::string>;

// The expected value has the parser's own result type, so limits such as UINT32_MAX and INT64_MIN
// are compared without a conversion.
template <class T>
struct NumberCase {
  const char* text;
  T expected;
};

TEST(StringUtilNumbers, StringToInt) {
  // Apart from surrounding whitespace, the whole text must be one decimal integer with at most one
  // sign; "12abc" does not count as 12. Values out of range are not clamped: 2147483648 is one
  // past INT32_MAX and gives 0.
  const NumberCase<int32_t> cases[] = {
      {"", 0},
      {"abc", 0},
      {"1.5", 0},
      {"2147483648", 0},
      {" -12 ", -12},
      {"+7", 7},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"-2147483649", 0},
      {"\t42\r\n", 42},
      {"007", 7},
      {"+-5", 0},
      {"-+5", 0},
      {"+", 0},
      {"-", 0},
      {"1 2", 0},
      {"0x10", 0},
      {"12abc", 0},
      {" ", 0},
      {"1e3", 0},
      {"1,000", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringUtil::StringToInt(c.text), c.expected);
  }
}

TEST(StringUtilNumbers, StringToUInt) {
  // "-1" must give 0 and not wrap to 4294967295, as it would with strtoul on a 32-bit result.
  const NumberCase<uint32_t> cases[] = {
      {"4294967295", UINT32_MAX}, {"4294967296", 0}, {"-1", 0}, {"-0", 0}, {" +5 ", 5}, {"", 0}, {"12 x", 0}, {"-", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringUtil::StringToUInt(c.text), c.expected);
  }
}

TEST(StringUtilNumbers, StringToLong) {
  // The digits of INT64_MIN form 9223372036854775808, one more than INT64_MAX, so a parser that
  // reads them as a positive int64_t and negates afterwards would overflow on this row.
  const NumberCase<int64_t> cases[] = {
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", 0},
      {" 1234567890123 ", 1234567890123LL},
      {"+0", 0},
      {"x", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringUtil::StringToLong(c.text), c.expected);
  }
}

TEST(StringUtilNumbers, StringToFloat) {
  // Commas before the decimal point are skipped, so "1,000.5" reads as 1000.5, although
  // StringToInt refuses "1,000". 1e39 lies above the largest float, about 3.4e38, and gives 0
  // instead of infinity.
  const NumberCase<float> cases[] = {
      {"0.25", 0.25f},
      {"-1e2", -100.0f},
      {"x", 0.0f},
      {"", 0.0f},
      {"1,000.5", 1000.5f},
      {"12,345,678", 12345678.0f},
      {" 3.5 ", 3.5f},
      {"+2.5E+1", 25.0f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"7", 7.0f},
      {"1.5e-1", 0.15f},
      // Separators belong to the integer part only and never lead it.
      {",5", 0.0f},
      {"1.0,5", 0.0f},
      {"1e5,0", 0.0f},
      // Exponent without digits, words the C library would take, hex.
      {"1.5e", 0.0f},
      {"1e+", 0.0f},
      {"inf", 0.0f},
      {"nan", 0.0f},
      {"0x1p3", 0.0f},
      {".", 0.0f},
      {"-", 0.0f},
      {"1..2", 0.0f},
      {"--1", 0.0f},
      // Beyond the float range.
      {"1e39", 0.0f},
      {"-1e39", 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FLOAT_EQ(StringUtil::StringToFloat(c.text), c.expected);
  }
}

TEST(StringUtilNumbers, StrictFormsTellZeroFromBadText) {
  EXPECT_EQ(StringUtil::TryStringToInt(" 0 "), 0);
  EXPECT_EQ(StringUtil::TryStringToInt("zero"), std::nullopt);
  EXPECT_EQ(StringUtil::TryStringToInt("2147483648"), std::nullopt);
  EXPECT_EQ(StringUtil::TryStringToLong("2147483648"), 2147483648LL);
}

TEST(StringUtilBrackets, IsStringEncloseArrayFormat) {
  // Only the first and last characters decide, and there must be two of them; a lone "[" is not
  // enough. Nothing is trimmed, so a leading space already fails.
  const std::pair<const char*, bool> cases[] = {
      {"", false},   {"[", false},  {"]", false},  {"[]", true},
      {"[1]", true}, {"1]", false}, {"[1", false}, {" [1]", false},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StringUtil::IsStringEncloseArrayFormat(text), expected);
  }
}

TEST(StringUtilBrackets, StringToStringArray) {
  // The outer brackets come off, the rest is split at commas and empty pieces are dropped, while
  // spaces stay in the pieces. "[,]" therefore gives an empty list, but "[]" has no content to
  // split and gives std::nullopt.
  const std::pair<const char*, std::optional<Strings>> cases[] = {
      {"[a,,b]", Strings{"a", "b"}},
      {"[ a, b ]", Strings{" a", " b "}},
      {"[,]", Strings{}},
      {"[a]", Strings{"a"}},
      {"[[x],y]", Strings{"[x]", "y"}},
      {"[]", std::nullopt},
      {"", std::nullopt},
      {"[", std::nullopt},
      {"a,b", std::nullopt},
      {"[a,b", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StringUtil::StringToStringArray(text), expected);
  }
}

TEST(StringUtilBrackets, StringToIntArray) {
  using Ints = std::vector<int32_t>;
  // One bad entry voids the whole list: "[1,a]" does not give {1}. A list without any number is
  // refused too, so "[,]" gives std::nullopt here although the string version returns an empty
  // list.
  const std::pair<const char*, std::optional<Ints>> cases[] = {
      {"[1, 2,3]", Ints{1, 2, 3}}, {"[ -4 , +5 ]", Ints{-4, 5}}, {"[1,,2]", Ints{1, 2}},         {"[0]", Ints{0}},
      {"[1,a]", std::nullopt},     {"[1,2.5]", std::nullopt},    {"[2147483648]", std::nullopt}, {"[]", std::nullopt},
      {"[,]", std::nullopt},       {"[ ]", std::nullopt},        {"1,2", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StringUtil::StringToIntArray(text), expected);
  }
}

enum class CardRarity { Normal = 1, Rare = 2, SuperRare = 4 };
// The macro describes the members by name; one left off this list would have no name to be found
// by.
BOOST_DESCRIBE_ENUM(CardRarity, Normal, Rare, SuperRare)

TEST(StringUtilEnum, StringToEnumTakesExactMemberNamesOnly) {
  // "2" is the value of Rare and still refused, since only names count, and no trimming, case
  // folding or joining of names takes place.
  const std::pair<const char*, std::optional<CardRarity>> cases[] = {
      {"Normal", CardRarity::Normal},
      {"SuperRare", CardRarity::SuperRare},
      {"rare", std::nullopt},
      {"RARE", std::nullopt},
      {"2", std::nullopt},
      {" Rare", std::nullopt},
      {"", std::nullopt},
      {"Rare,Normal", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StringUtil::StringToEnum<CardRarity>(text), expected);
  }
}

TEST(StringUtilText, SplitTextNewLineDropsBlankLines) {
  // Empty text gives std::nullopt, whereas text made only of line breaks gives an empty list.
  EXPECT_EQ(StringUtil::SplitTextNewLine(""), std::nullopt);
  EXPECT_EQ(StringUtil::SplitTextNewLine("a\r\nb\n\nc\rd\n"), (Strings{"a", "b", "c", "d"}));
  EXPECT_EQ(StringUtil::SplitTextNewLine("\r\n\n"), Strings{});
  EXPECT_EQ(StringUtil::SplitTextNewLine(" one line "), Strings{" one line "});
}

TEST(StringUtilText, LineBreakTools) {
  // The conversion touches only the pair "\r\n"; a lone "\r" stays, and "\n\r" is no such pair.
  // Removal drops both characters wherever they stand.
  const struct {
    const char* text;
    const char* converted;
    const char* removed;
  } cases[] = {
      {"", "", ""},
      {"a\r\nb\rc\nd", "a\nb\rc\nd", "abcd"},
      {"\r\n\r\n", "\n\n", ""},
      {"\n\r", "\n\r", ""},
      {"plain", "plain", "plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StringUtil::ConvertEnvironmentNewLineCode(c.text), c.converted);
    EXPECT_EQ(StringUtil::RemoveNewLineCode(c.text), c.removed);
  }
}

TEST(StringUtilText, SnakeToUpperCamel) {
  // Underscores vanish and the character after one is capitalised. A digit has no capital form and
  // the capital is not passed on, so "x1_2y" gives "X12y" with a small y.
  const std::pair<const char*, const char*> cases[] = {
      {"lesson_main_chapter", "LessonMainChapter"},
      {"__a__b_", "AB"},
      {"", ""},
      {"x1_2y", "X12y"},
      {"Already", "Already"},
      {"_", ""},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StringUtil::SnakeToUpperCamel(text), expected);
  }
}

// The markers start and end bound a range, and oldStr is replaced by newStr within it. An expected
// std::nullopt stands for a start marker that has no end marker after it, even if earlier ranges
// were complete.
struct RangeCase {
  const char* name;
  const char* text;
  const char* start;
  const char* end;
  const char* oldStr;
  const char* newStr;
  std::optional<std::string> expected;
};

TEST(StringUtilReplaceInRange, Cases) {
  // In the "shrunk text" row the first range covers positions 0 to 3, so the scan goes on at 4.
  // The rewrite to "[a][cb]" has moved the second "[" to 3, and the search from 4 no longer finds
  // it.
  const RangeCase cases[] = {
      {"each range", "a<b c>d<e c>", "<", ">", "c", "X", "a<b X>d<e X>"},
      {"outside untouched", "c<c>c", "<", ">", "c", "X", "c<X>c"},
      {"markers are part of the range", "x<a>", "<", ">", "<", "[", "x[a>"},
      {"multi-character markers", "{{a}} a {{b a}}", "{{", "}}", "a", "_", "{{_}} a {{b _}}"},
      {"equal markers pair up", "'a' a 'a b'", "'", "'", "a", "A", "'A' a 'A b'"},
      {"no start", "abc", "<", ">", "b", "X", "abc"},
      {"empty text", "", "<", ">", "b", "X", ""},
      {"start without end", "a<b", "<", ">", "b", "X", std::nullopt},
      {"later start without end", "<b>x<b", "<", ">", "b", "X", std::nullopt},
      // A range's text is rewritten wherever it occurs.
      {"same range twice", "<c> <c>", "<", ">", "c", "", "<> <>"},
      // The scan goes on at a position counted before the rewrite, so a
      // range that moved left under it is passed over.
      {"shrunk text skips a range", "[ab][cb]", "[", "]", "b", "", "[a][cb]"},
      {"empty markers", "abc", "", "", "b", "X", "abc"},
      {"empty old text", "<b>", "<", ">", "", "X", "<b>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StringUtil::ReplaceStrInTargetRange(c.text, c.start, c.end, c.oldStr, c.newStr), c.expected);
  }
}

// Rewrites that keep making new copies of the range they rewrite would run
// without end; the scan takes at most one range per start marker of the
// given text and gives nothing once the text outgrows its bound.
TEST(StringUtilReplaceInRange, SelfFeedingRewriteEnds) {
  std::string many;
  for (int i = 0; i < 40; ++i) many += "[a] ";
  // All 40 ranges hold the same text, so replacing "a" by "aa" in one rewrites them all and each
  // further range doubles the letters everywhere; about 40 doublings would exhaust memory without
  // a bound. "[a]" has a single start marker, so it stops after one rewrite.
  const struct {
    std::string text;
    const char* newStr;
    std::optional<std::string> expected;
  } cases[] = {
      {"[a]", "a][a", "[a][a]"},
      {many, "aa", std::nullopt},
      {many, "a][a", std::nullopt},
  };
  for (const auto& c : cases) {
    // Eight characters are enough to recognise the row; the repeated text is 160 long.
    SCOPED_TRACE(std::string(c.text, 0, 8) + " / " + c.newStr);
    EXPECT_EQ(StringUtil::ReplaceStrInTargetRange(c.text, "[", "]", "a", c.newStr), c.expected);
  }
}

TEST(StringUtilBytes, Utf8RoundTripKeepsByteOrderMark) {
  // Three bytes of byte-order mark, three of "id,", two characters of three bytes each and a
  // newline make 13 bytes, and none may be lost.
  const std::string text = "\xEF\xBB\xBFid,\xE5\x90\x8D\xE5\x89\x8D\n";
  const std::vector<uint8_t> bytes = StringUtil::StringToBytes(text);
  EXPECT_EQ(bytes.size(), text.size());
  EXPECT_EQ(StringUtil::BytesToString(bytes), text);
  EXPECT_EQ(StringUtil::StringToBytes("").size(), 0u);
}

TEST(StringUtilBytes, MalformedSequencesBecomeReplacementCharacters) {
  const std::string fffd = "\xEF\xBF\xBD";
  // A cut-off but valid beginning counts as one error, so E3 81 gives a single U+FFFD. Bytes that
  // cannot belong together count one by one: A0 may not follow ED, so the surrogate's three bytes
  // give three.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string expected;
  } cases[] = {
      {"stray byte", {'a', 0xFF, 'b'}, "a" + fffd + "b"},
      {"truncated at end", {'a', 0xE3, 0x81}, "a" + fffd},
      {"truncated before ASCII", {0xE3, 0x81, 'z'}, fffd + "z"},
      {"overlong", {0xC0, 0xAF}, fffd + fffd},
      {"surrogate", {0xED, 0xA0, 0x80}, fffd + fffd + fffd},
      {"above U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, fffd + fffd + fffd + fffd},
      {"four-byte ok", {0xF0, 0x9F, 0x8E, 0xA4}, "\xF0\x9F\x8E\xA4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StringUtil::BytesToString(c.bytes), c.expected);
  }
}

}  // namespace
}  // namespace Velmo::Util
