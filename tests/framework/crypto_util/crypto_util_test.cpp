/*
 * Checks CryptoUtil's hashes, AES text and byte forms, UTF-8 reading, XOR scrambling and RSA
 * encryption against answers obtained outside it: fixed digests, the openssl tool, or values
 * worked out by hand. The seeded AES tests rest on one derivation, in which SHA-256 of the key
 * seed is the key and the first half of SHA-256 of the IV seed is the IV. Where a test needs to
 * get beneath the text handling, it calls the engine's AesCbc functions directly. Those take the
 * key before the IV, while CryptoUtil takes the IV first.
 */
#include "framework/util/crypto_util.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/aes_cbc.h"
#include "framework/config/game_config.h"
#include "tests/engine/crypto/openssl_cli.h"

namespace Velmo::Util {
namespace {

using Engine::AsText;
using Engine::Bytes;
using Engine::CryptoError;
using Engine::ToBytes;
using Testing::FromHex;
using Testing::HexOf;

// The SHA-256 hex of a seed as the openssl tool computes it.
std::string OpenSslSha256Hex(const std::string& text) {
  Testing::TempDir dir;
  // The seed goes through a file, so its bytes never need quoting for a shell; only the path does.
  Testing::WriteFile(dir / "seed", ToBytes(text));
  // With -r the digest comes first and the file name after it, so the first 64 characters are the
  // 32 bytes in hex.
  auto out = Testing::OpenSslOutput("dgst -sha256 -r " + Testing::Quote(dir / "seed"));
  // A failed run gives an empty string, which the caller's check for 64 characters turns into a
  // test failure.
  return out ? out->substr(0, 64) : std::string();
}

TEST(CryptoUtilHashTest, HexFormsAndByteForms) {
  struct Case {
    std::string text;
    std::string sha256;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // Text is hashed as UTF-8.
      {"\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF",
       "125aeadf27b0459b8760c13a3d80912dfa8a81a68261906f60d87f4a0268646c"},
  };
  // Text and byte input must agree, and so must the hex and raw results, so each digest is checked
  // in four ways.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CryptoUtil::Sha256(c.text), c.sha256);
    EXPECT_EQ(CryptoUtil::Sha256(ToBytes(c.text)), c.sha256);
    EXPECT_EQ(CryptoUtil::Sha256ToBytes(c.text), FromHex(c.sha256));
    EXPECT_EQ(CryptoUtil::Sha256ToBytes(ToBytes(c.text)), FromHex(c.sha256));
  }
  const std::string sha512_abc =
      "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
      "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f";
  EXPECT_EQ(CryptoUtil::Sha512ToString("abc"), sha512_abc);
  EXPECT_EQ(CryptoUtil::Sha512ToString(ToBytes("abc")), sha512_abc);
  EXPECT_EQ(CryptoUtil::Sha512ToBytes("abc"), FromHex(sha512_abc));
  EXPECT_EQ(CryptoUtil::Sha512ToBytes(ToBytes("abc")), FromHex(sha512_abc));
}

TEST(CryptoUtilHashTest, HmacSha1IsTwentyBytes) {
  // The 40 hex digits are the twenty bytes of the result. The key is the first argument and the
  // message the second.
  EXPECT_EQ(HexOf(CryptoUtil::HMACSHA1(ToBytes("Jefe"), ToBytes("what do ya want for nothing?"))),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

// The seeded form as the save files and API bodies use it, checked against
// the openssl tool with the key and IV derived outside our code.
TEST(CryptoUtilAesTest, SeededCipherMatchesOpenSsl) {
  // Each pair holds the IV seed and then the key seed, in the order AESEncrypt takes them.
  const std::pair<std::string, std::string> seeds[] = {
      {"abcde", "password-abcde"},
      {"", ""},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "device-0123456789"},
  };
  // The sixteen-byte text fills its block exactly, so padding adds a whole further block and the
  // cipher text is 32 bytes long. The multi-byte text shows that lengths are counted in bytes, not
  // characters.
  const std::string texts[] = {
      "",
      "{\"playerID\":\"000123\",\"commonKey\":\"k\"}",
      "exactly sixteen!",
      "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86 multi-byte text",
  };
  for (const auto& [ivSeed, keySeed] : seeds) {
    const std::string key_hex = OpenSslSha256Hex(keySeed);
    // An AES block is 16 bytes, so the IV is the first 32 of the 64 hex digits. The key uses all
    // 64, which makes this AES-256.
    const std::string iv_hex = OpenSslSha256Hex(ivSeed).substr(0, 32);
    ASSERT_EQ(key_hex.size(), 64u);
    for (const auto& text : texts) {
      SCOPED_TRACE("iv seed '" + ivSeed + "', text '" + text + "'");
      auto ours = CryptoUtil::AESEncrypt(text, ivSeed, keySeed);
      ASSERT_TRUE(ours) << ours.message();
      auto theirs = Testing::OpenSslAes(ToBytes(text), key_hex, iv_hex);
      ASSERT_TRUE(theirs);
      // CBC adds nothing random of its own: the same key, IV and text give the same bytes, so the
      // two cipher texts can be compared directly.
      EXPECT_EQ(*ours, *theirs);

      // Decrypts the tool's output instead of our own, so a mistake made alike in both of our
      // directions could not cancel itself out.
      auto back = CryptoUtil::AESDecrypt(*theirs, ivSeed, keySeed);
      ASSERT_TRUE(back) << back.message();
      EXPECT_EQ(*back, text);

      // The explicit-key form with the same key and IV gives the same bytes.
      auto explicit_form = CryptoUtil::AESEncrypt(text, FromHex(iv_hex), FromHex(key_hex));
      ASSERT_TRUE(explicit_form);
      EXPECT_EQ(*explicit_form, *ours);
      auto explicit_back = CryptoUtil::AESDecrypt(*ours, FromHex(iv_hex), FromHex(key_hex));
      ASSERT_TRUE(explicit_back);
      EXPECT_EQ(*explicit_back, text);
    }
  }
}

// One answer fixed in the file (made once with the openssl tool), so that
// the derivation stays pinned even if the tool on the machine changes.
TEST(CryptoUtilAesTest, SeededCipherKnownAnswer) {
  auto cipher = CryptoUtil::AESEncrypt("{\"a\":1}", "abcde", "password-abcde");
  ASSERT_TRUE(cipher);
  // The text is seven bytes and is padded to one block, hence 32 hex digits.
  EXPECT_EQ(HexOf(*cipher), "3de97066ec33b5d315bcdb96f61b9fdb");
}

TEST(CryptoUtilAesTest, ByteOrderMarkIsDroppedOnceOnDecrypt) {
  const std::string bom = "\xEF\xBB\xBF";
  // Only a mark at the very start goes, and only one: of two marks the second stays, and a mark
  // after "x" is ordinary text. The two bytes EF BB are the start of a three-byte form, so they
  // read as a single U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {bom + "{\"a\":1}", "{\"a\":1}"}, {bom + bom + "x", bom + "x"}, {"x" + bom, "x" + bom}, {bom, ""},
      {"\xEF\xBB", "\xEF\xBF\xBD"},  // a cut-off mark is no mark
  };
  for (const auto& [plain, expected] : cases) {
    SCOPED_TRACE(HexOf(ToBytes(plain)));
    // Written by the engine directly, since our text encryptor never adds
    // a mark of its own.
    const auto key = CryptoUtil::Sha256ToBytes("k");
    // The IV only has to be 16 bytes long and the same on both sides, so the front of the key hash
    // serves.
    const auto iv = Bytes(key.begin(), key.begin() + 16);
    auto cipher = Engine::AesCbcEncrypt(key, iv, ToBytes(plain));
    ASSERT_TRUE(cipher);
    // The IV comes before the key here, the reverse of the engine call above. Both are Bytes, so
    // the compiler would not notice a swap.
    auto text = CryptoUtil::AESDecrypt(*cipher, iv, key);
    ASSERT_TRUE(text) << text.message();
    EXPECT_EQ(*text, expected);
  }
}

TEST(CryptoUtilAesTest, ByteFormKeepsTheMarkAndReadsInvalidUtf8AsReplacement) {
  const Bytes with_bom = ToBytes("\xEF\xBB\xBF{}");
  // The byte form encrypts what it is given, mark included; the mark would be dropped only on the
  // way back to text.
  auto cipher = CryptoUtil::AESEncrypt(with_bom, "iv", "key");
  ASSERT_TRUE(cipher);
  // Decrypted without the text step, the mark is still in the cipher text.
  const auto key = CryptoUtil::Sha256ToBytes("key");
  const auto iv = CryptoUtil::Sha256ToBytes("iv");
  // The hash is 32 bytes long and the IV is its first 16, the same cut the seeded form makes.
  auto raw = Engine::AesCbcDecrypt(key, std::span(iv).first(16), *cipher);
  ASSERT_TRUE(raw);
  EXPECT_EQ(*raw, with_bom);

  // 0xFF goes into the cipher as it is, and turns into U+FFFD only when AESDecrypt reads the plain
  // bytes as text. The literal is split so that "b" is not taken as part of the hex escape.
  auto invalid = CryptoUtil::AESEncrypt(ToBytes("a\xFF"
                                                "b"),
                                        "iv", "key");
  ASSERT_TRUE(invalid);
  auto text = CryptoUtil::AESDecrypt(*invalid, "iv", "key");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "a\xEF\xBF\xBD"
            "b");
}

