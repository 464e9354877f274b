// The shared popups that show pictures through the asset facade (the deck
// skill list, the costume popup, the card overlay): their registration with
// the layout registry (called with the shell's widgets; idempotent) and the
// openers of the deck skill list and the costume popups (bundle popups),
// which close on their button.
#pragma once

#include <functional>

#include "ui/popup_base.h"

namespace Velmo::Player {
class Deck;
}  // namespace Velmo::Player

namespace Velmo::App {

void RegisterSharedPopupTypes();

void OpenDeckSkillPopup(const Player::Deck& deck);
void OpenChangeCostumePopup(int costumeId, UI::Action onClosed = nullptr);
void OpenCurrentCostumePopup(int costumeId, UI::Action onClosed = nullptr);

}  // namespace Velmo::App
