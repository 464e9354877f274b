// The way from a draw button to the draw animation: the card-box check
// with its popup, the confirmation, the draw request (the tutorial's own
// during the tutorial), the new cards and review counts, and the friend
// draw, which ends in its own result popup on the gacha page. Each opener
// does nothing while the bundle popups are not ready.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "player/logic/gacha_rules.h"
#include "ui/animation_controller.h"

namespace Velmo::Pages::Gacha {

using Action = std::function<void()>;

// The card-box check, then the confirmation; `onPurchased` brings back what
// the popups covered: it runs after a card-box extension bought from the
// card-box popup, and after a confirmed draw the player cannot pay (the
// results' draw again reopens the results with it).
void OpenGachaDrawPopup(const Logic::Gacha& entry, const Action& onPurchased);
void OpenGachaCardLimitPopup(const Action& onPurchased);
// The friend-point draw; `onFinish` runs once the draw has been made, while
// a copy of the animation template plays on the gacha page; the result
// popup opens when it has ended (at once without a template).
void OpenGachaDrawFriendPopup(const Logic::Gacha& entry, Engine::Handle<UI::AnimationController> animationTemplate,
                              Action onFinish);
// Back to the gacha page at the entry's gacha (on it already: closes the
// top popup).
void BackToGacha(const Logic::Gacha& entry);

}  // namespace Velmo::Pages::Gacha
