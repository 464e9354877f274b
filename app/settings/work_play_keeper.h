// The settings record's side of the work endpoints: the saved play of the
// regular works that their answers fill, and the work release notice the
// store's release check moves.
#pragma once

namespace Velmo::App {

// Installs both for the run; called when the settings record comes up.
void InstallWorkPlayKeeper();
// Takes both away again when the record goes, so no answer brings it back.
void UninstallWorkPlayKeeper();

}  // namespace Velmo::App
