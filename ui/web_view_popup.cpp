/*
 * Runs a web page popup from set-up to closing. Initialize stores the address and shows the
 * loading indicator, OnOpened consumes the address to start the load, and OnLoadFinished or
 * OnClose hides the indicator again. From then on the empty _url tells OnOpened to show the
 * existing view instead of loading.
 */
#include "ui/web_view_popup.h"

#include <boost/json.hpp>

#include "engine/core/console.h"
#include "engine/web/system_opener.h"
#include "ui/indicator_manager.h"

namespace Velmo::UI {

using Engine::Handle;

std::string& WebViewPopup::SupportMail() {
  static std::string address = "support@example.com";
  return address;
}

// One handler for every web-view popup, made on first use.
const std::function<void(const std::string&)>& WebViewPopup::OpenUrlHandler() {
  static const std::function<void(const std::string&)> handler = [](const std::string& url) {
    if (!Engine::SystemOpener::OpenURL(url)) Engine::Console::Warning("web view: refused to open a non-web address");
  };
  return handler;
}

void WebViewPopup::Initialize(std::string title, std::string url) {
  if (Engine::Text* t = _title.get()) t->text = title;
  _url = std::move(url);
  IndicatorManager::instance().ShowLoading();
  Game::VelmoWebView* view = _webView.get();
  if (!view) return;
  if (view->gameObject()) view->gameObject()->SetActive(false);
  // The callbacks hold a handle and not a raw pointer, because the view may call them after the
  // popup is gone; they then do nothing.
  Handle<WebViewPopup> self(this);
  view->AddCB("openURL", OpenUrlHandler());
  view->AddCB("openMailType", [self](const std::string& arg) {
    if (WebViewPopup* p = self.get()) p->OpenMail(arg);
  });
  view->onPageChangeEnd = [self](const std::string& address) {
    if (WebViewPopup* p = self.get()) p->onPageChangeEnd(address);
  };
}

void WebViewPopup::SetViewVisible(bool visible) {
  Game::VelmoWebView* view = _webView.get();
  if (!view) return;
  // The raw object is checked separately, since the view component can exist without one.
  if (Engine::WebViewObject* raw = view->GetRawObj()) raw->SetVisibility(visible);
}

void WebViewPopup::OnOpened() {
  PopupBaseCore::OnOpened();
  if (_url.empty()) {
    SetViewVisible(true);
    return;
  }
  Game::VelmoWebView* view = _webView.get();
  const std::string url = std::move(_url);
  // A moved-from string has no guaranteed content, so it is cleared explicitly; the next open
  // relies on it being empty.
  _url.clear();
  if (!view) return;
  if (view->gameObject()) view->gameObject()->SetActive(true);
  Handle<WebViewPopup> self(this);
  auto done = [self](const std::string& text) {
    if (WebViewPopup* p = self.get()) p->OnLoadFinished(text);
  };
  // Both callback slots get the same function, so the indicator is hidden whichever one is called.
  view->LoadURL(url, done, done);
}

void WebViewPopup::OnLoadFinished(const std::string&) { IndicatorManager::instance().HideLoading(); }

void WebViewPopup::OpenMail(const std::string& json) {
  // With an error code, parse reports bad JSON without throwing. The mail then still opens, with
  // an empty subject and body, as it does for missing or non-string values.
  boost::system::error_code ec;
  const boost::json::value v = boost::json::parse(json, ec);
  std::string title, body;
  if (!ec && v.is_object()) {
    if (auto* t = v.as_object().if_contains("title"); t && t->is_string()) title = std::string(t->as_string());
    if (auto* b = v.as_object().if_contains("body"); b && b->is_string()) body = std::string(b->as_string());
  }
  // Page text goes into the address as escaped values, so a subject cannot
  // add recipients or headers of its own.
  const std::string address = "mailto:" + SupportMail() + "?subject=" + Engine::UriEscape::EscapeDataString(title) +
                              "&body=" + Engine::UriEscape::EscapeDataString(body);
  Engine::SystemOpener::OpenMail(address);
}

void WebViewPopup::onPageChangeEnd(const std::string& url) {
  if (onPageChangeEndCallBack) onPageChangeEndCallBack(url);
}

void WebViewPopup::OnClose() {
  // Covers closing the popup before the page has finished loading.
  IndicatorManager::instance().HideLoading();
  SetViewVisible(false);
}

void WebViewPopup::OnClosed() {
  PopupBaseCore::OnClosed();
  if (onClosedCallBack) {
    // Calls a copy, so the function stays alive even if it replaces the member or destroys the
    // popup while running.
    Action cb = onClosedCallBack;
    cb();
  }
}

}  // namespace Velmo::UI
