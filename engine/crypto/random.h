// Cryptographically strong random bytes from OpenSSL's generator: the
// source of GUIDs, device ids and anything else that must not be guessed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"

namespace Velmo::Engine {

// False when the generator could not deliver (it has no entropy source);
// the buffer must then not be used.
bool FillRandom(std::span<uint8_t> out);

CryptoResult<Bytes> RandomBytes(size_t count);

}  // namespace Velmo::Engine
