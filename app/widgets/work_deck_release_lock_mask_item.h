// The mask over one slot of a work deck page: the no-card-yet look, or the
// locked look with the level that unlocks the slot.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/text.h"

namespace Velmo::App {

// Holds references to the two looks but does not choose between them: whoever owns the mask
// switches the objects through the getters and supplies the finished condition text.
class WorkDeckReleaseLockMaskItem : public Engine::ComponentBase<WorkDeckReleaseLockMaskItem> {
 public:
  Engine::GameObject* NotSettingYetObj() const { return _notSettingYetObj.get(); }
  Engine::GameObject* NotReleasedObj() const { return _notReleasedObj.get(); }
  void SetConditionText(const std::string& text) {
    // The text is optional; without it the call does nothing.
    if (Engine::Text* t = _releaseConditionTxt.get()) t->text = text;
  }
  const Engine::Text* conditionText() const { return _releaseConditionTxt.get(); }

  // A new handle field has to be added both here and in RegisterLayoutType, as neither list is
  // derived from the members.
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _notSettingYetObj.Remap(map);
    _notReleasedObj.Remap(map);
    _releaseConditionTxt.Remap(map);
  }
  static void RegisterLayoutType() {
    Engine::ComponentRegistry::Register<WorkDeckReleaseLockMaskItem>("WorkDeckReleaseLockMaskItem")
        .Field("_notSettingYetObj", &WorkDeckReleaseLockMaskItem::_notSettingYetObj)
        .Field("_notReleasedObj", &WorkDeckReleaseLockMaskItem::_notReleasedObj)
        .Field("_releaseConditionTxt", &WorkDeckReleaseLockMaskItem::_releaseConditionTxt);
  }

 private:
  // The getters pass on whatever the handle resolves to, so callers should be ready for null.
  Engine::Handle<Engine::GameObject> _notSettingYetObj;
  Engine::Handle<Engine::GameObject> _notReleasedObj;
  Engine::Handle<Engine::Text> _releaseConditionTxt;
};

}  // namespace Velmo::App
