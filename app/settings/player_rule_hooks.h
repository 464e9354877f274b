// Connects the player rules below the app layer to what they need of it:
// whether a tutorial step runs (TutorialManager), and the two release
// notices of the settings record (`notifyLesson`, `notifyWork`), which the
// rules read and, when they announce an opening, write and save at once.
// The app installs them once at start-up, beside the event rules.
#pragma once

namespace Velmo::App {

void InstallPlayerRuleHooks();

}  // namespace Velmo::App
