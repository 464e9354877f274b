// "time/get": nothing but the server's time. Its effect is the reset of the
// server clock that every successful answer brings; the app sends it when
// it returns from the background. Not signed.
#pragma once

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"

namespace Velmo::API {

class TimeGetRequest
    : public Networking::API::JsonAPIRequest<Networking::API::NullPost, Networking::API::NullResponse> {
 public:
  bool doValidation() const override { return false; }
};

}  // namespace Velmo::API

// The record pairs of this area, built once in resource_requests.cpp.
#define VELMO_TIME_GET_RECORDS(X) X(NullPost, NullResponse)
VELMO_TIME_GET_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