TEST(CryptoUtilAesTest, WrongSeedOrDamagedInputIsAnError) {
  auto cipher = CryptoUtil::AESEncrypt("{\"playerID\":\"000123\"}", "abcde", "password-abcde");
  ASSERT_TRUE(cipher);
  struct Case {
    std::string name;
    Bytes cipher;
    std::string ivSeed;
    std::string keySeed;
    CryptoError error;
  };
  // The JSON is 21 bytes, so the cipher text is 32. One byte less is no whole number of blocks,
  // which is found before any padding is looked at. Without the last block, the plain text ends at
  // its sixteenth character, "0" or 0x30, which is no padding length from 1 to 16. With a wrong
  // key the end is as good as random and could by chance look like padding, so other seeds may
  // give another result.
  const Case cases[] = {
      {"wrong key seed", *cipher, "abcde", "password-abcdf", CryptoError::BadPadding},
      {"empty cipher text", {}, "abcde", "password-abcde", CryptoError::TruncatedCipherText},
      {"cut short", Bytes(cipher->begin(), cipher->end() - 1), "abcde", "password-abcde",
       CryptoError::TruncatedCipherText},
      {"last block dropped", Bytes(cipher->begin(), cipher->end() - 16), "abcde", "password-abcde",
       CryptoError::BadPadding},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = CryptoUtil::AESDecrypt(c.cipher, c.ivSeed, c.keySeed);
    EXPECT_EQ(result.error(), c.error);
  }
  // Sixteen bytes would do for AES-128, but only the 32-byte key is taken here. The IV passed with
  // it has the right length, so the key is what gets refused.
  const Bytes short_key(16);
  EXPECT_EQ(CryptoUtil::AESEncrypt("x", Bytes(16), short_key).error(), CryptoError::InvalidArgument);
  EXPECT_EQ(CryptoUtil::AESDecrypt(*cipher, Bytes(16), short_key).error(), CryptoError::InvalidArgument);
}

