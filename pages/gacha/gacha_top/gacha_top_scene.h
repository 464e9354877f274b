// The gacha page "gacha_top": the gachas the server offers now, one
// position each of the scrolling carousel (a group's gachas share one,
// switched by the group view that opens there or by the group arrows), with the selected gacha's background layout
// (downloaded, one instance at a time; a missing one keeps the last), description,
// end date, the player's holdings and up to four draw buttons. A draw button opens the draw confirmation
// (gacha_draw_flow.h), which leads to the draw animation "gacha_animation"; the odds and ticket buttons open their
// popups. An offer where no gacha passes the show rule leaves an empty
// carousel with its notice and no draw button.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/navigation/gacha_top_param.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "pages/gacha/gacha_top/gacha_group_selection_view.h"
#include "pages/gacha/gacha_top/gacha_select_scroller.h"
#include "pages/gacha/shared/gacha_draw_button.h"
#include "pages/gacha/shared/gacha_page_rules.h"
#include "ui/animation_controller.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Gacha {

class GachaTopScene : public Engine::ComponentBase<GachaTopScene, Game::PageSceneRoot<App::GachaTopParam>> {
 public:
  static constexpr const char* kPageName = App::GachaTopParam::kPageName;
  // A carousel download that never answers must not hold the page.
  static constexpr float kDownloadWaitSeconds = 10.0f;

  // Set by the layout.
  Engine::Handle<GachaSelectScroller> _gachaSelectScroller;
  Engine::Handle<GachaGroupSelectionView> _groupSelectionView;
  Engine::Handle<Engine::Text> _gachaNameText;
  // The container of the gacha's background layout.
  Engine::Handle<Engine::GameObject> _bgContainer;
  Engine::Handle<Engine::Text> _descriptionText;
  Engine::Handle<Engine::GameObject> _termLimitView;
  Engine::Handle<Engine::Text> _termLimitText;
  Engine::Handle<UI::ButtonBase> _gachaDetailButton;
  Engine::Handle<UI::ButtonBase> _ticketExpirationDateButton;
  Engine::Handle<UI::ButtonBase> _currencyHistoryButton;
  Engine::Handle<GachaDrawButton> _paidSingleDrawButton;
  Engine::Handle<GachaDrawButton> _paidMultipleDrawButton;
  Engine::Handle<GachaDrawButton> _singleDrawButton;
  Engine::Handle<GachaDrawButton> _multipleDrawButton;
  Engine::Handle<Engine::GameObject> _diamondContainer;
  Engine::Handle<Engine::Text> _paidDiamondText;
  Engine::Handle<Engine::Text> _freeDiamondText;
  Engine::Handle<Engine::GameObject> _friendPointContainer;
  Engine::Handle<Engine::Text> _friendPointText;
  Engine::Handle<Engine::GameObject> _groupArrowButtonContainer;
  Engine::Handle<UI::ButtonBase> _groupNextButton;
  Engine::Handle<UI::ButtonBase> _groupPrevButton;
  Engine::Handle<UI::ButtonBase> _termButton;
  Engine::Handle<Engine::GameObject> _emptyNotice;
  // The friend draw's animation, copied for each draw.
  Engine::Handle<UI::AnimationController> _friendGachaAnimation;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<App::GachaTopParam>::Create;
  void Create(std::shared_ptr<App::GachaTopParam> param) override;
  // Builds the carousel from the server's list and downloads its pictures.
  void BuildCarousel(const std::vector<::DTO::DTOGacha>& rows);

  // The row at the current position; none while the carousel is empty.
  const ::DTO::DTOGacha* CurrentGacha() const;
  const std::vector<::DTO::DTOGacha>& carousel() const { return _gachaList; }
  std::size_t currentIndex() const { return _currentGachaIndex; }
  std::int32_t currentTicketId() const { return _currentTicketId; }
  // The background layout shown now; null before the first one loaded.
  Engine::GameObject* backgroundInstance() const { return _bgContainerObject.get(); }

  void OnChangedSelectedIndex(std::size_t position);
  void UpdateUI();

  // A member of the current group chosen in the group view.
  void OnClickedGroupItem(std::int32_t groupId, std::int32_t gachaId);
  // The group and its members behind the current position; none for a
  // position without group.
  const std::vector<::DTO::DTOGacha>* CurrentGroupMembers() const;

  // Bound by the layout's buttons.
  void OnClickedGroupNext();
  void OnClickedGroupPrevious();
  void OnClickDetailPopup();
  void OnClickTicketExpirationDateButton();
  void OnClickDiaPurchasedLogButton();
  void OnClickTermsOfUseButton();
  void OnClickedDraw(const Gacha& entry);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _gachaSelectScroller.Remap(map);
    _groupSelectionView.Remap(map);
    _gachaNameText.Remap(map);
    _bgContainer.Remap(map);
    _descriptionText.Remap(map);
    _termLimitView.Remap(map);
    _termLimitText.Remap(map);
    _gachaDetailButton.Remap(map);
    _ticketExpirationDateButton.Remap(map);
    _currencyHistoryButton.Remap(map);
    _paidSingleDrawButton.Remap(map);
    _paidMultipleDrawButton.Remap(map);
    _singleDrawButton.Remap(map);
    _multipleDrawButton.Remap(map);
    _diamondContainer.Remap(map);
    _paidDiamondText.Remap(map);
    _freeDiamondText.Remap(map);
    _friendPointContainer.Remap(map);
    _friendPointText.Remap(map);
    _groupArrowButtonContainer.Remap(map);
    _groupNextButton.Remap(map);
    _groupPrevButton.Remap(map);
    _termButton.Remap(map);
    _emptyNotice.Remap(map);
    _friendGachaAnimation.Remap(map);
  }

 private:
  void ConnectButtons();
  void Initialize();
  void UpdateBackground(const ::DTO::DTOGacha& row);
  void ShowBackground(const std::string& layoutText);
  void UpdateGachaDrawButtons(const std::vector<Gacha>& entries);
  void UpdatePossession(const ::DTO::DTOGacha& row);
  void UpdateTerms(const ::DTO::DTOGacha& row);
  void UpdateOtherButtons(const ::DTO::DTOGacha& row);
  void SelectGroupMember(int step);
  void ShowMember(const ::DTO::DTOGacha& member);

  std::shared_ptr<App::GachaTopParam> _param;
  std::vector<::DTO::DTOGacha> _gachaList;
  std::map<std::int32_t, std::vector<::DTO::DTOGacha>> _gachaGroupMap;
  std::size_t _currentGachaIndex = 0;
  std::int32_t _currentTicketId = 0;
  Engine::Handle<Engine::GameObject> _bgContainerObject;
  // The latest background asked for: a load that ends after a later one was
  // asked for shows nothing, so the instance is always the current gacha's.
  std::uint64_t _backgroundRequest = 0;
  bool _initialized = false;
};

}  // namespace Velmo::Pages::Gacha
