// The request object: one call to the game server, generic over the
// endpoint's post record and response record. It knows its path (from its
// own class name), headers, body and flags; it encodes the request
// envelope, decodes the answer, checks it, lets the endpoint merge it and
// runs the callbacks. Created by the API manager, used on the main thread.
//
// An answer is taken in this order: decode ("r" != 0 is an error), then the
// endpoint's own checks of the answer (AcceptResponse), then the signature
// (where the endpoint checks one), and only then the endpoint's merge
// (OnReceived). An answer that fails any step changes nothing.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "net/api/api_request_interfaces.h"
#include "net/api/api_serializer.h"
#include "net/api/endpoint_path.h"
#include "net/game/api_manager.h"

namespace Velmo::Networking::API {

template <class PostType, class ResType>
class APIRequest : public IAPIRequest, public IAPIRequestDelegate, public IAPIRequestDelegateOf<ResType> {
 public:
  using PostObject = PostType;
  using ResponseObject = ResType;
  using OnSuccess = OnRequestSuccess<ResType>;
  using Bytes = std::vector<std::uint8_t>;

  static constexpr float kDefaultTimeout = 10.0f;

  // IAPIRequest -------------------------------------------------------------
  IAPIRequestDelegate& delegator() override { return *this; }
  int priority() const override { return priority_; }
  float timeout() const override { return timeout_; }
  void set_timeout(float seconds) override { timeout_ = seconds; }
  std::string endPoint() const override { return baseURL_ + "/" + apiName_; }
  const HeaderList& postHeaders() const override { return headers_; }
  const std::optional<Bytes>& data() const override { return data_; }
  const std::string& responseTime() const override { return responseTime_; }
  bool isError() const override { return isError_; }
  bool doOutputPostData() const override { return true; }
  const OnRequestComplete& onRequestComplete() const override { return onRequestComplete_; }
  void set_onRequestComplete(OnRequestComplete callback) override { onRequestComplete_ = std::move(callback); }

  void Initialize(const std::string& baseURL, const std::string& apiName) override {
    baseURL_ = baseURL;
    apiName_ = apiName;
    priority_ = 0;
    timeout_ = kDefaultTimeout;
    isError_ = false;
    serializeWrapper_ = CreateSerializeWrapper();
  }
  void SetHeaders(HeaderList headers) override { headers_ = std::move(headers); }
  void AddHeader(std::string_view name, std::string value) override { headers_.Set(name, std::move(value)); }

  // Queues the request; one already queued or running is not queued again.
  // One the queue cannot hold (not made by the API manager, so nothing
  // shares it) is not sent and fails at once through the error route.
  void Send() override {
    std::shared_ptr<IAPIRequest> self = weak_from_this().lock();
    if (!self) {
      Engine::Console::Error("API request " + apiName() + " was not made by the API manager; not sent");
      Game::APIManager::instance().InvokeErrorCallBack(
          *this, APIErrorResponseData(APIErrorCode::UNKNOWN_ERROR, kUnknownErrorText, nullptr));
      return;
    }
    Game::APIManager::instance().AddRequest(self);
  }
  // Either callback may be empty. Callbacks stay with the request, so a
  // resend runs them again; a callback that keeps the request itself
  // should hold it weakly.
  void Send(OnSuccess onSuccess, OnRequestError onError) {
    onRequestSuccessCallBack_ = std::move(onSuccess);
    onRequestErrorCallBack_ = std::move(onError);
    Send();
  }

  void OnHTTPReceived(const std::shared_ptr<HTTP::ResponseData>& response, const OnAPIError& onApiError) override;

  APIErrorResponseData CreateAPIErrorResponse(std::shared_ptr<HTTP::ErrorResponseData> httpError) override {
    if (!httpError) return APIErrorResponseData(APIErrorCode::UNKNOWN_ERROR, kUnknownErrorText, nullptr);
    return APIErrorResponseData(std::move(httpError));
  }

  void InvokeSuccessReceivedCallBack(bool isSkipCallBack) override {
    std::shared_ptr<ResType> record = GetResponseData<ResType>();
    if ((!isSkipCallBack || forceInvokeCallBack()) && onRequestSuccessCallBack_) {
      OnSuccess callback = onRequestSuccessCallBack_;
      callback(record);
    }
    if (onRequestComplete_) {
      OnRequestComplete complete = onRequestComplete_;
      complete();
    }
  }

