/*
 * Holds the app's settings as one record in a singleton, offers its fields through generated
 * getters and setters, and stores it encrypted. A setter that changes a value marks the record,
 * and Step, run by the main thread's update event, writes a marked record later; methods whose
 * change should not wait call Save themselves. While a tutorial step runs nothing is written and
 * the mark waits. Whatever is altered through a returned reference bypasses the mark, so such code
 * must call SetDirty or Save. Replacing the record or marking it also passes its language to the
 * UI settings.
 */
#include "app/settings/appli_save_data.h"

#include <algorithm>
#include <utility>

#include "app/navigation/tutorial_seams.h"
#include "app/settings/saved_work_play_keepers.h"
#include "assets/download_asset_manager.h"
#include "engine/core/device.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/game_save_data.h"
#include "framework/game/main_thread_delegator.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/event/event_term.h"
#include "masterdata/master_data_accessor.h"
#include "net/endpoints/lesson/lesson_requests.h"
#include "ui/ui_settings.h"

namespace Velmo::App {

namespace {

// The one test behind the tutorial guards here, also handed to the UI settings as their probe.
bool TutorialRuns() { return Game::TutorialSeams::HasAnyStep(); }

// Save and Load both take the password from here; they must agree, or the stored record could not
// be read back.
const std::string& Password() { return Game::GameConfig::Get().AppSettingsSavePassword; }

// Replaces the first placeholder, whose three characters are the 3 in the call. A format of
// "x_{0}" with "op" gives "x_op"; a format without the placeholder is returned unchanged.
std::string MovieBundleName(std::string_view movie) {
  std::string name(AppliSaveData::kMovieBundleFormat);
  if (const auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, movie);
  return name;
}

}  // namespace

TopPageEventConfigParam& TopPageEventConfigParam::current() {
  static TopPageEventConfigParam config;
  return config;
}

// The whole record ---------------------------------------------------------

AppliSaveData::DataObject& AppliSaveData::data() { return Store()._data; }

// Does not mark the record, so the caller must save it if the new content is to last, as Clear
// does.
void AppliSaveData::set_data(DataObject record) {
  Store()._data = std::move(record);
  PublishLanguage();
}

// Properties ---------------------------------------------------------------

// The macro arguments are types and member names, which cannot be put in
// parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)

#define VELMO_APPLI_DEFINE_VALUE(name, Type) \
  Type AppliSaveData::name() { return Store()._data.name; } \
  void AppliSaveData::set_##name(Type value) { \
    Type& stored = Store()._data.name; \
    if (stored == value) return; \
    stored = std::move(value); \
    SetDirty(); \
  }
// Differs from the value kind in its getter, which returns a reference to the stored field instead
// of a copy and so shows later changes.
#define VELMO_APPLI_DEFINE_TEXT(name, Type) \
  const Type& AppliSaveData::name() { return Store()._data.name; } \
  void AppliSaveData::set_##name(Type value) { \
    Type& stored = Store()._data.name; \
    if (stored == value) return; \
    stored = std::move(value); \
    SetDirty(); \
  }
// By identity: writing back the object the field holds is no change.
#define VELMO_APPLI_DEFINE_HELD(name, Type) \
  Type& AppliSaveData::name() { return Store()._data.name; } \
  void AppliSaveData::set_##name(const Type& value) { \
    Type& stored = Store()._data.name; \
    if (&stored == &value) return; \
    stored = value; \
    SetDirty(); \
  }
// By identity; an absent stored record always counts as a change.
#define VELMO_APPLI_DEFINE_REF(name, Type) \
  const Type& AppliSaveData::name() { return Store()._data.name; } \
  void AppliSaveData::set_##name(Type value) { \
    Type& stored = Store()._data.name; \
    if (stored && stored == value) return; \
    stored = std::move(value); \
    SetDirty(); \
  }
// Pastes the kind of a field into a macro name: kind TEXT leads to VELMO_APPLI_DEFINE_TEXT. The
// initial value is not needed for the accessors and is dropped.
#define VELMO_APPLI_DEFINE(kind, name, Type, init) VELMO_APPLI_DEFINE_##kind(name, Type)
#define VELMO_APPLI_DEFINE_OPTEXT VELMO_APPLI_DEFINE_TEXT
// Lists and records have a getter that allows changes in place, which do not set the mark.
#define VELMO_APPLI_DEFINE_LIST VELMO_APPLI_DEFINE_HELD
#define VELMO_APPLI_DEFINE_RECORD VELMO_APPLI_DEFINE_HELD
// Expands to one getter and setter pair per entry of the field list, so a kind used there needs a
// matching macro above.
VELMO_APPLI_SAVE_DATA_FIELDS(VELMO_APPLI_DEFINE)
#undef VELMO_APPLI_DEFINE
#undef VELMO_APPLI_DEFINE_OPTEXT
#undef VELMO_APPLI_DEFINE_LIST
#undef VELMO_APPLI_DEFINE_RECORD
#undef VELMO_APPLI_DEFINE_VALUE
#undef VELMO_APPLI_DEFINE_TEXT
#undef VELMO_APPLI_DEFINE_HELD
#undef VELMO_APPLI_DEFINE_REF
// NOLINTEND(bugprone-macro-parentheses)

