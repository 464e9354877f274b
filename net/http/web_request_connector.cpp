#include "net/http/web_request_connector.h"

#include "framework/debug/personal_data.h"

#include <cmath>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "framework/game/main_thread_delegator.h"
#include "framework/storage/local_file.h"
#include "net/http/http_client_pump.h"
#include "net/networking_config.h"

namespace Velmo::Networking::HTTP {

namespace {

constexpr const char* kTimeOutMessage = "TimeOut";
constexpr const char* kNoneConnectMessage = "NoneConnect";
constexpr const char* kRefusedAddressMessage = "Refused a plain http address outside this machine";

}  // namespace

WebRequestConnector::WebRequestConnector(const std::string& url, HTTPMethod method)
    : request_(Engine::HttpClient::Default().CreateRequest(url, std::string(HTTPMethodName(method)))), url_(url) {}

WebRequestConnector::~WebRequestConnector() = default;

void WebRequestConnector::set_timeout(float seconds) {
  timeout_ = std::isfinite(seconds) ? std::trunc(seconds) : kDefaultTimeout;
}

void WebRequestConnector::AddHeader(std::string_view name, std::string_view value) {
  // A name or value that would break the header line is refused by the
  // transport; say which header it was, never its value.
  if (!request_->SetRequestHeader(name, value)) {
    Engine::Console::Warning("HTTP header refused: " + std::string(name));
  }
}

void WebRequestConnector::SetRawData(std::vector<std::uint8_t> bytes) {
  if (NetworkingConfig::settings().outputPostDataLog) debugBody_.assign(bytes.begin(), bytes.end());
  request_->SetRequestBody(std::move(bytes));
}

double WebRequestConnector::progress() const { return operationStarted_ ? request_->Progress() : 0.0; }

void WebRequestConnector::Send(OnConnectFinished onFinished, OnConnectError onError, bool isOutputDebugLog) {
  if (sent_) return;  // one exchange per connector
  sent_ = true;
  onFinishedCallBack_ = std::move(onFinished);
  onErrorCallBack_ = std::move(onError);

  if (!Engine::Device::isReachable()) {
    OnNetworkError(HTTPResult::NotReachable);
    return;
  }
  if (!IsAllowedAddress(url_)) {
    refusedAddress_ = true;
    request_->Abort();
    OnNetworkError(HTTPResult::UnknownError);
    return;
  }
  if (isOutputDebugLog && NetworkingConfig::settings().outputPostDataLog) LogRequestBody();

  std::shared_ptr<WebRequestConnector> self = weak_from_this().lock();
  if (!self) {
    // The exchange routine must own the connector; one that nothing shares
    // cannot outlive this call.
    Engine::Console::Error("HTTP connector not made with std::make_shared; not sent");
    request_->Abort();
    OnNetworkError(HTTPResult::UnknownError);
    return;
  }
  CreateDownloadHandler();
  HttpClientPump::Client();
  Game::MainThreadDelegator::instance().StartRoutine(Exchange(std::move(self)));
}

void WebRequestConnector::Abort() {
  isAbort_ = true;
  request_->Abort();
}

// The routine owns the connector for as long as the exchange runs, so the
// caller may drop its own reference right after Send.
Engine::Routine WebRequestConnector::Exchange(std::shared_ptr<WebRequestConnector> self) {
  double counter = 0.0;
  bool timedOut = false;
  double previous = 0.0;
  self->request_->Start();
  self->operationStarted_ = true;

  while (!self->request_->IsDone()) {
    // Unscaled frame time: a paused game must still let a dead exchange go.
    counter += Engine::Runtime::Current().time().unscaledDeltaTime;
    const double current = self->request_->Progress();
    if (current != previous) {
      if (self->onProgress_) self->onProgress_(previous, current);
      counter = 0.0;
      previous = current;
    }
    if (static_cast<double>(self->timeout_) <= counter) {
      timedOut = true;
      self->Abort();
      break;
    }
    co_await Engine::NextFrame();
  }

  if (timedOut) {
    self->OnNetworkError(HTTPResult::TimedOut);
  } else if (self->request_->HasNetworkError()) {
    self->OnNetworkError(HTTPResult::UnknownError);
  } else {
    const double current = self->request_->Progress();
    if (current != previous && self->onProgress_) self->onProgress_(previous, current);
    self->OnNetworkSuccess();
  }
}

std::string WebRequestConnector::PlatformErrorText() const {
  if (refusedAddress_) return kRefusedAddressMessage;
  if (request_->HasNetworkError()) return request_->Error();
  if (request_->StatusCode() != 0) return "HTTP/1.1 " + std::to_string(request_->StatusCode());
  return "Unknown error";
}

void WebRequestConnector::OnNetworkError(HTTPResult result) {
  if (!onErrorCallBack_) return;
  std::shared_ptr<ErrorResponseData> error;
  switch (result) {
    case HTTPResult::TimedOut: error = CreateErrorResponseData(kTimeOutMessage, HTTPResult::TimedOut); break;
    case HTTPResult::NotReachable:
      error = CreateErrorResponseData(kNoneConnectMessage, HTTPResult::NotReachable);
      break;
    default:
      if (isAbort_) {
        error = CreateErrorResponseData(PlatformErrorText(), HTTPResult::Aborted);
      } else {
        error = CreateErrorResponseData(
            PlatformErrorText(), request_->StatusCode() == 500 ? HTTPResult::ServerError : HTTPResult::UnknownError);
      }
      break;
  }
  ReportError(std::move(error));
}

void WebRequestConnector::OnNetworkSuccess() {
  const int status = request_->StatusCode();
  if (IsSuccessStatus(status)) {
    if (!onFinishedCallBack_) return;
    // Taken out first: the callback may drop whatever owns this connector.
    OnConnectFinished finished = std::exchange(onFinishedCallBack_, nullptr);
    onErrorCallBack_ = nullptr;
    finished(CreateResponseData());
    return;
  }
  if (!onErrorCallBack_) return;
  ReportError(
      CreateErrorResponseData(PlatformErrorText(), status == 500 ? HTTPResult::ServerError : HTTPResult::UnknownError));
}

void WebRequestConnector::ReportError(std::shared_ptr<ErrorResponseData> error) {
  OnConnectError callback = std::exchange(onErrorCallBack_, nullptr);
  onFinishedCallBack_ = nullptr;
  if (callback) callback(std::move(error));
}

std::shared_ptr<ResponseData> WebRequestConnector::CreateResponseData() {
  auto response = std::make_shared<ResponseData>();
  response->statusCode = request_->StatusCode();
  response->data = request_->TakeBody();
  response->headers = request_->ResponseHeaders();
  return response;
}

std::shared_ptr<ErrorResponseData> WebRequestConnector::CreateErrorResponseData(std::string message,
                                                                                HTTPResult result) {
  auto error = std::make_shared<ErrorResponseData>();
  error->statusCode = request_->StatusCode();
  error->headers = request_->ResponseHeaders();
  error->message = std::move(message);
  error->result = result;
  // A memory receiver's body goes with every error: the server's envelope
  // of an error status, or whatever part of an answer arrived before the
  // connection broke or the exchange was cut. The API client reads it, and
  // a fragment then fails to decode there, so the caller hears that the
  // server answered something rather than that nothing came.
  if (ErrorsCarryBody()) error->data = request_->TakeBody();
  return error;
}

void WebRequestConnector::LogRequestBody() const {
  // Only reached with the debug setting on; see NetworkingSettings. Even
  // then no personal value reaches the log.
  Engine::Console::Log("HTTP " + request_->Method() + " " + url_ +
                       " body: " + Debug::PersonalData::RedactedText(debugBody_));
}

WebRequestFileConnector::WebRequestFileConnector(const std::string& url, std::string path, HTTPMethod method)
    : WebRequestConnector(url, method), path_(std::move(path)) {
  Storage::LocalFile::CreateParentDirectory(path_);
}

void WebRequestFileConnector::CreateDownloadHandler() {
  request_->SetResponseFile(path_);
  if (onBody_) request_->SetBodyObserver(std::move(onBody_));
}

std::shared_ptr<ResponseData> WebRequestFileConnector::CreateResponseData() {
  auto response = std::make_shared<ResponseData>();
  response->statusCode = request_->StatusCode();
  response->data = std::vector<std::uint8_t>{0};
  response->headers = request_->ResponseHeaders();
  return response;
}

}  // namespace Velmo::Networking::HTTP
