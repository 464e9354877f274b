// Result codes the server puts in "r". A code is type * 100000 + id; the
// type tells the client how to react (3 back to the title, 5 create a new
// session and send again, ...).
#pragma once

#include <cstdint>

namespace Velmo::Server::ResultCode {

inline constexpr std::int32_t kSuccess = 0;
// A header is missing or malformed, or the body is not a readable envelope.
inline constexpr std::int32_t kMalformedRequest = 300001;
// Unknown player, wrong "X-AUTHORIZATION", or a mask that does not decrypt.
inline constexpr std::int32_t kAuthorizationFailed = 300002;
inline constexpr std::int32_t kUnknownEndpoint = 300003;
// A handler failed inside the server; the client may retry.
inline constexpr std::int32_t kInternalError = 200001;
// No session for the player, or "X-SIGNATURE" missing or wrong: the client
// answers by creating a new session and sending the request again.
inline constexpr std::int32_t kSessionExpired = 500001;

// Codes of the other types, one per type, for the client's error handling.
inline constexpr std::int32_t kShowMessage = 100001;
// The player cannot pay what the request costs (the client checks first,
// so only a client out of step sees it); the request changes nothing.
inline constexpr std::int32_t kNotEnoughToPay = 100002;
inline constexpr std::int32_t kUpdateApplication = 400001;
inline constexpr std::int32_t kNoneProcess = 600001;
// Comes with the maintenance notice in "ed".
inline constexpr std::int32_t kMaintenance = 700001;
inline constexpr std::int32_t kUpdateResource = 800001;

}  // namespace Velmo::Server::ResultCode
