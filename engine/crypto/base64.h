// Base64 with the standard alphabet and "=" padding (RFC 4648, section 4):
// how keys, signatures and encrypted bodies travel in headers and JSON.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"

namespace Velmo::Engine {

std::string Base64Encode(std::span<const uint8_t> data);

// Accepts only the canonical encoding: a length that is a multiple of four,
// characters of the alphabet, at most two "=" and only at the end, and zero
// bits where the last character has more bits than the data needs. No
// whitespace. Anything else is InvalidBase64 and names the first bad
// position. The empty text is zero bytes.
CryptoResult<Bytes> Base64Decode(std::string_view text);

}  // namespace Velmo::Engine
