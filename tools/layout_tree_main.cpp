// Prints the trees the layout files of a folder read into: every object
// with its keys, every component with all its fields (those a file leaves
// out too) in layout form, references as paths below the layout's root.
// Two prints differ exactly where two sets of layout files make different
// trees, however the files spell them. With --defaults, the fields of a new
// component of each type named, as one JSON object by type.
//
//   velmo-layout-tree layouts > trees.txt
//   velmo-layout-tree --defaults RectTransform Text
#include <boost/json.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/debug/debug_menu_controller.h"
#include "app/debug/fps_measure.h"
#include "app/debug/log_text.h"
#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_files.h"
#include "tools/layout_pack.h"

namespace {

using Velmo::Engine::ComponentRegistry;
using Velmo::Engine::GameObject;
using Velmo::Engine::LayoutDetail::EncodePath;

std::string Json(const boost::json::value& v) { return boost::json::serialize(v); }

void Print(const GameObject& object, const GameObject& root) {
  std::printf("object %s active=%d tag=%s layer=%d position=%s scale=%s\n", Json(EncodePath(&object, &root)).c_str(),
              object.activeSelf() ? 1 : 0, object.tag().c_str(), object.layer(),
              Json(Velmo::Engine::EncodeLayoutValue(object.transform().localPosition, &root)).c_str(),
              Json(Velmo::Engine::EncodeLayoutValue(object.transform().localScale, &root)).c_str());
  for (size_t i = 0; i < object.componentCount(); ++i) {
    const auto& component = *object.GetComponentAt(i);
    const std::string type = ComponentRegistry::TypeName(component);
    std::printf("  %s\n", type.empty() ? "(unregistered)" : type.c_str());
    if (const ComponentRegistry::Type* registered = ComponentRegistry::Find(type))
      for (const auto& [name, get] : registered->fields)
        std::printf("    %s = %s\n", name.c_str(), Json(get(component, &root)).c_str());
  }
  for (size_t i = 0; i < object.childCount(); ++i) Print(*object.GetChild(i), root);
}

// The fields of a new component of each type; false when a type is not
// registered.
bool PrintDefaults(int count, char** types) {
  auto scratch = GameObject::CreatePrototype("scratch");
  boost::json::object out;
  for (int i = 0; i < count; ++i) {
    const ComponentRegistry::Type* registered = ComponentRegistry::Find(types[i]);
    if (!registered) {
      std::fprintf(stderr, "no component type %s\n", types[i]);
      return false;
    }
    const auto* component = registered->add(*scratch);
    boost::json::object fields;
    for (const auto& [name, get] : registered->fields) fields[name] = get(*component, scratch.get());
    out[types[i]] = std::move(fields);
  }
  std::printf("%s\n", Json(out).c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool defaults = argc >= 2 && std::string(argv[1]) == "--defaults";
  if (!defaults && argc != 2) {
    std::fprintf(stderr, "usage: velmo-layout-tree LAYOUTS_FOLDER | --defaults TYPE...\n");
    return 2;
  }
  Velmo::Tools::LayoutPack::RegisterLayoutTypes();
#if VELMO_DEBUG_MENU
  // The debug menu's own layout (layouts/debug) is read by its builds only.
  Velmo::Debug::DebugMenuController::RegisterLayoutType();
  Velmo::Debug::LogText::RegisterLayoutType();
  Velmo::Debug::FpsMeasure::RegisterLayoutType();
#endif
  if (defaults) return PrintDefaults(argc - 2, argv + 2) ? 0 : 1;
  int failed = 0;
  const std::filesystem::path folder = argv[1];
  for (const std::string& name : Velmo::Engine::LayoutFiles::List(folder)) {
    std::printf("== %s\n", name.c_str());
    auto read = Velmo::Engine::LayoutFiles::ReadFile(folder / (name + Velmo::Engine::LayoutFiles::kExtension));
    if (!read) {
      std::printf("does not read: %s\n", read.error.c_str());
      ++failed;
      continue;
    }
    Print(*read.root, *read.root);
  }
  return failed == 0 ? 0 : 1;
}
