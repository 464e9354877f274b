/*
 * Fills a panel with one button per member of a group and opens and closes it by tweening the
 * scale of the body image's object. The view clones its template for each member and gives the
 * clone both ids and a callback. A tap then travels from the button to the item, on to the view
 * and from there to the action passed to Initialize, after which the panel shrinks and is
 * deactivated. The callbacks hold handles and look their object up when they run, so one that
 * outlives its object does nothing.
 */
#include "pages/gacha/gacha_top/gacha_group_selection_view.h"

#include <stdexcept>
#include <string>

#include "app/shell/path_utils.h"
#include "engine/anim/tweens.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "pages/gacha/shared/gacha_pictures.h"

namespace Velmo::Pages::Gacha {

void GachaGroupSelectionViewItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaGroupSelectionViewItem>("GachaGroupSelectionViewItem")
      .Field("_image", &GachaGroupSelectionViewItem::_image)
      .Field("_button", &GachaGroupSelectionViewItem::_button);
}

void GachaGroupSelectionViewItem::Awake() {
  if (!_image || !_button) throw std::logic_error("gacha group item: the layout lacks the image or the button");
  const Engine::Handle<GachaGroupSelectionViewItem> self(this);
  _button->onClick.AddListener([self] {
    if (GachaGroupSelectionViewItem* item = self.get()) item->OnClicked();
  });
}

void GachaGroupSelectionViewItem::Initialize(std::int32_t groupId, std::int32_t gachaId, GroupItemAction onClick) {
  _gachaGroupId = groupId;
  _gachaId = gachaId;
  _onClick = std::move(onClick);
  // Cleared first, so that a picture that does not arrive leaves the image empty instead of
  // showing the template's sprite.
  _image->sprite.clear();
  SetListedPicture(App::PathUtils::GetGroupGachaButtonAssetBundlePath(groupId, gachaId), _image.get());
}

void GachaGroupSelectionViewItem::OnClicked() {
  // A copy: the action may destroy this item.
  const GroupItemAction action = _onClick;
  if (action) action(_gachaGroupId, _gachaId);
}

void GachaGroupSelectionView::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaGroupSelectionView>("GachaGroupSelectionView")
      .Field("_bodyImage", &GachaGroupSelectionView::_bodyImage)
      .Field("_itemContainer", &GachaGroupSelectionView::_itemContainer)
      .Field("_itemTemplate", &GachaGroupSelectionView::_itemTemplate);
}

void GachaGroupSelectionView::Awake() {
  if (!_bodyImage || !_itemContainer || !_itemTemplate)
    throw std::logic_error("gacha group view: the layout lacks the body, the item container or the item");
  // The template only serves as the source of the copies; left active it would show as one button
  // too many. Initialize activates each copy it keeps.
  _itemTemplate->gameObject()->SetActive(false);
}

void GachaGroupSelectionView::ClearItems() {
  for (const auto& item : _items) {
    if (GachaGroupSelectionViewItem* live = item.get()) Engine::Runtime::Current().Destroy(live->gameObject());
  }
  _items.clear();
}

void GachaGroupSelectionView::Initialize(std::int32_t groupId, const std::vector<::DTO::DTOGacha>& members,
                                         GroupItemAction onClick) {
  _onClick = std::move(onClick);
  Engine::GameObject* body = _bodyImage->gameObject();
  // A closing tween from an earlier tap may still be running. Left alive, it would work against
  // the opening, and its completion would deactivate the panel that has just been filled.
  Engine::Tweens::Kill(body);
  body->transform().localScale = {0, 0, 0};
  // The panel opens whether or not its picture arrives: a missing picture
  // must not keep the members out of reach.
  SetListedPicture(App::PathUtils::GetGroupGachaGroupBackgroundAssetBundlePath(groupId), _bodyImage.get());
  Engine::Tweens::Scale(body, {1, 1, 1}, OPEN_ANIMATION_DURATION);
  ClearItems();
  const Engine::Handle<GachaGroupSelectionView> self(this);
  for (std::size_t i = 0; i < members.size(); ++i) {
    Engine::GameObject* copy =
        Engine::Runtime::Current().Instantiate(*_itemTemplate->gameObject(), _itemContainer.get());
    auto* item = copy ? copy->GetComponent<GachaGroupSelectionViewItem>() : nullptr;
    if (!item) continue;
    copy->SetName("Item" + std::to_string(i));
    copy->SetActive(true);
    item->Initialize(groupId, members[i].id, [self](std::int32_t group, std::int32_t gacha) {
      if (GachaGroupSelectionView* view = self.get()) view->OnClickedItem(group, gacha);
    });
    _items.emplace_back(item);
  }
  gameObject()->SetActive(true);
}

void GachaGroupSelectionView::OnClickedItem(std::int32_t groupId, std::int32_t gachaId) {
  if (_onClick) _onClick(groupId, gachaId);
  Engine::GameObject* body = _bodyImage->gameObject();
  // Stops an opening tween that is still under way, so that two tweens do not drive the same
  // scale.
  Engine::Tweens::Kill(body);
  const Engine::Handle<GachaGroupSelectionView> self(this);
  Engine::Tweens::Scale(body, {0, 0, 0}, CLOSE_ANIMATION_DURATION).SetEase(Engine::Ease::InBack).OnComplete([self] {
    if (GachaGroupSelectionView* view = self.get()) view->gameObject()->SetActive(false);
  });
}

void GachaGroupSelectionView::Hide() {
  // The scale stays wherever the tween left it, which does no harm because Initialize sets it to
  // zero before opening.
  if (Engine::Image* body = _bodyImage.get()) Engine::Tweens::Kill(body->gameObject());
  gameObject()->SetActive(false);
}

}  // namespace Velmo::Pages::Gacha
