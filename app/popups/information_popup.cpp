/*
 * Shows news pages in a web view under three tabs and turns links in a page into browser or
 * in-game moves. Initialize wires the close button and the two page callbacks, OnOpened wires the
 * tabs and turns on the first, and LoadTab loads a page and brings up the close button once
 * loading ends. Links to the title start and the home event button run targets kept in function
 * statics, shared by all instances and set from outside. Closing hides the view first and runs the
 * caller's callback last.
 */
#include "app/popups/information_popup.h"

#include <charconv>
#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/gacha_top_param.h"
#include "app/shell/config.h"
#include "app/widgets/tab_group.h"
#include "engine/ui/component_registry.h"
#include "engine/web/system_opener.h"
#include "framework/debug/logger.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;
using Engine::Handle;

namespace {

// Built on first use, so a target can be set at any point of startup. While unset it is an empty
// function, and OnClickOpenInGamePage then does nothing.
UI::Action& TitleStartTarget() {
  static UI::Action target;
  return target;
}

UI::Action& HomeEventButtonTarget() {
  static UI::Action target;
  return target;
}

}  // namespace

void InformationPopup::SetTitleStartTarget(UI::Action target) { TitleStartTarget() = std::move(target); }

void InformationPopup::SetHomeEventButtonTarget(UI::Action target) { HomeEventButtonTarget() = std::move(target); }

void InformationPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<InformationPopup>("InformationPopup")
      .Field("_webView", &InformationPopup::_webView)
      .Field("_allTabBtn", &InformationPopup::_allTabBtn)
      .Field("_updateTabBtn", &InformationPopup::_updateTabBtn)
      .Field("_bugTabBtn", &InformationPopup::_bugTabBtn)
      .Field("_closeButton", &InformationPopup::_closeButton);
}

void InformationPopup::Initialize(UI::Action onClose, std::string fromPage) {
  _onCloseCallBack = std::move(onClose);
  _fromPage = std::move(fromPage);
  if (UI::ButtonBase* close = _closeButton.get()) {
    // Hidden until a page has loaded or failed; LoadTab sees to showing it.
    close->gameObject()->SetActive(false);
    Handle<InformationPopup> self(this);
    _closeListener = close->onClick.AddListener([self] {
      if (InformationPopup* p = self.get()) p->OnCloseButton();
    });
  }
  if (Game::VelmoWebView* view = _webView.get()) {
    Handle<InformationPopup> self(this);
    // The page calls these by name with one string. They may fire late, so they look the popup up
    // through a handle each time instead of capturing this.
    view->AddCB("linkTo", [self](const std::string& url) {
      if (InformationPopup* p = self.get()) p->OpenUrlOnBrowser(url);
    });
    view->AddCB("moveNavigate", [self](const std::string& place) {
      if (InformationPopup* p = self.get()) p->OnClickOpenInGamePage(place);
    });
  }
}

void InformationPopup::OnDestroy() {
  if (UI::ButtonBase* close = _closeButton.get(); close && _closeListener)
    close->onClick.RemoveListener(*_closeListener);
}

// With a detail id of 7 the address ends in 7.html; an id below 1 gives the full list. The tab's
// callback asks for it each time the tab turns on, so a changed id takes effect then.
std::string InformationPopup::AllTabUrl() const {
  if (_detailId < 1) return Config::APPLI_URL_INFO_ALL();
  return Config::APPLI_URL_INFO_DETAIL() + std::to_string(_detailId) + ".html";
}

void InformationPopup::OnOpened() {
  PopupBaseCore::OnOpened();
  Handle<InformationPopup> self(this);
  // Each tab loads its page when it turns on; a tab that turns off does
  // nothing. The callbacks replace those of an earlier open.
  auto onTab = [self](std::string (*address)(const InformationPopup&)) {
    // The address getter is a plain function pointer, so the lambdas passed below capture nothing
    // and get the popup as an argument.
    return [self, address](bool isOn) {
      InformationPopup* p = self.get();
      if (isOn && p) p->LoadTab(address(*p));
    };
  };
  if (WebviewTabButton* tab = _allTabBtn.get())
    tab->UpdateOnOffCallback(onTab([](const InformationPopup& p) { return p.AllTabUrl(); }), false);
  if (WebviewTabButton* tab = _updateTabBtn.get())
    tab->UpdateOnOffCallback(onTab([](const InformationPopup&) { return Config::APPLI_URL_INFO_UPDATE(); }), false);
  if (WebviewTabButton* tab = _bugTabBtn.get())
    tab->UpdateOnOffCallback(onTab([](const InformationPopup&) { return Config::APPLI_URL_INFO_BUG(); }), false);
  // Comes after the callbacks are in place, since turning the tab on is what loads the first page.
  if (WebviewTabButton* tab = _allTabBtn.get()) tab->SetOnOff(true);
  SetViewVisible(true);
}

