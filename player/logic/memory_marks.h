// How the player's memory marks read: the unlock and read tests of single
// memory entries (character and card stories, voices, movies) and the
// unread summaries behind the badges of the home page, the member list, the
// member page and the album. The server keeps the marks; these queries only
// read them, with the master tables for the entries' opening times.
//
// Character stories are read up to high-water marks per character and
// gender variant. Card stories, voices and movies are 32-bit sets per
// character in which entry n is bit n - 1 (Logic::BitSet); a test looks at
// every record of the character, whatever its group number.
#pragma once

#include <cstdint>

namespace Velmo::Logic {

// Single entries ------------------------------------------------------------------
bool IsAlreadyReadCharaStory(std::int32_t masterId, std::int32_t charaId, std::int32_t gender);
bool IsUnlockMemoryCharaStory(std::int32_t masterId, std::int32_t charaId, std::int32_t memberGender);
// gender 1 the male read set, any other gender the female one.
bool IsAlreadyReadCardStory(std::int32_t charaId, std::int32_t masterId, std::int32_t gender);
bool IsUnlockMemoryCardStory(std::int32_t charaId, std::int32_t masterId);
bool IsAlreadyReadVoice(std::int32_t charaId, std::int32_t masterId);
bool IsUnlockMemoryVoice(std::int32_t charaId, std::int32_t masterId);
bool IsAlreadyReadMovie(std::int32_t charaId, std::int32_t masterId);
bool IsUnlockMemoryMovie(std::int32_t charaId, std::int32_t masterId);

// Per member ------------------------------------------------------------------------
// Some story of the character's records is unlocked beyond the read mark.
bool CharaHasUnreadMemberStory(std::int32_t charaId);
// Some card-story record's unlock set differs from a read set.
bool CharaHasUnreadCardStory(std::int32_t charaId);
// The character's first voice (movie) record's unlock set differs from its
// read set.
bool CharaHasUnreadVoiceMemory(std::int32_t charaId);
bool CharaHasUnreadMemberMovie(std::int32_t charaId);
// Some memory card of the character was never viewed (empty view time).
bool CharaHasUnreadMemoryCard(std::int32_t charaId);

// Album-wide --------------------------------------------------------------------------
// The memory button badge: any of the five summaries below, in this order.
bool HasUnreadMemory();
// A character story whose opening time has come is unlocked beyond its
// read mark.
bool HasUnreadMemoryCharaStory();
bool HasUnreadMemoryCardStory();
bool HasUnreadMemoryMovie();
// An unlocked voice whose opening time has come, in a record whose unlock
// set exceeds its read set (compared as unsigned sets, so an unlock of the
// top bit counts).
bool HasUnreadMemoryVoice();
bool HasUnreadMemoryCard();
// The album button badge: HasUnreadMemoryMainStory(0).
bool HasUnreadAlbum();
// An open main story read in one variant but not yet in both, in the chapter
// (0: in any chapter, latest chapters first).
bool HasUnreadMemoryMainStory(std::int32_t chapterId);
// An open main story not yet read in the given variant (1 male, else female).
bool HasUnreadMemoryMainStoryGender(std::int32_t gender);

}  // namespace Velmo::Logic
