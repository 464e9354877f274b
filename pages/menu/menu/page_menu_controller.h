// The menu page "menu", opened by the header's menu button with history:
// one button a secondary page or popup (friends, items, the own profile,
// settings, support, how to play, costumes, account transfer, legal
// notices, the opening movie, back to the title). The page keeps no state
// but the costume button's badge, which shows whether an owned costume was
// not seen yet when the page opened.
#pragma once

#include <span>

#include "app/widgets/badge.h"
#include "framework/scene/scene_root.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Menu {

class PageMenuController : public Engine::ComponentBase<PageMenuController, Game::PageSceneRoot<>> {
 public:
  static constexpr const char* kPageName = "menu";
  static constexpr const char* kFriendPage = "friend";
  static constexpr const char* kItemListPage = "itemlist";
  static constexpr const char* kProfilePage = "profile/top";
  static constexpr const char* kSettingPage = "setting";
  static constexpr const char* kChangeCostumePage = "change_costume";
  static constexpr const char* kMoviePage = "movie";
  static constexpr const char* kOpeningMoviePath = "opening";

  static void RegisterLayoutType();

  using Game::PageSceneRoot<>::Create;
  void Create() override;

  void ShowFriend();
  void ShowItem();
  void ShowProfile();
  void ShowSetting();
  void ShowSupport();
  void ShowHowToPlay();
  void ShowChangeCostume();
  void ShowTransfer();
  void ShowCredit();
  void ShowOpeningMovie();
  void ShowTitlePage();

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  // One button of the layout: its field, its handle and what it does.
  struct ButtonEntry {
    const char* field;
    Engine::Handle<UI::ButtonBase> PageMenuController::*handle;
    void (PageMenuController::*action)();
  };
  static std::span<const ButtonEntry> Buttons();

  void ConnectButtons();

  Engine::Handle<UI::ButtonBase> _showFriend;
  Engine::Handle<UI::ButtonBase> _showItem;
  Engine::Handle<UI::ButtonBase> _showProfile;
  Engine::Handle<UI::ButtonBase> _showSetting;
  Engine::Handle<UI::ButtonBase> _showSupport;
  Engine::Handle<UI::ButtonBase> _showHowToPlay;
  Engine::Handle<UI::ButtonBase> _showChangeCostume;
  Engine::Handle<UI::ButtonBase> _showTransfer;
  Engine::Handle<UI::ButtonBase> _showCredit;
  Engine::Handle<UI::ButtonBase> _showOpeningMovie;
  Engine::Handle<UI::ButtonBase> _showTitlePage;
  Engine::Handle<App::Badge> _haveNewCostomeBadge;
  bool _callbacksSet = false;
};

}  // namespace Velmo::Pages::Menu
