// The home page's routines that show the birthday and the promotion popup
// once per run under their conditions; the page starts them on itself.
// Each ends once its popup has closed (or at once when it shows none).
#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace Velmo::Pages::Home {

// In the term of a birthday login bonus, once per run, outside a tutorial.
Engine::Routine ShowBirthdayPopup();
// While an event is showable, once per run, outside a tutorial; the left
// offer runs `eventButtonTap` (the home page's event button).
Engine::Routine ShowPromotionPopup(std::function<void()> eventButtonTap);

}  // namespace Velmo::Pages::Home
