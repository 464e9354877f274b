#include "framework/util/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/utf8_text.h"
#include "framework/util/string_util.h"

namespace Velmo::Util {
namespace {

std::vector<uint8_t> B(std::string_view text) { return {text.begin(), text.end()}; }

TEST(TextEncoding, NamesTheConverterKnows) {
  EXPECT_EQ(TextEncoding::Named("utf-8"), TextEncoding::UTF8());
  EXPECT_EQ(TextEncoding::Named("UTF8"), TextEncoding::UTF8());
  ASSERT_TRUE(TextEncoding::Named("shift_jis"));
  EXPECT_EQ(TextEncoding::Named("shift_jis")->name(), "SHIFT_JIS");
  EXPECT_EQ(TextEncoding::Named("UTF-16")->name(), "UTF-16LE");
  EXPECT_FALSE(TextEncoding::Named("no-such-encoding"));
  EXPECT_FALSE(TextEncoding::Named(""));
}

TEST(TextEncoding, RoundTripsThroughStringUtil) {
  struct Case {
    const char* encoding;
    std::string text;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"UTF-8", "名前", B("\xE5\x90\x8D\xE5\x89\x8D")},     {"SHIFT_JIS", "名前.csv", B("\x96\xBC\x91\x4F.csv")},
      {"UTF-16LE", "Ab", B(std::string_view("A\0b\0", 4))}, {"UTF-16", "Ab", B(std::string_view("A\0b\0", 4))},
      {"ISO-8859-1", "caf\xC3\xA9", B("caf\xE9")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoding);
    const TextEncoding encoding = *TextEncoding::Named(c.encoding);
    EXPECT_EQ(StringUtil::StringToBytes(c.text, encoding), c.bytes);
    EXPECT_EQ(StringUtil::BytesToString(c.bytes, encoding), c.text);
  }
}

TEST(TextEncoding, WhatDoesNotConvertIsReplacedNotDropped) {
  const TextEncoding latin1 = *TextEncoding::Named("ISO-8859-1");
  EXPECT_EQ(StringUtil::StringToBytes("a名b", latin1), B("a?b"));
  const TextEncoding sjis = *TextEncoding::Named("SHIFT_JIS");
  // 0x80 is no Shift_JIS byte; 0x96 alone at the end is cut short.
  EXPECT_EQ(StringUtil::BytesToString(B("a\x80z\x96"), sjis), "a\xEF\xBF\xBDz\xEF\xBF\xBD");
  const TextEncoding utf16 = *TextEncoding::Named("UTF-16LE");
  // A byte-order mark is read as the character it is, never dropped.
  EXPECT_EQ(StringUtil::BytesToString(B(std::string_view("\xFF\xFE"
                                                         "A\0",
                                                         4)),
                                      utf16)
                .size(),
            4u);
  EXPECT_EQ(StringUtil::StringToBytes("", utf16), std::vector<uint8_t>{});
}

// The system converter passes code points past U+10FFFF through; decoding
// never hands out ill-formed UTF-8.
TEST(TextEncoding, DecodingGivesWellFormedTextEvenWhereTheConverterDoesNot) {
  const std::vector<uint8_t> beyond = {0xF6, 0x9D, 0x9E, 0x9D, 'a'};
  // 0xF6 starts no sequence, so each of the four bytes is one U+FFFD.
  EXPECT_EQ(TextEncoding::UTF8().Decode(beyond),
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
            "a");
  const std::vector<uint8_t> utf32 = {0x00, 0x00, 0x11, 0x00, 'b', 0x00, 0x00, 0x00};  // U+110000, then "b"
  EXPECT_TRUE(Engine::Json::IsValidUtf8(TextEncoding::Named("UTF-32LE")->Decode(utf32)));
}

}  // namespace
}  // namespace Velmo::Util
