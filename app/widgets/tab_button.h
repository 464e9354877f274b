// TabButton: a plain tab whose page says which one is selected. Setting
// IsSelected gives a shown tab its selected or unselected picture, label
// colour and frame; a hidden tab keeps its look until the next setting.
#pragma once

#include "app/shell/config.h"
#include "app/widgets/badge.h"
#include "ui/button_base.h"

namespace Velmo::App {

class TabButton : public Engine::ComponentBase<TabButton> {
 public:
  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<App::Badge> _badge;
  std::string _unselectedSprite;
  std::string _selectedSprite;
  Config::ColorType _unselectedColor = Config::ColorType::C;
  Config::ColorType _selectedColor = Config::ColorType::A;
  Engine::Handle<Engine::GameObject> _frameObj;  // may be absent

  UI::ButtonBase* Button() const { return _button.get(); }
  App::Badge* Badge() const { return _badge.get(); }
  bool IsSelected() const { return _isSelected; }
  void SetIsSelected(bool value);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _button.Remap(map);
    _badge.Remap(map);
    _frameObj.Remap(map);
  }
  static void RegisterLayoutType();

 private:
  bool _isSelected = false;
};

}  // namespace Velmo::App
