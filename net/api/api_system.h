// How one request reaches HTTP: the API system factory makes an initializer
// and, per exchange, an API connector that copies the request's address,
// time-out, headers and body onto an HTTP connector and reports back with
// the request attached. `Web` is the only system in use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/api/api_request_interfaces.h"
#include "net/http/connector.h"
#include "net/http/web_request_connector.h"

namespace Velmo::Networking::API {

// Web is zero, so a value-initialised APISystem selects it.
enum class APISystem : std::int32_t { Web = 0 };

using OnAPIConnectFinished =
    std::function<void(const std::shared_ptr<IAPIRequest>& request, std::shared_ptr<HTTP::ResponseData> response)>;
using OnAPIConnectError =
    std::function<void(const std::shared_ptr<IAPIRequest>& request, std::shared_ptr<HTTP::ErrorResponseData> response)>;

class IAPIInitializer {
 public:
  virtual ~IAPIInitializer() = default;
  virtual void Initialize() = 0;
};

// The transport side of one exchange. Time-out, headers and body are set first and Send comes
// last.
class IAPIConnector {
 public:
  virtual ~IAPIConnector() = default;
  virtual void set_timeout(float seconds) = 0;
  // May be null: LocalAPIConnector has no HTTP connector to give, so check the result before using
  // it.
  virtual std::shared_ptr<HTTP::IConnector> connector() const = 0;
  virtual void SetHeaders(const HeaderList& headers) = 0;
  virtual void SetHeader(std::string_view name, std::string_view value) = 0;
  virtual void SetData(std::vector<std::uint8_t> bytes) = 0;
  // An implementation may call neither callback, as LocalAPIConnector does, so a caller must not
  // count on one arriving.
  virtual void Send(OnAPIConnectFinished onFinished, OnAPIConnectError onError) = 0;
};

// Makes the two objects a system needs. The caller becomes sole owner of each; a connector may in
// turn share ownership of the request.
class IAPISystemFactory {
 public:
  virtual ~IAPISystemFactory() = default;
  virtual std::unique_ptr<IAPIInitializer> CreateInitializer() = 0;
  virtual std::unique_ptr<IAPIConnector> CreateConnector(const std::shared_ptr<IAPIRequest>& request) = 0;
};

// An API connector over the HTTP connectors of one factory type. It posts
// to the request's endPoint.
template <class HTTPConnectorFactory>
class APIConnector : public IAPIConnector {
 public:
  // Reads the request once, here, so it must not be null and must already carry its encoded body
  // and the headers that change per send. A header or body set on the request afterwards does not
  // reach this connector; use SetHeader or SetData on the connector for that.
  explicit APIConnector(std::shared_ptr<IAPIRequest> request) : request_(std::move(request)) {
    HTTPConnectorFactory factory;
    // Comes before the setters below, which all forward to connector_. The factory is a temporary,
    // so its type needs a default constructor and must not be needed after the call.
    connector_ = factory.CreateConnector(request_->endPoint(), HTTP::HTTPMethod::Post);
    set_timeout(request_->timeout());
    SetHeaders(request_->postHeaders());
    // Without a SetData on the request there is no body and the connector gets none; a body that
    // is present but empty is still passed on. The bytes are copied, so the request keeps its own
    // for a resend.
    if (request_->data()) SetData(*request_->data());
  }

  void set_timeout(float seconds) override { connector_->set_timeout(seconds); }
  std::shared_ptr<HTTP::IConnector> connector() const override { return connector_; }
  // Adds the entries one by one in list order and clears nothing first, so a second call adds to
  // the earlier headers instead of replacing the set.
  void SetHeaders(const HeaderList& headers) override {
    for (const auto& [name, value] : headers) connector_->AddHeader(name, value);
  }
  void SetHeader(std::string_view name, std::string_view value) override { connector_->AddHeader(name, value); }
  void SetData(std::vector<std::uint8_t> bytes) override { connector_->SetRawData(std::move(bytes)); }

  // The callbacks capture the request and not this object, so they stay valid if the API connector
  // is destroyed before the answer comes, and the request lives at least as long as they do. An
  // empty callback is skipped.
  void Send(OnAPIConnectFinished onFinished, OnAPIConnectError onError) override {
    std::shared_ptr<IAPIRequest> request = request_;
    connector_->Send(
        [request, onFinished = std::move(onFinished)](std::shared_ptr<HTTP::ResponseData> response) {
          if (onFinished) onFinished(request, std::move(response));
        },
        [request, onError = std::move(onError)](std::shared_ptr<HTTP::ErrorResponseData> response) {
          if (onError) onError(request, std::move(response));
        },
        request_->doOutputPostData());
  }

  const std::shared_ptr<IAPIRequest>& request() const { return request_; }

 private:
  std::shared_ptr<IAPIRequest> request_;
  // Shared because connector() hands it out: a holder can keep the HTTP connector beyond this
  // object's life.
  std::shared_ptr<HTTP::IConnector> connector_;
};

using WebAPIConnector = APIConnector<HTTP::WebRequestConnectorFactory>;

class WebAPIInitializer : public IAPIInitializer {
 public:
  // Nothing to prepare: each APIConnector makes its HTTP connector in its own constructor.
  void Initialize() override {}
};

class WebAPISystemFactory : public IAPISystemFactory {
 public:
  std::unique_ptr<IAPIInitializer> CreateInitializer() override { return std::make_unique<WebAPIInitializer>(); }
  std::unique_ptr<IAPIConnector> CreateConnector(const std::shared_ptr<IAPIRequest>& request) override {
    return std::make_unique<WebAPIConnector>(request);
  }
};

// A system that answers nothing: kept as a seam for running without a
// server. Nothing selects it; its connector never calls back.
class LocalAPIInitializer : public IAPIInitializer {
 public:
  void Initialize() override {}
};

class LocalAPIConnector : public IAPIConnector {
 public:
  void set_timeout(float) override {}
  std::shared_ptr<HTTP::IConnector> connector() const override { return nullptr; }
  void SetHeaders(const HeaderList&) override {}
  void SetHeader(std::string_view, std::string_view) override {}
  void SetData(std::vector<std::uint8_t>) override {}
  void Send(OnAPIConnectFinished, OnAPIConnectError) override {}
};

class LocalAPIFactory : public IAPISystemFactory {
 public:
  std::unique_ptr<IAPIInitializer> CreateInitializer() override { return std::make_unique<LocalAPIInitializer>(); }
  // Ignores the request and keeps no reference to it.
  std::unique_ptr<IAPIConnector> CreateConnector(const std::shared_ptr<IAPIRequest>&) override {
    return std::make_unique<LocalAPIConnector>();
  }
};

}  // namespace Velmo::Networking::API
