/*
 * Answers whether the player's memories (stories, voices, movies, cards) are unlocked, read or
 * still unread, by comparing the player's memory records with each other and, for some kinds, with
 * master tables. Progress comes in two forms: a highest id reached, which covers all lower ids,
 * and a bit set with one bit for each entry. Tests for one character scan the records of that
 * character, and the tests over the whole memory either reuse them for each character or walk the
 * records themselves. Main stories go another way, through the chapters and their stages. Nothing
 * is cached or changed here, so an answer reflects the store at the time of the call.
 */
#include "player/logic/memory_marks.h"

#include <algorithm>
#include <vector>

#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/chapter.h"
#include "player/logic/lesson_progress_rules.h"
#include "player/records/bit_set.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;

const Player::UserMemory& Memory() { return Player::UserData::Memory(); }

// A character can have several records, such as one for each gender in the character stories, so
// one passing record is enough. Without a record the answer is false, which reads as not unlocked,
// not read and nothing unread.
template <class Record, class Test>
bool AnyOfChara(const std::vector<Record>& records, std::int32_t charaId, Test test) {
  return std::any_of(records.begin(), records.end(),
                     [&](const Record& record) { return record.charaId == charaId && test(record); });
}

// The pointer leads into the given list, so use it before the list changes.
template <class Record>
const Record* FirstOfChara(const std::vector<Record>& records, std::int32_t charaId) {
  for (const Record& record : records) {
    if (record.charaId == charaId) return &record;
  }
  return nullptr;
}

// Some record of the character has the entry's bit in the set `set`.
template <class Record>
bool AnyHasEntry(const std::vector<Record>& records, std::int32_t charaId, std::int32_t Record::*set,
                 std::int32_t masterId) {
  return AnyOfChara(records, charaId, [&](const Record& record) { return BitSet::Has(record.*set, masterId); });
}

// An opening time that is empty or unreadable (a missing row) has come.
bool HasCome(const std::string& startAt) { return MasterData::DateTimeUtil::IsInTerm(startAt, std::string_view()); }

// Characters come from the master table, so a record whose character has no row there is not
// counted. The parameter is a plain function pointer, which a capturing lambda cannot become.
bool AnyChara(bool (*test)(std::int32_t)) {
  const auto charas = MasterData::TableRows(MasterDataAccessor::chara());
  return std::any_of(charas.begin(), charas.end(), [test](const ::DTO::DTOChara& row) { return test(row.id); });
}

}  // namespace

// The stored id is a high-water mark: with readMasterId 3, entries 1 to 3 count as read and 4 does
// not. The entry id comes before the character id here and in IsUnlockMemoryCharaStory, but after
// it in the card, voice and movie tests; all are plain integers, so the compiler will not notice a
// swap.
bool IsAlreadyReadCharaStory(std::int32_t masterId, std::int32_t charaId, std::int32_t gender) {
  return AnyOfChara(Memory().Story.Chara, charaId, [&](const Player::UserMemoryCharaStory& record) {
    return record.gender == gender && record.readMasterId >= masterId;
  });
}

bool IsUnlockMemoryCharaStory(std::int32_t masterId, std::int32_t charaId, std::int32_t memberGender) {
  return AnyOfChara(Memory().Story.Chara, charaId, [&](const Player::UserMemoryCharaStory& record) {
    return record.gender == memberGender && record.unlockedMasterId >= masterId;
  });
}

bool IsAlreadyReadCardStory(std::int32_t charaId, std::int32_t masterId, std::int32_t gender) {
  return AnyHasEntry(
      Memory().Story.Card, charaId,
      gender == 1 ? &Player::UserMemoryCardStory::maleReadMasterIds : &Player::UserMemoryCardStory::femaleReadMasterIds,
      masterId);
}

bool IsUnlockMemoryCardStory(std::int32_t charaId, std::int32_t masterId) {
  return AnyHasEntry(Memory().Story.Card, charaId, &Player::UserMemoryCardStory::unlockedMasterIds, masterId);
}

