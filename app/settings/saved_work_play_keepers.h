// The settings record's side of the work endpoints: the saved plays of the
// regular and of the event works that their answers fill, and the work
// release notice the store's release check moves.
#pragma once

namespace Velmo::App {

// Installs both for the run; called when the settings record comes up.
void InstallWorkPlayKeeper();
// The event works' keeper; the app's start-up installs it.
void InstallEventWorkPlayKeeper();
// Takes the keepers and the notice away again when the record goes, so no
// answer brings it back.
void UninstallWorkPlayKeeper();

}  // namespace Velmo::App
