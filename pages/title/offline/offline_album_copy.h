// The offline album's copy of the player: every unlocked story, movie and
// voice marked as read, so the album shows them all without the server.
// The copy kept in the settings record never holds the transfer code, its
// password or the refund applications.
#pragma once

#include "player/event/event_state.h"
#include "player/records/user.h"

namespace Velmo::Pages::Title::OfflineAlbumCopy {

// The tutorial memory first (the first entry read up to 3, an entry added
// to an empty list), then main, card and character stories, movies, voices.
void MarkUnlockedAsRead(Player::User& user);
// The event memories' stories.
void MarkUnlockedAsRead(Logic::Event& event);

inline constexpr int kTutorialReadMasterId = 3;

}  // namespace Velmo::Pages::Title::OfflineAlbumCopy
