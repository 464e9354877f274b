// The result of a crypto operation that can fail: a value, or an error code
// with a text that says what was wrong. Nothing in engine/crypto throws.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Velmo::Engine {

enum class CryptoError {
  None,
  InvalidArgument,      // a key or IV of the wrong size, and the like
  TruncatedCipherText,  // empty, or not a whole number of blocks
  BadPadding,           // the last block does not end in valid padding
  MalformedKey,         // the key text cannot be read, or OpenSSL refuses it
  InvalidBase64,
  InputTooLong,         // more data than the RSA modulus can carry
  RandomFailure,        // the random generator could not be seeded
  Internal,             // OpenSSL failed for a reason of its own
};

std::string_view CryptoErrorName(CryptoError error);

struct CryptoFailure {
  CryptoError code = CryptoError::Internal;
  std::string message;
};

template <class T>
class CryptoResult {
 public:
  CryptoResult(T value) : state_(std::move(value)) {}  // NOLINT: implicit by design
  CryptoResult(CryptoFailure failure) : state_(std::move(failure)) {}  // NOLINT

  static CryptoResult Fail(CryptoError code, std::string message) {
    return CryptoResult(CryptoFailure{code, std::move(message)});
  }

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Reading the value of a failed result is a programming error; it stops
  // the process rather than hand out a value that was never computed.
  T& value() & { return *Checked(); }
  const T& value() const& { return *Checked(); }
  T&& value() && { return std::move(*Checked()); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*Checked()); }
  T* operator->() { return Checked(); }
  const T* operator->() const { return Checked(); }

  T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }

  CryptoError error() const {
    return ok() ? CryptoError::None : std::get<1>(state_).code;
  }
  const std::string& message() const {
    static const std::string kNone;
    return ok() ? kNone : std::get<1>(state_).message;
  }
  // The failure itself, to pass on unchanged as the result of another type.
  CryptoFailure failure() const {
    return ok() ? CryptoFailure{CryptoError::None, {}} : std::get<1>(state_);
  }

 private:
  T* Checked() {
    if (!ok()) std::abort();
    return &std::get<0>(state_);
  }
  const T* Checked() const {
    if (!ok()) std::abort();
    return &std::get<0>(state_);
  }

  std::variant<T, CryptoFailure> state_;
};

}  // namespace Velmo::Engine
