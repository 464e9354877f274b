// Makes requests: constructs the endpoint class, gives it the server
// address, time-out and encryption switch, and the header set of its
// variant; before every connect it sets the headers that change per send
// (encryption flag, request id, signature). Main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "net/api/api_request_interfaces.h"
#include "net/api/header_list.h"

namespace Velmo::Networking::API {

// Header names as the server reads them.
namespace Headers {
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
inline constexpr std::string_view kAuthorization = "X-AUTHORIZATION";
inline constexpr std::string_view kMaskData = "X-MASK-DATA";
inline constexpr std::string_view kEncrypted = "X-ENCRYPTED";
inline constexpr std::string_view kRequestId = "X-REQUEST-ID";
inline constexpr std::string_view kSignature = "X-SIGNATURE";
// Response headers.
inline constexpr std::string_view kResponseSignature = "x-signature";
inline constexpr std::string_view kSessionKey = "x-session-key";
inline constexpr std::string_view kAuthorizationKey = "x-authorization-key";
}  // namespace Headers

class IAPIRequestFactory {
 public:
  virtual ~IAPIRequestFactory() = default;

  virtual const std::string& baseURL() const = 0;
  virtual void set_baseURL(std::string value) = 0;
  virtual float timeout() const = 0;
  virtual void set_timeout(float value) = 0;
  virtual bool doEncrypt() const = 0;
  virtual void set_doEncrypt(bool value) = 0;
  virtual const HeaderList& customHeader() const = 0;
  virtual HeaderList& customHeader() = 0;
  virtual void set_customHeader(HeaderList value) = 0;

  // The header set every request gets at creation, in the order the server
  // documents, then the custom headers. None when a custom header repeats
  // a fixed name (a configuration error).
  virtual std::optional<HeaderList> CreateRequestHeaders(const std::string& playerId, const std::string& sessionKey,
                                                         const std::string& deviceId, const std::string& contentType,
                                                         const std::string& apiName, const std::string& resource) = 0;
  // Right before each connect, so a resent request gets fresh values.
  virtual void SettingHeaderPreConnect(IAPIRequest& request, const std::string& sessionKey,
                                       const std::string& deviceId) = 0;
};

class APIStandardRequestFactory : public IAPIRequestFactory {
 public:
  const std::string& baseURL() const override { return baseURL_; }
  void set_baseURL(std::string value) override { baseURL_ = std::move(value); }
  float timeout() const override { return timeout_; }
  void set_timeout(float value) override { timeout_ = value; }
  bool doEncrypt() const override { return doEncrypt_; }
  void set_doEncrypt(bool value) override { doEncrypt_ = value; }
  const HeaderList& customHeader() const override { return customHeader_; }
  HeaderList& customHeader() override { return customHeader_; }
  void set_customHeader(HeaderList value) override { customHeader_ = std::move(value); }

  // The five creators; each gives null when its variant lacks a key or the
  // player id, or when the request GUID cannot be masked.
  template <class T>
  std::shared_ptr<T> CreateWithGUIDRequest(const std::string& playerId, const std::string& deviceId,
                                           const std::string& resource) {
    static_assert(std::is_base_of_v<IAPIRequestWithGUID, T>, "a GUID request derives from JsonAPIRequestWithGUID");
    auto request = std::make_shared<T>();
    InitializeRequest(*request);
    std::optional<HeaderList> headers = HeadersFor(*request, playerId, "", deviceId, resource);
    if (!headers || !AddMaskData(*headers, request->guid())) return nullptr;
    request->SetHeaders(std::move(*headers));
    return request;
  }

  template <class T>
  std::shared_ptr<T> CreateRequest(const std::string& playerId, const std::string& sessionKey,
                                   const std::string& deviceId, const std::string& resource) {
    if (playerId.empty() || sessionKey.empty()) return nullptr;
    return CreatePlain<T>(playerId, sessionKey, deviceId, resource);
  }

