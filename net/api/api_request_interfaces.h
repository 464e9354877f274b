// How the API manager drives any request without knowing its records: the
// request interface with its type-erased response, the delegate with the
// per-endpoint flags and hooks, and the callback types of a request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/net/http_header_map.h"
#include "net/api/api_error_response_data.h"
#include "net/api/header_list.h"
#include "net/http/http_types.h"

namespace Velmo::Networking::API {

class IAPIRequest;

using OnRequestComplete = std::function<void()>;
using OnRequestError = std::function<void(IAPIRequest& request, const APIErrorResponseData& error)>;
template <class ResType>
using OnRequestSuccess = std::function<void(const std::shared_ptr<ResType>& response)>;
// The manager's route for an error found while an answer is read.
using OnAPIError = std::function<void(IAPIRequest& request, const APIErrorResponseData& error)>;

class IAPIRequestDelegate {
 public:
  virtual ~IAPIRequestDelegate() = default;
  // The endpoint path, from the request's own class name.
  virtual std::string apiName() const = 0;
  virtual bool doValidation() const = 0;
  virtual bool doEncrypt() const = 0;
  virtual void set_doEncrypt(bool value) = 0;
  virtual bool ignoreError() const = 0;
  virtual bool forceInvokeCallBack() const = 0;
};

template <class ResType>
class IAPIRequestDelegateOf {
 public:
  virtual ~IAPIRequestDelegateOf() = default;
  virtual void OnReceived(const Engine::HttpHeaderMap& headers, const std::shared_ptr<ResType>& response) = 0;
  virtual void OnErrorReceived(const APIErrorResponseData& error) = 0;
};

class IAPIRequestWithGUID {
 public:
  virtual ~IAPIRequestWithGUID() = default;
  virtual const std::string& guid() const = 0;
};

// Requests are shared objects: the caller, the queue and the running
// exchange each hold one, so a page may drop its reference after Send.
class IAPIRequest : public std::enable_shared_from_this<IAPIRequest> {
 public:
  virtual ~IAPIRequest() = default;

  virtual IAPIRequestDelegate& delegator() = 0;
  virtual int priority() const = 0;
  virtual float timeout() const = 0;
  virtual void set_timeout(float seconds) = 0;
  virtual std::string endPoint() const = 0;
  virtual std::string contentType() const = 0;
  virtual const HeaderList& postHeaders() const = 0;
  // The encoded body; none until SetData.
  virtual const std::optional<std::vector<std::uint8_t>>& data() const = 0;
  virtual const std::string& responseTime() const = 0;
  virtual bool isError() const = 0;
  virtual bool doOutputPostData() const = 0;
  virtual const OnRequestComplete& onRequestComplete() const = 0;
  virtual void set_onRequestComplete(OnRequestComplete callback) = 0;
  virtual void Initialize(const std::string& baseURL, const std::string& apiName) = 0;
  virtual void SetHeaders(HeaderList headers) = 0;
  virtual void AddHeader(std::string_view name, std::string value) = 0;
  virtual void Send() = 0;
  virtual void OnHTTPReceived(const std::shared_ptr<HTTP::ResponseData>& response, const OnAPIError& onApiError) = 0;
  virtual APIErrorResponseData CreateAPIErrorResponse(std::shared_ptr<HTTP::ErrorResponseData> httpError) = 0;
  virtual void InvokeSuccessReceivedCallBack(bool isSkipCallBack) = 0;
  virtual void InvokeErrorCallBack(const APIErrorResponseData& error, bool isSkipCallBack) = 0;

  // Set when the last SetData could not encode its record: the request is
  // then failed with this error instead of going out without a body.
  virtual const std::optional<APIErrorResponseData>& encodeError() const = 0;

  // The last decoded response record if it is a T (or derives from T, for
  // records built on APIResponseDataBase), else null.
  template <class T>
  std::shared_ptr<T> GetResponseData() {
    if constexpr (std::is_base_of_v<APIResponseDataBase, T>) {
      return std::dynamic_pointer_cast<T>(ResponseAsBase());
    } else {
      if (ErasedResponseType() != typeid(T)) return nullptr;
      return std::static_pointer_cast<T>(ErasedResponse());
    }
  }

 protected:
  virtual const std::type_info& ErasedResponseType() const = 0;
  virtual std::shared_ptr<void> ErasedResponse() const = 0;
  virtual std::shared_ptr<APIResponseDataBase> ResponseAsBase() const = 0;
};

}  // namespace Velmo::Networking::API
