/*
 * Fills the recovery popup's diamond and item tabs and holds the point helpers that the item-use
 * popup shares. Setup goes from the kind to its point row and on to the shop row, builds the item
 * rows, and then sets the texts, the start tab and the state of the positive button. A click on a
 * row hands its stack id and event id to the opener of the item-use popup, while the purchase and
 * terms actions are supplied by the opener of this one. The rows must exist before the start tab
 * and the empty notice are set, since both depend on them.
 */
#include "app/popups/point_recovery_popup.h"

#include <algorithm>

#include "app/popups/point_recovery_openers.h"
#include "app/popups/point_recovery_rows.h"
#include "app/shell/config.h"
#include "app/shell/sprite_utils.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/currency.h"
#include "player/logic/point_recovery.h"
#include "player/store/user_data.h"
#include "ui/icon_maker.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// A text that the layout leaves unset is skipped, so callers need no check of their own.
void SetText(const Engine::Handle<UI::TextBase>& text, const std::string& value) {
  if (UI::TextBase* t = text.get()) t->SetText(value);
}

void SetColor(const Engine::Handle<UI::TextBase>& text, Config::ColorType color) {
  if (UI::TextBase* t = text.get()) t->SetFontColor(static_cast<std::uint32_t>(color));
}

}  // namespace

// Shared parts ----------------------------------------------------------------------

int PointRecovery::CurrentPoints(const std::string& pointType) {
  return pointType == "Lesson" ? Logic::LessonPoint() : Logic::WorkPoint();
}

// Either target may be null and is then left out. The picture is looked up as an item icon under
// the point row's id.
void PointRecovery::ShowPointTitle(const std::string& pointType, UI::TextBase* title, Engine::Image* picture) {
  const ::DTO::DTOPoint point = PointRecoveryRows::PointOf(pointType);
  if (title) title->SetText(MessageMasterAccessor::GetMessage(point.name));
  if (picture)
    SpriteUtils::SetSprite(::EnumList::SpriteType::Item,
                           UI::IconMaker::GetImageName(::EnumList::RewardType::Item, point.id), picture, nullptr);
}

// The row's name is a message id, so it is resolved through the message table before it can be
// shown.
std::string PointRecovery::PointName(const std::string& pointType) {
  return MessageMasterAccessor::GetMessage(PointRecoveryRows::PointOf(pointType).name);
}

// The item row ----------------------------------------------------------------------

void PointRecoveryPopupItem::RegisterLayoutType() {
  // Ties the layout's field names to the handles. A new handle needs an entry here and one in
  // RemapReferences.
  Engine::ComponentRegistry::Register<PointRecoveryPopupItem>("PointRecoveryPopupItem")
      .Field("_button", &PointRecoveryPopupItem::_button)
      .Field("_icon", &PointRecoveryPopupItem::_icon)
      .Field("_nameText", &PointRecoveryPopupItem::_nameText)
      .Field("_expiryText", &PointRecoveryPopupItem::_expiryText)
      .Field("_line", &PointRecoveryPopupItem::_line);
}

void PointRecoveryPopupItem::Initialize(const PointRecoveryItemParam& param) {
  const ::DTO::DTOItem master = PointRecoveryRows::ItemOf(param.itemId, param.eventId);
  // Empty for a plain item and for an event whose end does not parse. The text and the line are
  // then both switched off.
  const std::string expiry = PointRecoveryRows::ExpiryText(param.eventId);
  if (Engine::Text* text = _expiryText.get()) {
    text->text = expiry;
    text->gameObject()->SetActive(!expiry.empty());
  }
  if (Engine::GameObject* line = _line.get()) line->SetActive(!expiry.empty());
  // Without a master row the id is 0, and the icon falls back to the stack's own item id.
  if (Icon* icon = _icon.get())
    icon->Create(static_cast<int>(::EnumList::RewardType::Item), master.id != 0 ? master.id : param.itemId,
                 param.quantity);
  // An event item's name is looked up in the messages of its event, a plain item's in the general
  // message table.
  if (Engine::Text* name = _nameText.get())
    name->text = param.eventId < 1 ? MessageMasterAccessor::GetMessage(master.name)
                                   : Game::MasterDataAccessor::eventManager().GetMessage(param.eventId, master.name);
}

