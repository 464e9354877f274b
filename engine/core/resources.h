// Resources built into the app: layouts (prototype object trees built in
// code on first load), texts and files, by path. Loaded layouts are cached
// and shared; UnloadUnusedAssets drops the ones nobody holds any more.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace Velmo::Engine {

using Prototype = std::shared_ptr<const GameObject>;

// A background load: done from the end of the frame in which it was asked.
struct ResourceRequest {
  bool isDone = false;
  Prototype asset;
};

class Resources {
 public:
  using Builder = std::function<std::unique_ptr<GameObject>()>;

  static void RegisterLayout(const std::string& path, Builder builder);
  static void RegisterText(const std::string& path, std::string text);
  static void RegisterBytes(const std::string& path, std::vector<uint8_t> bytes);
  static bool Contains(const std::string& path);

  // Null when no layout is registered under the path.
  static Prototype Load(const std::string& path);
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
  static std::optional<std::string> LoadText(const std::string& path);
  static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);

  // Drops cached layouts that only the cache holds; returns how many.
  static size_t UnloadUnusedAssets();
  // Forgets every registration (tests).
  static void Clear();

 private:
  struct Registry {
    std::map<std::string, Builder> builders;
    std::map<std::string, std::shared_ptr<GameObject>> cache;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<uint8_t>> bytes;
  };
  static Registry& registry();
};

}  // namespace Velmo::Engine
