/*
 * Puts the form input, date picker and movie player types into the layout registry by calling each
 * type's own registration, after the shared UI component types.
 */
#include "app/widgets/form_movie_widgets.h"

#include "app/widgets/date_time_picker.h"
#include "app/widgets/in_scene_movie_player.h"
#include "app/widgets/input_character_checks.h"
#include "app/widgets/input_field_base.h"
#include "app/widgets/input_field_validation.h"
#include "app/widgets/movie_player.h"
#include "ui/ui_kit.h"

namespace Velmo::App {

void RegisterFormAndMovieWidgetTypes() {
  static bool done = false;
  if (done) return;
  // Set before the calls, so a nested call returns at once instead of registering again.
  done = true;
  UI::RegisterUIComponentTypes();
  InputFieldBase::RegisterLayoutType();
  AvoidEmojiInput::RegisterLayoutType();
  ValidateFuriganaInputField::RegisterLayoutType();
  InputFieldValidation::RegisterLayoutType();
  DateTimePicker::RegisterLayoutType();
  MoviePlayer::RegisterLayoutType();
  InSceneMoviePlayer::RegisterLayoutType();
}

}  // namespace Velmo::App
