// Registers the news, notice and legal-notice menu popups and their parts
// with the layout registry (called by the shell's widget registration).
// Idempotent.
#pragma once

namespace Velmo::App {

void RegisterNoticePopupTypes();

}  // namespace Velmo::App
