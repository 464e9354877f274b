/*
 * Combines the hash, HMAC, XOR and AES primitives into the ids, signatures, masked keys and
 * encrypted bodies of the game API. Both ends must arrive at the same bytes, so the order in which
 * parts are joined belongs to the protocol. The body key and IV come from the device id alone, so
 * encryption and decryption match only under the same id.
 */
#include "server/wire_protocol.h"

#include "server/wire_crypto.h"

namespace Velmo::Server::WireProtocol {

std::string RequestId(std::string_view deviceId, std::string_view body, std::string_view endpointPath,
                      std::string_view localTimeText) {
  std::string bytes;
  bytes.reserve(deviceId.size() + body.size() + endpointPath.size() + localTimeText.size());
  bytes.append(deviceId).append(body).append(endpointPath).append(localTimeText);
  return WireCrypto::Sha256Hex(bytes);
}

std::string RequestSignature(std::string_view sessionKey, std::string_view endpointPath, std::string_view requestId) {
  std::string message;
  // For the path "user/info" and the id "ab12" the signed text is "user/info-ab12".
  message.append(endpointPath).append("-").append(requestId);
  return WireCrypto::Base64Encode(WireCrypto::HmacSha1(sessionKey, message));
}

std::string ResponseSignature(std::string_view sessionKey, std::string_view requestId) {
  return WireCrypto::Base64Encode(WireCrypto::HmacSha1(sessionKey, requestId));
}

std::string AuthorizationValue(std::string_view commonKey, std::string_view playerId) {
  return WireCrypto::Base64Encode(WireCrypto::HmacSha1(commonKey, playerId));
}

std::string MaskCommonKey(std::string_view commonKey, std::string_view guid) {
  return WireCrypto::Base64Encode(WireCrypto::XorRepeat(commonKey, guid));
}

std::string MaskSessionKey(std::string_view sessionKey, std::string_view commonKey, std::string_view guid) {
  // Whoever holds the common key and the GUID recovers the session key by applying both masks
  // again, in either order.
  return WireCrypto::Base64Encode(WireCrypto::XorRepeat(WireCrypto::XorRepeat(sessionKey, commonKey), guid));
}

std::string CryptKeySeed(std::string_view deviceId) {
  // For "abcde" half is 2, so the seed is "cdab". An id of one character gives an empty seed.
  const std::size_t half = deviceId.size() / 2;
  std::string seed;
  seed.reserve(half * 2);
  seed.append(deviceId.substr(half, half)).append(deviceId.substr(0, half));
  return seed;
}

namespace {

struct BodyKey {
  std::string key;
  std::string iv;
};

// The whole digest gives the 32-byte key and the cut one the 16-byte IV, the sizes the cipher
// insists on.
BodyKey MakeBodyKey(std::string_view deviceId) {
  return {WireCrypto::Sha256(CryptKeySeed(deviceId)), WireCrypto::Sha256(deviceId).substr(0, 16)};
}

}  // namespace

std::optional<std::string> EncryptBody(std::string_view plain, std::string_view deviceId) {
  if (deviceId.empty()) return std::string(plain);
  const BodyKey k = MakeBodyKey(deviceId);
  return WireCrypto::AesEncrypt(plain, k.key, k.iv);
}

std::optional<std::string> DecryptBody(std::string_view cipher, std::string_view deviceId) {
  if (deviceId.empty()) return std::string(cipher);
  const BodyKey k = MakeBodyKey(deviceId);
  return WireCrypto::AesDecrypt(cipher, k.key, k.iv);
}

// The dashed form of 36 characters is refused.
bool IsGuid(std::string_view text) { return WireCrypto::IsLowerHex(text, 32); }

}  // namespace Velmo::Server::WireProtocol