TEST(CryptoUtilUtf8Test, InvalidSequencesBecomeOneReplacementPerMaximalSubpart) {
  const std::string r = "\xEF\xBF\xBD";
  // The byte after some leads has a narrower range: A0 to BF after E0, 80 to 9F after ED, 80 to 8F
  // after F4. A byte outside it does not belong to the sequence, so lead and followers are each
  // replaced alone. F0 9F 98 is a good start that merely ends too soon, so its three bytes become
  // one replacement.
  const std::pair<std::string, std::string> cases[] = {
      {"plain ascii", "plain ascii"},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"\x80", r},                          // lone continuation byte
      {"\xC0\x80", r + r},                  // overlong lead is never valid
      {"\xE0\x80\x80", r + r + r},          // overlong three-byte form
      {"\xED\xA0\x80", r + r + r},          // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xF5", r},
      {"\xE2\x82"
       "A",
       r + "A"},            // cut short by a new character
      {"\xF0\x9F\x98", r},  // cut short by the end
      {"a\xF0\x9F"
       "b\xC3",
       "a" + r + "b" + r},
  };
  for (const auto& [input, expected] : cases) {
    // The trace is in hex because many of the inputs are not printable text.
    SCOPED_TRACE(HexOf(ToBytes(input)));
    EXPECT_EQ(CryptoUtil::ReadUtf8(ToBytes(input)), expected);
  }
}

