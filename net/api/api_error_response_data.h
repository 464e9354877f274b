// The error record handed to every error callback and API event handler:
// a transport failure without a body, or a result code with its text and
// the envelope of the failed answer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/api/api_records.h"
#include "net/http/http_types.h"

namespace Velmo::Networking::API {

class APIErrorResponseData {
 public:
  // A transport failure: result 0, no envelope.
  explicit APIErrorResponseData(std::shared_ptr<HTTP::ErrorResponseData> error);
  APIErrorResponseData(std::int32_t result, std::string apiError, std::shared_ptr<ResponseRootBase> data);
  APIErrorResponseData(APIErrorCode code, std::string apiError, std::shared_ptr<ResponseRootBase> data)
      : APIErrorResponseData(static_cast<std::int32_t>(code), std::move(apiError), std::move(data)) {}

  std::shared_ptr<HTTP::ErrorResponseData> httpError;
  std::int32_t result = 0;
  std::string apiError;
  std::shared_ptr<ResponseRootBase> data;

  // The transport's text when there is one, else the result's text.
  const std::string& message() const { return httpError ? httpError->message : apiError; }
};

}  // namespace Velmo::Networking::API
