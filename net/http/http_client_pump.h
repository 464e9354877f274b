// Moves the shared HTTP client once per frame: a scene singleton that hooks
// HttpClient::Default().Poll() into the Input phase of the runtime it lives
// in, so transfers have moved before any routine looks at them. Created by
// the first connector that starts an exchange; a new runtime gets its own.
#pragma once

#include <string_view>

#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "framework/util/singleton_component.h"

namespace Velmo::Networking::HTTP {

class HttpClientPump : public Util::SingletonComponent<HttpClientPump> {
 public:
  // The client every connector uses, hooked into the current runtime and
  // set up with the configured CA file.
  static Engine::HttpClient& Client();

 protected:
  void OnSingletonCreated() override;
  void OnDestroy() override;

 private:
  Engine::Runtime::HookId hook_ = 0;
};

// Game traffic goes over https only; plain http is allowed for loopback
// addresses (127.0.0.0/8, ::1, localhost), where the local server and the
// tests live.
bool IsAllowedAddress(std::string_view url);

}  // namespace Velmo::Networking::HTTP
