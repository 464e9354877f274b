#include "net/api/api_request_factory.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/core/console.h"
#include "engine/core/date_time.h"
#include "engine/core/device.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/net/http_header_map.h"
#include "framework/util/crypto_util.h"
#include "framework/util/device_util.h"
#include "net/networking_config.h"

namespace Velmo::Networking::API {

namespace {

// Main thread only, as every request is made and sent there.
std::uint64_t& IdsMade() {
  static std::uint64_t made = 0;
  return made;
}

// Every header the client computes itself, whichever creator or step sets
// it. A custom header may add a header (the app's language) but never stand
// in for one of these, where this creator sets it or not. HTTP names do not
// depend on case, so neither does the check.
bool IsComputedHeader(std::string_view name) {
  static constexpr std::string_view kComputed[] = {
      Headers::kContentType, Headers::kOsType,          Headers::kAppVersion,    Headers::kPlayerId,
      Headers::kDeviceId,    Headers::kOsVersion,       Headers::kDeviceModel,   Headers::kOsLocation,
      Headers::kMarket,      Headers::kResourceVersion, Headers::kAuthorization, Headers::kMaskData,
      Headers::kEncrypted,   Headers::kRequestId,       Headers::kSignature};
  return std::any_of(std::begin(kComputed), std::end(kComputed),
                     [&](std::string_view computed) { return Engine::HeaderNamesEqual(name, computed); });
}

}  // namespace

std::optional<HeaderList> APIStandardRequestFactory::CreateRequestHeaders(
    const std::string& playerId, const std::string&, const std::string& deviceId, const std::string& contentType,
    const std::string&, const std::string& resource) {
  HeaderList headers;
  headers.TryAdd(std::string(Headers::kContentType), contentType);
  headers.TryAdd(std::string(Headers::kOsType), GetOSType());
  headers.TryAdd(std::string(Headers::kAppVersion), Util::DeviceUtil::AppliVersion());
  headers.TryAdd(std::string(Headers::kPlayerId), playerId);
  headers.TryAdd(std::string(Headers::kDeviceId), deviceId);
  headers.TryAdd(std::string(Headers::kOsVersion), Engine::Device::operatingSystem());
  headers.TryAdd(std::string(Headers::kDeviceModel), Engine::Device::deviceModel());
  headers.TryAdd(std::string(Headers::kOsLocation), GetOSLanguage());
  headers.TryAdd(std::string(Headers::kMarket), GetMarket());
  if (!resource.empty()) headers.TryAdd(std::string(Headers::kResourceVersion), resource);
  for (const auto& [name, value] : customHeader_) {
    if (IsComputedHeader(name) || !headers.TryAdd(name, value)) {
      Engine::Console::Error("API custom header repeats a fixed header: " + name);
      return std::nullopt;
    }
  }
  return headers;
}

void APIStandardRequestFactory::SettingHeaderPreConnect(IAPIRequest& request, const std::string& sessionKey,
                                                        const std::string& deviceId) {
  request.AddHeader(Headers::kEncrypted, request.delegator().doEncrypt() ? "1" : "0");
  const std::string requestId = CreateRequestID(deviceId, request);
  request.AddHeader(Headers::kRequestId, requestId);
  if (!sessionKey.empty()) {
    request.AddHeader(Headers::kSignature, SignatureValue(sessionKey, request.delegator().apiName(), requestId));
  }
}

void APIStandardRequestFactory::InitializeRequest(IAPIRequest& request) {
  request.Initialize(baseURL_, request.delegator().apiName());
  request.set_timeout(timeout_);
  request.delegator().set_doEncrypt(doEncrypt_);
}

std::string APIStandardRequestFactory::GetOSType() const {
  const auto platform = Util::DeviceUtil::PlatformName();
  if (platform == "iOS") return "1";
  if (platform == "Android") return "2";
  return "0";
}

std::string APIStandardRequestFactory::GetOSLanguage() const {
  return std::string(Engine::SystemLanguageName(Engine::Device::systemLanguage()));
}

std::string APIStandardRequestFactory::GetMarket() const { return "Google play"; }

std::string APIStandardRequestFactory::CreateRequestID(const std::string& deviceID, IAPIRequest& request) {
  std::vector<std::uint8_t> bytes(deviceID.begin(), deviceID.end());
  if (const auto& body = request.data()) bytes.insert(bytes.end(), body->begin(), body->end());
  const std::string path = request.delegator().apiName();
  bytes.insert(bytes.end(), path.begin(), path.end());
  const std::string now = LocalTimeDefaultText() + std::to_string(++IdsMade());
  bytes.insert(bytes.end(), now.begin(), now.end());
  return Util::CryptoUtil::Sha256(std::span<const std::uint8_t>(bytes));
}

std::uint64_t APIStandardRequestFactory::RequestIdsMade() { return IdsMade(); }

std::string APIStandardRequestFactory::LocalTimeDefaultText() {
  const Engine::DateTime now = Engine::WallClock::LocalNow();
  const int hour = now.Hour();
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  char text[40];
  std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", now.Month(), now.Day(), now.Year(), hour12,
                now.Minute(), now.Second(), hour < 12 ? "AM" : "PM");
  return text;
}

std::string APIStandardRequestFactory::AuthorizationValue(std::string_view commonKey, std::string_view playerId) {
  return Engine::Base64Encode(Util::CryptoUtil::HMACSHA1(Engine::AsBytes(commonKey), Engine::AsBytes(playerId)));
}

std::string APIStandardRequestFactory::SignatureValue(std::string_view sessionKey, std::string_view apiName,
                                                      std::string_view requestId) {
  std::string message(apiName);
  message += '-';
  message += requestId;
  return Engine::Base64Encode(Util::CryptoUtil::HMACSHA1(Engine::AsBytes(sessionKey), Engine::AsBytes(message)));
}

bool APIStandardRequestFactory::AddMaskData(HeaderList& headers, const std::string& guid) {
  auto masked = Util::CryptoUtil::RSAEncrypt(Engine::AsBytes(guid), NetworkingConfig::xmlPublicKey());
  if (!masked) {
    Engine::Console::Error("API request not made: the server public key cannot be used (" + masked.message() + ")");
    return false;
  }
  headers.TryAdd(std::string(Headers::kMaskData), Engine::Base64Encode(*masked));
  return true;
}

}  // namespace Velmo::Networking::API
