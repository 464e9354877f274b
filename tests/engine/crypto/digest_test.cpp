/*
 * Checks SHA-256 and SHA-512 in their one-shot and streaming forms against published digests. The
 * one-shot functions run over a small table of messages, and the stream has to give the right
 * answer however its input is cut. Final both delivers the digest and resets the stream, so a
 * single object can hash several messages in turn. Expected values are lowercase hex, which ties
 * these tests to the output of ToHex.
 */
#include "engine/crypto/digest.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/bytes.h"

namespace Velmo::Engine {
namespace {

// Rows 0 (empty) and 1 ("abc") of the table below are also read by index in
// StreamStartsOverAfterFinal, so new rows belong at its end.
struct DigestCase {
  std::string message;
  std::string sha256;
  std::string sha512;
};

// FIPS 180-2 / NIST examples: the empty message, "abc", and the 448-bit and
// 896-bit two-block messages.
const DigestCase kDigestCases[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
     "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
     "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
     "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
     "204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c335"
     "96fd15c13b1b07f9aa1d3bea57789ca031ad85c7a71dd70354ec631238ca3445"},
    {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
     "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1",
     "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
     "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909"},
};

TEST(DigestTest, KnownAnswers) {
  for (const auto& c : kDigestCases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ToHex(Sha256(c.message)), c.sha256);
    EXPECT_EQ(ToHex(Sha512(c.message)), c.sha512);
    // The byte and text forms hash the same bytes.
    EXPECT_EQ(Sha256(AsBytes(c.message)), Sha256(c.message));
    EXPECT_EQ(Sha512(AsBytes(c.message)), Sha512(c.message));
  }
}

// One million "a" fed in uneven chunks, so chunks straddle block borders.
TEST(DigestTest, StreamInChunksMatchesMillionAVector) {
  const std::string million(1000000, 'a');
  // The sizes sit around the 64-byte block of SHA-256 and the 128-byte block of SHA-512. The first
  // three end exactly at offsets 1, 64 and 128, and the fourth ends at 193, inside a block.
  const size_t chunks[] = {1, 63, 64, 65, 127, 1000, 4096, 12345};
  for (auto algorithm : {DigestAlgorithm::Sha256, DigestAlgorithm::Sha512}) {
    DigestStream stream(algorithm);
    size_t offset = 0;
    size_t next = 0;
    while (offset < million.size()) {
      // The sizes are used in rotation, 17761 bytes a round. After 56 rounds and five more chunks
      // plus the 1000-byte one, 4064 bytes are left, so the last chunk is cut from 4096 to that.
      const size_t chunk = std::min(chunks[next++ % std::size(chunks)], million.size() - offset);
      stream.Update(std::string_view(million).substr(offset, chunk));
      offset += chunk;
    }
    // The buffer takes its size from the stream, 32 or 64 bytes, so one loop body serves both
    // algorithms.
    Bytes digest(stream.DigestSize());
    stream.Final(digest);
    if (algorithm == DigestAlgorithm::Sha256) {
      EXPECT_EQ(ToHex(digest), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    } else {
      EXPECT_EQ(ToHex(digest),
                "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
                "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b");
    }
  }
}

TEST(DigestTest, StreamStartsOverAfterFinal) {
  DigestStream stream(DigestAlgorithm::Sha256);
  // This digest is never compared; it only puts the stream in a used state, which must not leak
  // into the next message.
  stream.Update(std::string_view("something else first"));
  Sha256Digest first{};
  stream.Final(first);

  stream.Update(std::string_view("ab"));
  // An empty update between "ab" and "c" must change nothing, so the result is still the digest of
  // "abc".
  stream.Update(std::span<const uint8_t>{});
  stream.Update(std::string_view("c"));
  Sha256Digest second{};
  stream.Final(second);
  EXPECT_EQ(ToHex(second), kDigestCases[1].sha256);

  // Final without any update gives the digest of the empty message, which shows that the second
  // Final reset the stream too.
  Sha256Digest empty{};
  stream.Final(empty);
  EXPECT_EQ(ToHex(empty), kDigestCases[0].sha256);
}

TEST(DigestTest, HexIsLowercaseTwoDigitsPerByte) {
  // 0x00 and 0x0f would lose a digit if the leading zero were dropped.
  const uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
  EXPECT_EQ(ToHex(bytes), "000fa0ff");
  EXPECT_EQ(ToHex({}), "");
}

}  // namespace
}  // namespace Velmo::Engine
