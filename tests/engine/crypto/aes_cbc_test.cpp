#include "engine/crypto/aes_cbc.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/crypto/openssl_cli.h"

namespace Velmo::Engine {
namespace {

using Testing::FromHex;
using Testing::HexOf;
using Testing::OpenSslAes;

// NIST SP 800-38A, F.2.5 and F.2.6 (CBC-AES256).
const std::string kNistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const std::string kNistIv = "000102030405060708090a0b0c0d0e0f";
const std::string kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kNistCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(AesCbcTest, NistVectorIsThePrefixOfThePaddedCipherText) {
  auto cipher = AesCbcEncrypt(FromHex(kNistKey), FromHex(kNistIv), FromHex(kNistPlain));
  ASSERT_TRUE(cipher) << cipher.message();
  // Four whole blocks gain a fifth block of padding.
  ASSERT_EQ(cipher->size(), 80u);
  EXPECT_EQ(HexOf(Bytes(cipher->begin(), cipher->begin() + 64)), kNistCipher);

  auto plain = AesCbcDecrypt(FromHex(kNistKey), FromHex(kNistIv), *cipher);
  ASSERT_TRUE(plain) << plain.message();
  EXPECT_EQ(HexOf(*plain), kNistPlain);
}

// Each length is padded with n bytes of value n up to the next block, a
// whole block when it is already aligned. openssl without unpadding shows
// the padding bytes; openssl with it must read back the plain text.
TEST(AesCbcTest, PaddingMatchesOpenSslForEveryBorderLength) {
  const Bytes key = FromHex(kNistKey);
  const Bytes iv = FromHex(kNistIv);
  for (size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u}) {
    SCOPED_TRACE(length);
    Bytes plain(length);
    for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 7 + 1);

    auto cipher = AesCbcEncrypt(key, iv, plain);
    ASSERT_TRUE(cipher) << cipher.message();
    const size_t pad = 16 - length % 16;
    EXPECT_EQ(cipher->size(), length + pad);

    auto raw = OpenSslAes(*cipher, kNistKey, kNistIv, "-d -nopad");
    ASSERT_TRUE(raw) << "openssl could not decrypt";
    Bytes expected = plain;
    expected.insert(expected.end(), pad, static_cast<uint8_t>(pad));
    EXPECT_EQ(*raw, expected);

    auto theirs = OpenSslAes(plain, kNistKey, kNistIv);
    ASSERT_TRUE(theirs);
    EXPECT_EQ(*theirs, *cipher);

    auto back = AesCbcDecrypt(key, iv, *cipher);
    ASSERT_TRUE(back) << back.message();
    EXPECT_EQ(*back, plain);
  }
}

// Last plain-text blocks written with openssl -nopad, so each reaches our
// decryptor exactly as given.
TEST(AesCbcTest, DecryptChecksEveryPaddingByte) {
  struct Case {
    std::string name;
    std::string last_block;  // hex, 16 bytes
    bool valid;
    size_t kept;  // bytes of the block left after unpadding
  };
  const Case cases[] = {
      {"one byte of 01", "000102030405060708090a0b0c0d0e01", true, 15},
      {"a whole block of 10", "10101010101010101010101010101010", true, 0},
      {"three bytes of 03", "000102030405060708090a0b0c030303", true, 13},
      {"zero is not a pad length", "000102030405060708090a0b0c0d0e00", false, 0},
      {"longer than a block", "11111111111111111111111111111111", false, 0},
      {"pad bytes disagree", "000102030405060708090a0b0c040303", false, 0},
      {"only the last byte set", "000102030405060708090a0b0c0d0e04", false, 0},
  };
  const Bytes key = FromHex(kNistKey);
  const Bytes iv = FromHex(kNistIv);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes plain = FromHex(std::string(32, 'a') + c.last_block);
    auto cipher = OpenSslAes(plain, kNistKey, kNistIv, "-nopad");
    ASSERT_TRUE(cipher);
    auto result = AesCbcDecrypt(key, iv, *cipher);
    if (c.valid) {
      ASSERT_TRUE(result) << result.message();
      EXPECT_EQ(*result, Bytes(plain.begin(), plain.begin() + 16 + c.kept));
    } else {
      EXPECT_EQ(result.error(), CryptoError::BadPadding);
    }
  }
}

TEST(AesCbcTest, WrongKeyOrIvIsAnErrorNotText) {
  const Bytes key = FromHex(kNistKey);
  const Bytes iv = FromHex(kNistIv);
  auto cipher = AesCbcEncrypt(key, iv, ToBytes("{\"playerID\":\"12345\"}"));
  ASSERT_TRUE(cipher);

  Bytes other_key = key;
  other_key[0] ^= 1;
  EXPECT_EQ(AesCbcDecrypt(other_key, iv, *cipher).error(), CryptoError::BadPadding);

  // A bit flipped in one cipher block flips the same bit of the next plain
  // block; byte 12 of the first block lands in the padding of the second.
  Bytes damaged = *cipher;
  damaged[damaged.size() - 20] ^= 0x40;
  EXPECT_EQ(AesCbcDecrypt(key, iv, damaged).error(), CryptoError::BadPadding);
}

TEST(AesCbcTest, BadLengthsAndSizesAreErrors) {
  const Bytes key = FromHex(kNistKey);
  const Bytes iv = FromHex(kNistIv);
  for (size_t length : {0u, 1u, 15u, 17u, 31u, 33u}) {
    SCOPED_TRACE(length);
    auto result = AesCbcDecrypt(key, iv, Bytes(length, 0x5a));
    EXPECT_EQ(result.error(), CryptoError::TruncatedCipherText);
    EXPECT_FALSE(result.message().empty());
  }
  for (size_t size : {0u, 16u, 31u, 33u}) {
    SCOPED_TRACE("key " + std::to_string(size));
    EXPECT_EQ(AesCbcEncrypt(Bytes(size), iv, Bytes(3)).error(), CryptoError::InvalidArgument);
    EXPECT_EQ(AesCbcDecrypt(Bytes(size), iv, Bytes(16)).error(), CryptoError::InvalidArgument);
  }
  for (size_t size : {0u, 15u, 17u, 32u}) {
    SCOPED_TRACE("iv " + std::to_string(size));
    EXPECT_EQ(AesCbcEncrypt(key, Bytes(size), Bytes(3)).error(), CryptoError::InvalidArgument);
    EXPECT_EQ(AesCbcDecrypt(key, Bytes(size), Bytes(16)).error(), CryptoError::InvalidArgument);
  }
}

}  // namespace
}  // namespace Velmo::Engine
