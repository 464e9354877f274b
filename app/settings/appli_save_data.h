// AppliSaveData: the app's own record of settings and progress markers
// (languages, volumes, notification switches, the settings-file addresses,
// the saved lesson and work plays, sort and skip choices and the seen marks
// that features use to show something once). One record, held by a scene
// singleton for the whole run and stored as an encrypted typed save.
//
// Every field has a static getter named as the field and a setter
// `set_<field>`. A setter marks the record dirty only when the value really
// changes (see appli_save_data_object.h for how each kind compares), and a
// dirty record is written once, by the next frame's step, however many
// setters ran. A feature that edits a held list or record in place calls
// `Save` itself (or `SetDirty`), since writing back the same object marks
// nothing:
//
//   AppliSaveData::set_bgmVolume(0.5f);                  // written next frame
//   AppliSaveData::hasSeenShopItemIds().push_back(id);
//   AppliSaveData::Save();                                // in-place edit
//
// While a tutorial step runs nothing is written; the mark stays and the
// first step after the tutorial writes every change made during it.
// Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/settings/appli_save_data_object.h"
#include "engine/core/object.h"
#include "framework/util/singleton_component.h"

namespace Velmo::App {

// The title page's event configuration as far as the settings record reads
// it: the bundle of the event music the title page plays instead of the
// regular home music. The title page sets the current one.
struct TopPageEventConfigParam {
  std::string TopPageBgmBundleName;

  static TopPageEventConfigParam& current();
};

class AppliSaveData : public Util::SingletonComponent<AppliSaveData> {
 public:
  using DataObject = AppliSaveDataObject;
  using ReviewScore = AppliReviewScore;
  using NotifyObject = AppliNotifyObject;
  using EventRankingResultPopupSchedules = AppliEventRankingResultPopupSchedules;
  using TransferCode = AppliTransferCode;
  using TransferInfo = AppliTransferInfo;

  // The language values.
  static constexpr std::int32_t kLanguageNone = 0;
  static constexpr std::int32_t kLanguageJapanese = 1;
  static constexpr std::int32_t kLanguageKorean = 2;
  // The bundle of the opening movie, and of the home music under the music
  // bundle prefix.
  static constexpr std::string_view kMovieBundleFormat = "raw/movie/{0}";
  static constexpr std::string_view kOpeningMovieName = "opening";
  static constexpr std::string_view kMusicBundlePrefix = "partial/audio/";
  static constexpr std::string_view kMyPageBGMName = "bgm/mypage";

  // The whole record. Replacing it marks nothing.
  static DataObject& data();
  static void set_data(DataObject record);

  // One property per stored field.
#define VELMO_APPLI_PROPERTY_VALUE(name, Type) \
  static Type name(); \
  static void set_##name(Type value);
#define VELMO_APPLI_PROPERTY_TEXT(name, Type) \
  static const Type& name(); \
  static void set_##name(Type value);
#define VELMO_APPLI_PROPERTY_HELD(name, Type) \
  static Type& name(); \
  static void set_##name(const Type& value);
#define VELMO_APPLI_PROPERTY_REF(name, Type) \
  static const Type& name(); \
  static void set_##name(Type value);
#define VELMO_APPLI_PROPERTY(kind, name, Type, init) VELMO_APPLI_PROPERTY_##kind(name, Type)
#define VELMO_APPLI_PROPERTY_OPTEXT VELMO_APPLI_PROPERTY_TEXT
#define VELMO_APPLI_PROPERTY_LIST VELMO_APPLI_PROPERTY_HELD
#define VELMO_APPLI_PROPERTY_RECORD VELMO_APPLI_PROPERTY_HELD
  VELMO_APPLI_SAVE_DATA_FIELDS(VELMO_APPLI_PROPERTY)
#undef VELMO_APPLI_PROPERTY
#undef VELMO_APPLI_PROPERTY_OPTEXT
#undef VELMO_APPLI_PROPERTY_LIST
#undef VELMO_APPLI_PROPERTY_RECORD
#undef VELMO_APPLI_PROPERTY_VALUE
#undef VELMO_APPLI_PROPERTY_TEXT
#undef VELMO_APPLI_PROPERTY_HELD
#undef VELMO_APPLI_PROPERTY_REF

  // Marks the record to be written by the next frame's step.
  static void SetDirty();
  static bool isDirty();

  // Start-up: the stored record, or a default one when none is stored or
  // it cannot be read.
  static void Load();
  // Writes the record now. While a tutorial step runs nothing is written
  // and the record is marked dirty instead, so the first step after the
  // tutorial writes it. False when nothing reached the file.
  static bool Save();
  // A default record, saved (after an account transfer).
  static void Clear();
  // Removes the stored record and its registry entry; the record in memory
  // stays.
  static void Delete();

  // The languages: a language of 0 is first set from the system language.
  static std::int32_t GetUILanguage();
  static std::int32_t GetVoiceLanguage();
  static void SetDefaultLanguage();
  // 2 on a Korean device, else 1.
  static std::int32_t FetchDefaultLanguageFromSystem();

  // The store-review prompt. Counting marks nothing: the counts reach the
  // file with the next write.
  static void CountReviewScore(ReviewType type);
  static bool NeedToShowReview();

  // The player owns a costume not yet in `userCostomesMasterIds`.
  static bool HaveNewCostume();

  // The saved work play of an event (id 1 or more) or of the regular works;
  // none when that work has no saved play.
  static const std::shared_ptr<WorkPlayData>& GetWorkPlayData(std::int32_t eventId);
  // Stores the play (no comparison) and saves.
  static void SetWorkPlayData(std::int32_t eventId, std::shared_ptr<WorkPlayData> playData);

  // Remembers the home music bundle and the title page's event music from
  // the catalog, then saves. Nothing while a tutorial step runs.
  void UpdateMyPageBGM();
  // Forgets the four music fields and saves.
  void ClearMypageBGM();
  // Stores the local path of the opening movie bundle (empty when no
  // catalog lists it), then saves. Called after each login.
  void UpdateOpeningPathFromStreamingAsset();

 protected:
  void OnSingletonCreated() override;
  void OnDestroy() override;

 private:
  static AppliSaveData& Store() { return instance(); }
  // The per-frame step: one write when dirty and no tutorial step runs.
  void Step();
  // The language reaches the popup kit whenever the record's changes.
  static void PublishLanguage();

  DataObject _data;
  bool _dirty = false;
  std::string _updateId;
};

}  // namespace Velmo::App
