// ChangeCostumePopup: a costume's name and, for each member, the member's
// picture in that costume, taken by member id from the costume's icon
// bundle. A bundle popup (also under the name CurrentCostumePopup).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"

namespace Velmo::App {

class ChangeCostumePopupIcon : public Engine::ComponentBase<ChangeCostumePopupIcon> {
 public:
  static void RegisterLayoutType();

  // A bundle without the member's picture hides the icon and clears it; a
  // failed load leaves it as it is. The latest request wins.
  void Initialize(int costumeId, int memberId);

  void RemapReferences(const Engine::ReferenceMap& map) override { _icon.Remap(map); }

 private:
  Engine::Handle<Engine::Image> _icon;
};

class ChangeCostumePopupContents : public Engine::ComponentBase<ChangeCostumePopupContents> {
 public:
  static void RegisterLayoutType();

  // Icon i (from 0) shows member i + 1.
  void Initialize(int costumeId);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _name.Remap(map);
    for (auto& icon : _icons) icon.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _name;
  std::vector<Engine::Handle<ChangeCostumePopupIcon>> _icons;
};

struct ChangeCostumePopupParam {
  int costumeID = 0;
};

class ChangeCostumePopup : public Engine::ComponentBase<ChangeCostumePopup, UI::PopupBase<ChangeCostumePopupParam>> {
 public:
  using Param = ChangeCostumePopupParam;

  static void RegisterLayoutType();

  void Initialize(Param param) override;

  void RemapReferences(const Engine::ReferenceMap& map) override { _contents.Remap(map); }

 private:
  Engine::Handle<ChangeCostumePopupContents> _contents;
};

}  // namespace Velmo::App