// Writing ------------------------------------------------------------------

void AppliSaveData::SetDirty() {
  Store()._dirty = true;
  // Every change passes here, so the popup kit always reads the language
  // the record holds.
  PublishLanguage();
}

bool AppliSaveData::isDirty() { return Store()._dirty; }

// Changes made between two updates are collected into a single write.
void AppliSaveData::Step() {
  // The mark outlives a tutorial step: what changed during it is written by
  // the first step after it.
  if (!_dirty || TutorialRuns()) return;
  Save();
}

// False means either that a tutorial step postponed the write or that the write failed. In the
// first case the mark is set, so Step makes up for it.
bool AppliSaveData::Save() {
  AppliSaveData& self = Store();
  if (TutorialRuns()) {
    self._dirty = true;
    return false;
  }
  self._dirty = false;
  // The offline copy of the player is kept for the album after the end of
  // service; it has no use for the transfer codes with their passwords or
  // the refund applications, so they never reach the file, whatever a
  // feature stored.
  self._data.offlineUser.DropSecrets();
  // A failed write keeps the record in memory; the next write stores it
  // whole.
  return Game::GameSaveData::SaveEncrypt(self._data, Password());
}

// Replaces the record in memory, so changes not yet saved are lost. The secrets are dropped here
// as well, in case the stored record still contains them.
void AppliSaveData::Load() {
  AppliSaveData& self = Store();
  self._data = Game::GameSaveData::LoadEncrypt<DataObject>(Password());
  self._data.offlineUser.DropSecrets();
  self._dirty = false;
  PublishLanguage();
}

void AppliSaveData::Clear() {
  set_data(DataObject{});
  // Needed because set_data leaves no mark; during a tutorial step this call sets it instead.
  Save();
}

// Removes the stored copy only. The record in memory stays, and the next Save stores it again.
void AppliSaveData::Delete() { Game::GameSaveData::Delete<DataObject>(); }

void AppliSaveData::PublishLanguage() { UI::UISettings::SetUILanguage(Store()._data.uiLanguage); }

// Languages ----------------------------------------------------------------

std::int32_t AppliSaveData::FetchDefaultLanguageFromSystem() {
  // Every system language other than Korean gives Japanese, so a device set to English starts in
  // Japanese.
  return Engine::Device::systemLanguage() == Engine::SystemLanguage::Korean ? kLanguageKorean : kLanguageJapanese;
}

// The system is asked only while no language is chosen. The answer is stored through the setter,
// so a later change of the device language has no effect.
std::int32_t AppliSaveData::GetUILanguage() {
  if (uiLanguage() == kLanguageNone) set_uiLanguage(FetchDefaultLanguageFromSystem());
  return uiLanguage();
}

std::int32_t AppliSaveData::GetVoiceLanguage() {
  if (voiceLanguage() == kLanguageNone) set_voiceLanguage(FetchDefaultLanguageFromSystem());
  return voiceLanguage();
}

// Called for their side effect: each getter fills in its language if none is set.
void AppliSaveData::SetDefaultLanguage() {
  GetUILanguage();
  GetVoiceLanguage();
}

// Review prompt ------------------------------------------------------------

void AppliSaveData::CountReviewScore(ReviewType type) {
  if (TutorialRuns()) return;
  std::vector<ReviewScore>& scores = Store()._data.reviewScoreList;
  auto entry = std::find_if(scores.begin(), scores.end(), [&](const ReviewScore& s) { return s.type == type; });
  // The entry is created with 0 and then counted up, so the first event leaves 1. The iterator is
  // taken from insert because growing the vector invalidates the old one.
  if (entry == scores.end()) entry = scores.insert(scores.end(), ReviewScore{type, 0});
  ++entry->count;
}

bool AppliSaveData::NeedToShowReview() {
  if (showReviewPopup()) return false;
  const Engine::DateTime now = Game::GameDateTime::Now();
  const std::vector<::DTO::DTOReview> reviews = Game::MasterDataAccessor::review().All();
  const auto review = std::find_if(reviews.begin(), reviews.end(), [&](const ::DTO::DTOReview& row) {
    return MasterData::EventTerm::IsInTerm(row.startAt, row.endAt, now);
  });
  // Without a review row in term, or with one whose id is 0, there is no score to reach.
  if (review == reviews.end() || review->id == 0) return false;

  const std::vector<ReviewScore>& scores = Store()._data.reviewScoreList;
  std::int64_t sum = 0;
  for (const ::DTO::DTOReviewType& row : Game::MasterDataAccessor::reviewType().All()) {
    // A threshold of 0 would divide by zero below.
    if (row.threshold == 0) continue;
    const auto entry = std::find_if(scores.begin(), scores.end(),
                                    [&](const ReviewScore& s) { return static_cast<int>(s.type) == row.id; });
    // The division is done per type and cuts off the rest, so remainders of different types never
    // add up. Counts of 7 and 4 with thresholds 3 and 5 give 2 + 0, enough for a review score of 2
    // but not 3.
    if (entry != scores.end()) sum += entry->count / row.threshold;
  }
  return sum >= review->score;
}

