// The emblem tab of the profile page: every emblem the player owns, newest
// first, and on the own profile the choice of up to six to display, shown
// in the chosen slots above the list. The choice stays here until the page
// is left (the page saves it then).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pages/profile/shared/profile_rules.h"
#include "player/records/progress.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Profile {

class ProfileEmblemItem : public Engine::ComponentBase<ProfileEmblemItem> {
 public:
  static void RegisterLayoutType();

  // Another player's items take no taps (no callback).
  void Initialize(std::int32_t emblemMasterId, std::function<void(std::int32_t)> onClicked);
  void SetLooks(bool chosen, bool disabled);
  void OnClicked();
  void OnClickedDisabled();
  std::int32_t emblemId() const { return _emblemId; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _nameText.Remap(map);
    _emblemImage.Remap(map);
    _choosedObject.Remap(map);
    _disabledObject.Remap(map);
    _button.Remap(map);
    _disabledButton.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Image> _emblemImage;
  Engine::Handle<Engine::GameObject> _choosedObject;
  Engine::Handle<Engine::GameObject> _disabledObject;
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<UI::ButtonBase> _disabledButton;
  std::int32_t _emblemId = 0;
  std::function<void(std::int32_t)> _onClickedCallback;
  bool _connected = false;
};

class ProfileEmblemContainer : public Engine::ComponentBase<ProfileEmblemContainer> {
 public:
  static void RegisterLayoutType();

  // Once per visit: the profile's emblems (all of them, set or not); the
  // own profile chooses among a copy of the stored ones.
  void Initialize(const std::vector<Player::UserEmblem>& emblems, bool isSelfProfile);
  bool isBuilt() const { return _choice.has_value() || _built; }
  // The own profile's choice, once built.
  const std::optional<EmblemChoice>& choice() const { return _choice; }
  void OnClickedItem(std::int32_t masterId);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _choosedEmblemsObject.Remap(map);
    for (auto& image : _choosedEmblemImageList) image.Remap(map);
    _itemContainer.Remap(map);
    _itemTemplate.Remap(map);
    _emblemLabelObject.Remap(map);
    _emptyWarningText.Remap(map);
    for (auto& item : _itemList) item.Remap(map);
  }

 private:
  void Refresh();

  Engine::Handle<Engine::GameObject> _choosedEmblemsObject;
  std::vector<Engine::Handle<Engine::Image>> _choosedEmblemImageList;
  Engine::Handle<Engine::GameObject> _itemContainer;
  Engine::Handle<ProfileEmblemItem> _itemTemplate;
  Engine::Handle<Engine::GameObject> _emblemLabelObject;
  Engine::Handle<Engine::GameObject> _emptyWarningText;
  std::vector<Engine::Handle<ProfileEmblemItem>> _itemList;
  std::optional<EmblemChoice> _choice;
  bool _built = false;
};

}  // namespace Velmo::Pages::Profile
