/*
 * Connects one raw web view to the app's callbacks: it sets the view up on first use, places it
 * over a layout rectangle and sorts what comes back from it. A load stores its callbacks and then
 * starts the raw view; the end of a page returns through OnLoadEnd to PageEnd, which shows the
 * view and installs the bridge script. Page messages come in through OnJS, which checks the page's
 * address before it runs a registered callback.
 */
#include "engine/web/velmo_web_view.h"

#include <cctype>
#include <cmath>

#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_screen.h"

namespace Velmo::Game {

using Engine::Handle;

// The call function wraps its text so that OnJS can take it apart: name "close" and text "1"
// travel as "[fn:close]1". Without the webkit message handler the text goes out as a navigation to
// the velmo-msg scheme, and is URI-encoded for that.
const char* VelmoWebView::BridgeScript() {
  return "window.Velmo={call:function(fnName,msg){window.Velmo.msg('[fn:'+fnName+']'+msg);},"
         "msg:function(msg){if(window.webkit&&window.webkit.messageHandlers&&window.webkit.messageHandlers.velmo)"
         "{window.webkit.messageHandlers.velmo.postMessage(msg);}else{location.href='velmo-msg:'+"
         "encodeURIComponent(msg);}}};";
}

// Fields not listed here start at their defaults, so a new layout setting has to be added to this
// list or copies lose it.
VelmoWebView::VelmoWebView(const VelmoWebView& other)
    : ComponentBase(other),
      transparent(other.transparent),
      initialUrl(other.initialUrl),
      loadUrlAtCreate(other.loadUrlAtCreate),
      useWKWebView(other.useWKWebView) {}

std::string& VelmoWebView::AllowedAddress() {
  static std::string address;
  return address;
}

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Scheme and authority (lower case) and the path of an address; false for
// an address without "scheme://".
bool SplitAddress(const std::string& url, std::string& origin, std::string& path) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos || scheme == 0) return false;
  // The authority ends at the first "/", "?" or "#" after "://". Only the origin is put in lower
  // case, since paths are case-sensitive.
  size_t end = url.find_first_of("/?#", scheme + 3);
  origin = Lower(url.substr(0, end));
  if (end == std::string::npos) {
    path.clear();
    return true;
  }
  const size_t stop = url.find_first_of("?#", end);
  path = url.substr(end, stop == std::string::npos ? std::string::npos : stop - end);
  return true;
}

}  // namespace

bool VelmoWebView::IsUnderAllowedAddress(const std::string& pageUrl) {
  const std::string& allowed = AllowedAddress();
  if (allowed.empty()) return false;
  std::string allowedOrigin, allowedPath, pageOrigin, pagePath;
  if (!SplitAddress(allowed, allowedOrigin, allowedPath) || !SplitAddress(pageUrl, pageOrigin, pagePath)) return false;
  // The origin must match whole, port included; a host that merely begins with the allowed one is
  // refused.
  if (pageOrigin != allowedOrigin) return false;
  while (!allowedPath.empty() && allowedPath.back() == '/') allowedPath.pop_back();
  if (allowedPath.empty()) return true;
  if (pagePath.compare(0, allowedPath.size(), allowedPath) != 0) return false;
  // "/web" covers "/web" and "/web/..." but not "/website".
  return pagePath.size() == allowedPath.size() || pagePath[allowedPath.size()] == '/';
}

void VelmoWebView::Start() {
  if (loadUrlAtCreate && !initialUrl.empty()) {
    CheckInitializeRawObj();
    LoadURL(initialUrl);
  }
}

void VelmoWebView::LoadURL(const std::string& url, TextCallback onLoadEnd, TextCallback onError) {
  // The callbacks go in before the load starts, because the raw view reports an address it cannot
  // load from inside its own LoadURL.
  LoadCommon(std::move(onLoadEnd), std::move(onError));
  if (auto* raw = rawObj.get()) raw->LoadURL(url);
}

void VelmoWebView::LoadHTML(const std::string& html, const std::string& basePath, TextCallback onLoadEnd,
                            TextCallback onError) {
  LoadCommon(std::move(onLoadEnd), std::move(onError));
  if (auto* raw = rawObj.get()) raw->LoadHTML(html, basePath);
}

void VelmoWebView::LoadCommon(TextCallback onLoadEnd, TextCallback onError) {
  CheckInitializeRawObj();
  // An omitted callback leaves the one of an earlier load in place.
  if (onLoadEnd) onPageLoaded = std::move(onLoadEnd);
  if (onError) onErrorReturned = std::move(onError);
  _isFirstLoad = true;
  Handle<VelmoWebView> self(this);
  _onPageLoadEndWrapper = [self](const std::string& text) {
    if (VelmoWebView* w = self.get()) w->PageEnd(text);
  };
}

