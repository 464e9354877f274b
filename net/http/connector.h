// The connector contract: one object per HTTP exchange, created for an
// address and a method, given headers and a body, sent once, finished by
// exactly one of its two callbacks on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/http/http_types.h"

namespace Velmo::Networking::HTTP {

class IConnector {
 public:
  virtual ~IConnector() = default;

  virtual void set_timeout(float seconds) = 0;
  virtual void set_keepAlive(bool keepAlive) = 0;
  virtual const OnProgress& onProgress() const = 0;
  virtual void set_onProgress(OnProgress onProgress) = 0;
  virtual void AddHeader(std::string_view name, std::string_view value) = 0;
  virtual void SetRawData(std::vector<std::uint8_t> bytes) = 0;
  // isOutputDebugLog only permits the body to reach a debug log, and only
  // when the debug setting for it is on; it changes nothing else.
  virtual void Send(OnConnectFinished onFinished, OnConnectError onError, bool isOutputDebugLog) = 0;
  virtual void Abort() = 0;
};

class IHTTPConnectorFactory {
 public:
  virtual ~IHTTPConnectorFactory() = default;
  virtual std::shared_ptr<IConnector> CreateConnector(const std::string& url, HTTPMethod method) = 0;
};

}  // namespace Velmo::Networking::HTTP
