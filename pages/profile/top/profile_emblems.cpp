/*
 * Builds the emblem tab as one tappable item per emblem and, on the own profile, tracks which of
 * them are chosen for display. A tap runs from the item's button through the callback given to its
 * Initialize into the container, which passes the id to _choice and then redraws the items and the
 * chosen slots from that one object. Items keep no chosen state themselves. For another player
 * _choice stays empty, the items get no callback, and OnClickedItem and Refresh return at once.
 */
#include "pages/profile/top/profile_emblems.h"

#include "app/shell/sprite_utils.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Profile {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

void Show(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
  if (Engine::GameObject* o = handle.get()) o->SetActive(shown);
}

}  // namespace

void ProfileEmblemItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ProfileEmblemItem>("ProfileEmblemItem")
      .Field("_nameText", &ProfileEmblemItem::_nameText)
      .Field("_emblemImage", &ProfileEmblemItem::_emblemImage)
      .Field("_choosedObject", &ProfileEmblemItem::_choosedObject)
      .Field("_disabledObject", &ProfileEmblemItem::_disabledObject)
      .Field("_button", &ProfileEmblemItem::_button)
      .Field("_disabledButton", &ProfileEmblemItem::_disabledButton);
}

void ProfileEmblemItem::Initialize(std::int32_t emblemMasterId, std::function<void(std::int32_t)> onClicked) {
  _emblemId = emblemMasterId;
  _onClickedCallback = std::move(onClicked);
  if (Engine::Text* name = _nameText.get())
    name->text = MessageMasterAccessor::GetMessage(Game::MasterDataAccessor::emblem().Find(emblemMasterId).name);
  App::SpriteUtils::SetEmblemSprite(emblemMasterId, _emblemImage.get(), nullptr);
  SetLooks(false, false);
  // The listeners are added once but read _emblemId and _onClickedCallback at tap time, so an item
  // initialized again reports its new id without firing twice per tap.
  if (_connected) return;
  _connected = true;
  const Engine::Handle<ProfileEmblemItem> self(this);
  if (UI::ButtonBase* button = _button.get())
    button->onClick.AddListener([self] {
      if (ProfileEmblemItem* item = self.get()) item->OnClicked();
    });
  if (UI::ButtonBase* button = _disabledButton.get())
    button->onClick.AddListener([self] {
      if (ProfileEmblemItem* item = self.get()) item->OnClickedDisabled();
    });
}

void ProfileEmblemItem::SetLooks(bool chosen, bool disabled) {
  Show(_choosedObject, chosen);
  Show(_disabledObject, disabled);
}

void ProfileEmblemItem::OnClicked() {
  if (_onClickedCallback) _onClickedCallback(_emblemId);
}

// Reached through the separate disabled button, so the choice stays as it was. An item without a
// callback belongs to another player's profile and opens no popup.
void ProfileEmblemItem::OnClickedDisabled() {
  if (!_onClickedCallback || !UI::PopupManager::exists()) return;
  UI::PopupManager::instance().OpenMessagePopup(
      "", MessageMasterAccessor::GetMessage(MessageDefine::ui_popup_msg_selected_emblem_exeeds_limit));
}

void ProfileEmblemContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ProfileEmblemContainer>("ProfileEmblemContainer")
      .Field("_choosedEmblemsObject", &ProfileEmblemContainer::_choosedEmblemsObject)
      .Field("_choosedEmblemImageList", &ProfileEmblemContainer::_choosedEmblemImageList)
      .Field("_itemContainer", &ProfileEmblemContainer::_itemContainer)
      .Field("_itemTemplate", &ProfileEmblemContainer::_itemTemplate)
      .Field("_emblemLabelObject", &ProfileEmblemContainer::_emblemLabelObject)
      .Field("_emptyWarningText", &ProfileEmblemContainer::_emptyWarningText);
}

void ProfileEmblemContainer::Initialize(const std::vector<Player::UserEmblem>& emblems, bool isSelfProfile) {
  // The page calls this on every showing of the tab; without the guard a second showing would
  // append the items again and reset the unsaved choice.
  if (isBuilt()) return;
  _built = true;
  // Starts from the stored emblems, not from the argument, because the page later compares the
  // choice with the same stored list to decide whether to save.
  if (isSelfProfile) _choice.emplace(Player::UserData::Emblem());
  const ProfileEmblemItem* prototype = _itemTemplate.get();
  const Engine::Handle<ProfileEmblemContainer> self(this);
  for (const Player::UserEmblem& emblem : EmblemsNewestFirst(emblems)) {
    if (!prototype) break;
    Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*prototype->gameObject(), _itemContainer.get());
    ProfileEmblemItem* item = made ? made->GetComponent<ProfileEmblemItem>() : nullptr;
    if (!item) continue;
    made->SetActive(true);
    std::function<void(std::int32_t)> onClicked;
    if (isSelfProfile)
      onClicked = [self](std::int32_t id) {
        if (ProfileEmblemContainer* container = self.get()) container->OnClickedItem(id);
      };
    item->Initialize(emblem.masterId, std::move(onClicked));
    _itemList.emplace_back(item);
  }
  const bool any = !emblems.empty();
  Show(_choosedEmblemsObject, isSelfProfile && any);
  Show(_emblemLabelObject, any);
  Show(_itemContainer, any);
  Show(_emptyWarningText, !any);
  Refresh();
}

void ProfileEmblemContainer::OnClickedItem(std::int32_t masterId) {
  if (!_choice) return;
  // The tap may change how other items look too, so Refresh redraws the whole list and not just
  // the tapped item.
  _choice->Tap(masterId);
  Refresh();
}

void ProfileEmblemContainer::Refresh() {
  if (!_choice) return;
  for (const auto& handle : _itemList) {
    if (ProfileEmblemItem* item = handle.get())
      item->SetLooks(_choice->IsChosen(item->emblemId()), _choice->IsDisabled(item->emblemId()));
  }
  const std::vector<Player::UserEmblem> shown = _choice->ChosenForDisplay();
  // With two chosen emblems and six slots, slots 0 and 1 get sprites and 2 to 5 are hidden.
  // Emblems beyond the last slot are not drawn.
  for (std::size_t i = 0; i < _choosedEmblemImageList.size(); ++i) {
    Engine::Image* image = _choosedEmblemImageList[i].get();
    if (!image) continue;
    image->gameObject()->SetActive(i < shown.size());
    if (i < shown.size()) App::SpriteUtils::SetEmblemSprite(shown[i].masterId, image, nullptr);
  }
}

}  // namespace Velmo::Pages::Profile
