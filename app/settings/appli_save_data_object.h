// The app settings record as it is stored: every field under its own name,
// in this order (the two misspelt keys included, since files in use carry
// them), with the small records nested in it. AppliSaveData holds one and
// writes it as an encrypted typed save.
//
// The field list is kept once, in VELMO_APPLI_SAVE_DATA_FIELDS, and both the
// record and the properties of AppliSaveData are made from it. Each entry
// names how a write is compared with the stored value:
//   VALUE   numbers, flags and enumerations, by value
//   TEXT    texts, by content
//   OPTEXT  texts that may be unset, by content (unset equals unset)
//   LIST    lists, by identity: only the stored list itself is no change
//   RECORD  records held in place, by identity as lists
//   REF     records that may be absent, by identity; an absent stored
//           record always counts as a change
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "app/settings/saved_play_records.h"
#include "app/settings/tutorial_step.h"
#include "assets/settings/settings_file.h"
#include "net/endpoints/response_base.h"
#include "player/event/event_state.h"
#include "player/records/user.h"
#include "player/store/user_data.h"

namespace Velmo::App {

// The actions that count toward the store-review prompt.
enum class ReviewType : std::int32_t {
  ObtainRarity3 = 1,
  CompleteLesson = 2,
  CompleteWork = 3,
  ReadNewCharaStory = 4,
};

using TransferTarget = Player::TransferTarget;

struct AppliReviewScore {
  ReviewType type{};
  std::int32_t count = 0;
};
BOOST_DESCRIBE_STRUCT(AppliReviewScore, (), (type, count))

struct AppliNotifyObject {
  std::int32_t id = 0;
  bool notify = false;
};
BOOST_DESCRIBE_STRUCT(AppliNotifyObject, (), (id, notify))

struct AppliEventRankingResultPopupSchedules {
  std::int32_t eventId = 0;
  std::int32_t scheduleId = 0;
};
BOOST_DESCRIBE_STRUCT(AppliEventRankingResultPopupSchedules, (), (eventId, scheduleId))

struct AppliTransferCode {
  bool registered = false;
  TransferTarget type = TransferTarget::CODE;
  std::string code;
  std::string playerId;
  std::string nickName;
  std::int32_t level = 0;
};
BOOST_DESCRIBE_STRUCT(AppliTransferCode, (), (registered, type, code, playerId, nickName, level))

struct AppliTransferInfo {
  TransferTarget type = TransferTarget::CODE;
  std::string playerId;
  std::string nickName;
  std::int32_t level = 0;
};
BOOST_DESCRIBE_STRUCT(AppliTransferInfo, (), (type, playerId, nickName, level))

// X(kind, name, type, default) for every stored field, in stored order. The
// description macro takes at most 52 members, so the record is declared in
// two halves (the first a base of the second); the JSON keeps the order.
#define VELMO_APPLI_SAVE_DATA_FIELDS_1(X) \
  X(RECORD, cardSort, ::Velmo::App::CardSort, {}) \
  X(VALUE, currentDeckNo, std::int32_t, 1) \
  X(VALUE, bgmVolume, float, 0.4f) \
  X(VALUE, seVolume, float, 0.4f) \
  X(VALUE, voiceVolume, float, 0.7f) \
  X(VALUE, isNotificationLp, bool, true) \
  X(VALUE, isNotificationAp, bool, true) \
  X(VALUE, isNotificationLateAtNight, bool, true) \
  X(VALUE, policyVer, std::int32_t, 0) \
  X(VALUE, showReviewPopup, bool, false) \
  X(LIST, Gift, std::vector<::Velmo::API::Gift>, {}) \
  X(RECORD, Url, ::Velmo::Networking::DownloadAsset::Url, {}) \
  X(VALUE, lastUsedDeckNoInQuest, std::int32_t, 1) \
  X(VALUE, lastUsedDeckNoInRehearsal, std::int32_t, 1) \
  X(LIST, showTipsPageKeys, std::vector<std::string>, {}) \
  X(TEXT, resourceVersion, std::string, {}) \
  X(VALUE, uiLanguage, std::int32_t, 0) \
  X(VALUE, voiceLanguage, std::int32_t, 0) \
  X(VALUE, gender, std::int32_t, 1) \
  X(LIST, switchedExceedViewCardIds, std::vector<std::int32_t>, {}) \
  X(VALUE, lessonTimeScale, float, 1.5f) \
  X(VALUE, lessonAuto, bool, false) \
  X(VALUE, workAuto, bool, false) \
  X(REF, progressingLessonStatus, std::shared_ptr<::Velmo::App::LessonStatus>, {}) \
  X(VALUE, workAnimationSkip, bool, false) \
  X(REF, workPlayData, std::shared_ptr<::Velmo::App::WorkPlayData>, {}) \
  X(REF, workPlayEventData, std::shared_ptr<::Velmo::App::WorkPlayData>, {}) \
  X(VALUE, currentTutorialStep, ::Velmo::Tutorial::TutorialStep, ::Velmo::Tutorial::TutorialStep::None) \
  X(LIST, reviewScoreList, std::vector<::Velmo::App::AppliReviewScore>, {}) \
  X(RECORD, transferCode, ::Velmo::App::AppliTransferCode, {})

#define VELMO_APPLI_SAVE_DATA_FIELDS_2(X) \
  X(LIST, transfer, std::vector<::Velmo::App::AppliTransferInfo>, {}) \
  X(RECORD, notifyLesson, ::Velmo::App::AppliNotifyObject, {}) \
  X(RECORD, notifyWork, ::Velmo::App::AppliNotifyObject, {}) \
  X(OPTEXT, latestInformationUpdatedAt, std::optional<std::string>, {}) \
  X(LIST, userCostomesMasterIds, std::vector<std::int32_t>, {}) \
  X(TEXT, myPageBGMHash, std::string, {}) \
  X(TEXT, myPageBGMBundleName, std::string, {}) \
  X(TEXT, myPageEventBGMHash, std::string, {}) \
  X(TEXT, myPageEventBGMBundleName, std::string, {}) \
  X(LIST, downloadBGMHashList, std::vector<std::string>, {}) \
  X(VALUE, lastBoardId, std::int32_t, 0) \
  X(OPTEXT, lastShownGuildAlertAt, std::optional<std::string>, {}) \
  X(OPTEXT, lastShownGuildUserAlertAt, std::optional<std::string>, {}) \
  X(LIST, hasShownTermsEventIdList, std::vector<std::int32_t>, {}) \
  X(VALUE, isClearTutorial, std::int32_t, 0) \
  X(VALUE, isOpenedForceInfomationToday, std::int32_t, 0) \
  X(LIST, hasSeenShopItemIds, std::vector<std::int32_t>, {}) \
  X(LIST, isShowedGachaPromotionMovieIds, std::vector<std::int32_t>, {}) \
  X(REF, prevProgressingLessonStatus, std::shared_ptr<::Velmo::App::LessonStatus>, {}) \
  X(VALUE, needToPlayMovieOnDownloading, bool, false) \
  X(LIST, lotteryAnimationShowLotteryIds, std::vector<std::int32_t>, {}) \
  X(TEXT, OpeningMoviePathInStreamingAsset, std::string, {}) \
  X(VALUE, rehearsalAnimationSkip, bool, false) \
  X(LIST, freebieTermShowedIds, std::vector<std::int32_t>, {}) \
  X(LIST, eventRankingResultPopupSchedules, std::vector<::Velmo::App::AppliEventRankingResultPopupSchedules>, {}) \
  X(VALUE, hasPlayedEndingMovie, bool, false) \
  X(RECORD, offlineUser, ::Velmo::Player::User, {}) \
  X(RECORD, offlineEventData, ::Velmo::Logic::Event, {}) \
  X(VALUE, hasAcceptedRefundPolicy, bool, false)

#define VELMO_APPLI_SAVE_DATA_FIELDS(X) VELMO_APPLI_SAVE_DATA_FIELDS_1(X) VELMO_APPLI_SAVE_DATA_FIELDS_2(X)

#define VELMO_APPLI_DECLARE_MEMBER(kind, name, Type, init) Type name = init;
#define VELMO_APPLI_MEMBER_NAME(kind, name, Type, init) , name

struct AppliSaveDataObjectHead {
  VELMO_APPLI_SAVE_DATA_FIELDS_1(VELMO_APPLI_DECLARE_MEMBER)
};
// The leading comma of the name list is eaten by the empty first entry.
BOOST_DESCRIBE_STRUCT(AppliSaveDataObjectHead, (), (VELMO_APPLI_SAVE_DATA_FIELDS_1(VELMO_APPLI_MEMBER_NAME)))

struct AppliSaveDataObject : AppliSaveDataObjectHead {
  // The typed-save key the registry lists the record under.
  static constexpr std::string_view kSaveTypeName = "AppliSaveData+DataObject";

  VELMO_APPLI_SAVE_DATA_FIELDS_2(VELMO_APPLI_DECLARE_MEMBER)
};
BOOST_DESCRIBE_STRUCT(AppliSaveDataObject, (AppliSaveDataObjectHead),
                      (VELMO_APPLI_SAVE_DATA_FIELDS_2(VELMO_APPLI_MEMBER_NAME)))

#undef VELMO_APPLI_DECLARE_MEMBER
#undef VELMO_APPLI_MEMBER_NAME

}  // namespace Velmo::App
