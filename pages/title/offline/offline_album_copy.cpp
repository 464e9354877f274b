/*
 * Overwrites the read marks of a player or an event, in place, with the unlocked marks; earlier
 * read marks are replaced, not merged.
 */
#include "pages/title/offline/offline_album_copy.h"

namespace Velmo::Pages::Title::OfflineAlbumCopy {

void MarkUnlockedAsRead(Player::User& user) {
  Player::UserMemory& memory = user.Memory;
  if (memory.Story.Tutorial.empty()) memory.Story.Tutorial.emplace_back();
  memory.Story.Tutorial.front().readMasterId = kTutorialReadMasterId;
  // A main story has one id per reader, and both the male and female marks take the same unlocked
  // id.
  for (auto& story : memory.Story.Main) {
    story.maleReadMasterId = story.unlockedMasterId;
    story.femaleReadMasterId = story.unlockedMasterId;
  }
  // Card stories carry lists of ids, copied whole to both readers.
  for (auto& story : memory.Story.Card) {
    story.maleReadMasterIds = story.unlockedMasterIds;
    story.femaleReadMasterIds = story.unlockedMasterIds;
  }
  for (auto& story : memory.Story.Chara) story.readMasterId = story.unlockedMasterId;
  for (auto& movie : memory.Movie) movie.readMasterIds = movie.unlockedMasterIds;
  for (auto& voice : memory.Voice) voice.readMasterIds = voice.unlockedMasterIds;
}

void MarkUnlockedAsRead(Logic::Event& event) {
  for (auto& story : event.Memory.Story) {
    story.maleReadMasterIds = story.unlockedMasterIds;
    story.femaleReadMasterIds = story.unlockedMasterIds;
  }
}

}  // namespace Velmo::Pages::Title::OfflineAlbumCopy
