// The popups of the card pages: the level-up popup (a target level and the
// enhance points it takes), the limit-break popup (duplicates or flowers)
// and the card popup that pages through owned cards or previews of card
// masters, with the preview's parameter and potential-reward pages. The
// popups only choose; the page that opened them sends the requests.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/shell/icon.h"
#include "app/widgets/large_card.h"
#include "app/widgets/slider_dot.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "pages/cards/carddetail/card_detail_rules.h"
#include "ui/button_base.h"
#include "ui/card_attribute_image.h"
#include "ui/popup_base.h"
#include "ui/popup_head_tab.h"

namespace Velmo::Pages::Cards {

// Call this before other pages open the card popup through the popup manager, since it also
// installs the openers they use. Further calls do nothing.
void RegisterCardPopupTypes();

// Lets the user pick a target level within the plan's bounds. Until Initialize has run there is no
// plan, and the level buttons and getters then do nothing or return an empty answer.
class CardEnhancePopup : public Engine::ComponentBase<CardEnhancePopup, UI::PopupBase<Player::Card>> {
 public:
  static void RegisterLayoutType();
  void Initialize(Player::Card card) override;

  void OnClickedDecreaseLevel();
  void OnClickedIncreaseLevel();
  void OnClickedMaxLevel();
  // The opener reads this when the positive button is pressed. It is 0 while there is no plan.
  int UsePoint() const { return _plan ? _plan->UsePoint() : 0; }
  // Points to a card reached through the plan, and UpdateAfterUI replaces the plan on each level
  // change, so the pointer must not be kept across a click.
  const Player::Card* AfterCard() const { return _plan ? &_plan->after() : nullptr; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void UpdateAfterUI(int level);
  void ConnectButtons();

  Engine::Handle<Engine::Text> _descriptionText;
  Engine::Handle<Engine::Text> _pointBeforeText;
  Engine::Handle<Engine::Text> _pointAfterText;
  std::vector<Engine::Handle<Engine::Text>> _paramBeforeTexts;  // attributes 1..3
  std::vector<Engine::Handle<Engine::Text>> _paramAfterTexts;
  Engine::Handle<Engine::Text> _levelBeforeText;
  Engine::Handle<Engine::Text> _levelAfterText;
  Engine::Handle<UI::ButtonBase> _decreaseButton;
  Engine::Handle<UI::ButtonBase> _increaseButton;
  Engine::Handle<UI::ButtonBase> _maxButton;
  // Held as a game object because it is only switched on and off; its wording is never set from
  // code.
  Engine::Handle<Engine::GameObject> _errorText;
  // Empty until Initialize, then rebuilt at each update with the points held at that time.
  std::optional<EnhancePlan> _plan;
};

// One selectable card row. It keeps no candidate of its own: the popup passes the current one to
// Show each time the plan changes.
class CardExceedPopupItem : public Engine::ComponentBase<CardExceedPopupItem> {
 public:
  static void RegisterLayoutType();
  void Initialize(const ExceedPlan::Candidate& candidate, std::function<void()> onClicked);
  void Show(const ExceedPlan::Candidate& candidate);
  bool IsChecked() const;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<App::Icon> _icon;
  Engine::Handle<Engine::GameObject> _lockMask;
  Engine::Handle<UI::ButtonBase> _button;
  // Doubles as the row's checked state, which IsChecked reads back.
  Engine::Handle<Engine::GameObject> _checkImage;
  Engine::Handle<Engine::GameObject> _inDeckMark;
  Engine::Handle<Engine::GameObject> _lockMark;
};

using CardExceedPopupBase = Engine::ComponentBase<class CardExceedPopup, UI::PopupBase<Player::Card>>;

// The alias above declares this class by name so that it can serve as its own base's template
// argument; the alias is also how Start reaches the base version.
class CardExceedPopup : public CardExceedPopupBase {
 public:
  static void RegisterLayoutType();
  void Initialize(Player::Card card) override;

