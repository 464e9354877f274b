/*
 * Pins the Base64 encoder and decoder to the padded standard alphabet. Encoding is checked against
 * known texts and by round trips, including an input of over 3 MiB. Decoding has to be strict:
 * each malformed text gives InvalidBase64 and a message that mentions a position.
 */
#include "engine/crypto/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmo::Engine {
namespace {

TEST(Base64Test, Rfc4648Vectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
    auto decoded = Base64Decode(encoded);
    ASSERT_TRUE(decoded) << decoded.message();
    EXPECT_EQ(AsText(*decoded), plain);
  }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  // The lengths leave remainders 2, 0 and 1 when divided by 3, so the text ends with one, no and
  // two padding characters.
  for (size_t length : {254u, 255u, 256u}) {
    SCOPED_TRACE(length);
    const Bytes data(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
    const std::string text = Base64Encode(data);
    auto back = Base64Decode(text);
    ASSERT_TRUE(back) << back.message();
    EXPECT_EQ(*back, data);
  }
  // The two characters beyond letters and digits are the standard ones.
  const uint8_t high[] = {0xfb, 0xff};
  // The bits 11111011 11111111 split into 62, 63 and, after two zero bits are added, 60, which
  // gives '+', '/' and '8'.
  EXPECT_EQ(Base64Encode(high), "+/8=");
}

TEST(Base64Test, LongInputsEncodeAsOneText) {
  // Longer than one piece of the encoder, with a padded last group.
  Bytes data(3 * 1024 * 1024 + 4);
  // The i / 251 term keeps the pattern from repeating every 256 bytes, so pieces that are lost or
  // swapped show up in the comparison.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + i / 251);
  const std::string text = Base64Encode(data);
  // 3145732 bytes make 1048578 groups, the last one partial, and so 4194312 characters.
  ASSERT_EQ(text.size(), (data.size() + 2) / 3 * 4);
  // A NUL would betray a terminator or an unwritten gap left between encoded pieces.
  EXPECT_EQ(text.find('\0'), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "==");
  // Whole groups encode the same wherever the input is cut.
  const Bytes head(data.begin(), data.begin() + std::ptrdiff_t{3} * 1024 * 1024 + 3);
  // The head holds 1048577 whole groups and so has no padding; its 4194308 characters must equal
  // the start of the longer text.
  EXPECT_EQ(Base64Encode(head), text.substr(0, head.size() / 3 * 4));
  auto back = Base64Decode(text);
  ASSERT_TRUE(back) << back.message();
  EXPECT_EQ(*back, data);
}

TEST(Base64Test, InvalidInputIsRejected) {
  // In "Zh==" the second character stands for 100001, whose low four bits belong to no byte and
  // must be zero. The NUL case passes its length explicitly, as the string would otherwise end at
  // the NUL.
  const std::pair<std::string, std::string> cases[] = {
      {"Zg", "missing padding"},
      {"Zg=", "length not a multiple of four"},
      {"Zm9vY", "length not a multiple of four"},
      {"Zg=a", "data after padding"},
      {"Zm9vYg==Zm9v", "padding in the middle"},
      {"====", "padding only"},
      {"Z===", "three padding characters"},
      {"Zh==", "non-zero bits after the last byte"},
      {"Zm9=", "non-zero bits after the last byte"},
      {"Zm-_", "URL-safe alphabet"},
      {"Zm 9", "space inside"},
      {"Zm9v\n", "trailing newline"},
      {std::string("Zm\0v", 4), "NUL byte"},
      {"\xC3\xA9Zm9", "non-ASCII"},
  };
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(why);
    auto result = Base64Decode(text);
    EXPECT_EQ(result.error(), CryptoError::InvalidBase64);
    EXPECT_NE(result.message().find("position"), std::string::npos) << result.message();
  }
}

}  // namespace
}  // namespace Velmo::Engine
