// The card detail page "carddetail": one owned card in full, its picture,
// level block, parameters, limit breaks, skill and potential share. From
// here the player levels the card up with enhance points, limit-breaks it
// (duplicates or flowers), locks it, sells it, makes it the home-page or
// profile card, switches its picture and opens the potential board
// "potential/index" on top. Every change is the server's: one request per
// action, and after each the page takes the card again from the store by
// id, because the merge replaces the record. A sale ends the page in the
// card list "cardlist".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/card_detail_param.h"
#include "app/popups/view_card_pop.h"
#include "app/widgets/large_card.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "pages/cards/carddetail/card_exceed_animation.h"
#include "ui/animation_controller.h"
#include "ui/button_base.h"
#include "ui/card_attribute_image.h"
#include "ui/page_start_animation.h"

namespace Velmo::Pages::Cards {

using App::CardDetailParam;

class CardDetailController : public Engine::ComponentBase<CardDetailController, Game::PageSceneRoot<CardDetailParam>>,
                             public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = CardDetailParam::kPageName;
  static constexpr const char* kPotentialPage = "potential/index";
  static constexpr const char* kCardListPage = "cardlist";
  static constexpr float kCountUpSeconds = 1.0f;

  using Game::PageSceneRoot<CardDetailParam>::Create;
  void Create(std::shared_ptr<CardDetailParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  // Bound by the layout's buttons (and the tests through them).
  void OnClickedLevelUp();
  void OnClickedLimitBreak();
  void OnClickedSell();
  void ShowPotentialBoard();
  void TapOnCardImage();
  void OnClickRegisterMypage();
  void OnClickRegisterProfile();

  // What the popups hand back.
  void LevelUpAction(int points);
  void SendCardExceedAPI(const std::vector<std::int32_t>& spendCardIds);

  bool CanSwitch() const;
  const Player::Card& card() const { return _card; }
  bool isMypageRegistered() const { return _isMypageRegistered; }
  bool isProfileRegistered() const { return _isProfileRegistered; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void OnDestroy() override;

 private:
  // Runs `action` on this page only while the page is alive: requests and
  // popups answer after the player may have left.
  template <class... Args>
  auto Guarded(void (CardDetailController::*action)(Args...)) {
    Engine::Handle<CardDetailController> self(this);
    return [self, action](Args... args) {
      if (CardDetailController* page = self.get()) (page->*action)(std::forward<Args>(args)...);
    };
  }
  void ConnectButtons();
  void SetUp();
  void SetCardLevel();
  void ShowExceedDots(int count);
  void SetParams(const Player::Card& card);
  void SetPotentialRate();
  void SetNextExpText(const Player::Card& card);
  void EnableViewSwitch();
  void OnEnhanced();
  void LevelUpAnimation(const Player::Card& next);
  void OnExceeded(Player::Card before);
  void ToggleLock(bool isOn);
  void OnProtected(std::int32_t flag);
  void UpdateCardStatus();
  void UpdateButtonStatus();
  void OnFavorite(int message);
  void OnMypageTutorialDone();
  void ViewSwitchAction(bool isOn);
  void SellCard();
  void LoadPicture();
  void OnPictureLoaded();
  void ReloadCard();

  // Set by the layout.
  Engine::Handle<App::LargeCard> _largeCard;
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _levelMaxText;
  Engine::Handle<Engine::Text> _nextExpText;
  Engine::Handle<Engine::Slider> _levelGauge;
  Engine::Handle<Engine::Text> _heartPwText;
  Engine::Handle<Engine::Text> _beautyPwText;
  Engine::Handle<Engine::Text> _bodyPwText;
  Engine::Handle<Engine::Text> _potentialRateText;
  Engine::Handle<Engine::Text> _skillText;
  Engine::Handle<Engine::Text> _skillLabel;
  Engine::Handle<Engine::Text> _levelUpLabel;
  Engine::Handle<Engine::Text> _skillUpLabel;
  Engine::Handle<UI::CardAttributeImage> _attributeImage;
  std::vector<Engine::Handle<Engine::GameObject>> _ablilityGauge;
  Engine::Handle<Engine::Toggle> _lockButton;
  Engine::Handle<Engine::Toggle> _viewSwitchButton;
  Engine::Handle<UI::ButtonBase> _levelUpButton;
  Engine::Handle<UI::ButtonBase> _skillUpButton;
  Engine::Handle<UI::ButtonBase> _byeButton;
  Engine::Handle<UI::ButtonBase> _potentialButton;
  Engine::Handle<UI::ButtonBase> _cardImageButton;
  Engine::Handle<UI::ButtonBase> _mypageButton;
  Engine::Handle<UI::ButtonBase> _profileButton;
  Engine::Handle<Engine::Image> _mypageButtonImage;
  Engine::Handle<Engine::Image> _profileButtonImage;
  std::string _favoriteActiveSprite;
  std::string _favoriteInactiveSprite;
  Engine::Handle<UI::AnimationController> _levelUpEffect;
  Engine::Handle<Engine::GameObject> _potentialBalloon;
  Engine::Handle<App::ViewCardPop> _viewCardPop;
  Engine::Handle<CardExceedAnimation> _exceedAnimation;
  Engine::Handle<Engine::GameObject> _exceedAnimationParent;
  Engine::Handle<UI::PageStartAnimation> _pageStartAnimation;

  Player::Card _card;
  int _levelExp = 0;
  bool _firstView = true;
  bool _isMypageRegistered = false;
  bool _isProfileRegistered = false;
  bool _viewSwitchConnected = false;
};

}  // namespace Velmo::Pages::Cards
