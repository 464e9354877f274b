/*
 * Puts the male or female sprite on the icon's image, from a given gender or, failing that, the
 * saved one.
 */
#include "app/shell/gender_icon.h"

#include "app/settings/appli_save_data.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void GenderIcon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GenderIcon>("GenderIcon")
      .Field("_iconImage", &GenderIcon::_iconImage)
      .Field("_maleSprite", &GenderIcon::_maleSprite)
      .Field("_femaleSprite", &GenderIcon::_femaleSprite)
      .Field("_gender", &GenderIcon::_gender);
}

void GenderIcon::Start() {
  // `Initialize` stores its value in `_gender`, so a gender given before `Start` is not replaced
  // by the saved one here.
  if (_gender == kNotSet) UpdateImage(AppliSaveData::gender());
}

void GenderIcon::Initialize(int gender) {
  _gender = gender;
  UpdateImage(gender);
}

void GenderIcon::UpdateImage(int gender) {
  Engine::Image* image = _iconImage.get();
  if (!image) return;
  if (gender == kMale) image->sprite = _maleSprite;
  if (gender == kFemale) image->sprite = _femaleSprite;
}

}  // namespace Velmo::App
