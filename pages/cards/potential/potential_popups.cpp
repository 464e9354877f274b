/*
 * Fills and drives the popups of the potential board: opening a piece with items, paying with
 * diamonds, showing a won memory and offering to play it. Each Initialize takes a
 * PotentialPieceRules by value and writes texts, rows and button states from it once, so a popup
 * does not follow later changes. Both opening popups hand the piece to a
 * PotentialOpenPieceResultList, which copies its row templates to show the gain. Taps go through
 * listeners connected in Awake to callbacks set by the opener; the popups themselves send no
 * request. Parts the layout did not set are skipped.
 */
#include "pages/cards/potential/potential_popups.h"

#include <algorithm>

#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/lookups/card_board_lookups.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/reward_type.h"
#include "pages/cards/potential/potential_messages.h"
#include "player/logic/currency.h"
#include "ui/icon_maker.h"

namespace Velmo::Pages::Cards {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// The reward kind passed to the icon of a cost row, since costs are paid in items.
constexpr int kItemRewardType = 4;

// A text the layout left out is skipped, so callers need no check of their own.
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.get()) text->text = value;
}

// Makes a visible copy of a layout template under the parent and returns its component. The result
// is null when the template, the parent or the copy is missing, so each caller has to test it.
template <class T>
T* Copy(const Engine::Handle<T>& source, Engine::GameObject* parent) {
  T* from = source.get();
  if (!from || !parent) return nullptr;
  // The template is hidden and stays so; without this it would show next to its copies as an extra
  // row. The copy is switched on separately below.
  from->gameObject()->SetActive(false);
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*from->gameObject(), parent);
  if (!copy) return nullptr;
  copy->SetActive(true);
  return copy->GetComponent<T>();
}

// The action may run at a much later tap, so callers capture a handle to their popup and not a
// bare pointer.
void ConnectButton(const Engine::Handle<UI::ButtonBase>& button, std::function<void()> action) {
  if (UI::ButtonBase* b = button.get()) b->onClick.AddListener(std::move(action));
}

// The message of a reward kind, as formatted with the reward's title; 0
// for another kind.
std::int32_t MessageOf(std::int32_t rewardType, std::int32_t movie, std::int32_t voice, std::int32_t story) {
  switch (rewardType) {
    case RewardKind::kMovie: return movie;
    case RewardKind::kVoice: return voice;
    case RewardKind::kStoryCard: return story;
    default: return 0;
  }
}

}  // namespace

// Takes two lookups: the memory's row is found by character and reward id, and its title field is
// then used to ask for the message to show. A piece without a known memory kind returns an empty
// string before the second lookup.
std::string RewardTitle(const PotentialPieceRules& piece) {
  std::string title;
  switch (piece.RewardType()) {
    case RewardKind::kMovie:
      title = Game::MasterDataAccessor::memoryMovie().Find(piece.CharaId(), piece.RewardMasterId()).title;
      break;
    case RewardKind::kVoice:
      title = Game::MasterDataAccessor::memoryVoice().Find(piece.CharaId(), piece.RewardMasterId()).title;
      break;
    case RewardKind::kStoryCard:
      title = Game::MasterDataAccessor::memoryStoryCard().Find(piece.CharaId(), piece.RewardMasterId()).title;
      break;
    default: return {};
  }
  return MasterData::Lookups::MemoryMessage::GetMessage(title);
}

// A component added to these popups needs its registration here as well, including the row types
// that are only used inside a popup.
void RegisterPotentialPopupTypes() {
  PotentialCostItem::RegisterLayoutType();
  PotentialOpenPieceResult::RegisterLayoutType();
  PotentialOpenPieceResultList::RegisterLayoutType();
  PotentialOpenPiecePopup::RegisterLayoutType();
  PotentialUseCurrencyPopup::RegisterLayoutType();
  PotentialRewardPopup::RegisterLayoutType();
  PotentialPlayRewardPopup::RegisterLayoutType();
}

// Cost row -----------------------------------------------------------------------------

void PotentialCostItem::RegisterLayoutType() {
  // The quoted names are what the layout refers to, so renaming a member is free but changing a
  // string breaks the link to the layout.
  Engine::ComponentRegistry::Register<PotentialCostItem>("PotentialCostItem")
      .Field("_icon", &PotentialCostItem::_icon)
      .Field("_text", &PotentialCostItem::_text);
}

// Each handle registered as a field has to be remapped here too. One left out would keep its old
// target, and a copied row would then write into the template's parts.
void PotentialCostItem::RemapReferences(const Engine::ReferenceMap& map) {
  _icon.Remap(map);
  _text.Remap(map);
}

