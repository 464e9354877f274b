/*
 * Turns HTTP methods and results into their names and looks up single headers of an answer.
 */
#include "net/http/http_types.h"

namespace Velmo::Networking::HTTP {

std::string_view HTTPMethodName(HTTPMethod method) {
  switch (method) {
    case HTTPMethod::Get: return "GET";
    case HTTPMethod::Post: return "POST";
    case HTTPMethod::Put: return "PUT";
    case HTTPMethod::Delete: return "DELETE";
    case HTTPMethod::Patch: return "PATCH";
  }
  // Reached only by a value that matches no case above.
  return "GET";
}

std::string_view HTTPResultName(HTTPResult result) {
  switch (result) {
    case HTTPResult::Success: return "Success";
    case HTTPResult::UnknownError: return "UnknownError";
    case HTTPResult::Aborted: return "Aborted";
    case HTTPResult::TimedOut: return "TimedOut";
    case HTTPResult::NotReachable: return "NotReachable";
    case HTTPResult::ServerError: return "ServerError";
  }
  return "UnknownError";
}

std::optional<std::string> ResponseData::Header(std::string_view name) const {
  // An answer without a header map is treated like a missing header. A header that is there but
  // empty gives an empty text instead, so callers can tell the two apart.
  if (!headers) return std::nullopt;
  auto it = headers->find(name);
  if (it == headers->end()) return std::nullopt;
  return it->second;
}

}  // namespace Velmo::Networking::HTTP