void InformationPopup::LoadTab(const std::string& url) {
  Game::VelmoWebView* view = _webView.get();
  if (!view) return;
  if (view->gameObject()) view->gameObject()->SetActive(true);
  Handle<InformationPopup> self(this);
  // A page that loads and one that fails both end the wait: the close
  // button shows either way.
  auto done = [self](const std::string&) {
    if (InformationPopup* p = self.get()) p->ShowCloseButton();
  };
  view->LoadURL(url, done, done);
}

void InformationPopup::ShowCloseButton() {
  if (UI::ButtonBase* close = _closeButton.get()) close->gameObject()->SetActive(true);
}

void InformationPopup::SetViewVisible(bool visible) {
  Game::VelmoWebView* view = _webView.get();
  if (Engine::WebViewObject* raw = view ? view->GetRawObj() : nullptr) raw->SetVisibility(visible);
}

void InformationPopup::OnCloseButton() { UI::PopupManager::instance().Pop(); }

// Closes at once, without waiting for a page to end loading as the close button does.
bool InformationPopup::InvokeNegativeButton() {
  UI::PopupManager::instance().Pop();
  return true;
}

void InformationPopup::OnClose() {
  UI::IndicatorManager::instance().HideLoading();
  SetViewVisible(false);
}

void InformationPopup::OnClosed() {
  PopupBaseCore::OnClosed();
  if (_onCloseCallBack) {
    // Runs a copy, so the function stays alive even if it destroys this popup or replaces the
    // member.
    UI::Action callback = _onCloseCallBack;
    callback();
  }
}

void InformationPopup::OpenUrlOnBrowser(const std::string& url) {
  if (url.empty()) return;
  UI::PopupManager& popups = UI::PopupManager::instance();
  // The buttons hold the manager and a copy of the address, not this popup, so they do not depend
  // on it still being there.
  const Handle<UI::PopupManager> manager(&popups);
  popups.OpenMessagePopup(
      MessageMasterAccessor::GetMessage(MessageDefine::open_browser_site_title),
      MessageMasterAccessor::GetMessage(MessageDefine::open_browser_site_message),
      [manager] {
        if (UI::PopupManager* m = manager.get()) m->Pop();
      },
      [manager, url] {
        // Only web addresses reach the browser; what the page sent is
        // escaped as an address, so it cannot break out of it.
        if (!Engine::SystemOpener::OpenURL(Engine::UriEscape::EscapeUriString(url)))
          Debug::Logger::LogWarning("news: refused to open a non-web address");
        if (UI::PopupManager* m = manager.get()) m->Pop();
      });
}

// The first match wins: a page other than home gives TitleStart even for an empty place, and a
// place with both event and gacha in it counts as event.
InformationPopup::InGameLink InformationPopup::ParseInGameLink(std::string_view fromPage, std::string_view place) {
  using Kind = InGameLink::Kind;
  if (fromPage != kFromHome) return {Kind::TitleStart, std::nullopt};
  if (place.empty()) return {};
  if (place.find("event") != std::string_view::npos) return {Kind::HomeEventButton, std::nullopt};
  if (place.find("gacha") == std::string_view::npos) return {};
  InGameLink link{Kind::GachaTop, std::nullopt};
  const std::size_t slash = place.find('/');
  // An id is read only after a single slash; gacha and gacha/12/3 both open the gacha top without
  // one.
  if (slash == std::string_view::npos || place.find('/', slash + 1) != std::string_view::npos) return link;
  const std::string_view id = place.substr(slash + 1);
  int value = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  // The whole rest must be a number that fits an int: gacha/12 gives 12, while gacha/, gacha/12a
  // and an overflowing number leave the id unset.
  if (error == std::errc() && end == id.data() + id.size()) link.gachaId = value;
  return link;
}

void InformationPopup::OnClickOpenInGamePage(const std::string& place) {
  const InGameLink link = ParseInGameLink(_fromPage, place);
  switch (link.kind) {
    case InGameLink::Kind::None: return;
    case InGameLink::Kind::TitleStart:
    case InGameLink::Kind::HomeEventButton: {
      // Copied: the target may open a popup or change the page, and this
      // popup with it.
      const UI::Action target =
          link.kind == InGameLink::Kind::TitleStart ? TitleStartTarget() : HomeEventButtonTarget();
      if (target) target();
      return;
    }
    case InGameLink::Kind::GachaTop: {
      // Stays null when the link has no id; gacha/12 creates it with initialGachaId 12.
      std::shared_ptr<GachaTopParam> param;
      if (link.gachaId) {
        param = std::make_shared<GachaTopParam>();
        param->initialGachaId = *link.gachaId;
      }
      // The page change clears the popup stack, this popup with it.
      Game::AppliSceneManager::instance().ChangePageSceneHistory(kGachaTopPage, param);
      return;
    }
  }
}

}  // namespace Velmo::App