  void InvokeErrorCallBack(const APIErrorResponseData& error, bool isSkipCallBack) override {
    this->OnErrorReceived(error);
    if ((!isSkipCallBack || forceInvokeCallBack()) && onRequestErrorCallBack_) {
      OnRequestError callback = onRequestErrorCallBack_;
      callback(*this, error);
    }
    if (onRequestComplete_) {
      OnRequestComplete complete = onRequestComplete_;
      complete();
    }
  }

  const std::optional<APIErrorResponseData>& encodeError() const override { return encodeError_; }

  // IAPIRequestDelegate -----------------------------------------------------
  std::string apiName() const override {
    if (computedApiName_.empty()) computedApiName_ = EndpointPath::Of(typeid(*this));
    return computedApiName_;
  }
  bool doValidation() const override { return true; }
  // Declared per endpoint; nothing reads it.
  virtual bool doCheckResourcesVersion() const { return true; }
  bool doEncrypt() const override { return doEncrypt_; }
  void set_doEncrypt(bool value) override { doEncrypt_ = value; }
  bool ignoreError() const override { return false; }
  bool forceInvokeCallBack() const override { return false; }
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<ResType>&) override {}
  void OnErrorReceived(const APIErrorResponseData&) override {}

  // The body --------------------------------------------------------------
  // Keeps the post record and encodes the body. When encoding fails the
  // body stays as it was and the request is marked failed: its next send
  // reports the error instead of going out without a body.
  bool SetData(std::shared_ptr<PostType> post);
  // A copy of the record; a record derived from the post type is kept, and
  // written, whole.
  template <class P>
  requires std::derived_from<P, PostType>
  bool SetData(const P& post) { return SetData(std::shared_ptr<PostType>(std::make_shared<P>(post))); }
  void SetRawData(Bytes bytes) {
    data_ = std::move(bytes);
    encodeError_.reset();
  }
  const std::shared_ptr<PostType>& postData() const { return postData_; }

  // The last answer that passed every check.
  std::shared_ptr<ResType> Response() const { return responceObject_; }
  const Engine::HttpHeaderMap& responceHeaders() const { return responceHeaders_; }
  const std::string& baseURL() const { return baseURL_; }

 protected:
  virtual std::unique_ptr<APISerializeWrapper<PostType, ResType>> CreateSerializeWrapper() = 0;

  // An endpoint whose merge needs more than the record (a key header) says
  // here whether the answer has it. False fails the answer with 900000
  // before the signature check, and nothing is merged.
  virtual bool AcceptResponse(const Engine::HttpHeaderMap&, const ResType&) { return true; }
  // The key the answer's signature is checked with: the session in use,
  // unless the answer brings a new one.
  virtual std::string ResponseValidationKey(const Engine::HttpHeaderMap&) {
    return Game::APIManager::instance().sessionKey();
  }

  const std::type_info& ErasedResponseType() const override { return typeid(ResType); }
  std::shared_ptr<void> ErasedResponse() const override { return responceObject_; }
  std::shared_ptr<APIResponseDataBase> ResponseAsBase() const override {
    if constexpr (std::is_base_of_v<APIResponseDataBase, ResType>) {
      return responceObject_;
    } else {
      return nullptr;
    }
  }

 private:
  APISerializeWrapper<PostType, ResType>& Wrapper() {
    if (!serializeWrapper_) serializeWrapper_ = CreateSerializeWrapper();
    return *serializeWrapper_;
  }

  int priority_ = 0;
  float timeout_ = kDefaultTimeout;
  bool doEncrypt_ = false;
  bool isError_ = false;
  std::string responseTime_;
  HeaderList headers_;
  std::optional<Bytes> data_;
  std::shared_ptr<PostType> postData_;
  std::optional<APIErrorResponseData> encodeError_;
  Engine::HttpHeaderMap responceHeaders_;
  std::shared_ptr<ResType> responceObject_;
  OnSuccess onRequestSuccessCallBack_;
  OnRequestError onRequestErrorCallBack_;
  OnRequestComplete onRequestComplete_;
  std::unique_ptr<APISerializeWrapper<PostType, ResType>> serializeWrapper_;
  std::string baseURL_;
  std::string apiName_;
  mutable std::string computedApiName_;
};

