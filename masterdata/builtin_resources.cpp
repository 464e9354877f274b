/*
 * Looks a text up by exact name, first in the engine's registry and then among the compiled-in
 * files, giving an empty optional when neither has it.
 */
#include "masterdata/builtin_resources.h"

#include "engine/core/resources.h"

namespace Velmo::MasterData {

std::optional<std::string> BuiltInResources::LoadText(std::string_view name) {
  if (std::optional<std::string> registered = Engine::Resources::LoadText(std::string(name))) return registered;
  // Copied, as the caller receives a string of its own.
  if (std::optional<std::string_view> shipped = Shipped(name)) return std::string(*shipped);
  return std::nullopt;
}

std::optional<std::string_view> BuiltInResources::Shipped(std::string_view name) {
  // A handful of files: a walk is all it takes.
  for (const EmbeddedFile& file : ShippedResourceFiles())
    if (file.name == name) return file.text;
  return std::nullopt;
}

}  // namespace Velmo::MasterData
