#include "net/api/api_error_response_data.h"

namespace Velmo::Networking::API {

APIErrorResponseData::APIErrorResponseData(std::shared_ptr<HTTP::ErrorResponseData> error)
    : httpError(std::move(error)) {}

APIErrorResponseData::APIErrorResponseData(std::int32_t code, std::string text,
                                           std::shared_ptr<ResponseRootBase> envelope)
    : result(code), apiError(std::move(text)), data(std::move(envelope)) {}

}  // namespace Velmo::Networking::API
