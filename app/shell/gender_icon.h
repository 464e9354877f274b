// The male or female symbol of the player's chosen gender (1 male,
// 2 female). Without a gender given, it shows the saved one when it starts.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace Velmo::App {

class GenderIcon : public Engine::ComponentBase<GenderIcon> {
 public:
  static constexpr int kNotSet = -1;
  static constexpr int kMale = 1;
  static constexpr int kFemale = 2;

  Engine::Handle<Engine::Image> _iconImage;
  std::string _maleSprite;
  std::string _femaleSprite;
  int _gender = kNotSet;

  void Initialize(int gender);
  // 1 shows the male picture, 2 the female one; any other value leaves it.
  void UpdateImage(int gender);

  void RemapReferences(const Engine::ReferenceMap& map) override { _iconImage.Remap(map); }
  static void RegisterLayoutType();

 protected:
  void Start() override;
};

}  // namespace Velmo::App
