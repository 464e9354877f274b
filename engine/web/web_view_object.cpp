/*
 * Loads pages over HTTP without drawing them: it keeps the page's bytes, address and history, and
 * describes the result as text. Navigate starts a request and hooks Poll into the frame; Poll
 * finishes the load and calls the loaded or the error callback. One request is held at a time, so
 * a new load drops a pending one, whose callbacks then never come. Init has to come before a load,
 * since it supplies the callbacks and the user agent.
 */
#include "engine/web/web_view_object.h"

#include "engine/web/web_page_text.h"

namespace Velmo::Engine {

std::string& WebViewObject::CaFile() {
  static std::string path;
  return path;
}

WebViewObject::~WebViewObject() { StopPolling(); }

void WebViewObject::Init(TextCallback onMessage, bool transparent, std::string userAgent, TextCallback onError,
                         TextCallback onLoaded, bool) {
  _onMessage = std::move(onMessage);
  _transparent = transparent;
  _userAgent = std::move(userAgent);
  _onError = std::move(onError);
  _onLoaded = std::move(onLoaded);
  _initialized = true;
}

void WebViewObject::LoadURL(const std::string& url) { Navigate(url, true); }

void WebViewObject::Navigate(const std::string& url, bool pushHistory) {
  // GoBack and GoForward pass false: they have moved the entries themselves, and clearing _forward
  // here would undo that.
  if (pushHistory && !_url.empty()) {
    _back.push_back(_url);
    _forward.clear();
  }
  _request.reset();
  // An address of no web server (the page addresses before the settings
  // file named the base) fails at once rather than waiting on nothing.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    _lastError = "cannot load " + url;
    if (_onError) _onError(_lastError);
    return;
  }
  if (!_client) _client = std::make_unique<HttpClient>();
  _client->SetCaFile(CaFile());
  _pendingUrl = url;
  _progress = 0;
  _request = _client->CreateRequest(url, "GET");
  _request->SetRequestHeader("User-Agent", _userAgent);
  if (!_request->Start()) {
    const std::string error = _request->Error();
    _request.reset();
    _lastError = error.empty() ? "cannot load " + url : error;
    if (_onError) _onError(_lastError);
    return;
  }
  if (_hook == 0 && Runtime::HasCurrent()) {
    Handle<WebViewObject> self(this);
    _hook = Runtime::Current().AddFrameHook(FramePhase::Input, [self] {
      if (WebViewObject* w = self.get()) w->Poll();
    });
  }
}

void WebViewObject::Poll() {
  if (!_request) return;
  _client->Poll();
  if (!_request->IsDone()) return;
  // The request and the hook are let go before the callbacks run; done any later, this would take
  // away the request or hook of a new load started by a callback.
  std::unique_ptr<HttpRequest> done = std::move(_request);
  StopPolling();
  const int status = done->StatusCode();
  if (done->HasNetworkError() || status < 200 || status >= 300) {
    const std::string error = done->HasNetworkError() ? done->Error() : "HTTP " + std::to_string(status);
    _lastError = error.empty() ? "cannot load " + _pendingUrl : error;
    if (_onError) _onError(error);
    return;
  }
  const auto& body = done->Body();
  _page.assign(body.begin(), body.end());
  // The address changes only now: until a load succeeds, _url and _page stay those of the previous
  // page.
  _url = _pendingUrl;
  _lastError.clear();
  _progress = 100;
  ++_loadCount;
  if (_onLoaded) _onLoaded(_url);
}

void WebViewObject::LoadHTML(const std::string& html, const std::string& baseUrl) {
  _request.reset();
  StopPolling();
  if (!_url.empty()) _back.push_back(_url);
  _page = html;
  _url = baseUrl;
  _lastError.clear();
  _progress = 100;
  ++_loadCount;
  Handle<WebViewObject> self(this);
  // Queued for the end of the frame, so the caller hears of the page after LoadHTML has returned;
  // without a runtime it runs inside this call. The address is read when it runs, not when it is
  // queued.
  auto finish = [self] {
    if (WebViewObject* w = self.get(); w && w->_onLoaded) w->_onLoaded(w->_url);
  };
  if (Runtime::HasCurrent())
    Runtime::Current().CallAtEndOfFrame(finish);
  else
    finish();
}

void WebViewObject::GoBack() {
  if (_back.empty()) return;
  std::string target = _back.back();
  _back.pop_back();
  // With pages 1 and 2 in _back and page 3 shown, going back leaves page 1 in _back, puts page 3
  // in _forward and requests page 2.
  if (!_url.empty()) _forward.push_back(_url);
  Navigate(target, false);
}

void WebViewObject::GoForward() {
  if (_forward.empty()) return;
  std::string target = _forward.back();
  _forward.pop_back();
  if (!_url.empty()) _back.push_back(_url);
  Navigate(target, false);
}

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else
      out.push_back(c);
  }
  return out + "\"";
}

}  // namespace

std::string WebViewObject::DescribeForDump() const {
  // A failed load is told even for a hidden view, and without its address or error text.
  if (!_lastError.empty()) return "web page not loaded";
  if (!_visible || _loadCount == 0) return {};
  const WebPageText shown = WebPageText::Read(_page);
  return "web page " + Quoted(shown.title) + "  text " + Quoted(shown.text);
}

void WebViewObject::ReceivePageMessage(const std::string& message) {
  if (_onMessage) _onMessage(message);
}

void WebViewObject::StopPolling() {
  if (_hook != 0 && Runtime::HasCurrent()) Runtime::Current().RemoveFrameHook(_hook);
  // Zero means no hook, so a repeated call, as from the destructor after OnDestroy, does nothing.
  _hook = 0;
}

void WebViewObject::OnDestroy() {
  _request.reset();
  StopPolling();
}

}  // namespace Velmo::Engine
