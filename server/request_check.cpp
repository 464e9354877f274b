#include "server/request_check.h"

#include "server/wire_crypto.h"
#include "server/wire_protocol.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace Velmo::Server {

namespace {

namespace P = WireProtocol;

constexpr std::size_t kHmacSha1Length = 20;

std::string Missing(std::string_view name) { return "missing header " + std::string(name); }
std::string Malformed(std::string_view name) { return "malformed header " + std::string(name); }

bool OneOf(std::string_view value, std::initializer_list<std::string_view> allowed) {
  for (std::string_view a : allowed) {
    if (value == a) return true;
  }
  return false;
}

bool IsBase64Mac(std::string_view value) {
  const std::optional<std::string> bytes = WireCrypto::Base64Decode(value);
  return bytes && bytes->size() == kHmacSha1Length;
}

}  // namespace

std::optional<std::string> CheckRequestHeaders(const HeaderMap& headers, RequestRecord& record) {
  static constexpr std::array kAllNames = {P::kContentType,   P::kOsType,          P::kAppVersion,  P::kPlayerId,
                                           P::kDeviceId,      P::kOsVersion,       P::kDeviceModel, P::kOsLocation,
                                           P::kMarket,        P::kResourceVersion, P::kAppLanguage, P::kMaskData,
                                           P::kAuthorization, P::kEncrypted,       P::kRequestId,   P::kSignature};
  // A repeated header would let two parts of the server read two values.
  for (std::string_view name : kAllNames) {
    if (headers.Count(name) > 1) return "repeated header " + std::string(name);
  }

  // The headers that always have a value. The player id, the device id and
  // the platform texts may be empty, and HTTP stacks drop a header with an
  // empty value, so for those an absent header reads as empty.
  for (std::string_view name :
       {P::kContentType, P::kOsType, P::kAppVersion, P::kMarket, P::kEncrypted, P::kRequestId}) {
    if (!headers.Has(name)) return Missing(name);
  }

  const std::string requestId = headers.Value(P::kRequestId);
  record.requestIdForm = WireCrypto::IsLowerHex(requestId, 64) ? CheckOutcome::Passed : CheckOutcome::Failed;
  if (record.requestIdForm == CheckOutcome::Failed) return Malformed(P::kRequestId);

  if (headers.Value(P::kContentType) != P::kJsonContentType) return Malformed(P::kContentType);
  if (!OneOf(headers.Value(P::kOsType), {"0", "1", "2"})) return Malformed(P::kOsType);
  if (headers.Value(P::kAppVersion).empty()) return Malformed(P::kAppVersion);
  if (headers.Value(P::kMarket) != P::kMarketName) return Malformed(P::kMarket);
  if (!OneOf(headers.Value(P::kEncrypted), {"0", "1"})) return Malformed(P::kEncrypted);

  // The device id is the SHA-256 hex the client makes at its first start;
  // an empty one is allowed (the body cipher then passes bytes through).
  const std::string deviceId = headers.Value(P::kDeviceId);
  if (!deviceId.empty() && !WireCrypto::IsLowerHex(deviceId, 64)) return Malformed(P::kDeviceId);

  // The optional headers, where present.
  if (auto v = headers.Find(P::kAppLanguage); v && !OneOf(*v, {"jp", "kr", "none"})) {
    return Malformed(P::kAppLanguage);
  }
  if (auto v = headers.Find(P::kSignature); v && !IsBase64Mac(*v)) return Malformed(P::kSignature);
  if (auto v = headers.Find(P::kAuthorization); v && !IsBase64Mac(*v)) {
    return Malformed(P::kAuthorization);
  }
  if (auto v = headers.Find(P::kMaskData); v && !WireCrypto::Base64Decode(*v)) {
    return Malformed(P::kMaskData);
  }
  return std::nullopt;
}

}  // namespace Velmo::Server
