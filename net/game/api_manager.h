// APIManager owns what every request shares: the request factory with the
// server address, time-out, body-encryption switch and custom headers; the
// common key and the session key; the body cipher and the signature check;
// the queue that starts requests (one at a time in the app); and the event
// handlers of the app layer. A plain singleton used on the main thread;
// its queue steps in the frame-callback host's Update.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"
#include "framework/game/velmo_save_data_objects.h"
#include "framework/util/liveness.h"
#include "framework/util/order_update_executer.h"
#include "framework/util/singleton.h"
#include "net/api/api_event_handler.h"
#include "net/api/api_request_factory.h"
#include "net/api/api_system.h"
#include "net/game/api_save_data.h"

namespace Velmo::API {
class UserRegisterRequest;
class SessionCreateRequest;
}  // namespace Velmo::API

namespace Velmo::Game {

class APIManager : public Util::Singleton<APIManager> {
 public:
  using IAPIRequest = Networking::API::IAPIRequest;
  using IAPIEventHandler = Networking::API::IAPIEventHandler;
  using APIErrorResponseData = Networking::API::APIErrorResponseData;
  using HeaderList = Networking::API::HeaderList;
  using Bytes = Engine::Bytes;

  ~APIManager();

  // Configuration -----------------------------------------------------------
  void Initialize(Networking::API::APISystem system);
  void CheckAndExecuteInitialize();
  bool isInitialized() const { return isInitialized_; }

  const std::string& baseURL() const { return requestFactory_.baseURL(); }
  void set_baseURL(std::string value) { requestFactory_.set_baseURL(std::move(value)); }
  float timeout() const { return requestFactory_.timeout(); }
  void set_timeout(float value) { requestFactory_.set_timeout(value); }
  bool doEncrypt() const { return requestFactory_.doEncrypt(); }
  void set_doEncrypt(bool value) { requestFactory_.set_doEncrypt(value); }
  HeaderList& customHeader() { return requestFactory_.customHeader(); }
  void set_customHeader(HeaderList value) { requestFactory_.set_customHeader(std::move(value)); }
  int maxConnection() const { return executer_->maxUpdate(); }
  void set_maxConnection(int value) { executer_->set_maxUpdate(value); }
  Networking::API::IAPIInterruptHandler* interruptHandler() const { return interruptHandler_; }
  void set_interruptHandler(Networking::API::IAPIInterruptHandler* handler) { interruptHandler_ = handler; }
  // The resource version of the "initial" bundle group, for the
  // "X-RESOURCE-VERSION" header; the asset delivery installs it.
  void set_resourceVersionProvider(std::function<std::string()> provider) {
    resourceVersionProvider_ = std::move(provider);
  }

  // What the app layer sets on the manager before each request it makes
  // (the server address, the language header, its event handler); its API
  // client installs it when it starts. Requests made in this layer on the
  // app's behalf run it too.
  void set_requestPreparer(std::function<void()> preparer) { requestPreparer_ = std::move(preparer); }
  void PrepareRequest() const {
    if (requestPreparer_) requestPreparer_();
  }

  void AddEventHandler(IAPIEventHandler* handler) { handlerContainer_.Add(handler); }
  void RemoveEventHandler(IAPIEventHandler* handler) { handlerContainer_.Remove(handler); }
  void ClearEventHandler() { handlerContainer_.clear(); }

  // Request creation (null when the variant lacks what it needs) ------------
  // Needs a player id and a session.
  template <class T>
  std::shared_ptr<T> CreateRequest() {
    CheckAndExecuteInitialize();
    return requestFactory_.CreateRequest<T>(PlayerID(), sessionKey_, DeviceID(), ResourceVersion());
  }
  // Before login: no player id.
  template <class T>
  std::shared_ptr<T> CreateRequestNotUsePlayerIdAndSessionKey() {
    CheckAndExecuteInitialize();
    return requestFactory_.CreateRequestNotUsePlayerIdAndSessionKey<T>(DeviceID(), ResourceVersion());
  }
  template <class T>
  std::shared_ptr<T> CreateRequestNotUseSessionKey() {
    CheckAndExecuteInitialize();
    return requestFactory_.CreateRequestNotUseSessionKey<T>(PlayerID(), DeviceID(), ResourceVersion());
  }
  // With "X-MASK-DATA": registration, authorization, account transfer.
  template <class T>
  std::shared_ptr<T> CreateWithGUIDRequest() {
    CheckAndExecuteInitialize();
    return requestFactory_.CreateWithGUIDRequest<T>(PlayerID(), DeviceID(), ResourceVersion());
  }
  // With "X-AUTHORIZATION" and "X-MASK-DATA"; needs the common key and a
  // player id.
  template <class T>
  std::shared_ptr<T> CreateRequestWithAuthorization() {
    CheckAndExecuteInitialize();
    return requestFactory_.CreateRequestWithAuthorization<T>(commonKey(), PlayerID(), DeviceID(), ResourceVersion());
  }
  std::shared_ptr<API::UserRegisterRequest> CreateRegisterRequest();
  std::shared_ptr<API::SessionCreateRequest> CreateSessionCreateRequest();

