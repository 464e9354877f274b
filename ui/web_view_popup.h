// WebViewPopup: a web page in an embedded web view under a title (help,
// support, share pages). The page is loaded once, on the popup's first
// open; while a popup above it is shown the view is hidden, and it comes
// back without reloading. Pages may ask the app to open an address in the
// browser ("openURL") or a mail to support ("openMailType").
#pragma once

#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "engine/web/velmo_web_view.h"
#include "ui/popup_base.h"

namespace Velmo::UI {

class WebViewPopup : public Engine::ComponentBase<WebViewPopup, PairPopupBase<std::string, std::string>> {
 public:
  enum class Size { Small = 0, Middle = 1, Large = 2 };

  Engine::Handle<Engine::Text> _title;
  Engine::Handle<Game::VelmoWebView> _webView;
  std::function<void(const std::string&)> onPageChangeEndCallBack;
  Action onClosedCallBack;

  using PairPopupBase<std::string, std::string>::Initialize;
  void Initialize(std::string title, std::string url) override;
  void OpenMail(const std::string& json);
  void onPageChangeEnd(const std::string& url);
  const std::string& pendingUrl() const { return _url; }

  // The support address of "openMailType": a configuration value.
  static const std::string& SUPPORT_MAIL() { return SupportMail(); }
  static void SetSupportMail(std::string address) { SupportMail() = std::move(address); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _title.Remap(map);
    _webView.Remap(map);
  }

 protected:
  void OnOpened() override;
  void OnClose() override;
  void OnClosed() override;

 private:
  static std::string& SupportMail();
  static const std::function<void(const std::string&)>& OpenUrlHandler();
  void OnLoadFinished(const std::string&);
  void SetViewVisible(bool visible);

  std::string _url;
};

}  // namespace Velmo::UI