// The popup -------------------------------------------------------------------------

void PointRecoveryPopup::RegisterLayoutType() {
  // The order of _tabViews matters: OnClickedTab compares each position with the tab index, so the
  // diamond view comes first and the item view second.
  Engine::ComponentRegistry::Register<PointRecoveryPopup>("PointRecoveryPopup")
      .Field("_tabViews", &PointRecoveryPopup::_tabViews)
      .Field("_beforePointText", &PointRecoveryPopup::_beforePointText)
      .Field("_afterPointText", &PointRecoveryPopup::_afterPointText)
      .Field("_beforeDiamondText", &PointRecoveryPopup::_beforeDiamondText)
      .Field("_afterDiamondText", &PointRecoveryPopup::_afterDiamondText)
      .Field("_headTab", &PointRecoveryPopup::_headTab)
      .Field("_diamondDescriptionText", &PointRecoveryPopup::_diamondDescriptionText)
      .Field("_itemDescriptionText", &PointRecoveryPopup::_itemDescriptionText)
      .Field("_scrollView", &PointRecoveryPopup::_scrollView)
      .Field("_rowTemplate", &PointRecoveryPopup::_rowTemplate)
      .Field("_pointTitle", &PointRecoveryPopup::_pointTitle)
      .Field("_pointImage", &PointRecoveryPopup::_pointImage)
      .Field("_emptyText", &PointRecoveryPopup::_emptyText)
      .Field("_errorText", &PointRecoveryPopup::_errorText)
      .Field("_termsButton", &PointRecoveryPopup::_termsButton);
}

void PointRecoveryPopup::Initialize(std::string pointType) {
  _pointType = std::move(pointType);
  const ::DTO::DTOPoint point = PointRecoveryRows::PointOf(_pointType);
  PointRecovery::ShowPointTitle(_pointType, _pointTitle.get(), _pointImage.get());
  // The normal colour; the last step of the setup replaces it when the recovery would pass the
  // cap.
  SetColor(_afterPointText, Config::ColorType::G);
  // Runs before the tab and the empty notice below, which both ask whether _rows is empty.
  UpdateItemList();

  const ::DTO::DTOShopPoint shop = PointRecoveryRows::ShopPointOf(point.id);
  const int current = PointRecovery::CurrentPoints(_pointType);
  const int diamonds = Logic::TotalDiamond();
  SetText(_beforePointText, std::to_string(current));
  // The sum is not cut at the cap: 80 points with an effect of 50 show 130 even under a cap of
  // 100. The diamonds below do stop at zero: 30 held at a price of 50 show 0, not -20.
  SetText(_afterPointText, std::to_string(current + shop.effect));
  SetText(_beforeDiamondText, std::to_string(diamonds));
  SetText(_afterDiamondText, std::to_string(std::max(0, diamonds - shop.price)));
  SetText(_diamondDescriptionText, MessageMasterAccessor::GetFormatMessage(
                                       _pointType == "Lesson" ? MessageDefine::recovery_use_diamond_confirm_lp
                                                              : MessageDefine::recovery_use_diamond_confirm,
                                       {shop.price}));
  SetText(_itemDescriptionText, MessageMasterAccessor::GetMessage(MessageDefine::dialog_recovery_which_item));

  if (UI::ButtonBase* terms = _termsButton.get()) {
    // Listeners capture a handle instead of `this`, so a click after the popup is gone finds
    // nothing and does nothing.
    Engine::Handle<PointRecoveryPopup> self(this);
    terms->onClick.AddListener([self] {
      if (auto* popup = self.get()) popup->OnClickedTerms();
    });
  }
  if (UI::PopupHeadTab* tab = _headTab.get()) {
    Engine::Handle<PointRecoveryPopup> self(this);
    tab->_onClickedButton.AddListener([self] {
      if (auto* popup = self.get()) popup->OnClickedTab();
    });
    // Opens on the item tab when at least one usable stack is held, otherwise on the diamonds. The
    // listener is added first, so a click event raised by this call would already reach
    // OnClickedTab.
    tab->Initialize(_rows.empty() ? 0 : 1);
  }
  if (Engine::GameObject* empty = _emptyText.get()) empty->SetActive(_rows.empty());

  // Checked in this order: the diamonds first, then the cap.
  const bool overCap = current + shop.effect > point.upperLimit;
  UI::ButtonBase* positive = GetPositiveButton();
  // Holds a message id, with 0 for no error. The same value decides the button, the visibility of
  // the error text and its wording. Diamonds equal to the price are enough.
  int error = 0;
  if (diamonds < shop.price)
    error = MessageDefine::purchase_not_enough_dia;
  else if (overCap)
    error = MessageDefine::point_recovery_limit;
  if (positive) positive->SetEnable(error == 0);
  if (UI::TextBase* text = _errorText.get()) {
    text->gameObject()->SetActive(error != 0);
    if (error != 0) text->SetText(MessageMasterAccessor::GetMessage(error));
  }
  // Depends on the cap alone, so the points change colour even when the message is about missing
  // diamonds.
  if (overCap) SetColor(_afterPointText, Config::ColorType::D);
}

