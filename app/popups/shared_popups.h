// Registers the shared popups that show pictures through the asset facade
// (the deck skill list, the costume popup, the card overlay) with the
// layout registry. Called with the shell's widgets. Idempotent.
#pragma once

namespace Velmo::App {

void RegisterSharedPopupTypes();

}  // namespace Velmo::App
