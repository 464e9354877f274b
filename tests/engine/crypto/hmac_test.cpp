/*
 * Checks HMAC-SHA1 against known answers, with one table of cases feeding a single loop. The keys
 * include some longer than SHA-1's 64-byte block, which HMAC hashes before use, and an empty one.
 */
#include "engine/crypto/hmac.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/bytes.h"
#include "tests/engine/crypto/openssl_cli.h"

namespace Velmo::Engine {
namespace {

using Testing::FromHex;

// The key and data are raw bytes, while mac is the 20-byte result as 40 lowercase hex digits, the
// form ToHex returns.
struct HmacCase {
  std::string name;
  Bytes key;
  Bytes data;
  std::string mac;
};

std::vector<HmacCase> HmacCases() {
  // The key of the fourth case counts up from 0x01 to 0x19, so it can't be written as a repeated
  // byte like its neighbours.
  std::vector<uint8_t> key25;
  for (uint8_t i = 1; i <= 25; ++i) key25.push_back(i);
  return {
      // RFC 2202, section 3: the seven HMAC-SHA1 test cases.
      {"rfc2202-1", Bytes(20, 0x0b), ToBytes("Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00"},
      {"rfc2202-2", ToBytes("Jefe"), ToBytes("what do ya want for nothing?"),
       "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      {"rfc2202-3", Bytes(20, 0xaa), Bytes(50, 0xdd), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
      {"rfc2202-4", key25, Bytes(50, 0xcd), "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
      {"rfc2202-5", Bytes(20, 0x0c), ToBytes("Test With Truncation"), "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
      {"rfc2202-6", Bytes(80, 0xaa), ToBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
       "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
      {"rfc2202-7", Bytes(80, 0xaa),
       ToBytes("Test Using Larger Than Block-Size Key and Larger Than One "
               "Block-Size Data"),
       "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
      // A signature made before any key is known still has to be computed.
      {"empty key and data", {}, {}, "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d"},
  };
}

TEST(HmacSha1Test, KnownAnswers) {
  for (const auto& c : HmacCases()) {
    // The trace puts the case name into a failure, as the digests alone would not tell which row
    // broke.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToHex(HmacSha1(c.key, c.data)), c.mac);
  }
}

}  // namespace
}  // namespace Velmo::Engine
