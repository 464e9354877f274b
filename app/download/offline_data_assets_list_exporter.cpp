/*
 * Turns master rows and the player's saved records into one flat list of bundle names.
 * UserAssetList is the entry point that swaps the offline copies into UserData. The Export methods
 * read whatever UserData holds at that moment, so one called on its own works from the store's
 * current records. Each of them appends to the vector it is given and builds names from fixed path
 * prefixes or from the card and path helpers. The parts are joined in a fixed order, and repeats
 * are dropped last.
 */
#include "app/download/offline_data_assets_list_exporter.h"

#include <algorithm>
#include <unordered_set>

#include "app/settings/appli_save_data.h"
#include "app/shell/path_utils.h"
#include "app/widgets/large_card.h"
#include "engine/core/resources.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/lesson_progress_rules.h"
#include "player/logic/memory_marks.h"
#include "player/store/user_data.h"

namespace Velmo::App {

using Game::MasterDataAccessor;
using Player::UserData;

namespace {

constexpr const char* kStoryRoot = "partial/script/story/";
constexpr int kMaleGender = 1;
constexpr int kFemaleGender = 2;

// Keeps the first of equal names and the order of the rest: insert reports false for a name
// already in the set, and that entry is erased. The set is captured by reference because the
// algorithm may copy the predicate, and the copies must share one set.
void RemoveRepeats(std::vector<std::string>& names) {
  std::unordered_set<std::string> seen;
  std::erase_if(names, [&seen](const std::string& name) { return !seen.insert(name).second; });
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text returns here, since substr would throw with npos as its start. For " a b\r" first
  // is 1 and last is 3, so the three characters "a b" remain.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// The two files of a story, the scripts to the story list and the extras
// of each file (male first) to the side list.
struct StoryCollector {
  // Both references are borrowed: the extras and the output vector must outlive the collector.
  const std::vector<std::pair<std::string, std::string>>& extras;
  std::vector<std::string>& stories;
  std::vector<std::string> side;

  // For kind "main" and story 12, stories receives "partial/script/story/main/12_02" and then
  // "partial/script/story/main/12_01", while extras are looked up under "main/12_01" first.
  void Add(std::string_view kind, int storyId) {
    const std::string male = std::to_string(storyId) + "_01";
    const std::string female = std::to_string(storyId) + "_02";
    const std::string prefix = std::string(kind) + "/";
    stories.push_back(kStoryRoot + prefix + female);
    stories.push_back(kStoryRoot + prefix + male);
    for (const std::string& file : {male, female}) {
      // The scan does not stop at a match, because one key may stand on several lines, each naming
      // another bundle.
      for (const auto& [key, bundle] : extras)
        if (key == prefix + file) side.push_back(bundle);
    }
  }
};

// Puts the saved offline copies into the player store for one call.
class SavedRecordsSwap {
 public:
  // The members take copies of the current records before the body overwrites the store. The
  // destructor moves them back, also when an export throws.
  SavedRecordsSwap() : _user(UserData::data()), _event(UserData::Event()) {
    UserData::set_data(AppliSaveData::offlineUser());
    UserData::set_Event(AppliSaveData::offlineEventData());
  }
  ~SavedRecordsSwap() {
    UserData::set_data(std::move(_user));
    UserData::set_Event(std::move(_event));
  }
  // A copied swap would restore the store a second time when it is destroyed, so copying is ruled
  // out.
  SavedRecordsSwap(const SavedRecordsSwap&) = delete;
  SavedRecordsSwap& operator=(const SavedRecordsSwap&) = delete;

 private:
  Player::User _user;
  Logic::Event _event;
};

}  // namespace

std::vector<std::pair<std::string, std::string>> OfflineDataAssetsListExporter::ReadStoryExtras(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t start = 0;
  // Start may equal the size, which yields one last empty line that the comma check skips. The
  // next start lies past the end and stops the loop before substr could throw.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) continue;
    const std::string_view rest = line.substr(comma + 1);
    // Without a second comma, find returns npos and substr takes the whole rest. "main/12_01, b1
    // ,x" becomes the pair "main/12_01" and "b1".
    pairs.emplace_back(Trim(line.substr(0, comma)), Trim(rest.substr(0, rest.find(','))));
  }
  return pairs;
}

std::vector<std::string> OfflineDataAssetsListExporter::UserAssetList() {
  std::vector<std::string> result;
  {
    // Needs a name: an unnamed temporary would be destroyed at the end of its statement, and the
    // exports would read the store's own records. The block closes before the repeats are removed,
    // as that step needs no player data.
    const SavedRecordsSwap swap;
    std::vector<std::string> storyAssetList, rewardMovies, rewardVoice, rewardCard, profileChara;
    ExportStoryAssetList(storyAssetList);
    ExportRewardMovieAssetList(rewardMovies);
    ExportVoiceAssetList(rewardVoice);
    ExportCardAssetList(rewardCard);
    ExportMemoryMemberControllerList(profileChara);
    for (auto* part : {&storyAssetList, &rewardMovies, &rewardVoice, &rewardCard, &profileChara})
      result.insert(result.end(), part->begin(), part->end());
  }
  RemoveRepeats(result);
  return result;
}

void OfflineDataAssetsListExporter::ExportStoryAssetList(std::vector<std::string>& storyAssetList) {
  // A missing resource counts as empty text, so the scripts are still listed, only without extras.
  const auto extras = ReadStoryExtras(Engine::Resources::LoadText(kStoryExtrasResource).value_or(""));
  StoryCollector collect{extras, storyAssetList, {}};
  const Player::UserMemory& memory = UserData::data().Memory;

  for (const auto& record : memory.Story.Main)
    collect.Add("main", MasterDataAccessor::memoryStoryMain().Find(record.unlockedMasterId).storyId);
  for (const auto& record : memory.Story.Chara) {
    for (const auto& row : MasterDataAccessor::memoryStoryChara().All(record.charaId)) {
      // An unlock for either gender is enough. The row is added once, and the collector lists both
      // of its files.
      if (Logic::IsUnlockMemoryCharaStory(row.id, record.charaId, kMaleGender) ||
          Logic::IsUnlockMemoryCharaStory(row.id, record.charaId, kFemaleGender))
        collect.Add("chara", row.storyId);
    }
  }
  for (const auto& record : memory.Story.Card) {
    for (const auto& row : MasterDataAccessor::memoryStoryCard().All(record.charaId))
      if (Logic::IsUnlockMemoryCardStory(record.charaId, row.id)) collect.Add("card", row.storyId);
  }
  for (const auto& row : MasterDataAccessor::tutorialStory().All())
    if (Logic::IsAlreadyReadTutorialStory(row.id)) collect.Add("tutorial", row.storyId);
  const Logic::EventUserMemory& eventMemory = UserData::Event().Memory;
  for (const auto& schedule : MasterDataAccessor::eventManager().All()) {
    for (const auto& row : MasterDataAccessor::eventManager().StoryAll(schedule.id))
      if (eventMemory.IsUnlockedOfflineStory(schedule.id, row.id)) collect.Add("event", row.storyId);
  }

  // The extras follow the scripts of every kind. The removal of repeats then covers the whole
  // vector, including names the caller had already put in it.
  storyAssetList.insert(storyAssetList.end(), collect.side.begin(), collect.side.end());
  RemoveRepeats(storyAssetList);
}

void OfflineDataAssetsListExporter::ExportRewardMovieAssetList(std::vector<std::string>& rewardMovies) {
  const auto& movies = UserData::data().Memory.Movie;
  for (const auto& chara : MasterDataAccessor::chara().All()) {
    // A character without a movie record is passed over before its rows are read. With one, each
    // row must still pass its own unlock check.
    const bool has = std::any_of(movies.begin(), movies.end(), [&](const auto& m) { return m.charaId == chara.id; });
    if (!has) continue;
    for (const auto& row : MasterDataAccessor::memoryMovie().All(chara.id)) {
      if (!Logic::IsUnlockMemoryMovie(chara.id, row.id)) continue;
      // Character 3 with movieName "m01" gives "raw/movie/reward3/m01" and, for the picture,
      // "partial/textures/zemra/movie_thumbnail/m01_thumbnail".
      rewardMovies.push_back("raw/movie/reward" + std::to_string(chara.id) + "/" + row.movieName);
      rewardMovies.push_back("partial/textures/zemra/movie_thumbnail/" + row.movieName + "_thumbnail");
    }
  }
  RemoveRepeats(rewardMovies);
}

void OfflineDataAssetsListExporter::ExportVoiceAssetList(std::vector<std::string>& rewardVoice) {
  const auto& voices = UserData::data().Memory.Voice;
  for (const auto& chara : MasterDataAccessor::chara().All()) {
    const bool has = std::any_of(voices.begin(), voices.end(), [&](const auto& v) { return v.charaId == chara.id; });
    if (!has) continue;
    // One voice record of the character brings in all its voice rows. Repeats may remain in this
    // part; UserAssetList drops them from the joined list.
    for (const auto& row : MasterDataAccessor::memoryVoice().All(chara.id))
      rewardVoice.push_back("initial/audio/voice/" + row.voice);
  }
}

void OfflineDataAssetsListExporter::ExportCardAssetList(std::vector<std::string>& rewardCard) {
  const auto add = [&rewardCard](int cardId, bool exceeded) {
    rewardCard.push_back(LargeCard::GetBgAssetName(cardId, exceeded));
    // The small and medium pictures by the card form of the path, which
    // knows their folders; the plain form has none for cards.
    const std::string id = std::to_string(cardId);
    rewardCard.push_back(PathUtils::GetTexturePath(::EnumList::SpriteType::CardS, id, exceeded));
    rewardCard.push_back(PathUtils::GetTexturePath(::EnumList::SpriteType::CardM, id, exceeded));
    for (const std::string& name : LargeCard::GetAssetBundleNames(cardId, exceeded)) rewardCard.push_back(name);
  };
  // The two record types mark the exceeded form differently: isSpecial above zero here, a nonzero
  // exceed below. A card present in both lists in the same form yields the same names twice, which
  // RemoveRepeats reduces to one set.
  for (const auto& card : UserData::data().Memory.Card) add(card.masterId, card.isSpecial > 0);
  for (const auto& card : UserData::data().Card) add(card.masterId, card.exceed != 0);
  RemoveRepeats(rewardCard);
}

void OfflineDataAssetsListExporter::ExportMemoryMemberControllerList(std::vector<std::string>& profileChara) {
  const auto& owned = UserData::data().Chara;
  for (const auto& chara : MasterDataAccessor::chara().All()) {
    const auto mine = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.masterId == chara.id; });
    // A character the player does not own is treated as level 1, so it can still contribute a
    // picture.
    const int level = mine != owned.end() ? mine->Level() : 1;
    const auto rows = MasterDataAccessor::charaConciergeMemory().All(chara.id);
    // Searching from the back picks the last row of exactly this level: with rows for levels 3, 4,
    // 4 and level 4, the third row wins. A level without a row of its own adds nothing, as no
    // lower level is tried.
    const auto last =
        std::find_if(rows.rbegin(), rows.rend(), [level](const auto& r) { return r.charaLevel == level; });
    if (last == rows.rend()) continue;
    profileChara.push_back(PathUtils::GetMemberStoryImageFilePath(chara.id, last->charaImgId));
  }
}

}  // namespace Velmo::App
