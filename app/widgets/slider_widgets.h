// Registers the carousel and slider widgets (page dots, snap controller,
// deck carousels and their cells, swipe sliders) with the layout registry.
// Idempotent.
#pragma once

namespace Velmo::App {

void RegisterSliderWidgetTypes();

}  // namespace Velmo::App