bool IsAlreadyReadVoice(std::int32_t charaId, std::int32_t masterId) {
  return AnyHasEntry(Memory().Voice, charaId, &Player::UserMemoryVoice::readMasterIds, masterId);
}

bool IsUnlockMemoryVoice(std::int32_t charaId, std::int32_t masterId) {
  return AnyHasEntry(Memory().Voice, charaId, &Player::UserMemoryVoice::unlockedMasterIds, masterId);
}

bool IsAlreadyReadMovie(std::int32_t charaId, std::int32_t masterId) {
  return AnyHasEntry(Memory().Movie, charaId, &Player::UserMemoryMovie::readMasterIds, masterId);
}

bool IsUnlockMemoryMovie(std::int32_t charaId, std::int32_t masterId) {
  return AnyHasEntry(Memory().Movie, charaId, &Player::UserMemoryMovie::unlockedMasterIds, masterId);
}

// Looks at the records of both genders, so one variant lagging behind its unlocked entries is
// enough.
bool CharaHasUnreadMemberStory(std::int32_t charaId) {
  return AnyOfChara(Memory().Story.Chara, charaId, [](const Player::UserMemoryCharaStory& record) {
    return record.readMasterId < record.unlockedMasterId;
  });
}

// Both variants must match the unlocked set before the badge goes out. With unlocked 3, male 3 and
// female 1, the character still has an unread story.
bool CharaHasUnreadCardStory(std::int32_t charaId) {
  return AnyOfChara(Memory().Story.Card, charaId, [](const Player::UserMemoryCardStory& record) {
    return record.unlockedMasterIds != record.maleReadMasterIds ||
           record.unlockedMasterIds != record.femaleReadMasterIds;
  });
}

bool CharaHasUnreadVoiceMemory(std::int32_t charaId) {
  const Player::UserMemoryVoice* record = FirstOfChara(Memory().Voice, charaId);
  return record && record->unlockedMasterIds != record->readMasterIds;
}

bool CharaHasUnreadMemberMovie(std::int32_t charaId) {
  const Player::UserMemoryMovie* record = FirstOfChara(Memory().Movie, charaId);
  return record && record->unlockedMasterIds != record->readMasterIds;
}

bool CharaHasUnreadMemoryCard(std::int32_t charaId) {
  // A view time that is absent and one that is empty both mean the card has not been viewed.
  return AnyOfChara(Memory().Card, charaId,
                    [](const Player::UserMemoryCard& record) { return !record.viewedAt || record.viewedAt->empty(); });
}

// Main stories are not part of this answer; HasUnreadAlbum covers them.
bool HasUnreadMemory() {
  return HasUnreadMemoryCharaStory() || HasUnreadMemoryCardStory() || HasUnreadMemoryMovie() ||
         HasUnreadMemoryVoice() || HasUnreadMemoryCard();
}

bool HasUnreadMemoryCharaStory() {
  for (const Player::UserMemoryCharaStory& record : Memory().Story.Chara) {
    // The opening time is that of the highest unlocked entry: with read 2 and unlocked 4, entry 4
    // is the one looked up. If it has no row, the time counts as come and the id comparison alone
    // decides.
    const ::DTO::DTOMemoryStoryChara row =
        MasterDataAccessor::memoryStoryChara().Find(record.charaId, record.unlockedMasterId);
    if (HasCome(row.startAt) && record.readMasterId < record.unlockedMasterId) return true;
  }
  return false;
}

bool HasUnreadMemoryCardStory() { return AnyChara(CharaHasUnreadCardStory); }

bool HasUnreadMemoryMovie() { return AnyChara(CharaHasUnreadMemberMovie); }

bool HasUnreadMemoryVoice() {
  for (const Player::UserMemoryVoice& record : Memory().Voice) {
    // Compared as unsigned sets: read as signed numbers, a set holding the
    // top bit (entry 32) would be negative and never the greater one.
    if (!BitSet::Greater(record.unlockedMasterIds, record.readMasterIds)) continue;
    // A set holds 32 entries numbered from 1, and the master row is found by character and entry
    // number together.
    for (std::int32_t entry = 1; entry <= 32; ++entry) {
      if (!BitSet::Has(record.unlockedMasterIds, entry)) continue;
      if (HasCome(MasterDataAccessor::memoryVoice().Find(record.charaId, entry).startAt)) return true;
    }
  }
  return false;
}

