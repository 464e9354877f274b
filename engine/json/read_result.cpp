#include "engine/json/read_result.h"

#include <string>

namespace Velmo::Engine::Json {

std::string ReadResult::Text() const {
  if (path.empty()) return message;
  return path + ": " + message;
}

bool ReadContext::Fail(ReadError error, std::string_view message) {
  result_.error = error;
  result_.message.assign(message);
  result_.path.clear();
  return false;
}

namespace {

// A key joins what follows it with a dot, an index does not: Cards[3].rarity.
void Prepend(std::string& path, std::string segment) {
  if (!path.empty() && path.front() != '[') segment.push_back('.');
  path.insert(0, segment);
}

}  // namespace

void ReadContext::PrependKey(std::string_view key) { Prepend(result_.path, std::string(key)); }

void ReadContext::PrependIndex(std::size_t index) { Prepend(result_.path, "[" + std::to_string(index) + "]"); }

}  // namespace Velmo::Engine::Json
