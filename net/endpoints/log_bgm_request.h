// "log/bgm": tells the server which background-music tracks a title-time
// download fetched. Nothing waits for it and its errors are ignored; the
// answer carries nothing.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"

namespace Velmo::API {

struct LogBgmPost {
  std::int64_t download_time = 0;  // whole seconds since 1970-01-01 UTC
  std::string bgm_id;              // the music ids joined by ","
  std::int32_t bgm_num = 0;
  std::int32_t type = 0;  // 1: the first music download recorded, 2: a later one
};
BOOST_DESCRIBE_STRUCT(LogBgmPost, (), (download_time, bgm_id, bgm_num, type))

class LogBgmRequest : public Networking::API::JsonAPIRequest<LogBgmPost, Networking::API::NullResponse> {
 public:
  bool ignoreError() const override { return true; }
};

}  // namespace Velmo::API

// The record pairs of this area, built once in log_behavior_request.cpp.
#define VELMO_LOG_BGM_RECORDS(X) X(LogBgmPost, NullResponse)
VELMO_LOG_BGM_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
