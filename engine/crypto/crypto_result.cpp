/*
 * Turns an error code into a fixed phrase; the returned view points at a string literal, so it
 * stays valid for the whole run.
 */
#include "engine/crypto/crypto_result.h"

namespace Velmo::Engine {

std::string_view CryptoErrorName(CryptoError error) {
  switch (error) {
    case CryptoError::None: return "none";
    case CryptoError::InvalidArgument: return "invalid argument";
    case CryptoError::TruncatedCipherText: return "truncated cipher text";
    case CryptoError::BadPadding: return "bad padding";
    case CryptoError::MalformedKey: return "malformed key";
    case CryptoError::InvalidBase64: return "invalid Base64";
    case CryptoError::InputTooLong: return "input too long";
    case CryptoError::RandomFailure: return "random generator failure";
    case CryptoError::Internal: return "internal error";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "unknown";
}

}  // namespace Velmo::Engine
