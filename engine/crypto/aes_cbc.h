// AES-256 in CBC mode with PKCS#7 padding: the cipher of the save files and
// of the game server's encrypted bodies. Cipher text is the raw blocks, with
// no IV in front and no length field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"

namespace Velmo::Engine {

inline constexpr size_t kAesKeySize = 32;
inline constexpr size_t kAesBlockSize = 16;

// Key of 32 bytes, IV of 16; any other size is InvalidArgument. The result
// is always padded, so it is one to sixteen bytes longer than the input.
CryptoResult<Bytes> AesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                  std::span<const uint8_t> plain);

// TruncatedCipherText for an empty input or one that is not a whole number
// of blocks; BadPadding when the last block does not end in valid padding,
// which is what a wrong key or IV nearly always gives. No partial plain
// text is returned on failure.
CryptoResult<Bytes> AesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                  std::span<const uint8_t> cipher);

}  // namespace Velmo::Engine
