// Start-up of the popup kit: registers its component types with the layout
// registry (so layout files can name them) and hooks the Korean particle
// fix-up and the UI language into the message texts. Idempotent.
#pragma once

namespace Velmo::UI {

void RegisterUIComponentTypes();
void InstallUIKit();

}  // namespace Velmo::UI