  template <class T>
  std::shared_ptr<T> CreateRequestNotUseSessionKey(const std::string& playerId, const std::string& deviceId,
                                                   const std::string& resource) {
    return CreatePlain<T>(playerId, "", deviceId, resource);
  }

  template <class T>
  std::shared_ptr<T> CreateRequestNotUsePlayerIdAndSessionKey(const std::string& deviceId,
                                                              const std::string& resource) {
    return CreatePlain<T>("", "", deviceId, resource);
  }

  template <class T>
  std::shared_ptr<T> CreateRequestWithAuthorization(const std::string& commonKey, const std::string& playerId,
                                                    const std::string& deviceId, const std::string& resource) {
    static_assert(std::is_base_of_v<IAPIRequestWithGUID, T>, "a GUID request derives from JsonAPIRequestWithGUID");
    if (commonKey.empty() || playerId.empty()) return nullptr;
    auto request = std::make_shared<T>();
    InitializeRequest(*request);
    std::optional<HeaderList> headers = HeadersFor(*request, playerId, "", deviceId, resource);
    if (!headers) return nullptr;
    headers->TryAdd(std::string(Headers::kAuthorization), AuthorizationValue(commonKey, playerId));
    if (!AddMaskData(*headers, request->guid())) return nullptr;
    request->SetHeaders(std::move(*headers));
    return request;
  }

  std::optional<HeaderList> CreateRequestHeaders(const std::string& playerId, const std::string& sessionKey,
                                                 const std::string& deviceId, const std::string& contentType,
                                                 const std::string& apiName, const std::string& resource) override;
  void SettingHeaderPreConnect(IAPIRequest& request, const std::string& sessionKey,
                               const std::string& deviceId) override;

  virtual void InitializeRequest(IAPIRequest& request);
  virtual std::string GetOSType() const;
  virtual std::string GetOSLanguage() const;
  virtual std::string GetMarket() const;

  // The request id: SHA-256 hex of the device id, the body, the endpoint
  // path, the device's local time in its default text form and the
  // number of ids made in this run. The number keeps two requests of one
  // body and path sent in the same second apart: the server refuses an id
  // it answered before, so the second would be taken for the first sent
  // again.
  static std::string CreateRequestID(const std::string& deviceID, IAPIRequest& request);
  // The ids made so far in this run (the number the last one hashed).
  static std::uint64_t RequestIdsMade();
  // The device's local time as the platform writes it by default
  // ("12/27/2025 3:41:08 PM").
  static std::string LocalTimeDefaultText();
  // Base64 HMAC-SHA1 keyed by the common key over the player id.
  static std::string AuthorizationValue(std::string_view commonKey, std::string_view playerId);
  // Base64 HMAC-SHA1 keyed by the session key over path "-" request id.
  static std::string SignatureValue(std::string_view sessionKey, std::string_view apiName, std::string_view requestId);

 private:
  template <class T>
  std::shared_ptr<T> CreatePlain(const std::string& playerId, const std::string& sessionKey,
                                 const std::string& deviceId, const std::string& resource) {
    auto request = std::make_shared<T>();
    InitializeRequest(*request);
    std::optional<HeaderList> headers = HeadersFor(*request, playerId, sessionKey, deviceId, resource);
    if (!headers) return nullptr;
    request->SetHeaders(std::move(*headers));
    return request;
  }

  std::optional<HeaderList> HeadersFor(IAPIRequest& request, const std::string& playerId, const std::string& sessionKey,
                                       const std::string& deviceId, const std::string& resource) {
    return CreateRequestHeaders(playerId, sessionKey, deviceId, request.contentType(), request.delegator().apiName(),
                                resource);
  }
  // X-MASK-DATA: the GUID under the server's public key. False when the
  // configured key cannot be used.
  static bool AddMaskData(HeaderList& headers, const std::string& guid);

  std::string baseURL_;
  float timeout_ = 0;
  bool doEncrypt_ = false;
  HeaderList customHeader_;
};

}  // namespace Velmo::Networking::API
