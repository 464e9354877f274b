// Registers the shared page widgets of the card picture, the result gauges,
// the missions, the countdown, the deck slot and the small buttons and views with the
// layout registry. Called with the shell's widgets. Idempotent.
#pragma once

namespace Velmo::App {

void RegisterCardAndResultWidgetTypes();

}  // namespace Velmo::App
