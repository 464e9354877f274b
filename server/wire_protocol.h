// The game API's recipes built on the primitives: request ids, signatures,
// the key masks of registration and session creation, and the body cipher
// keyed by the device id. Stateless; used by the exchange on worker threads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Server::WireProtocol {

// Header names as the client writes them. Lookups are case-insensitive.
inline constexpr std::string_view kContentType = "Content-Type";
inline constexpr std::string_view kOsType = "X-OS-TYPE";
inline constexpr std::string_view kAppVersion = "X-APP-VERSION";
inline constexpr std::string_view kPlayerId = "X-PLAYER-ID";
inline constexpr std::string_view kDeviceId = "X-DEVICE-ID";
inline constexpr std::string_view kOsVersion = "X-OS-VERSION";
inline constexpr std::string_view kDeviceModel = "X-DEVICE-MODEL";
inline constexpr std::string_view kOsLocation = "X-OS-LOCATION";
inline constexpr std::string_view kMarket = "X-MARKET";
inline constexpr std::string_view kResourceVersion = "X-RESOURCE-VERSION";
inline constexpr std::string_view kAppLanguage = "X-APP-LANGUAGE";
inline constexpr std::string_view kMaskData = "X-MASK-DATA";
inline constexpr std::string_view kAuthorization = "X-AUTHORIZATION";
inline constexpr std::string_view kEncrypted = "X-ENCRYPTED";
inline constexpr std::string_view kRequestId = "X-REQUEST-ID";
inline constexpr std::string_view kSignature = "X-SIGNATURE";

// Response headers.
inline constexpr std::string_view kResponseSignature = "x-signature";
inline constexpr std::string_view kAuthorizationKey = "x-authorization-key";
inline constexpr std::string_view kSessionKey = "x-session-key";
inline constexpr std::string_view kResponseEncrypted = "X-ENCRYPTED";

inline constexpr std::string_view kJsonContentType = "application/json";
inline constexpr std::string_view kMarketName = "Google play";

// SHA-256 hex of device id, body, endpoint path and the client's local time
// text. The server never learns that text, so it cannot rebuild the id of a
// live request; this is for callers that control the client's clock.
std::string RequestId(std::string_view deviceId, std::string_view body, std::string_view endpointPath,
                      std::string_view localTimeText);

// "X-SIGNATURE": Base64 HMAC-SHA1 keyed by the session key over path "-" id.
std::string RequestSignature(std::string_view sessionKey, std::string_view endpointPath, std::string_view requestId);
// "x-signature": Base64 HMAC-SHA1 keyed by the session key over the id alone.
std::string ResponseSignature(std::string_view sessionKey, std::string_view requestId);
// "X-AUTHORIZATION": Base64 HMAC-SHA1 keyed by the common key over the player id.
std::string AuthorizationValue(std::string_view commonKey, std::string_view playerId);

// "x-authorization-key": the common key XOR the request's GUID, in Base64.
std::string MaskCommonKey(std::string_view commonKey, std::string_view guid);
// "x-session-key": the session key XOR the common key XOR the GUID, in Base64.
std::string MaskSessionKey(std::string_view sessionKey, std::string_view commonKey, std::string_view guid);

// The body cipher's key seed: the two halves of the device id swapped, a
// last odd character dropped.
std::string CryptKeySeed(std::string_view deviceId);
// AES-256-CBC with key SHA-256(seed) and IV SHA-256(device id)[0..16]. An
// empty device id passes the bytes through unchanged, as the client does.
std::optional<std::string> EncryptBody(std::string_view plain, std::string_view deviceId);
std::optional<std::string> DecryptBody(std::string_view cipher, std::string_view deviceId);

// A request GUID: 32 lower-case hexadecimal digits.
bool IsGuid(std::string_view text);

}  // namespace Velmo::Server::WireProtocol
