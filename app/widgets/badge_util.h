// BadgeUtil: the rule of the home page's shop badge. The badge lights when
// the shop holds an entry the player has not looked at yet (the settings
// record keeps the ids seen when the shop's item list was last filled)
// and some entry is on a limited-time sale right now.
#pragma once

namespace Velmo::App {

class Badge;

namespace BadgeUtil {

// Shows `number` on the badge (or "!" for 0), and shows the badge's object
// exactly when a shop item, inventory, costume or an item of a running
// event's shop is on a limited-time sale now.
void SetShopBadge(Badge* badge, int number);
// Stores the ids of every shop item, inventory and costume as seen.
void UpdateShopHasSeenList();
// Whether a shop item, inventory or costume id is not among those seen.
bool HasUnSeenItem();

}  // namespace BadgeUtil
}  // namespace Velmo::App