template <class PostType, class ResType>
bool APIRequest<PostType, ResType>::SetData(std::shared_ptr<PostType> post) {
  postData_ = post;
  std::optional<Bytes> encoded;
  if (post) {
    try {
      if (doEncrypt()) {
        const Bytes plain = Wrapper().SerializePostData(*post);
        auto cipher = Game::APIManager::instance().EncryptData(plain);
        if (cipher) {
          APIEncryptPostRoot root;
          root.d = Engine::Base64Encode(*cipher);
          encoded = Wrapper().SerializeCryoptPostRoot(root);
        }
      } else {
        APIPostRoot<PostType> root;
        root.d = post;
        encoded = Wrapper().SerializePostRoot(root);
      }
    } catch (...) {
      encoded.reset();
    }
  }
  if (!encoded) {
    encodeError_ = APIErrorResponseData(APIErrorCode::UNKNOWN_ERROR, kUnknownErrorText, nullptr);
    Engine::Console::Error("API request " + apiName() + ": the body could not be encoded");
    return false;
  }
  data_ = std::move(*encoded);
  encodeError_.reset();
  return true;
}

template <class PostType, class ResType>
void APIRequest<PostType, ResType>::OnHTTPReceived(const std::shared_ptr<HTTP::ResponseData>& response,
                                                   const OnAPIError& onApiError) {
  isError_ = true;
  const auto fail = [&](const APIErrorResponseData& error) {
    if (onApiError) onApiError(*this, error);
  };
  const auto failWith = [&](APIErrorCode code, const char* text, std::shared_ptr<ResponseRootBase> envelope) {
    fail(APIErrorResponseData(code, text, std::move(envelope)));
  };

  static const Bytes kNoBody;
  const Bytes& body = response && response->data ? *response->data : kNoBody;
  static const Engine::HttpHeaderMap kNoHeaders;
  const Engine::HttpHeaderMap& headers = response && response->headers ? *response->headers : kNoHeaders;

  std::shared_ptr<ResponseRootBase> envelope;
  std::shared_ptr<ResType> record;
  bool decoded = false;
  try {
    auto encryptedFlag = headers.find("X-ENCRYPTED");
    if (encryptedFlag != headers.end() && encryptedFlag->second == "1") {
      auto root = Wrapper().DeserializeCryoptResponseRoot(body);
      if (root.ok()) {
        decoded = true;
        if (root.value) {
          decoded = false;
          auto cipher = Engine::Base64Decode(root.value->d);
          auto plain = cipher ? Game::APIManager::instance().DecryptData(*cipher)
                              : Engine::CryptoResult<Bytes>(cipher.failure());
          if (plain) {
            // The record "null" means the answer has none.
            const bool none = TrimJsonText(Engine::AsText(*plain)) == "null";
            auto inner = Wrapper().DeserializeResponseData(none ? std::span<const std::uint8_t>()
                                                                : std::span<const std::uint8_t>(*plain));
            if (inner.ok()) {
              decoded = true;
              envelope = root.value;
              record = inner.value ? inner.value : std::make_shared<ResType>();
            }
          }
        }
      }
    } else {
      auto root = Wrapper().DeserializeResponseRoot(body);
      if (root.ok()) {
        decoded = true;
        if (root.value) {
          envelope = root.value;
          record = root.value->d ? root.value->d : std::make_shared<ResType>();
        }
      }
    }
  } catch (...) {
    decoded = false;
  }
  if (!decoded) return failWith(APIErrorCode::DESERIALIZE_ERROR, kDeserializeErrorText, nullptr);
  if (!envelope) return failWith(APIErrorCode::DESERIALIZE_OBJECT_NULL, kUnknownErrorText, nullptr);
  if (envelope->r != 0) return fail(APIErrorResponseData(envelope->r, envelope->ed, envelope));

  // An error status is a failed exchange even when its body claims
  // success: nothing is merged and the error route runs.
  if (auto httpError = std::dynamic_pointer_cast<HTTP::ErrorResponseData>(response)) {
    return fail(CreateAPIErrorResponse(std::move(httpError)));
  }

  if (!AcceptResponse(headers, *record)) {
    return failWith(APIErrorCode::VALIDATION_ERROR, kValidationErrorText, envelope);
  }
  if (doValidation()) {
    auto signature = headers.find("x-signature");
    const std::string requestId = headers_.Value("X-REQUEST-ID");
    if (signature == headers.end() ||
        !Game::APIManager::Validation(ResponseValidationKey(headers), requestId, signature->second)) {
      return failWith(APIErrorCode::VALIDATION_ERROR, kValidationErrorText, envelope);
    }
  }

  responceHeaders_ = headers;
  responceObject_ = record;
  this->OnReceived(headers, record);
  responseTime_ = envelope->t;
  isError_ = false;
}

}  // namespace Velmo::Networking::API
