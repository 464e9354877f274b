// HMAC-SHA1 (RFC 2104) of a message under a key of any length; the signing
// step of the game server's requests and responses.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Velmo::Engine {

using HmacSha1Digest = std::array<uint8_t, 20>;

HmacSha1Digest HmacSha1(std::span<const uint8_t> key, std::span<const uint8_t> data);

}  // namespace Velmo::Engine
