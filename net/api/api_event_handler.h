// The listeners of the API manager: the app layer shows its connecting
// indicator around each exchange and applies its error policy through
// them. The container calls every listener, in order of addition, on a
// copy of the list, so a listener may add or remove listeners meanwhile.
#pragma once

#include <string>
#include <vector>

#include "framework/util/object_container.h"
#include "net/api/api_request_interfaces.h"

namespace Velmo::Networking::API {

class IAPIConnector;

class IAPIEventHandler {
 public:
  virtual ~IAPIEventHandler() = default;
  // True skips the request's own success callback.
  virtual bool OnAPISuccess(IAPIRequest& request) = 0;
  // True skips the request's own error callback.
  virtual bool OnAPIError(IAPIRequest& request, const APIErrorResponseData& error) = 0;
  virtual void OnNotReachable(IAPIRequest& request) = 0;
  virtual void OnPreConnect(IAPIRequest& request) = 0;
  virtual void OnPostConnect(IAPIRequest& request) = 0;
};

class APIEventHandlerContainer : public Util::ObjectContainer<IAPIEventHandler*> {
 public:
  // Every listener is asked; the answer is the OR of theirs.
  bool InvokeAPISuccessCallBack(IAPIRequest& request) {
    bool skip = false;
    for (IAPIEventHandler* handler : Snapshot()) skip = handler->OnAPISuccess(request) || skip;
    return skip;
  }
  bool InvokeAPIErrorCallBack(IAPIRequest& request, const APIErrorResponseData& error) {
    bool skip = false;
    for (IAPIEventHandler* handler : Snapshot()) skip = handler->OnAPIError(request, error) || skip;
    return skip;
  }
  void InvokeNotReachableCallBack(IAPIRequest& request) {
    for (IAPIEventHandler* handler : Snapshot()) handler->OnNotReachable(request);
  }
  void InvokePreConnectCallBack(IAPIRequest& request) {
    for (IAPIEventHandler* handler : Snapshot()) handler->OnPreConnect(request);
  }
  void InvokePostConnectCallBack(IAPIRequest& request) {
    for (IAPIEventHandler* handler : Snapshot()) handler->OnPostConnect(request);
  }

 private:
  std::vector<IAPIEventHandler*> Snapshot() const { return objects(); }
};

// A listener that does nothing and skips nothing, with the further hooks of
// the update and maintenance notices (nothing raises them yet).
class APIEventHandlerBase : public IAPIEventHandler {
 public:
  bool OnAPISuccess(IAPIRequest&) override { return false; }
  bool OnAPIError(IAPIRequest&, const APIErrorResponseData&) override { return false; }
  void OnNotReachable(IAPIRequest&) override {}
  void OnPreConnect(IAPIRequest&) override {}
  void OnPostConnect(IAPIRequest&) override {}
  virtual void OnResourcesUpdate(IAPIRequest&, const std::string&) {}
  virtual void OnApplicationUpdate(IAPIRequest&, const std::string&) {}
  virtual void OnMaintenance(IAPIRequest&, const std::string&) {}
  virtual void OnPartialMaintenance(IAPIRequest&, int, const std::string&) {}
};

// Sees each new API connector before it is sent.
class IAPIInterruptHandler {
 public:
  virtual ~IAPIInterruptHandler() = default;
  virtual void InterruptconnecterInitialize(IAPIConnector& connector) = 0;
};

}  // namespace Velmo::Networking::API
