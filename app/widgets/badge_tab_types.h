// Registers the badge and the tab widgets with the layout registry (called
// by the shell's widget registration, which the app's start-up and the
// layout packer run). Idempotent.
#pragma once

namespace Velmo::App {

void RegisterBadgeAndTabTypes();

}  // namespace Velmo::App
