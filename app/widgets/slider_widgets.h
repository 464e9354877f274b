// Registers the carousel and slider widgets (page dots, snap controller,
// deck carousels and their cells, swipe sliders) and the engine's list
// view with the layout registry. Idempotent.
#pragma once

namespace Velmo::App {

void RegisterSliderWidgetTypes();

}  // namespace Velmo::App
