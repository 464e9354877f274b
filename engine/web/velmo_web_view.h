// VelmoWebView: puts the platform web view over the screen rectangle of
// its own layout element, loads an address or an HTML text into it, and
// turns the "[fn:name]arg" messages of the loaded page into calls of the
// callbacks registered under those names (the first registration of a
// name wins). Bridge calls are taken only from pages under the allowed
// address, the web-view address of the settings file: a page anywhere else
// (a link followed out of the service's pages) cannot reach the app.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/web/web_view_object.h"

namespace Velmo::Game {

class VelmoWebView : public Engine::ComponentBase<VelmoWebView> {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  static constexpr const char* kUserAgent = "VelmoWebView";
  // The script installed in every loaded page: window.Velmo.call and
  // window.Velmo.msg hand their texts to the app.
  static const char* BridgeScript();

  VelmoWebView() = default;
  // A copy keeps the settings of the layout, not the callbacks or the view.
  VelmoWebView(const VelmoWebView& other);

  bool transparent = false;
  std::string initialUrl;
  bool loadUrlAtCreate = false;
  bool useWKWebView = true;
  TextCallback onPageLoaded;
  TextCallback onPageChangeEnd;
  TextCallback onErrorReturned;
  TextCallback OnMsg;

  void LoadURL(const std::string& url, TextCallback onLoadEnd = nullptr, TextCallback onError = nullptr);
  void LoadHTML(const std::string& html, const std::string& basePath, TextCallback onLoadEnd = nullptr,
                TextCallback onError = nullptr);
  void AddCB(const std::string& name, TextCallback fn);
  bool HasCB(const std::string& name) const { return _onMessageReceived.count(name) > 0; }
  void RemoveCB(const std::string& name) { _onMessageReceived.erase(name); }
  void ClearCB(const std::string&) { _onMessageReceived.clear(); }
  void EvaluateJS(const std::string& js);
  void GoBack();
  void GoForward();
  Engine::WebViewObject* GetRawObj() const { return rawObj.get(); }
  int progress() const { return rawObj ? rawObj->Progress() : 0; }
  bool loadNow() const { return progress() > 0; }

  virtual void OnJS(const std::string& msg);
  virtual void OnErr(const std::string& msg);

  // The margins of a rectangle to the screen's edges, in screen pixels.
  static Engine::ScreenMargins CalculateScreenMargin(const Engine::RectTransform* rect);

  // The address under which pages may call the bridge (no trailing "/");
  // empty lets no page call it. The settings file sets it.
  static void SetAllowedBridgeAddress(std::string address) { AllowedAddress() = std::move(address); }
  static const std::string& allowedBridgeAddress() { return AllowedAddress(); }
  static bool IsUnderAllowedAddress(const std::string& pageUrl);

 protected:
  void Start() override;

 private:
  static std::string& AllowedAddress();
  void LoadCommon(TextCallback onLoadEnd, TextCallback onError);
  void CheckInitializeRawObj();
  void OnLoadEnd(const std::string& msg);
  void PageEnd(const std::string& text);

  std::map<std::string, TextCallback> _onMessageReceived;
  TextCallback _onPageLoadEndWrapper;
  bool _isFirstLoad = false;
  Engine::Handle<Engine::WebViewObject> rawObj;
};

}  // namespace Velmo::Game
