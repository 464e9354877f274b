/*
 * Keeps builders, built layouts, texts and bytes in four maps of one function-local registry, each
 * keyed by path. Load answers from the cache or runs the builder and caches its tree, and
 * LoadAsync puts that same Load off to the end of the frame when a runtime is current. The text
 * and byte loaders fall back to each other's map and return copies.
 */
#include "engine/core/resources.h"

#include "engine/core/runtime.h"

namespace Velmo::Engine {

Resources::Registry& Resources::registry() {
  static Registry r;
  return r;
}

void Resources::RegisterLayout(const std::string& path, Builder builder) {
  auto& r = registry();
  r.builders[path] = std::move(builder);
  // The next Load then uses the new builder; whoever holds the old tree keeps it through the
  // shared pointer.
  r.cache.erase(path);
}

void Resources::RegisterText(const std::string& path, std::string text) { registry().texts[path] = std::move(text); }

void Resources::RegisterBytes(const std::string& path, std::vector<uint8_t> bytes) {
  registry().bytes[path] = std::move(bytes);
}

bool Resources::Contains(const std::string& path) {
  auto& r = registry();
  return r.builders.count(path) || r.texts.count(path) || r.bytes.count(path);
}

Prototype Resources::Load(const std::string& path) {
  auto& r = registry();
  if (auto it = r.cache.find(path); it != r.cache.end()) return it->second;
  auto b = r.builders.find(path);
  if (b == r.builders.end() || !b->second) return nullptr;
  std::unique_ptr<GameObject> built;
  Runtime::Guard([&] { built = b->second(); });
  // A build that gives no tree is not cached, so the next Load runs the builder again.
  if (!built) return nullptr;
  std::shared_ptr<GameObject> shared(std::move(built));
  r.cache[path] = shared;
  return shared;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
  auto request = std::make_shared<ResourceRequest>();
  // Captured by value because it can run after this call has returned and the caller's path is
  // gone.
  auto finish = [request, path] {
    request->asset = Load(path);
    request->isDone = true;
  };
  if (Runtime::HasCurrent()) {
    Runtime::Current().CallAtEndOfFrame(finish);
  } else {
    finish();
  }
  return request;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto& r = registry();
  if (auto it = r.texts.find(path); it != r.texts.end()) return it->second;
  if (auto it = r.bytes.find(path); it != r.bytes.end()) return std::string(it->second.begin(), it->second.end());
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
  auto& r = registry();
  if (auto it = r.bytes.find(path); it != r.bytes.end()) return it->second;
  if (auto it = r.texts.find(path); it != r.texts.end())
    return std::vector<uint8_t>(it->second.begin(), it->second.end());
  return std::nullopt;
}

size_t Resources::UnloadUnusedAssets() {
  auto& cache = registry().cache;
  size_t n = 0;
  for (auto it = cache.begin(); it != cache.end();) {
    // A count of 1 is the cache's own reference; one outside holder makes it 2 and the layout
    // stays.
    if (it->second.use_count() == 1) {
      it = cache.erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

void Resources::Clear() { registry() = Registry{}; }

}  // namespace Velmo::Engine