// The needed amount goes on the icon and the held amount in the text: holding 3 of 5 needed gives
// an icon with 5 and the text "3".
void PotentialCostItem::Initialize(std::int32_t itemId, std::int32_t held, std::int32_t needed) {
  if (App::Icon* icon = _icon.get()) icon->Create(kItemRewardType, itemId, needed);
  SetText(_text, std::to_string(held));
}

// Results --------------------------------------------------------------------------------

void PotentialOpenPieceResult::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PotentialOpenPieceResult>("PotentialOpenPieceResult")
      .Field("_messageText", &PotentialOpenPieceResult::_messageText)
      .Field("_image", &PotentialOpenPieceResult::_image);
}

void PotentialOpenPieceResult::RemapReferences(const Engine::ReferenceMap& map) {
  _messageText.Remap(map);
  _image.Remap(map);
}

// The value is already rounded by GetIncreaseValue and is only put into the message here.
void PotentialOpenPieceResult::InitializeParam(std::int32_t attribute, std::int32_t value) {
  if (PotentialPieceImage* image = _image.get()) image->InitializeAttribute(attribute, true, true);
  SetText(_messageText, MessageMasterAccessor::GetFormatMessage(PotentialMessages::kIncrease, {value}));
}

// A reward has no number to show, so the text the template may carry is cleared.
void PotentialOpenPieceResult::InitializeReward(std::int32_t rewardType) {
  if (PotentialPieceImage* image = _image.get()) image->InitializeReward(rewardType, true, true);
  SetText(_messageText, std::string());
}

void PotentialOpenPieceResultList::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PotentialOpenPieceResultList>("PotentialOpenPieceResultList")
      .Field("_container", &PotentialOpenPieceResultList::_container)
      .Field("_paramTemplate", &PotentialOpenPieceResultList::_paramTemplate)
      .Field("_rewardTemplate", &PotentialOpenPieceResultList::_rewardTemplate);
}

void PotentialOpenPieceResultList::RemapReferences(const Engine::ReferenceMap& map) {
  _container.Remap(map);
  _paramTemplate.Remap(map);
  _rewardTemplate.Remap(map);
}

// Both kinds of row go into the same container, so they appear in the order they are created.
PotentialOpenPieceResult* PotentialOpenPieceResultList::CreateResult(
    const Engine::Handle<PotentialOpenPieceResult>& source) {
  return Copy(source, _container.get());
}

// The attribute is passed apart from the piece because a piece with attribute 0 gets one row for
// each of three attributes, each with its own increase.
void PotentialOpenPieceResultList::CreateParamResult(const PotentialPieceRules& piece,
                                                     Player::AttributeType attribute) {
  if (PotentialOpenPieceResult* row = CreateResult(_paramTemplate)) {
    row->gameObject()->SetName("Param" + std::to_string(static_cast<int>(attribute)));
    row->InitializeParam(static_cast<std::int32_t>(attribute), piece.GetIncreaseValue(attribute));
  }
}

void PotentialOpenPieceResultList::CreateRewardResult(const PotentialPieceRules& piece) {
  if (PotentialOpenPieceResult* row = CreateResult(_rewardTemplate)) {
    row->gameObject()->SetName("Reward");
    row->InitializeReward(piece.RewardType());
  }
}

// Exactly one of three cases applies, and a reward comes first: a centre piece with a memory shows
// a single reward row even if it names an attribute. Otherwise a piece with an attribute gets one
// row and a piece with attribute 0 gets three. Rows are only added, never removed, so a second
// call on the same list would show them twice.
void PotentialOpenPieceResultList::Initialize(const PotentialPieceRules& piece) {
  if (piece.RewardMasterId() > 0) {
    CreateRewardResult(piece);
  } else if (piece.Attribute() != 0) {
    CreateParamResult(piece, static_cast<Player::AttributeType>(piece.Attribute()));
  } else {
    for (Player::AttributeType a :
         {Player::AttributeType::Berry, Player::AttributeType::Mint, Player::AttributeType::Citrus}) {
      CreateParamResult(piece, a);
    }
  }
}

// Open-piece popup -----------------------------------------------------------------------

void PotentialOpenPiecePopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PotentialOpenPiecePopup>("PotentialOpenPiecePopup")
      .Field("_resultList", &PotentialOpenPiecePopup::_resultList)
      .Field("_errorText", &PotentialOpenPiecePopup::_errorText)
      .Field("_costTemplate", &PotentialOpenPiecePopup::_costTemplate)
      .Field("_costContainer", &PotentialOpenPiecePopup::_costContainer)
      .Field("_currencyButton", &PotentialOpenPiecePopup::_currencyButton)
      .Field("_termButton", &PotentialOpenPiecePopup::_termButton);
}

// The list matches the six fields registered above; a new field belongs in both.
void PotentialOpenPiecePopup::RemapReferences(const Engine::ReferenceMap& map) {
  _resultList.Remap(map);
  _errorText.Remap(map);
  _costTemplate.Remap(map);
  _costContainer.Remap(map);
  _currencyButton.Remap(map);
  _termButton.Remap(map);
}

// The listeners hold a handle and look the popup up at each tap, so a tap that arrives after the
// popup is gone does nothing.
void PotentialOpenPiecePopup::Awake() {
  PopupBaseCore::Awake();
  Engine::Handle<PotentialOpenPiecePopup> self(this);
  ConnectButton(_termButton, [self] {
    if (PotentialOpenPiecePopup* popup = self.get()) popup->OnClickedTerm();
  });
  ConnectButton(_currencyButton, [self] {
    if (PotentialOpenPiecePopup* popup = self.get()) popup->OnClickedUseCurrency();
  });
}

// Shows the cost, the reason the piece cannot be opened, the button states and the gain, all as
// they stand now. The gain is shown even when the piece cannot be opened.
void PotentialOpenPiecePopup::Initialize(PotentialPieceRules piece) {
  int row = 0;
  for (const auto& [itemId, amount] : ::DTO::CostItemAmountMap(piece.Master())) {
    // The same limit as in IsNotEnoughItems, so an amount of 0 neither shows a row nor blocks the
    // opening.
    if (amount < 1) continue;
    PotentialCostItem* cost = Copy(_costTemplate, _costContainer.get());
    if (!cost) continue;
    // The counter goes up only for rows that were really made, so the names run Cost1, Cost2
    // without gaps.
    cost->gameObject()->SetName("Cost" + std::to_string(++row));
    cost->Initialize(itemId, Logic::GetItemById(itemId).number, amount);
  }
  std::int32_t error = 0;
  // CanOpen sets error to 0 on success, and the message is looked up only on failure, so id 0 is
  // never asked for.
  _positiveEnabled = piece.CanOpen(&error);
  SetText(_errorText, _positiveEnabled ? std::string() : MessageMasterAccessor::GetMessage(error));
  if (UI::ButtonBase* positive = GetPositiveButton()) positive->SetEnable(_positiveEnabled);
  if (UI::ButtonBase* currency = _currencyButton.get()) {
    // Too few items does not hide the diamond button, since paying with diamonds is the way round
    // that. The lock is asked for directly and not read from error, because CanOpen reports
    // missing items before a locked board and would hide the lock behind them.
    currency->gameObject()->SetActive(piece.IsNew() && !piece.IsLocked());
  }
  if (PotentialOpenPieceResultList* list = _resultList.get()) list->Initialize(piece);
}

// The opener sets this callback after creating the popup; until then a tap does nothing.
void PotentialOpenPiecePopup::OnClickedTerm() {
  if (_onClickedTerm) _onClickedTerm();
}

void PotentialOpenPiecePopup::OnClickedUseCurrency() {
  if (_onClickedUseCurrency) _onClickedUseCurrency();
}

// Diamond popup ---------------------------------------------------------------------------

void PotentialUseCurrencyPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PotentialUseCurrencyPopup>("PotentialUseCurrencyPopup")
      .Field("_resultList", &PotentialUseCurrencyPopup::_resultList)
      .Field("_messageText", &PotentialUseCurrencyPopup::_messageText)
      .Field("_beforeText", &PotentialUseCurrencyPopup::_beforeText)
      .Field("_afterText", &PotentialUseCurrencyPopup::_afterText)
      .Field("_errorText", &PotentialUseCurrencyPopup::_errorText);
}

// These are the popup's own handles; the result list remaps the ones it holds itself.
void PotentialUseCurrencyPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _resultList.Remap(map);
  _messageText.Remap(map);
  _beforeText.Remap(map);
  _afterText.Remap(map);
  _errorText.Remap(map);
}

