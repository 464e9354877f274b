#include "framework/util/general_util.h"

#include <string>
#include <utility>

#include "engine/core/console.h"
#include "engine/web/system_opener.h"

namespace Velmo::Util {

namespace {

GeneralUtil::ConfirmPopupOpener& PopupOpener() {
  static GeneralUtil::ConfirmPopupOpener opener;
  return opener;
}

}  // namespace

void GeneralUtil::OpenUrlOnBrowser(std::string_view url) {
  Engine::Console::Log("[OpenWebBrowser] This url will be open from the device browser: " + std::string(url));
  if (url.empty()) {
    Engine::Console::Error("Open Url is empty");
    return;
  }
  const ConfirmPopupOpener& opener = PopupOpener();
  if (!opener) {
    Engine::Console::Warning("[OpenWebBrowser] No popup to confirm with; the address is not opened");
    return;
  }
  ConfirmPopupRequest request;
  request.titleMessageId = kOpenBrowserSiteTitle;
  request.bodyMessageId = kOpenBrowserSiteMessage;
  request.onPositive = [escaped = Engine::UriEscape::EscapeUriString(url)] { Engine::SystemOpener::OpenURL(escaped); };
  opener(std::move(request));
}

void GeneralUtil::SetConfirmPopupOpener(ConfirmPopupOpener opener) { PopupOpener() = std::move(opener); }

bool GeneralUtil::HasConfirmPopupOpener() { return static_cast<bool>(PopupOpener()); }

}  // namespace Velmo::Util
