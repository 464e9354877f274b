// The result of a crypto operation that can fail: a value, or an error code
// with a text that says what was wrong. Nothing in engine/crypto throws.
#pragma once

#include <string_view>

#include "engine/core/result.h"

namespace Velmo::Engine {

enum class CryptoError {
  None,
  InvalidArgument,      // a key or IV of the wrong size, and the like
  TruncatedCipherText,  // empty, or not a whole number of blocks
  BadPadding,           // the last block does not end in valid padding
  MalformedKey,         // the key text cannot be read, or OpenSSL refuses it
  InvalidBase64,
  InputTooLong,   // more data than the RSA modulus can carry
  RandomFailure,  // the random generator could not be seeded
  Internal,       // OpenSSL failed for a reason of its own
};

std::string_view CryptoErrorName(CryptoError error);

using CryptoFailure = Failure<CryptoError>;
template <class T>
using CryptoResult = Result<T, CryptoError>;

}  // namespace Velmo::Engine
