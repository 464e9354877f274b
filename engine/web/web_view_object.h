// The platform web view, headless: a view over a screen rectangle that
// loads pages over the HTTP client (so a load really ends, or really fails
// with the transport's or the server's error), keeps the address and the
// page text, a visibility flag and the scripts evaluated in it. What a page
// would send from its scripts arrives through ReceivePageMessage (the
// driver, a test or the command line acting as the page), and links are
// followed with FollowLink. Loads are polled in the Input phase. In the UI
// dump the view shows what a person would read: the page's title and text
// while it is visible, or that its last load failed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "engine/ui/ui_dump.h"

namespace Velmo::Engine {

struct ScreenMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const ScreenMargins&, const ScreenMargins&) = default;
};

class WebViewObject : public ComponentBase<WebViewObject>, public IUIDumpDescribed {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  static constexpr const char* kDefaultUserAgent = "VelmoWebView";

  WebViewObject() = default;
  WebViewObject(const WebViewObject& other) : ComponentBase(other) {}
  ~WebViewObject() override;

  // Set once before the first load.
  void Init(TextCallback onMessage, bool transparent, std::string userAgent, TextCallback onError,
            TextCallback onLoaded, bool enableWKWebView);
  bool isInitialized() const { return _initialized; }
  void SetMargins(ScreenMargins margins) { _margins = margins; }
  ScreenMargins margins() const { return _margins; }
  void SetVisibility(bool visible) { _visible = visible; }
  bool GetVisibility() const { return _visible; }

  void LoadURL(const std::string& url);
  void LoadHTML(const std::string& html, const std::string& baseUrl);
  void EvaluateJS(const std::string& js) { _evaluated.push_back(js); }
  void GoBack();
  void GoForward();
  // 0 before any load, 100 once a page is in.
  int Progress() const { return _progress; }

  // The page in the view.
  const std::string& url() const { return _url; }
  const std::string& pageText() const { return _page; }
  const std::vector<std::string>& evaluatedScripts() const { return _evaluated; }
  int loadCount() const { return _loadCount; }
  // The last load's error; empty once a page has come in.
  const std::string& lastError() const { return _lastError; }
  // `web page "<title>"  text "<text>"` while visible with a page in;
  // "web page not loaded" after a failed load.
  std::string DescribeForDump() const override;
  bool isLoading() const { return _request != nullptr; }

  // A message the page's script sends to the app.
  void ReceivePageMessage(const std::string& message);
  // The page navigates to another address (a link inside the page).
  void FollowLink(const std::string& url) { Navigate(url, true); }

  // The CA file for https pages (the settings store's, in tests).
  static void SetCaFile(std::string path) { CaFile() = std::move(path); }

 protected:
  void OnDestroy() override;

 private:
  static std::string& CaFile();
  void Navigate(const std::string& url, bool pushHistory);
  void Poll();
  void StopPolling();

  bool _initialized = false;
  bool _visible = false;
  bool _transparent = false;
  std::string _userAgent = kDefaultUserAgent;
  TextCallback _onMessage, _onError, _onLoaded;
  ScreenMargins _margins;
  std::unique_ptr<HttpClient> _client;
  std::unique_ptr<HttpRequest> _request;
  std::string _pendingUrl;
  Runtime::HookId _hook = 0;
  std::string _url, _page, _lastError;
  int _progress = 0;
  int _loadCount = 0;
  std::vector<std::string> _evaluated;
  std::vector<std::string> _back, _forward;
};

}  // namespace Velmo::Engine
