// The shared UTF-8 and UTF-16 decoder: tables of well-formed, ill-formed,
// surrogate and cut-off inputs, and the byte-order marks of file texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/util/utf_text.h"

namespace Velmo::Util {
namespace {

// A std::string rather than a literal, so the tables can join it to literals with +. Expected
// texts hold one for each fault the decoder replaces.
const std::string R(UtfText::kReplacement);

// Copies by the string's length, so zero bytes inside a text are kept.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Makes ill-formed input readable in failure messages: byte 0xC3 becomes "c3 ". The loop variable
// is unsigned because a signed char of 0x80 or more could give a negative index into the digits.
std::string Hex(const std::string& text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
    out += ' ';
  }
  return out;
}

// Shared by the UTF-8 and the file text tables. An input that contains zero bytes must be built
// with an explicit length, since a plain literal would end at the first one.
struct Case {
  const char* name;
  std::string input;
  std::string expected;
};

// How many replacements a fault gives depends on how far the sequence was still valid. In E0 80 80
// the lead E0 allows only A0 to BF next, so it fails alone and both 80 bytes are strays: three
// replacements. F0 9F 98 is a correct beginning that merely ends too soon, so its three bytes give
// one.
TEST(UtfTextTest, Utf8KeepsWellFormedSequencesAndReplacesEachMaximalSubpart) {
  const Case cases[] = {
      {"empty", "", ""},
      {"ascii", "plain ascii", "plain ascii"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"edges of the ranges", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {"byte-order mark stays", "\xEF\xBB\xBFid", "\xEF\xBB\xBFid"},
      {"lone continuation byte", "a\x80z", "a" + R + "z"},
      {"bytes that never lead", "\xC0\xC1\xF5\xFF", R + R + R + R},
      {"overlong two-byte form", "\xC0\xAF", R + R},
      {"overlong three-byte form", "\xE0\x80\x80", R + R + R},
      {"overlong four-byte form", "\xF0\x80\x80\x80", R + R + R + R},
      {"high surrogate", "\xED\xA0\x80", R + R + R},
      {"low surrogate", "\xED\xBF\xBF", R + R + R},
      {"last code point before the surrogates", "\xED\x9F\xBF", "\xED\x9F\xBF"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
      {"cut short by a new character",
       "\xE2\x82"
       "A",
       R + "A"},
      {"cut short by another lead", "\xF0\x9F\xC3\xA9", R + "\xC3\xA9"},
      {"cut short by the end, three of four", "\xF0\x9F\x98", R},
      {"cut short by the end, one of two", "ab\xC3", "ab" + R},
      {"several faults",
       "a\xF0\x9F"
       "b\xC3",
       "a" + R + "b" + R},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + Hex(c.input));
    EXPECT_EQ(UtfText::DecodeUtf8(Bytes(c.input)), c.expected);
  }
}

// The decoder skips ASCII a word at a time; a fault at any place of a long
// run, or right after one, is still found.
TEST(UtfTextTest, Utf8FaultsAreFoundAtEveryOffsetOfALongAsciiRun) {
  // Runs to 20 inclusive, so the fault stands before the first letter, between any two, and after
  // the last.
  for (size_t at = 0; at <= 20; ++at) {
    SCOPED_TRACE(at);
    std::string input(20, 'a');
    // FF can never start a character, and the well-formed two-byte character behind it shows that
    // decoding resumes at the very next byte. R takes the place of FF alone in the expected text.
    input.insert(at, "\xFF\xC3\xA9");
    std::string expected(20, 'a');
    expected.insert(at, R + "\xC3\xA9");
    EXPECT_EQ(UtfText::DecodeUtf8(Bytes(input)), expected);
  }
}

// Only the little-endian bytes are written out; the test derives the big-endian form from them.
struct Utf16Case {
  const char* name;
  std::vector<uint8_t> littleEndian;
  std::string expected;
};

TEST(UtfTextTest, Utf16PairsSurrogatesAndReplacesWhatIsLeftUnpaired) {
  const Utf16Case cases[] = {
      {"empty", {}, ""},
      {"ascii and two-byte", {'A', 0, 0xE9, 0}, "A\xC3\xA9"},
      {"three-byte", {0x42, 0x30}, "\xE3\x81\x82"},
      {"surrogate pair", {0x3C, 0xD8, 0xA4, 0xDF}, "\xF0\x9F\x8E\xA4"},
      {"highest pair", {0xFF, 0xDB, 0xFF, 0xDF}, "\xF4\x8F\xBF\xBF"},
      {"high surrogate then a character", {0x3C, 0xD8, 'B', 0}, R + "B"},
      {"high surrogate at the end", {'A', 0, 0x3C, 0xD8}, "A" + R},
      {"high surrogate then an odd byte", {0x3C, 0xD8, 'B'}, R + R},
      {"low surrogate alone", {0xA4, 0xDF, 'C', 0}, R + "C"},
      {"two high surrogates", {0x3C, 0xD8, 0x3C, 0xD8, 0xA4, 0xDF}, R + "\xF0\x9F\x8E\xA4"},
      {"odd last byte", {'A', 0, 'B'}, "A" + R},
  };
  for (const Utf16Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The surrogate pair case, traced: 3C D8 A4 DF reads as D83C and DFA4. Their offsets 3C and
    // 3A4 give 10000 + 3C * 400 + 3A4 = 1F3A4, all in hex, which is F0 9F 8E A4 in UTF-8.
    EXPECT_EQ(UtfText::DecodeUtf16(c.littleEndian, false), c.expected);
    std::vector<uint8_t> bigEndian = c.littleEndian;
    // The bound leaves an odd last byte where it is: 3C D8 42 becomes D8 3C 42. Both byte orders
    // then expect two replacements, one for the unpaired surrogate and one for the single byte.
    for (size_t i = 0; i + 1 < bigEndian.size(); i += 2) std::swap(bigEndian[i], bigEndian[i + 1]);
    EXPECT_EQ(UtfText::DecodeUtf16(bigEndian, true), c.expected);
  }
}

// A complete mark picks the decoding and is dropped from the result; without one the bytes are
// read as UTF-8. So EF BB before a letter is no mark but a sequence cut short, giving one
// replacement, and a second UTF-8 mark is kept as an ordinary character. The UTF-16 inputs with
// text pass their length of 6 because they contain zero bytes.
TEST(UtfTextTest, FileTextIsDecodedAsItsByteOrderMarkSays) {
  const Case cases[] = {
      {"no mark", "A\xC3\xA9", "A\xC3\xA9"},
      {"UTF-8 mark dropped",
       "\xEF\xBB\xBF"
       "A\xC3\xA9",
       "A\xC3\xA9"},
      {"only the first UTF-8 mark",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "A",
       "\xEF\xBB\xBF"
       "A"},
      {"UTF-8 mark cut short",
       "\xEF\xBB"
       "A",
       R + "A"},
      {"UTF-16 little endian",
       std::string("\xFF\xFE"
                   "A\0\xE9\0",
                   6),
       "A\xC3\xA9"},
      {"UTF-16 big endian", std::string("\xFE\xFF\0A\x30\x42", 6), "A\xE3\x81\x82"},
      {"UTF-16 mark alone", "\xFF\xFE", ""},
      {"invalid UTF-8 without a mark",
       "\xFF"
       "A",
       R + "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + Hex(c.input));
    EXPECT_EQ(UtfText::DecodeMarkedText(Bytes(c.input)), c.expected);
  }
}

// The values sit on both sides of each change in length: 7F and 80 for one and two bytes, 7FF and
// 800 for two and three, FFFF and 10000 for three and four. The others frame the surrogate range
// and the upper limit of 10FFFF.
TEST(UtfTextTest, CodePointsAreWrittenInTheShortestFormAndInvalidOnesReplaced) {
  const std::pair<char32_t, std::string> cases[] = {
      {0x00, std::string(1, '\0')},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xD7FF, "\xED\x9F\xBF"},
      {0xD800, R},
      {0xDFFF, R},
      {0xE000, "\xEE\x80\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0x110000, R},
  };
  for (const auto& [codePoint, expected] : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(codePoint));
    // The text already present must survive, which shows that the function appends and does not
    // overwrite. An invalid code point still adds a replacement instead of leaving the text
    // unchanged.
    std::string out = "x";
    UtfText::AppendUtf8(out, codePoint);
    EXPECT_EQ(out, "x" + expected);
  }
}

}  // namespace
}  // namespace Velmo::Util
