/*
 * Fills buffers from OpenSSL's generator and reports failure by value: a bool from FillRandom, an
 * error result from RandomBytes.
 */
#include "engine/crypto/random.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "engine/crypto/openssl_support.h"

namespace Velmo::Engine {

bool FillRandom(std::span<uint8_t> out) {
  // RAND_bytes counts in int; large requests go in chunks.
  constexpr size_t kMaxChunk = INT_MAX;
  for (size_t offset = 0; offset < out.size(); offset += kMaxChunk) {
    const size_t chunk = std::min(kMaxChunk, out.size() - offset);
    if (RAND_bytes(out.data() + offset, static_cast<int>(chunk)) != 1) {
      Detail::TakeOpenSslErrors("RAND_bytes");
      // Earlier chunks may already be filled, so after false the buffer must not be used as random
      // data.
      return false;
    }
  }
  // An empty span reaches this without a call to OpenSSL and counts as success.
  return true;
}

CryptoResult<Bytes> RandomBytes(size_t count) {
  Bytes out(count);
  if (!FillRandom(out)) {
    return CryptoResult<Bytes>::Fail(CryptoError::RandomFailure, "the random generator failed");
  }
  return out;
}

}  // namespace Velmo::Engine
