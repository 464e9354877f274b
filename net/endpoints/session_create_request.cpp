/*
 * Derives the session key from the answer's header and this request's GUID, and hands it to the
 * API manager. Accepting, validating and storing each start again from the header, so no
 * half-accepted key is kept in the request.
 */
#include "net/endpoints/session_create_request.h"

namespace Velmo::API {

namespace {

std::string SessionKeyHeader(const Engine::HttpHeaderMap& headers) {
  auto it = headers.find(Networking::API::Headers::kSessionKey);
  // A missing header becomes an empty string, leaving the outcome to the derivation.
  return it == headers.end() ? std::string() : it->second;
}

}  // namespace

bool SessionCreateRequest::AcceptResponse(const Engine::HttpHeaderMap& headers, const SessionCreateResponse&) {
  // An answer whose key cannot be derived is refused.
  return Game::APIManager::instance().DeriveSessionKey(SessionKeyHeader(headers), guid()).has_value();
}

std::string SessionCreateRequest::ResponseValidationKey(const Engine::HttpHeaderMap& headers) {
  return Game::APIManager::instance().DeriveSessionKey(SessionKeyHeader(headers), guid()).value_or(std::string());
}

void SessionCreateRequest::OnReceived(const Engine::HttpHeaderMap& headers,
                                      const std::shared_ptr<SessionCreateResponse>&) {
  Game::APIManager::instance().CreateSession(SessionKeyHeader(headers), guid());
}

}  // namespace Velmo::API

VELMO_SESSION_CREATE_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
