// The popups of the potential board: the open-piece popup (the item cost
// against what the player holds, what the piece gives, why it cannot be
// opened yet, the way to pay with diamonds instead), the diamond popup (the
// price and the diamonds before and after), the reward announcement of an
// opened centre piece and the offer to play that reward. They only show and
// choose; the board page sends the requests.
#pragma once

#include <functional>
#include <string>

#include "app/shell/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pages/cards/potential/potential_board.h"
#include "ui/animation_controller.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Cards {

void RegisterPotentialPopupTypes();

// Initialize takes the held count beside the needed one, so the caller has to read the player's
// stock before it fills the line.
class PotentialCostItem : public Engine::ComponentBase<PotentialCostItem> {
 public:
  static void RegisterLayoutType();
  void Initialize(std::int32_t itemId, std::int32_t held, std::int32_t needed);
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<App::Icon> _icon;
  Engine::Handle<Engine::Text> _text;
};

// One line of what a piece gives. The two initialisers are alternatives and match the two
// templates of PotentialOpenPieceResultList: an attribute with its value for a parameter line, a
// reward type alone for a reward line.
class PotentialOpenPieceResult : public Engine::ComponentBase<PotentialOpenPieceResult> {
 public:
  static void RegisterLayoutType();
  void InitializeParam(std::int32_t attribute, std::int32_t value);
  void InitializeReward(std::int32_t rewardType);
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Text> _messageText;
  Engine::Handle<PotentialPieceImage> _image;
};

// Both the open-piece popup and the diamond popup hold a handle to such a list, so a change to its
// lines shows in the two of them.
class PotentialOpenPieceResultList : public Engine::ComponentBase<PotentialOpenPieceResultList> {
 public:
  static void RegisterLayoutType();
  void Initialize(const PotentialPieceRules& piece);
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  // The source is one of the two templates below. The returned pointer is for filling the new line
  // straight away; the list has no field that keeps the lines it created.
  PotentialOpenPieceResult* CreateResult(const Engine::Handle<PotentialOpenPieceResult>& source);
  void CreateParamResult(const PotentialPieceRules& piece, Player::AttributeType attribute);
  void CreateRewardResult(const PotentialPieceRules& piece);

  Engine::Handle<Engine::GameObject> _container;
  Engine::Handle<PotentialOpenPieceResult> _paramTemplate;
  Engine::Handle<PotentialOpenPieceResult> _rewardTemplate;
};

// The popup's parameter is the whole piece and is passed by value, so the popup works on its own
// copy and not on the board's. The term click and the currency click leave through two separate
// actions, which the opener has to set.
class PotentialOpenPiecePopup
    : public Engine::ComponentBase<PotentialOpenPiecePopup, UI::PopupBase<PotentialPieceRules>> {
 public:
  static void RegisterLayoutType();
  void Initialize(PotentialPieceRules piece) override;
  // Replaces the stored action instead of adding a listener, so the last one set counts. Before
  // the first call the action is empty.
  void SetClickedTermCallback(UI::Action action) { _onClickedTerm = std::move(action); }
  void SetClickedUseCurrencyCallback(UI::Action action) { _onClickedUseCurrency = std::move(action); }
  void OnClickedTerm();
  void OnClickedUseCurrency();
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  Engine::Handle<PotentialOpenPieceResultList> _resultList;
  Engine::Handle<Engine::Text> _errorText;
  // Cost lines are not held one by one: the popup knows only the template they are made from and
  // the container they belong to.
  Engine::Handle<PotentialCostItem> _costTemplate;
  Engine::Handle<Engine::GameObject> _costContainer;
  Engine::Handle<UI::ButtonBase> _currencyButton;
  Engine::Handle<UI::ButtonBase> _termButton;
  UI::Action _onClickedTerm;
  UI::Action _onClickedUseCurrency;
  // Starts true, so the positive choice counts as enabled until something clears the flag.
  bool _positiveEnabled = true;
};

// Unlike the open-piece popup this one declares no action or button of its own; what its buttons
// do has to come through PopupBase.
class PotentialUseCurrencyPopup
    : public Engine::ComponentBase<PotentialUseCurrencyPopup, UI::PopupBase<PotentialPieceRules>> {
 public:
  static void RegisterLayoutType();
  void Initialize(PotentialPieceRules piece) override;
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<PotentialOpenPieceResultList> _resultList;
  Engine::Handle<Engine::Text> _messageText;
  Engine::Handle<Engine::Text> _beforeText;
  Engine::Handle<Engine::Text> _afterText;
  Engine::Handle<Engine::Text> _errorText;
};

// The end of the animation and the click on the screen reach this popup separately, through
// OnAnimationEnded and OnClickedScreen, and _isAnimationEnded is the state that lets one know of
// the other.
class PotentialRewardPopup : public Engine::ComponentBase<PotentialRewardPopup, UI::PopupBase<PotentialPieceRules>> {
 public:
  static void RegisterLayoutType();
  void Initialize(PotentialPieceRules piece) override;
  void SetClickedCallback(UI::Action action) { _onClickedCallback = std::move(action); }
  // Goes one way only: the flag turns true, and further calls change nothing.
  void OnAnimationEnded() { _isAnimationEnded = true; }
  void OnClickedScreen();
  bool isAnimationEnded() const { return _isAnimationEnded; }
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void OnOpened() override;

 private:
  Engine::Handle<Engine::Text> _messageText;
  Engine::Handle<Engine::Image> _picture;
  Engine::Handle<UI::AnimationController> _animation;
  Engine::Handle<UI::ButtonBase> _screenButton;
  UI::Action _onClickedCallback;
  // False from the start, so isAnimationEnded() answers no until the first OnAnimationEnded().
  bool _isAnimationEnded = false;
};

// Shows the reward with a PotentialPieceImage, as the result lines do, and not with a plain
// Engine::Image like the announcement.
class PotentialPlayRewardPopup
    : public Engine::ComponentBase<PotentialPlayRewardPopup, UI::PopupBase<PotentialPieceRules>> {
 public:
  static void RegisterLayoutType();
  void Initialize(PotentialPieceRules piece) override;
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<PotentialPieceImage> _rewardImage;
  Engine::Handle<Engine::Text> _messageText;
};

// The memory text of a centre piece's reward, by the memory row's title;
// empty for another kind.
std::string RewardTitle(const PotentialPieceRules& piece);

}  // namespace Velmo::Pages::Cards
