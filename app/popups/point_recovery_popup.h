// PointRecoveryPopup: refills the lesson points ("Lesson") or the activity
// points ("Activity") at once, either for diamonds (tab 0: one fixed
// recovery of the point shop) or with a recovery item the player holds
// (tab 1: one row per usable stack, the player's own items first, then the
// items of each showable and playable event). Texts, rows and checks are
// worked out once, when the popup is set up. A bundle popup
// ("initial/popup/common/pointrecoverypopup").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/icon.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"
#include "ui/popup_head_tab.h"
#include "ui/text_base.h"

namespace Velmo::App {

// One usable stack of recovery items.
struct PointRecoveryItemParam {
  int eventId = 0;  // 0 for an item of the player's own list
  int itemId = 0;
  int quantity = 0;
  int userItemId = 0;
  bool operator==(const PointRecoveryItemParam&) const = default;
};

// A row of the item list; its button opens the item-use popup.
class PointRecoveryPopupItem : public Engine::ComponentBase<PointRecoveryPopupItem> {
 public:
  static void RegisterLayoutType();

  void Initialize(const PointRecoveryItemParam& param);
  UI::ButtonBase* button() const { return _button.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _button.Remap(map);
    _icon.Remap(map);
    _nameText.Remap(map);
    _expiryText.Remap(map);
    _line.Remap(map);
  }

 private:
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Icon> _icon;
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Text> _expiryText;
  Engine::Handle<Engine::GameObject> _line;
};

class PointRecoveryPopup : public Engine::ComponentBase<PointRecoveryPopup, UI::PopupBase<std::string>> {
 public:
  using ItemParam = PointRecoveryItemParam;

  static void RegisterLayoutType();

  void Initialize(std::string pointType) override;
  void SetClickedTermsCallback(std::function<void()> action) { _onClickedTerms = std::move(action); }
  void OnClickedTerms();
  void OnClickedTab();
  void OnClickedItem(int userItemId, int eventId);
  // The usable stacks of the kind, in the order the rows show them.
  static std::vector<ItemParam> GetPointRecoveryUserItemsAsItemParam(const std::string& pointType);

  const std::vector<Engine::Handle<PointRecoveryPopupItem>>& rows() const { return _rows; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& view : _tabViews) view.Remap(map);
    _beforePointText.Remap(map);
    _afterPointText.Remap(map);
    _beforeDiamondText.Remap(map);
    _afterDiamondText.Remap(map);
    _headTab.Remap(map);
    _diamondDescriptionText.Remap(map);
    _itemDescriptionText.Remap(map);
    _scrollView.Remap(map);
    _rowTemplate.Remap(map);
    _pointTitle.Remap(map);
    _pointImage.Remap(map);
    _emptyText.Remap(map);
    _errorText.Remap(map);
    _termsButton.Remap(map);
  }

 private:
  void UpdateItemList();

  std::vector<Engine::Handle<Engine::GameObject>> _tabViews;
  Engine::Handle<UI::TextBase> _beforePointText;
  Engine::Handle<UI::TextBase> _afterPointText;
  Engine::Handle<UI::TextBase> _beforeDiamondText;
  Engine::Handle<UI::TextBase> _afterDiamondText;
  Engine::Handle<UI::PopupHeadTab> _headTab;
  Engine::Handle<UI::TextBase> _diamondDescriptionText;
  Engine::Handle<UI::TextBase> _itemDescriptionText;
  Engine::Handle<Engine::ScrollRect> _scrollView;
  Engine::Handle<PointRecoveryPopupItem> _rowTemplate;
  Engine::Handle<UI::TextBase> _pointTitle;
  Engine::Handle<Engine::Image> _pointImage;
  Engine::Handle<Engine::GameObject> _emptyText;
  Engine::Handle<UI::TextBase> _errorText;
  Engine::Handle<UI::ButtonBase> _termsButton;

  std::vector<Engine::Handle<PointRecoveryPopupItem>> _rows;
  std::function<void()> _onClickedTerms;
  std::string _pointType;
};

// The parts both recovery popups share: the point row of a kind, its
// title and picture, and the current points of the kind.
namespace PointRecovery {
// "Lesson" reads the lesson points, any other kind the activity points.
int CurrentPoints(const std::string& pointType);
void ShowPointTitle(const std::string& pointType, UI::TextBase* title, Engine::Image* picture);
// The kind's display name, for the result message.
std::string PointName(const std::string& pointType);
}  // namespace PointRecovery

}  // namespace Velmo::App
