// The plainest record view: a text record shown in a label.
#pragma once

#include <string>

#include "app/widgets/slidable_item_base.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/text.h"

namespace Velmo::App {

// Shows string records in a label: the inherited initializeWith unwraps the record and hands it to
// initializeWithT, which writes the text.
class SlidableTextItem : public Engine::ComponentBase<SlidableTextItem, SlidableItem<std::string>> {
 public:
  Engine::Handle<Engine::Text> _label;

  void RemapReferences(const Engine::ReferenceMap& map) override { _label.Remap(map); }
  static void RegisterLayoutType() {
    Engine::ComponentRegistry::Register<SlidableTextItem>("SlidableTextItem")
        .Field("_label", &SlidableTextItem::_label);
  }

 protected:
  void initializeWithT(const std::string* record) override {
    // An empty record clears the label, so a re-bound view does not keep the previous record's
    // text.
    if (Engine::Text* label = _label.get()) label->text = record ? *record : std::string();
  }
};

}  // namespace Velmo::App