void VelmoWebView::CheckInitializeRawObj() {
  if (rawObj) return;
  Engine::GameObject* o = gameObject();
  if (!o) return;
  auto* raw = o->GetComponent<Engine::WebViewObject>();
  if (!raw) raw = o->AddComponent<Engine::WebViewObject>();
  // The raw view keeps these callbacks; they go through the handle, so they do nothing once this
  // component is gone.
  Handle<VelmoWebView> self(this);
  raw->Init(
      [self](const std::string& m) {
        if (auto* w = self.get()) w->OnJS(m);
      },
      transparent, kUserAgent,
      [self](const std::string& m) {
        if (auto* w = self.get()) w->OnErr(m);
      },
      [self](const std::string& m) {
        if (auto* w = self.get()) w->OnLoadEnd(m);
      },
      useWKWebView);
  // The margins are measured when the view is set up. It then stays hidden until PageEnd, so
  // nothing covers the layout while the first page loads.
  raw->SetMargins(CalculateScreenMargin(o->GetComponent<Engine::RectTransform>()));
  raw->SetVisibility(false);
  rawObj = raw;
}

Engine::ScreenMargins VelmoWebView::CalculateScreenMargin(const Engine::RectTransform* rect) {
  Engine::ScreenMargins m;
  if (!rect) return m;
  // World corners are not screen points: the canvas the rectangle belongs
  // to says where they land (screen origin at the bottom left).
  const Engine::Canvas* canvas = Engine::RootCanvasOf(rect->gameObject());
  const auto corners = rect->GetWorldCorners();
  const Engine::Vector2 topLeft = Engine::WorldToScreenPoint(canvas, corners[1]);
  const Engine::Vector2 bottomRight = Engine::WorldToScreenPoint(canvas, corners[3]);
  const int width = Engine::Device::screenWidth(), height = Engine::Device::screenHeight();
  // Margins count inward from each edge, while y grows upward. On a 1080 by 1920 screen, a top
  // left of (40, 1800) and a bottom right of (1040, 200) give left 40, top 120, right 40 and
  // bottom 200.
  m.left = static_cast<int>(std::lround(topLeft.x));
  m.top = height - static_cast<int>(std::lround(topLeft.y));
  m.right = width - static_cast<int>(std::lround(bottomRight.x));
  m.bottom = static_cast<int>(std::lround(bottomRight.y));
  return m;
}

void VelmoWebView::OnLoadEnd(const std::string& msg) {
  if (_onPageLoadEndWrapper) {
    // A copy is called, since a callback that starts another load replaces the stored wrapper
    // while it runs.
    TextCallback handler = _onPageLoadEndWrapper;
    handler(msg);
  }
}

void VelmoWebView::PageEnd(const std::string& text) {
  Engine::WebViewObject* raw = rawObj.get();
  if (raw && !raw->GetVisibility()) raw->SetVisibility(true);
  if (raw) raw->EvaluateJS(BridgeScript());
  if (onPageLoaded && _isFirstLoad) {
    // Cleared before the call: a callback that starts a new load sets the flag again, and clearing
    // it afterwards would lose that load's onPageLoaded.
    _isFirstLoad = false;
    TextCallback cb = onPageLoaded;
    cb(text);
  }
  if (onPageChangeEnd) {
    TextCallback cb = onPageChangeEnd;
    cb(text);
  }
}

void VelmoWebView::AddCB(const std::string& name, TextCallback fn) { _onMessageReceived.emplace(name, std::move(fn)); }

void VelmoWebView::OnJS(const std::string& msg) {
  constexpr std::string_view kPrefix = "[fn:";
  if (msg.compare(0, kPrefix.size(), kPrefix) == 0) {
    const size_t close = msg.find(']', kPrefix.size());
    if (close != std::string::npos) {
      const std::string name = msg.substr(kPrefix.size(), close - kPrefix.size());
      auto it = _onMessageReceived.find(name);
      if (it != _onMessageReceived.end()) {
        // With no raw view the address is empty, which is under no allowed address, so the call is
        // refused.
        const Engine::WebViewObject* raw = rawObj.get();
        const std::string page = raw ? raw->url() : std::string();
        if (!IsUnderAllowedAddress(page)) {
          Engine::Console::Warning("web view: bridge call \"" + name +
                                   "\" refused from a page outside the web-view address");
          return;
        }
        // Copied so that a callback may remove its own registration while it runs.
        TextCallback cb = it->second;
        if (cb) cb(msg.substr(close + 1));
        return;
      }
    }
  }
  if (OnMsg) OnMsg(msg);
}

void VelmoWebView::OnErr(const std::string& msg) {
  if (onErrorReturned) {
    TextCallback cb = onErrorReturned;
    cb(msg);
  }
}

void VelmoWebView::EvaluateJS(const std::string& js) {
  if (auto* raw = rawObj.get()) raw->EvaluateJS(js);
}

void VelmoWebView::GoBack() {
  if (auto* raw = rawObj.get()) raw->GoBack();
}

void VelmoWebView::GoForward() {
  if (auto* raw = rawObj.get()) raw->GoForward();
}

}  // namespace Velmo::Game