// Unlike the member's badge, the memory button counts only a card whose view
// time came as an empty text, not one whose view time is absent.
bool HasUnreadMemoryCard() {
  const auto& cards = Memory().Card;
  return std::any_of(cards.begin(), cards.end(),
                     [](const Player::UserMemoryCard& record) { return record.viewedAt && record.viewedAt->empty(); });
}

// Chapter id 0 stands for all chapters.
bool HasUnreadAlbum() { return HasUnreadMemoryMainStory(0); }

namespace {

// The album's walk over the main chapters by descending id (one chapter
// when chapterId is above 0): a story is in the album once its stage is open
// and it was read in either variant; true for the first such story for
// which `unread` holds.
template <class Unread>
bool AnyOpenMainStory(std::int32_t chapterId, Unread unread) {
  std::vector<std::int32_t> chapters;
  for (const ::DTO::DTOLessonMainChapter& row : MasterData::TableRows(MasterDataAccessor::lessonMainChapter())) {
    if (chapterId <= 0 || row.id == chapterId) chapters.push_back(row.id);
  }
  // Any match gives the same answer, so the order only decides how early the walk can stop.
  std::sort(chapters.begin(), chapters.end(), std::greater<>());
  for (std::int32_t id : chapters) {
    Chapter chapter(id, 0, EnumList::LessonType::MAIN);
    // Not a const reference, because Master() may look up and keep the stage's row on the first
    // ask.
    for (Stage& stage : chapter.Stages()) {
      const std::int32_t storyId = stage.Master().storyId;
      if (storyId == 0) continue;
      // A story without a row in the memory table has no place in the album; the lookup then
      // yields id 0.
      if (MasterDataAccessor::memoryStoryMain().Find(storyId).id < 1) continue;
      if (!IsUnlockLessonStage(stage.lessonId, EnumList::LessonType::MAIN)) continue;
      if (!IsAlreadyReadMainStory(storyId)) continue;
      if (unread(storyId)) return true;
    }
  }
  return false;
}

}  // namespace

bool HasUnreadMemoryMainStory(std::int32_t chapterId) {
  const auto& stories = Memory().Story.Main;
  // A quick test over the records that spares the walk over chapters and stages when nothing is
  // unread. It ignores chapterId, so a hit may belong to another chapter and the walk still has to
  // confirm it.
  const bool anyUnread = std::any_of(stories.begin(), stories.end(), [](const Player::UserMemoryMainStory& story) {
    return story.maleReadMasterId < story.unlockedMasterId || story.femaleReadMasterId < story.unlockedMasterId;
  });
  if (!anyUnread) return false;
  // The walk skips stories read in neither variant, so a hit is a story read in one variant but
  // not the other. Read as gender 1 only, it counts; read as both or as neither, it does not.
  return AnyOpenMainStory(chapterId, [](std::int32_t storyId) {
    return !(IsAlreadyReadMainStoryGender(storyId, 1) && IsAlreadyReadMainStoryGender(storyId, 2));
  });
}

bool HasUnreadMemoryMainStoryGender(std::int32_t gender) {
  const auto& stories = Memory().Story.Main;
  const bool anyUnread =
      std::any_of(stories.begin(), stories.end(), [gender](const Player::UserMemoryMainStory& story) {
        // The variant is chosen as in the card stories, 1 for male and anything else for female.
        return (gender == 1 ? story.maleReadMasterId : story.femaleReadMasterId) < story.unlockedMasterId;
      });
  if (!anyUnread) return false;
  // Since the walk wants a story read in some variant, this finds stories read only as the other
  // gender.
  return AnyOpenMainStory(0, [gender](std::int32_t storyId) { return !IsAlreadyReadMainStoryGender(storyId, gender); });
}

}  // namespace Velmo::Logic
