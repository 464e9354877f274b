// Prints the trees the layout files of a folder read into: every object
// with its keys, every component with all its fields (those a file leaves
// out too) in layout form, references as paths below the layout's root.
// Two prints differ exactly where two sets of layout files make different
// trees, however the files spell them.
//
//   velmo-layout-tree layouts > trees.txt
#include <boost/json.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmo-layout-tree LAYOUTS_FOLDER\n");
    return 2;
  }
  Velmo::Tools::LayoutPack::RegisterLayoutTypes();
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
