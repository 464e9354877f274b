// The game server's log of the exchanges it answered: the latest 1,000 by
// default (see BoundedLog), for tests to read.
#pragma once

#include "server/bounded_log.h"
#include "server/header_map.h"

#include <boost/json/value.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmo::Server {

enum class CheckOutcome {
  NotChecked,  // the endpoint does not need it, or an earlier check failed
  Passed,
  Failed,
};

struct RequestRecord {
  std::string path;  // endpoint path, without the API root
  HeaderMap headers;
  std::string rawBody;
  // The post record after the envelope and any encryption are taken off;
  // null for a request without body.
  boost::json::value post;
  bool bodyEncrypted = false;
  std::string playerId;
  // The request id hashes the client's local clock, which never reaches the
  // server, so only its form (64 lower-case hex digits) can be checked.
  CheckOutcome requestIdForm = CheckOutcome::NotChecked;
  CheckOutcome signature = CheckOutcome::NotChecked;
  CheckOutcome authorization = CheckOutcome::NotChecked;
  CheckOutcome maskData = CheckOutcome::NotChecked;
  std::string failure;  // which check failed, or empty
  std::string fault;    // the fault switch applied, or empty
  std::int32_t resultCode = 0;
  int httpStatus = 0;
  bool responseEncrypted = false;
  bool responseSigned = false;
};

using RequestLog = BoundedLog<RequestRecord>;

}  // namespace Velmo::Server
