// Registers the page furniture of the kit with the layout registry: the
// footer, the screen fitting components, the decorative widgets and the
// page start animation. Each type registers itself beside its class; this
// only calls them, from the kit's own registration.
#pragma once

namespace Velmo::UI {

void RegisterPageWidgetTypes();

}  // namespace Velmo::UI