// One call of Xor and what it should do. The mask is the low byte of key plus length, or the key's
// own low byte when that sum comes to zero. The bytes changed are the first ones, up to the limit,
// and a limit of zero or less changes none.
struct ScrambleCase {
  std::string name;
  size_t length;
  int32_t key;
  int32_t limit;
  uint8_t mask;      // expected mask byte
  size_t scrambled;  // bytes that change
};

TEST(CryptoUtilXorTest, FileScramble) {
  // Length 150 is 0x96, and 0x96 + 0x5A = 0xF0. Length 166 is 0xA6, and 0xA6 + 0x5A = 0x100, whose
  // low byte is zero, so the mask falls back to 0x5A. For key -1 and length 1 the sum is 0, and
  // the key's low byte 0xFF is used.
  const ScrambleCase cases[] = {
      {"shorter than the limit", 5, 0x5A, 100, 0x5F, 5},
      {"exactly the limit", 100, 0x5A, 100, 0xBE, 100},
      {"longer than the limit", 150, 0x5A, 100, 0xF0, 100},
      {"low byte of key + length is zero", 166, 0x5A, 100, 0x5A, 100},
      {"only the key's low byte counts", 5, 0x1234565A, 100, 0x5F, 5},
      {"negative key", 1, -1, 100, 0xFF, 1},
      {"sum wraps past 255", 10, 0xFA, 100, 0x04, 10},
      {"zero limit", 10, 0x5A, 0, 0x00, 0},
      {"negative limit", 10, 0x5A, -5, 0x00, 0},
      // The one case that scrambles nothing: a key whose low byte is zero
      // with a length that is a multiple of 256.
      {"zero key, length 256", 256, 0x100, 100, 0x00, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes original(c.length);
    // 31 is odd, so the values do not repeat within 256 bytes, and a byte that was moved or taken
    // from elsewhere would show.
    for (size_t i = 0; i < c.length; ++i) original[i] = static_cast<uint8_t>(i * 31 + 7);
    Bytes data = original;
    CryptoUtil::Xor(data, c.key, c.limit);
    for (size_t i = 0; i < c.length; ++i) {
      const uint8_t expected = i < c.scrambled ? original[i] ^ c.mask : original[i];
      ASSERT_EQ(data[i], expected) << "byte " << i;
    }
    // The mask depends on key and length alone, and scrambling changes neither, so the same call
    // undoes itself.
    CryptoUtil::Xor(data, c.key, c.limit);
    EXPECT_EQ(data, original) << "a second pass must restore the data";
  }
  Bytes empty;
  // Runs the configured key and limit over no data at all, which must leave it empty.
  CryptoUtil::Xor(empty, Game::GameConfig::XorKey(), Game::GameConfig::XorLengthMax());
  EXPECT_TRUE(empty.empty());
}

TEST(CryptoUtilXorTest, AHeadScramblesAsTheWholeFileDoes) {
  // 166 + 0x5A has a zero low byte: the key's own byte is the mask then.
  for (size_t length : {size_t{50}, size_t{166}, size_t{256}, size_t{1000}}) {
    SCOPED_TRACE(length);
    std::vector<uint8_t> whole(length, 0x11);
    CryptoUtil::Xor(whole, 0x5A, 100);
    // 120 is past the limit of 100, so a long file's head also holds 20 bytes that must stay as
    // they were. For a length of 50 the head is the whole file.
    std::vector<uint8_t> head(std::min<size_t>(length, 120), 0x11);
    // The full length has to be passed, since the mask is made from it. For 1000 bytes the mask is
    // 0x42; worked out from the head's own 120 bytes it would be 0xD2, and the head would come out
    // wrong.
    CryptoUtil::XorHead(head, length, 0x5A, 100);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), whole.begin()));
  }
}