void PointRecoveryPopup::OnClickedTerms() {
  if (_onClickedTerms) _onClickedTerms();
}

// Shows the view at the selected position and hides the others; without a tab part, position 0
// counts as selected. The positive button buys with diamonds, so it is hidden on the item tab,
// where a row's click leads on to the item-use popup.
void PointRecoveryPopup::OnClickedTab() {
  const UI::PopupHeadTab* tab = _headTab.get();
  const int selected = tab ? tab->Index() : 0;
  for (std::size_t i = 0; i < _tabViews.size(); ++i)
    if (Engine::GameObject* view = _tabViews[i].get()) view->SetActive(static_cast<int>(i) == selected);
  if (UI::ButtonBase* positive = GetPositiveButton()) positive->gameObject()->SetActive(selected == 0);
}

// Checks that the manager exists first, because the opener asks for its instance straight away.
void PointRecoveryPopup::OnClickedItem(int userItemId, int eventId) {
  if (UI::PopupManager::exists()) App::OpenPointRecoveryUseItemPopup(_pointType, userItemId, eventId);
}

std::vector<PointRecoveryItemParam> PointRecoveryPopup::GetPointRecoveryUserItemsAsItemParam(
    const std::string& pointType) {
  return PointRecoveryRows::UsableStacks(pointType);
}

// Adds one row per usable stack. Nothing is cleared beforehand, so a second call on the same popup
// would list each stack twice. Without a template or a scroll content the list stays empty, and
// the popup then treats the player as holding no items.
void PointRecoveryPopup::UpdateItemList() {
  const PointRecoveryPopupItem* templateRow = _rowTemplate.get();
  const Engine::ScrollRect* scroll = _scrollView.get();
  Engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!templateRow || !content) return;
  for (const PointRecoveryItemParam& stack : GetPointRecoveryUserItemsAsItemParam(_pointType)) {
    Engine::GameObject* copy =
        Engine::Runtime::Current().Instantiate(*templateRow->gameObject(), content->gameObject());
    auto* row = copy ? copy->GetComponent<PointRecoveryPopupItem>() : nullptr;
    if (!row) continue;
    // Switched on explicitly, so the template itself can stay inactive in the layout.
    copy->SetActive(true);
    row->Initialize(stack);
    if (UI::ButtonBase* button = row->button()) {
      Engine::Handle<PointRecoveryPopup> self(this);
      // The stack is captured by value because the loop variable ends with its pass, long before a
      // click.
      button->onClick.AddListener([self, stack] {
        if (auto* popup = self.get()) popup->OnClickedItem(stack.userItemId, stack.eventId);
      });
    }
    _rows.emplace_back(row);
  }
}

}  // namespace Velmo::App
