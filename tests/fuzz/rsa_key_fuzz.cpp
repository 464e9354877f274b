// The reader of the XML key form over any text: a key or MalformedKey,
// never a crash. A key that reads encrypts exactly what fits its modulus,
// into blocks of the modulus's length, and refuses one byte more; numbers
// that read but that OpenSSL will not encrypt with (an even modulus, an
// exponent not below it) fail each use as MalformedKey. The client's own
// entry point agrees with the reader.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/crypto/rsa_public_key.h"
#include "framework/util/crypto_util.h"
#include "tests/fuzz/fuzz_check.h"

using Velmo::Engine::CryptoError;
using Velmo::Engine::RsaPublicKey;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    auto key = RsaPublicKey::FromXml(xml);
    const std::vector<uint8_t> secret(16, 0x5A);
    auto viaUtil = Velmo::Util::CryptoUtil::RSAEncrypt(secret, xml);
    if (!key.ok()) {
      VELMO_FUZZ_CHECK(key.error() == CryptoError::MalformedKey);
      VELMO_FUZZ_CHECK(!viaUtil.ok());
      return;
    }
    const size_t modulus = key->ModulusSize();
    VELMO_FUZZ_CHECK(modulus > 0 && modulus <= 16384 / 8);
    const size_t room = key->MaxPlainSize();
    bool usable = true;
    if (room > 0) {
      const std::vector<uint8_t> fits(room, 0xA5);
      auto cipher = key->EncryptPkcs1(fits);
      if (cipher.ok()) {
        VELMO_FUZZ_CHECK(cipher->size() == modulus);
      } else {
        VELMO_FUZZ_CHECK_MSG(cipher.error() == CryptoError::MalformedKey, cipher.message());
        usable = false;
      }
    }
    const std::vector<uint8_t> tooLong(room + 1, 0xA5);
    auto refused = key->EncryptPkcs1(tooLong);
    VELMO_FUZZ_CHECK(refused.error() == CryptoError::InputTooLong);
    if (secret.size() > room) {
      VELMO_FUZZ_CHECK(!viaUtil.ok());
    } else if (usable) {
      VELMO_FUZZ_CHECK_MSG(viaUtil.ok(), viaUtil.message());
      VELMO_FUZZ_CHECK(viaUtil->size() == modulus);
    } else {
      VELMO_FUZZ_CHECK(viaUtil.error() == CryptoError::MalformedKey);
    }
  });
}
