// A material that several pictures share: the name of its shader and the
// values handed to it by property name (textures by name, matrices). No
// shader runs here; whoever draws, and the tests, read the values.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/matrix4x4.h"

namespace Velmo::Engine {

class Material {
 public:
  explicit Material(std::string shaderName) : shader_(std::move(shaderName)) {}

  const std::string& shader() const { return shader_; }

  void SetTexture(const std::string& property, std::string texture) { textures_[property] = std::move(texture); }
  std::optional<std::string> GetTexture(const std::string& property) const { return Find(textures_, property); }
  void SetMatrix(const std::string& property, const Matrix4x4& value) { matrices_[property] = value; }
  std::optional<Matrix4x4> GetMatrix(const std::string& property) const { return Find(matrices_, property); }

 private:
  template <class Map>
  static std::optional<typename Map::mapped_type> Find(const Map& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
  }

  std::string shader_;
  std::map<std::string, std::string> textures_;
  std::map<std::string, Matrix4x4> matrices_;
};

}  // namespace Velmo::Engine