void PotentialUseCurrencyPopup::Initialize(PotentialPieceRules piece) {
  if (PotentialOpenPieceResultList* list = _resultList.get()) list->Initialize(piece);
  // Paying with diamonds has no reason to show: a shortage only keeps the
  // confirmation from doing anything.
  SetText(_errorText, std::string());
  // The price belongs to the piece's master row and is the same figure CanOpenByCurrency compares
  // with the total.
  const std::int32_t price = piece.Master().price;
  SetText(_messageText, MessageMasterAccessor::GetFormatMessage(PotentialMessages::kPriceInDiamonds, {price}));
  const std::int32_t total = Logic::TotalDiamond();
  SetText(_beforeText, std::to_string(total));
  // With 100 diamonds and a price of 30 this shows 70. With a price of 130 it shows 0 and not -30.
  SetText(_afterText, std::to_string(std::max(0, total - price)));
}

// Reward popups ----------------------------------------------------------------------------

void PotentialRewardPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PotentialRewardPopup>("PotentialRewardPopup")
      .Field("_messageText", &PotentialRewardPopup::_messageText)
      .Field("_picture", &PotentialRewardPopup::_picture)
      .Field("_animation", &PotentialRewardPopup::_animation)
      .Field("_screenButton", &PotentialRewardPopup::_screenButton);
}

void PotentialRewardPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _messageText.Remap(map);
  _picture.Remap(map);
  _animation.Remap(map);
  _screenButton.Remap(map);
}

// The screen button is connected from the start, but OnClickedScreen ignores taps until the
// animation has ended.
void PotentialRewardPopup::Awake() {
  PopupBaseCore::Awake();
  Engine::Handle<PotentialRewardPopup> self(this);
  ConnectButton(_screenButton, [self] {
    if (PotentialRewardPopup* popup = self.get()) popup->OnClickedScreen();
  });
}

void PotentialRewardPopup::Initialize(PotentialPieceRules piece) {
  const std::int32_t message = MessageOf(piece.RewardType(), PotentialMessages::kRewardMovie,
                                         PotentialMessages::kRewardVoice, PotentialMessages::kRewardStoryCard);
  // A kind without a message leaves the text as the layout set it.
  if (message != 0) SetText(_messageText, MessageMasterAccessor::GetFormatMessage(message, {RewardTitle(piece)}));
  // A picture that does not load leaves the frame empty.
  if (Engine::Image* picture = _picture.get()) {
    // The picture's name is made from the reward kind and the memory's id together, as ids are
    // looked up per kind.
    const std::string name =
        UI::IconMaker::GetImageName(static_cast<::EnumList::RewardType>(piece.RewardType()), piece.RewardMasterId());
    App::SpriteUtils::SetSprite(::EnumList::SpriteType::Item, name, picture, nullptr);
  }
}

// The animation starts only once the popup has opened, and its end is what lets a tap through.
void PotentialRewardPopup::OnOpened() {
  PopupBaseCore::OnOpened();
  UI::AnimationController* animation = _animation.get();
  if (!animation) {
    // With no animation there would be no end to wait for and the popup would ignore taps for
    // good, so the end is reported at once.
    OnAnimationEnded();
    return;
  }
  Engine::Handle<PotentialRewardPopup> self(this);
  // The popup can be gone before the animation ends, so the callback goes through the handle.
  animation->AnimationStart(
      [self] {
        if (PotentialRewardPopup* popup = self.get()) popup->OnAnimationEnded();
      },
      false);
}

void PotentialRewardPopup::OnClickedScreen() {
  // A tap during the animation is dropped, not remembered; the player has to tap again after the
  // end.
  if (_onClickedCallback && _isAnimationEnded) _onClickedCallback();
}

void PotentialPlayRewardPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PotentialPlayRewardPopup>("PotentialPlayRewardPopup")
      .Field("_rewardImage", &PotentialPlayRewardPopup::_rewardImage)
      .Field("_messageText", &PotentialPlayRewardPopup::_messageText);
}

void PotentialPlayRewardPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _rewardImage.Remap(map);
  _messageText.Remap(map);
}

// Uses the same kinds and title as the reward popup but the messages that offer to play. The image
// is the piece's reward image, not the memory's own picture.
void PotentialPlayRewardPopup::Initialize(PotentialPieceRules piece) {
  if (PotentialPieceImage* image = _rewardImage.get()) image->InitializeReward(piece.RewardType(), true, true);
  const std::int32_t message = MessageOf(piece.RewardType(), PotentialMessages::kPlayMovie,
                                         PotentialMessages::kPlayVoice, PotentialMessages::kPlayStoryCard);
  if (message != 0) SetText(_messageText, MessageMasterAccessor::GetFormatMessage(message, {RewardTitle(piece)}));
}

}  // namespace Velmo::Pages::Cards