  // The creation header set for the current player and session; none
  // without both.
  std::optional<HeaderList> CreateRequestHeaders(const std::string& contentType, const std::string& apiName);
  void ResettingRequestHeaders(IAPIRequest& request);

  // Keys and cipher -----------------------------------------------------------
  // Stores a new common key unmasked from "x-authorization-key" with the
  // request's GUID, in the framework record and in the API save file.
  // False, and nothing changes, without a GUID or a usable key.
  bool SetRegisterInfo(const std::string& playerID, const std::string& key, const std::string& apiGuid,
                       REGISTER_TYPE type);
  // Replaces the session key with the one unmasked from "x-session-key";
  // nothing changes without a common key, a GUID or a usable key.
  void CreateSession(const std::string& sessionKey, const std::string& apiGuid);
  // The session key a session answer carries, without storing it.
  std::optional<std::string> DeriveSessionKey(const std::string& sessionKey, const std::string& apiGuid);
  // Base64 decode, then XOR with each mask repeated in turn, read as UTF-8.
  // None for text that is not Base64 or gives an empty key.
  static std::optional<std::string> UnmaskKey(std::string_view masked, std::initializer_list<std::string_view> masks);

  // True when the answer's "x-signature" is the HMAC of the request's own
  // id under the session key.
  bool Validation(const std::string& requestID, const std::string& responseSignature) const;
  static bool Validation(std::string_view key, std::string_view requestID, std::string_view responseSignature);

  Engine::CryptoResult<Bytes> EncryptData(std::span<const std::uint8_t> bytes);
  Engine::CryptoResult<Bytes> DecryptData(std::span<const std::uint8_t> bytes);
  static Engine::CryptoResult<Bytes> EncryptData(std::span<const std::uint8_t> bytes, std::string_view ivSeed,
                                                 std::string_view keySeed);
  static Engine::CryptoResult<Bytes> DecryptData(std::span<const std::uint8_t> bytes, std::string_view ivSeed,
                                                 std::string_view keySeed);
  // The two halves of the text swapped; a last odd character is dropped.
  static std::string CreateCryptKey(std::string_view baseKey);

  // In memory only; empty until a session exists.
  const std::string& sessionKey() const { return sessionKey_; }
  // The common key of the API save file.
  const std::string& commonKey();

  // Queue ---------------------------------------------------------------------
  void AddRequest(const std::shared_ptr<IAPIRequest>& request);
  void StartConnect(const std::shared_ptr<IAPIRequest>& request);
  void RemoveRequest(IAPIRequest& request);
  void OnConnectFinished(const std::shared_ptr<IAPIRequest>& request,
                         const std::shared_ptr<Networking::HTTP::ResponseData>& response);
  void OnConnectError(const std::shared_ptr<IAPIRequest>& request,
                      const std::shared_ptr<Networking::HTTP::ErrorResponseData>& errorResponse);
  void OnAPIError(IAPIRequest& request, const APIErrorResponseData& error);
  void InvokeErrorCallBack(IAPIRequest& request, const APIErrorResponseData& error);

  // Requests queued or running.
  std::size_t QueuedCount() const { return requests_.size(); }
  bool IsQueued(const IAPIRequest& request) const;

 private:
  friend class Util::Singleton<APIManager>;
  APIManager();

  std::string PlayerID() const;
  std::string DeviceID() const;
  std::string ResourceVersion() const;

  // One queue entry per send. Its flag stays up until the exchange ends, so
  // the entry leaves the queue's active list even when the same request
  // object has been sent again meanwhile (a retry).
  struct Queued {
    std::shared_ptr<IAPIRequest> request;
    std::shared_ptr<bool> running;
  };

  std::unique_ptr<Util::OrderUpdateExecuter> executer_;
  std::vector<Queued> requests_;
  std::unique_ptr<Networking::API::IAPISystemFactory> factory_;
  Networking::API::APIStandardRequestFactory requestFactory_;
  std::string sessionKey_;
  APISaveDataController saveData_;
  bool isInitialized_ = false;
  Networking::API::APIEventHandlerContainer handlerContainer_;
  Networking::API::IAPIInterruptHandler* interruptHandler_ = nullptr;
  // The exchanges run on the frame host and may end after this manager.
  Util::Liveness alive_;
  std::function<std::string()> resourceVersionProvider_;
  std::function<void()> requestPreparer_;
};

}  // namespace Velmo::Game
