// Registers the form inputs (the guarded text field, its character checks
// and end-of-edit validation, the birthday picker) and the in-page movie
// player with the layout registry. Called by the app's start-up and by the
// layout packer. Idempotent.
#pragma once

namespace Velmo::App {

void RegisterFormAndMovieWidgetTypes();

}  // namespace Velmo::App
