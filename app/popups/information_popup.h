// InformationPopup: the news popup. One embedded web view shows the news
// pages of the web-view server in three tabs (all news, updates, known
// problems), or one article when an article id is set. Pages may ask to
// open an outside site ("linkTo", after a confirmation, in the browser:
// only web addresses) or to go somewhere in the game ("moveNavigate").
// Opened from the home page (from-page "mypage") and the title ("top").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/widgets/webview_tab_button.h"
#include "engine/web/velmo_web_view.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::App {

class InformationPopup : public Engine::ComponentBase<InformationPopup, UI::PairPopupBase<UI::Action, std::string>> {
 public:
  static constexpr const char* kFromHome = "mypage";
  static constexpr const char* kGachaTopPage = "gacha_top";

  // Set by the layout.
  Engine::Handle<Game::VelmoWebView> _webView;
  Engine::Handle<WebviewTabButton> _allTabBtn;
  Engine::Handle<WebviewTabButton> _updateTabBtn;
  Engine::Handle<WebviewTabButton> _bugTabBtn;
  Engine::Handle<UI::ButtonBase> _closeButton;

  using UI::PairPopupBase<UI::Action, std::string>::Initialize;
  void Initialize(UI::Action onClose, std::string fromPage) override;
  void SetDetailId(int id) { _detailId = id; }
  int detailId() const { return _detailId; }
  const std::string& fromPage() const { return _fromPage; }

  bool InvokeNegativeButton() override;
  void OnCloseButton();
  // The bridge handlers.
  void OpenUrlOnBrowser(const std::string& url);
  void OnClickOpenInGamePage(const std::string& place);

  // Where a "moveNavigate" argument leads, decided in the order of the
  // rule: anything from outside the home page starts the title; then
  // "event", then "gacha" with an optional "/<id>"; the rest goes nowhere.
  struct InGameLink {
    enum class Kind { None, TitleStart, HomeEventButton, GachaTop } kind = Kind::None;
    std::optional<int> gachaId;
    friend bool operator==(const InGameLink&, const InGameLink&) = default;
  };
  static InGameLink ParseInGameLink(std::string_view fromPage, std::string_view place);
  // The two places a link reaches on pages this popup cannot see: the
  // title page's start action and the home page's event button. Each page
  // folder sets its own when the start-up registers its layout types; each
  // does nothing while its page is not shown (and, for the event button,
  // while the button is hidden).
  static void SetTitleStartTarget(UI::Action target);
  static void SetHomeEventButtonTarget(UI::Action target);
  // The address of a tab.
  std::string AllTabUrl() const;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _webView.Remap(map);
    _allTabBtn.Remap(map);
    _updateTabBtn.Remap(map);
    _bugTabBtn.Remap(map);
    _closeButton.Remap(map);
  }
  static void RegisterLayoutType();

 protected:
  void OnOpened() override;
  void OnClose() override;
  void OnClosed() override;
  void OnDestroy() override;

 private:
  void LoadTab(const std::string& url);
  void ShowCloseButton();
  void SetViewVisible(bool visible);

  UI::Action _onCloseCallBack;
  std::string _fromPage;
  int _detailId = 0;
  std::optional<Engine::UIEvent<>::ListenerId> _closeListener;
};

}  // namespace Velmo::App
