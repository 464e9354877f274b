/*
 * Cuts JSON white space from both ends of a text; the result views the caller's buffer and must
 * not outlive it.
 */
#include "net/api/api_serializer.h"

namespace Velmo::Networking::API {

std::string_view TrimJsonText(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace Velmo::Networking::API
