/*
 * Fills and reads the map of layouts by popup name; a lookup that finds nothing gives a null
 * prototype.
 */
#include "ui/popup_templates.h"

#include "engine/ui/component_registry.h"

namespace Velmo::UI {

bool PopupTemplates::Store(const std::string& name, const Engine::Prototype& layout, std::string_view className) {
  // Emptied before the checks, so a failed Store also drops an earlier layout, while the name
  // still counts in size().
  templates_[name] = nullptr;
  if (!layout) return false;
  for (size_t i = 0; i < layout->componentCount(); ++i)
    if (Engine::ComponentRegistry::IsOfType(*layout->GetComponentAt(i), className)) {
      templates_[name] = layout;
      return true;
    }
  return false;
}

Engine::Prototype PopupTemplates::Get(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second;
}

}  // namespace Velmo::UI
