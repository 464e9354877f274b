/*
 * Carries a request from the queue to its callbacks and keeps the keys that sign and encrypt the
 * traffic. AddRequest queues a request, the executer's enter action calls StartConnect, and the
 * connector answers through OnConnectFinished or OnConnectError, which both take the request off
 * the queue before they handle the answer. The saved common key unmasks the session key, which
 * stays in memory. So a common key has to be stored before CreateSession can work, and a session
 * has to exist before CreateRequestHeaders gives a header set.
 */
#include "net/game/api_manager.h"

#include <algorithm>
#include <any>

#include "engine/core/device.h"
#include "engine/crypto/base64.h"
#include "framework/game/game_date_time.h"
#include "framework/game/velmo_save_data.h"
#include "framework/util/crypto_util.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/networking_config.h"

namespace Velmo::Game {

namespace NetAPI = Networking::API;
namespace HTTP = Networking::HTTP;
using Util::CryptoUtil;

APIManager::APIManager() : executer_(std::make_unique<Util::OrderUpdateExecuter>()) {
  executer_->set_maxUpdate(Networking::NetworkingConfig::maxConnection);
}

APIManager::~APIManager() = default;

// Puts the time-out back to the configured default, so a caller's own value has to be set after
// this has run.
void APIManager::Initialize(NetAPI::APISystem system) {
  switch (system) {
    case NetAPI::APISystem::Web: factory_ = std::make_unique<NetAPI::WebAPISystemFactory>(); break;
  }
  factory_->CreateInitializer()->Initialize();
  // A key file that no longer opens is replaced by the framework record's
  // copy of the common key, so the player can still log in.
  if (!saveData_.Load()) {
    saveData_.Delete();
    APISaveData fresh;
    fresh.commonKey = VelmoSaveData::immutableData().commonKey;
    saveData_.SetData(std::move(fresh));
    saveData_.Save();
  }
  requestFactory_.set_timeout(Networking::NetworkingConfig::defaultTimeOutTime);
  isInitialized_ = true;
}

// Lets the first request creation or send set the manager up. Later calls stop at the flag and
// keep the system that was chosen first.
void APIManager::CheckAndExecuteInitialize() {
  if (!isInitialized_) Initialize(NetAPI::APISystem::Web);
}

std::string APIManager::PlayerID() const { return VelmoSaveData::playerID(); }

std::string APIManager::DeviceID() const { return VelmoSaveData::immutableData().deviceID(); }

std::string APIManager::ResourceVersion() const {
  return resourceVersionProvider_ ? resourceVersionProvider_() : std::string();
}

// The reference points into the save record: SetRegisterInfo changes the text behind it, so copy
// it to keep the old key.
const std::string& APIManager::commonKey() { return saveData_.data().commonKey; }

std::shared_ptr<Velmo::API::UserRegisterRequest> APIManager::CreateRegisterRequest() {
  return CreateWithGUIDRequest<Velmo::API::UserRegisterRequest>();
}

std::shared_ptr<Velmo::API::SessionCreateRequest> APIManager::CreateSessionCreateRequest() {
  return CreateRequestWithAuthorization<Velmo::API::SessionCreateRequest>();
}

std::optional<APIManager::HeaderList> APIManager::CreateRequestHeaders(const std::string& contentType,
                                                                       const std::string& apiName) {
  CheckAndExecuteInitialize();
  const std::string playerId = PlayerID();
  if (playerId.empty() || sessionKey_.empty()) return std::nullopt;
  return requestFactory_.CreateRequestHeaders(playerId, sessionKey_, DeviceID(), contentType, apiName,
                                              ResourceVersion());
}

// Gives a request made earlier the headers of the current session, for instance after
// CreateSession has replaced the key. Without a player id or a session its old headers stay.
void APIManager::ResettingRequestHeaders(IAPIRequest& request) {
  if (auto headers = CreateRequestHeaders(request.contentType(), request.delegator().apiName())) {
    request.SetHeaders(std::move(*headers));
  }
}

// Keys ------------------------------------------------------------------------

std::optional<std::string> APIManager::UnmaskKey(std::string_view masked,
                                                 std::initializer_list<std::string_view> masks) {
  auto bytes = Engine::Base64Decode(masked);
  if (!bytes || bytes->empty()) return std::nullopt;
  // XOR with the same mask undoes itself: 0x41 masked with 0x13 arrives as 0x52, and 0x52 XOR 0x13
  // is 0x41 again. The order of the masks does not change the result.
  for (std::string_view mask : masks) CryptoUtil::Xor(std::span<std::uint8_t>(*bytes), Engine::AsBytes(mask));
  std::string key = CryptoUtil::ReadUtf8(*bytes);
  if (key.empty()) return std::nullopt;
  return key;
}

bool APIManager::SetRegisterInfo(const std::string& playerID, const std::string& key, const std::string& apiGuid,
                                 REGISTER_TYPE type) {
  if (apiGuid.empty()) return false;
  std::optional<std::string> common = UnmaskKey(key, {apiGuid});
  if (!common) return false;
  const bool framework = VelmoSaveData::SaveImmutableData(playerID, *common, type);
  // The API file is written whatever became of the framework record: it is
  // the copy that session creation reads.
  saveData_.data().commonKey = *common;
  // The key in memory is already the new one here, so after a failed write the method returns
  // false while commonKey() gives the new key.
  const bool own = saveData_.Save();
  return framework && own;
}

std::optional<std::string> APIManager::DeriveSessionKey(const std::string& sessionKey, const std::string& apiGuid) {
  const std::string& common = commonKey();
  if (common.empty() || apiGuid.empty()) return std::nullopt;
  return UnmaskKey(sessionKey, {common, apiGuid});
}

void APIManager::CreateSession(const std::string& sessionKey, const std::string& apiGuid) {
  if (std::optional<std::string> key = DeriveSessionKey(sessionKey, apiGuid)) sessionKey_ = std::move(*key);
}

bool APIManager::Validation(const std::string& requestID, const std::string& responseSignature) const {
  return Validation(sessionKey_, requestID, responseSignature);
}

bool APIManager::Validation(std::string_view key, std::string_view requestID, std::string_view responseSignature) {
  // HMAC accepts an empty key, so without this test a signature could match before any session
  // exists.
  if (key.empty()) return false;
  const std::string expected =
      Engine::Base64Encode(CryptoUtil::HMACSHA1(Engine::AsBytes(key), Engine::AsBytes(requestID)));
  return expected == responseSignature;
}

std::string APIManager::CreateCryptKey(std::string_view baseKey) {
  // "abcdefg" has 7 characters, so half is 3: "def" then "abc" gives "defabc", and the "g" is
  // lost.
  const std::size_t half = baseKey.size() / 2;
  return std::string(baseKey.substr(half, half)) + std::string(baseKey.substr(0, half));
}

Engine::CryptoResult<APIManager::Bytes> APIManager::EncryptData(std::span<const std::uint8_t> bytes) {
  const std::string deviceId = DeviceID();
  // Both seeds come from the device id, the plain id for the IV and the swapped halves for the
  // key, so DecryptData opens this data only under the same id.
  return EncryptData(bytes, deviceId, CreateCryptKey(deviceId));
}

Engine::CryptoResult<APIManager::Bytes> APIManager::DecryptData(std::span<const std::uint8_t> bytes) {
  const std::string deviceId = DeviceID();
  return DecryptData(bytes, deviceId, CreateCryptKey(deviceId));
}

Engine::CryptoResult<APIManager::Bytes> APIManager::EncryptData(std::span<const std::uint8_t> bytes,
                                                                std::string_view ivSeed, std::string_view keySeed) {
  // Without a device id there is nothing to key the cipher with; the body
  // goes as it is.
  if (ivSeed.empty()) return Bytes(bytes.begin(), bytes.end());
  return CryptoUtil::AESEncrypt(bytes, ivSeed, keySeed);
}

Engine::CryptoResult<APIManager::Bytes> APIManager::DecryptData(std::span<const std::uint8_t> bytes,
                                                                std::string_view ivSeed, std::string_view keySeed) {
  // Mirrors EncryptData: with an empty seed the body was not encrypted, so it is handed back
  // unchanged.
  if (ivSeed.empty()) return Bytes(bytes.begin(), bytes.end());
  Engine::CryptoResult<std::string> text = CryptoUtil::AESDecrypt(bytes, ivSeed, keySeed);
  if (!text) return text.failure();
  return Engine::ToBytes(*text);
}

// Queue -------------------------------------------------------------------------

bool APIManager::IsQueued(const IAPIRequest& request) const {
  // Compares the objects, not their contents: two separate requests with equal fields can both be
  // queued.
  return std::any_of(requests_.begin(), requests_.end(), [&](const Queued& q) { return q.request.get() == &request; });
}

void APIManager::AddRequest(const std::shared_ptr<IAPIRequest>& request) {
  if (!request || IsQueued(*request)) return;
  // Shared by the Queued record and the executer's entry: RemoveRequest lowers it through the
  // record, and the entry's action reads it to learn that the send is over.
  auto running = std::make_shared<bool>(true);
  requests_.push_back(Queued{request, running});
  auto entry = std::make_shared<Util::OrderUpdateRequest>();
  entry->priority = request->priority();
  entry->param = request;
  entry->enterAction = [this](std::any& param) { StartConnect(std::any_cast<std::shared_ptr<IAPIRequest>&>(param)); };
  // Active until this send's exchange ends.
  entry->action = [running](std::any&) { return *running; };
  executer_->AddRequest(std::move(entry));
}

void APIManager::StartConnect(const std::shared_ptr<IAPIRequest>& request) {
  CheckAndExecuteInitialize();
  // A body that could not be encoded is never sent without it.
  if (const auto& encodeError = request->encodeError()) {
    // Copied because RemoveRequest runs the post-connect handlers, which get the request and could
    // change the error that the reference points to.
    const APIErrorResponseData error = *encodeError;
    RemoveRequest(*request);
    InvokeErrorCallBack(*request, error);
    return;
  }
  if (!Engine::Device::isReachable()) {
    RemoveRequest(*request);
    // This exit does not pass through InvokeErrorCallBack. A request that ignores errors gets just
    // the post-connect call from RemoveRequest.
    if (!request->delegator().ignoreError()) handlerContainer_.InvokeNotReachableCallBack(*request);
    return;
  }
  // Uses the session key as it is at send time, since it may have been replaced while the request
  // waited in the queue.
  requestFactory_.SettingHeaderPreConnect(*request, sessionKey_, DeviceID());
  handlerContainer_.InvokePreConnectCallBack(*request);

  std::unique_ptr<NetAPI::IAPIConnector> connector = factory_->CreateConnector(request);
  // Has to come before Send, so that the handler can still set up the connector for this exchange.
  if (interruptHandler_) interruptHandler_->InterruptconnecterInitialize(*connector);
  connector->Send(
      [this, alive = alive_.watch()](const std::shared_ptr<IAPIRequest>& r,
                                     const std::shared_ptr<HTTP::ResponseData>& response) {
        // The watch is tested before any member is touched; once the manager is gone, the answer
        // is dropped.
        if (alive) OnConnectFinished(r, response);
      },
      [this, alive = alive_.watch()](const std::shared_ptr<IAPIRequest>& r,
                                     const std::shared_ptr<HTTP::ErrorResponseData>& response) {
        if (alive) OnConnectError(r, response);
      });
}

void APIManager::RemoveRequest(IAPIRequest& request) {
  // Keep the request alive through the handlers, whoever else lets go.
  std::shared_ptr<IAPIRequest> held;
  auto it =
      std::find_if(requests_.begin(), requests_.end(), [&](const Queued& q) { return q.request.get() == &request; });
  if (it != requests_.end()) {
    held = it->request;
    *it->running = false;
    requests_.erase(it);
  }
  // Also runs for a request that was not in the list, and on the early exits of StartConnect,
  // where no pre-connect call was made. Handlers can't count on the two calls coming as a pair.
  handlerContainer_.InvokePostConnectCallBack(request);
}

void APIManager::OnConnectFinished(const std::shared_ptr<IAPIRequest>& request,
                                   const std::shared_ptr<HTTP::ResponseData>& response) {
  // Comes first so that a handler can send the same object again: AddRequest ignores a request
  // that is still in the list.
  RemoveRequest(*request);
  request->OnHTTPReceived(response, [this](IAPIRequest& r, const APIErrorResponseData& e) { OnAPIError(r, e); });
  // The error route has already run inside OnHTTPReceived through OnAPIError, so nothing more may
  // be reported here.
  if (request->isError()) return;
  // Set before the success callbacks, so that they already read the server's time. A failed answer
  // does not move the clock.
  GameDateTime::Reset(request->responseTime());
  const bool skip = handlerContainer_.InvokeAPISuccessCallBack(*request);
  request->InvokeSuccessReceivedCallBack(skip);
}

void APIManager::OnConnectError(const std::shared_ptr<IAPIRequest>& request,
                                const std::shared_ptr<HTTP::ErrorResponseData>& errorResponse) {
  RemoveRequest(*request);
  // With no body there is no envelope to read, so the error is built from the HTTP failure itself.
  if (!errorResponse || !errorResponse->HasBody()) {
    InvokeErrorCallBack(*request, request->CreateAPIErrorResponse(errorResponse));
    return;
  }
  // An error status with a body: the server's envelope says what went
  // wrong. The request itself fails an error status that carries a success
  // envelope, so every path here ends in the error route.
  request->OnHTTPReceived(errorResponse, [this](IAPIRequest& r, const APIErrorResponseData& e) { OnAPIError(r, e); });
}

void APIManager::OnAPIError(IAPIRequest& request, const APIErrorResponseData& error) {
  InvokeErrorCallBack(request, error);
}

void APIManager::InvokeErrorCallBack(IAPIRequest& request, const APIErrorResponseData& error) {
  // The handlers stand to the left of the || so that they run even for a request that ignores
  // errors; swapped, such a request would never reach them.
  const bool skip = handlerContainer_.InvokeAPIErrorCallBack(request, error) || request.delegator().ignoreError();
  request.InvokeErrorCallBack(error, skip);
}

}  // namespace Velmo::Game