TEST(CryptoUtilXorTest, TwoArrays) {
  struct Case {
    std::string name;
    Bytes a;
    Bytes b;
    Bytes expected;
  };
  // Byte i of a is combined with byte i of b, starting b again when it runs out. The result is as
  // long as a, and an empty b changes nothing.
  const Case cases[] = {
      {"same length", {0x01, 0x02, 0x03}, {0xF0, 0x0F, 0xFF}, {0xF1, 0x0D, 0xFC}},
      {"b longer uses its first bytes", {0x01, 0x02}, {0x10, 0x20, 0x30, 0x40}, {0x11, 0x22}},
      {"b shorter repeats", {0x00, 0x00, 0x00, 0x00, 0x00}, {0xAA, 0xBB}, {0xAA, 0xBB, 0xAA, 0xBB, 0xAA}},
      {"a empty", {}, {0x01}, {}},
      {"b empty leaves a", {0x01, 0x02}, {}, {0x01, 0x02}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes a = c.a;
    CryptoUtil::Xor(a, c.b);
    EXPECT_EQ(a, c.expected);
    // b is not altered, so a second pass with it brings a back.
    CryptoUtil::Xor(a, c.b);
    EXPECT_EQ(a, c.a);
  }
}

// A public half made once with the openssl tool; nothing secret.
const char kPublicKey1024[] =
    "<RSAKeyValue><Modulus>oNypYaJ24l2N/IZQMMSBNZy4lzT/a6xnpRTp4OovMkn0jvavq6g6v7Jd+3Z/"
    "IpP3KAkDibFRv5x9wp7Yrf50K2SKvZn/unzNTxxkxKL4QunUlyKNx0N6ogia2L5xcH7NRH/m2Ew+LL+Y/"
    "uIWbzukYPM8S0eyeN4WAzpowfR9iUM=</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>";

TEST(CryptoUtilRsaTest, ResultIsAsLongAsTheModulusAndErrorsPassThrough) {
  auto cipher = CryptoUtil::RSAEncrypt(ToBytes("0123456789abcdef0123456789abcdef"), kPublicKey1024);
  ASSERT_TRUE(cipher) << cipher.message();
  // The modulus is 1024 bits, so the result is 128 bytes however short the input is; here it was
  // 32.
  EXPECT_EQ(cipher->size(), 128u);

  // 118 bytes would fit into the 128 of the modulus by themselves, but the padding needs part of
  // that room.
  EXPECT_EQ(CryptoUtil::RSAEncrypt(Bytes(118), kPublicKey1024).error(), CryptoError::InputTooLong);
  EXPECT_EQ(CryptoUtil::RSAEncrypt(Bytes(4), "<RSAKeyValue>").error(), CryptoError::MalformedKey);
}

}  // namespace
}  // namespace Velmo::Util