  void OnClickedTab();
  // Expects the index of a candidate in the plan, which each row captured when it was made.
  void OnClickedItem(std::size_t row);
  // Returns a list by value, so the caller may keep it after the popup is gone. It is empty while
  // there is no plan.
  std::vector<std::int32_t> SelectedCardIds() const { return _plan ? _plan->SelectedCardIds() : std::vector<int>{}; }
  const std::vector<Engine::Handle<CardExceedPopupItem>>& rows() const { return _rows; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Start() override;

 private:
  // Takes the number of limit breaks to add, not the resulting total. The plan must exist.
  void SetNextExceed(int next);
  // Uses the plan without testing it, so callers check first, as both click handlers do.
  void Redraw();

  Engine::Handle<UI::PopupHeadTab> _tabHeader;
  Engine::Handle<App::LargeCard> _largeCard;
  Engine::Handle<Engine::Text> _countBeforeText;
  Engine::Handle<Engine::Text> _countAfterText;
  Engine::Handle<Engine::Text> _capBeforeText;
  Engine::Handle<Engine::Text> _capAfterText;
  // The pattern row that Initialize copies for each candidate and then hides.
  Engine::Handle<CardExceedPopupItem> _rowTemplate;
  Engine::Handle<Engine::GameObject> _cardList;
  Engine::Handle<Engine::GameObject> _itemContainer;
  Engine::Handle<Engine::Text> _itemCountBeforeText;
  Engine::Handle<Engine::Text> _itemCountAfterText;
  Engine::Handle<App::Icon> _itemIcon;
  Engine::Handle<Engine::GameObject> _itemErrorText;
  Engine::Handle<Engine::GameObject> _cardErrorText;
  std::optional<ExceedPlan> _plan;
  // Filled by Initialize from the copies it makes; the handles go null if a row is destroyed, so
  // each is checked before use.
  std::vector<Engine::Handle<CardExceedPopupItem>> _rows;
};

// One potential reward of a preview: the limit breaks it needs, its name and
// picture.
class CardDetailPopupCharmRewardItem : public Engine::ComponentBase<CardDetailPopupCharmRewardItem> {
 public:
  static void RegisterLayoutType();
  void Initialize(int exceed, int rewardTypeId);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _conditionText.Remap(map);
    _nameText.Remap(map);
    _image.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _conditionText;
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Image> _image;
};

// Pages through a list of cards, with separate containers for owned cards and for previews. The
// list and the start index arrive together as a pair from the opener, and the opener reads the
// selection back when the positive button is pressed.
class CardDetailPopup
    : public Engine::ComponentBase<CardDetailPopup, UI::PairPopupBase<std::vector<Player::Card>, int>> {
 public:
  static constexpr int kMaxMasterParamView = 2;
  static constexpr int kPreviewPages = 4;

  static void RegisterLayoutType();
  using UI::PairPopupBase<std::vector<Player::Card>, int>::Initialize;
  // The using line above keeps the base's other Initialize overloads visible, which this override
  // would otherwise hide.
  void Initialize(std::vector<Player::Card> cards, int index) override;

  void UpdateDetail(int index);
  void OnClickedCardSelectionNext();
  void OnClickedCardSelectionBack();
  void OnClickedMasterParamNext();
  void OnClickedMasterParamBack();
  // May return null, so callers test it before use, as the opener does before it changes the page.
  // The card belongs to the popup and must not be used after the popup is gone.
  const Player::Card* SelectionCard() const;
  int currentCardIndex() const { return _currentCardIndex; }
  int currentMasterParamIndex() const { return _currentMasterParamIndex; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void ConnectButtons();
  void ShowPreviewPage();

  Engine::Handle<App::LargeCard> _largeCard;
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::GameObject> _arrowContainer;
  Engine::Handle<UI::ButtonBase> _nextButton;
  Engine::Handle<UI::ButtonBase> _backButton;
  Engine::Handle<App::SliderDot> _cardDots;
  Engine::Handle<Engine::GameObject> _ownedContainer;
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _nextLevelText;
  std::vector<Engine::Handle<Engine::Text>> _paramTexts;  // attributes 1..3
  Engine::Handle<UI::CardAttributeImage> _attributeImage;
  Engine::Handle<Engine::Slider> _levelGauge;
  std::vector<Engine::Handle<Engine::GameObject>> _exceedDots;
  Engine::Handle<Engine::Text> _skillText;
  Engine::Handle<Engine::GameObject> _previewContainer;
  Engine::Handle<UI::ButtonBase> _pageNextButton;
  Engine::Handle<UI::ButtonBase> _pageBackButton;
  Engine::Handle<App::SliderDot> _previewDots;
  // The parameter page of a preview.
  Engine::Handle<Engine::GameObject> _paramPage;
  Engine::Handle<UI::CardAttributeImage> _paramPageAttribute;
  Engine::Handle<Engine::Text> _paramPageSkillText;
  std::vector<Engine::Handle<Engine::Text>> _paramPageTexts;
  // The reward page of a preview.
  Engine::Handle<Engine::GameObject> _rewardPage;
  std::vector<Engine::Handle<CardDetailPopupCharmRewardItem>> _rewardSlots;
  Engine::Handle<Engine::GameObject> _rewardEmptyText;

  // The popup holds its own list by value, so it does not depend on the caller's list staying
  // alive.
  std::vector<Player::Card> _cardList;
  int _currentCardIndex = 0;
  int _currentMasterParamIndex = 0;
};

}  // namespace Velmo::Pages::Cards
