// Registers the app shell's widgets (the reward icon, the gender symbol
// and the appeal popup's animation hook) with the layout registry, so
// layout files can name them. Called by the app's start-up and by the
// layout packer. Idempotent.
#pragma once

namespace Velmo::App {

void RegisterShellWidgetTypes();

}  // namespace Velmo::App