// Other queries ------------------------------------------------------------

bool AppliSaveData::HaveNewCostume() {
  // Compares master ids: any owned costume missing from the seen list counts as new, and a player
  // without costumes has none.
  const std::vector<std::int32_t>& seen = Store()._data.userCostomesMasterIds;
  const std::vector<Player::UserCostume>& owned = Player::UserData::Costume();
  return std::any_of(owned.begin(), owned.end(), [&](const Player::UserCostume& costume) {
    return std::find(seen.begin(), seen.end(), costume.masterId) == seen.end();
  });
}

// Event ids from 1 up share a single slot, so the event a stored play belongs to is not checked
// here; 0 and below mean the ordinary slot. The result refers to the slot itself and may hold
// null.
const std::shared_ptr<WorkPlayData>& AppliSaveData::GetWorkPlayData(std::int32_t eventId) {
  DataObject& record = Store()._data;
  return eventId >= 1 ? record.workPlayEventData : record.workPlayData;
}

void AppliSaveData::SetWorkPlayData(std::int32_t eventId, std::shared_ptr<WorkPlayData> playData) {
  DataObject& record = Store()._data;
  (eventId >= 1 ? record.workPlayEventData : record.workPlayData) = std::move(playData);
  // Stored at once instead of at the next update.
  Save();
}

// Music and movie paths ----------------------------------------------------

void AppliSaveData::UpdateMyPageBGM() {
  if (TutorialRuns()) return;
  auto& assets = Networking::DownloadAsset::DownloadAssetManager::instance();
  const std::string name = std::string(kMusicBundlePrefix) + std::string(kMyPageBGMName);
  if (const auto* row = assets.FindDownloadAssetInfo(name)) {
    // Name and hash describe the same bundle and must change together.
    set_myPageBGMBundleName(name);
    set_myPageBGMHash(row->hash);
  } else {
    // A catalog without the home music: nothing stale is played from the
    // cache at the next start.
    set_myPageBGMBundleName({});
    set_myPageBGMHash({});
  }
  const std::string& eventName = TopPageEventConfigParam::current().TopPageBgmBundleName;
  // The event music is replaced only when a name is configured and the catalog lists it; otherwise
  // the stored pair stays.
  if (!eventName.empty()) {
    if (const auto* row = assets.FindDownloadAssetInfo(eventName)) {
      set_myPageEventBGMBundleName(eventName);
      set_myPageEventBGMHash(row->hash);
    }
  }
  Save();
}

void AppliSaveData::ClearMypageBGM() {
  set_myPageBGMHash({});
  set_myPageBGMBundleName({});
  set_myPageEventBGMHash({});
  set_myPageEventBGMBundleName({});
  Save();
}

void AppliSaveData::UpdateOpeningPathFromStreamingAsset() {
  auto& assets = Networking::DownloadAsset::DownloadAssetManager::instance();
  set_OpeningMoviePathInStreamingAsset(assets.PrependStreamingAssetsPath(MovieBundleName(kOpeningMovieName)));
  Save();
}

// Life cycle ---------------------------------------------------------------

void AppliSaveData::OnSingletonCreated() {
  Engine::Handle<AppliSaveData> self(this);
  // The id is kept so that OnDestroy can remove the event; the handle makes a call after
  // destruction harmless.
  _updateId = Game::MainThreadDelegator::instance().AddUpdateEvent([self] {
    if (self) self->Step();
  });
  UI::UISettings::SetTutorialProbe([] { return TutorialRuns(); });
  UI::UISettings::SetDefaultLanguageStore([] { return GetUILanguage(); });
  // Goes through the setter, so the record is marked only when the gender really changes.
  Player::UserData::SetGenderListener([](std::int32_t gender) { set_gender(gender); });
  InstallWorkPlayKeeper();

  API::SavedLessonProgress::SetClearAndSave([] {
    // Clearing changes the held object without setting the mark, so Save must follow explicitly.
    if (const auto& progress = progressingLessonStatus()) progress->Clear();
    Save();
  });
  PublishLanguage();
}

void AppliSaveData::OnDestroy() {
  // Other singletons may be gone already at shutdown, so these two are asked with exists() before
  // they are used.
  if (Game::MainThreadDelegator::exists()) Game::MainThreadDelegator::instance().RemoveUpdateEvent(_updateId);
  if (Player::UserData::exists()) Player::UserData::SetGenderListener(nullptr);
  // The callback would otherwise still lead to this store after its end.
  UI::UISettings::SetDefaultLanguageStore(nullptr);
  UninstallWorkPlayKeeper();

  API::SavedLessonProgress::SetClearAndSave(nullptr);
}

}  // namespace Velmo::App
