// "session/create": a new session, proven with the common key. The answer's
// "x-session-key" holds the session key masked with the common key and
// this request's GUID; the answer is signed with that new key, so the key
// is derived, the signature checked with it, and only then is it stored.
#pragma once

#include <string>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"

namespace Velmo::API {

struct SessionCreateUser {
  std::string tutorialCompletedAt;  // not read
};
BOOST_DESCRIBE_STRUCT(SessionCreateUser, (), (tutorialCompletedAt))

struct SessionCreateResponse {
  SessionCreateUser User;
};
BOOST_DESCRIBE_STRUCT(SessionCreateResponse, (), (User))

class SessionCreateRequest
    : public Networking::API::JsonAPIRequestWithGUID<Networking::API::NullPost, SessionCreateResponse> {
 public:
  using User = SessionCreateUser;

 protected:
  bool AcceptResponse(const Engine::HttpHeaderMap& headers, const SessionCreateResponse& response) override;
  std::string ResponseValidationKey(const Engine::HttpHeaderMap& headers) override;
  void OnReceived(const Engine::HttpHeaderMap& headers,
                  const std::shared_ptr<SessionCreateResponse>& response) override;
};

}  // namespace Velmo::API

// The record pairs of this area, built once in session_create_request.cpp.
#define VELMO_SESSION_CREATE_RECORDS(X) X(NullPost, SessionCreateResponse)
VELMO_SESSION_CREATE_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
