/*
 * Follows the settings record from memory to its encrypted file and back. A setter changes the
 * record in memory, and the next harness step writes it if nothing saved it earlier; Save, Clear
 * and the catalog updates write without waiting for a step. StoredText and StoredJson read the
 * file back in the clear, while Restart followed by Load stands for a new run of the app. The
 * cases cover the stored format, what is kept from disk, and what remains when a file is missing,
 * unreadable or cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "engine/io/free_space.h"
#include "framework/game/game_save_data.h"
#include "net/endpoints/lesson/lesson_requests.h"
#include "tests/app/settings/settings_fixture.h"

namespace Velmo::AppTests {
namespace {

using App::AppliSaveData;

// Adds nothing of its own: the harness, Restart and the helpers that read the stored file come
// from SettingsTest.
class AppliSaveDataStorageTest : public SettingsTest {};

// The stored keys, in stored order, spelt as files in use spell them.
const std::vector<std::string> kStoredKeys = {"cardSort",
                                              "currentDeckNo",
                                              "bgmVolume",
                                              "seVolume",
                                              "voiceVolume",
                                              "isNotificationLp",
                                              "isNotificationAp",
                                              "isNotificationLateAtNight",
                                              "policyVer",
                                              "showReviewPopup",
                                              "Gift",
                                              "Url",
                                              "lastUsedDeckNoInQuest",
                                              "lastUsedDeckNoInRehearsal",
                                              "showTipsPageKeys",
                                              "resourceVersion",
                                              "uiLanguage",
                                              "voiceLanguage",
                                              "gender",
                                              "switchedExceedViewCardIds",
                                              "lessonTimeScale",
                                              "lessonAuto",
                                              "workAuto",
                                              "progressingLessonStatus",
                                              "workAnimationSkip",
                                              "workPlayData",
                                              "workPlayEventData",
                                              "currentTutorialStep",
                                              "reviewScoreList",
                                              "transferCode",
                                              "transfer",
                                              "notifyLesson",
                                              "notifyWork",
                                              "latestInformationUpdatedAt",
                                              "userCostomesMasterIds",
                                              "myPageBGMHash",
                                              "myPageBGMBundleName",
                                              "myPageEventBGMHash",
                                              "myPageEventBGMBundleName",
                                              "downloadBGMHashList",
                                              "lastBoardId",
                                              "lastShownGuildAlertAt",
                                              "lastShownGuildUserAlertAt",
                                              "hasShownTermsEventIdList",
                                              "isClearTutorial",
                                              "isOpenedForceInfomationToday",
                                              "hasSeenShopItemIds",
                                              "isShowedGachaPromotionMovieIds",
                                              "prevProgressingLessonStatus",
                                              "needToPlayMovieOnDownloading",
                                              "lotteryAnimationShowLotteryIds",
                                              "OpeningMoviePathInStreamingAsset",
                                              "rehearsalAnimationSkip",
                                              "freebieTermShowedIds",
                                              "eventRankingResultPopupSchedules",
                                              "hasPlayedEndingMovie",
                                              "offlineUser",
                                              "offlineEventData",
                                              "hasAcceptedRefundPolicy"};

TEST_F(AppliSaveDataStorageTest, TheFileOpensWithTheSaveFormatAndHoldsEveryKeyInOrder) {
  ASSERT_TRUE(AppliSaveData::Save());
  const std::string path = StoredPath();
  ASSERT_FALSE(path.empty()) << "registered as a typed save";
  EXPECT_EQ(std::filesystem::path(path).filename().string().size(), 64u) << "a hashed file name";

  // The bytes on disk are cipher text, not the JSON.
  std::ifstream raw(path, std::ios::binary);
  // Reads the file as raw bytes, past the storage layer. The extra parentheses around the first
  // iterator keep the line from being parsed as a function declaration.
  const std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find("bgmVolume"), std::string::npos);

  const boost::json::object stored = StoredJson();
  std::vector<std::string> keys;
  // A Boost.JSON object keeps its keys in the order they were inserted, so comparing the two lists
  // checks the order as well as the names. A key that is added, renamed or moved fails here.
  for (const auto& entry : stored) keys.emplace_back(entry.key());
  EXPECT_EQ(keys, kStoredKeys);

  // The defaults of a new record.
  EXPECT_EQ(stored.at("currentDeckNo").as_int64(), 1);
  // to_number accepts an integer or a floating value, so the check does not depend on how the
  // number was written. The cast to float drops the digits in which a double differs from 0.7f.
  EXPECT_FLOAT_EQ(static_cast<float>(stored.at("voiceVolume").to_number<double>()), 0.7f);
  EXPECT_EQ(stored.at("isNotificationLateAtNight").as_bool(), true);
  EXPECT_EQ(stored.at("gender").as_int64(), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(stored.at("lessonTimeScale").to_number<double>()), 1.5f);
  // Nested records are written as objects even in a record nobody has changed, not as null.
  EXPECT_TRUE(stored.at("cardSort").is_object());
  EXPECT_TRUE(stored.at("notifyLesson").is_object());
}

TEST_F(AppliSaveDataStorageTest, AnotherPasswordCannotOpenTheFile) {
  ASSERT_TRUE(AppliSaveData::Save());
  // Reads the file through the storage layer directly, with a different password. The failure
  // comes back in the result, so a caller has to ask ok() before using the text.
  const auto read = Storage::LocalSaveDirect::LoadText(StoredPath(), "wrongPasswd!");
  EXPECT_FALSE(read.ok());
}

TEST_F(AppliSaveDataStorageTest, TheRecordSurvivesARestart) {
  AppliSaveData::set_uiLanguage(2);
  AppliSaveData::set_bgmVolume(0.25f);
  AppliSaveData::set_showTipsPageKeys({"home", "event:12"});
  auto lesson = std::make_shared<App::LessonStatus>();
  lesson->lessonId = 31;
  // The third value is isColorfulMode, which is read back as true below.
  lesson->turnHistory.push_back({7, 1, true, false});
  AppliSaveData::set_progressingLessonStatus(lesson);
  AppliSaveData::set_isClearTutorial(1);
  // No Save call here: the setters leave the record dirty and this one frame writes them all
  // together.
  harness.Step();

  Restart();
  // The popup kit keeps its own copy of the language. Resetting it first means that the 2 found
  // below can have come from Load alone.
  UI::UISettings::Reset();
  AppliSaveData::Load();
  EXPECT_EQ(AppliSaveData::uiLanguage(), 2);
  EXPECT_EQ(UI::UISettings::uiLanguage(), 2) << "the loaded language reaches the popup kit";
  EXPECT_FLOAT_EQ(AppliSaveData::bgmVolume(), 0.25f);
  EXPECT_EQ(AppliSaveData::showTipsPageKeys(), (std::vector<std::string>{"home", "event:12"}));
  // A fatal check, because the lines below go through the pointer.
  ASSERT_TRUE(AppliSaveData::progressingLessonStatus());
  EXPECT_EQ(AppliSaveData::progressingLessonStatus()->lessonId, 31);
  ASSERT_EQ(AppliSaveData::progressingLessonStatus()->turnHistory.size(), 1u);
  EXPECT_TRUE(AppliSaveData::progressingLessonStatus()->turnHistory[0].isColorfulMode);
  EXPECT_FALSE(AppliSaveData::prevProgressingLessonStatus()) << "absent stays absent";
  EXPECT_EQ(AppliSaveData::isClearTutorial(), 1);
  // Loading is no change, so it must not leave a write pending.
  EXPECT_FALSE(AppliSaveData::isDirty());
}

TEST_F(AppliSaveDataStorageTest, NothingStoredOrUnreadableLoadsTheDefaultRecord) {
  // No frame is stepped before Load, so this value never reaches the disk. Load replaces the
  // record in memory and the unsaved 0.9 is lost, leaving the default of 0.4.
  AppliSaveData::set_bgmVolume(0.9f);
  AppliSaveData::Load();
  EXPECT_FLOAT_EQ(AppliSaveData::bgmVolume(), 0.4f) << "no file: a default record";

  AppliSaveData::set_bgmVolume(0.9f);
  // This step creates the file, so that there is a path to ask for and something to overwrite.
  harness.Step();
  const std::string path = StoredPath();
  // Truncates the stored file and replaces it with plain text, which the storage layer cannot
  // decrypt.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "not cipher text at all";
  Restart();
  AppliSaveData::Load();
  EXPECT_FLOAT_EQ(AppliSaveData::bgmVolume(), 0.4f);
  // A new change after the failed load makes the record be written again. The search below then
  // looks for the old content under a name containing ".unreadable" in the same folder.
  AppliSaveData::set_bgmVolume(0.6f);
  harness.Step();
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    keptAside = keptAside || entry.path().filename().string().find(".unreadable") != std::string::npos;
  EXPECT_TRUE(keptAside) << "the unreadable file is kept beside its replacement";
}

// The offline copy of the player keeps the album's data but never the
// transfer codes, their passwords or the refund applications.
TEST_F(AppliSaveDataStorageTest, TheOfflinePlayerCopyHoldsNoSecretsOnDisk) {
  // The player is filled with both kinds of data: a nickname, a card and a social link that should
  // remain, and codes, passwords and refund details that should not be written.
  Player::User user;
  user.nickName = "Mika";
  user.Card.push_back({});
  user.Card.back().id = 501;
  user.Link.Code.push_back({1, std::string("TRANSFER-CODE-77"), std::string("crypted-pw-secret")});
  user.Link.Social.push_back({2, 1, "social-9"});
  Player::UserCashPost cash;
  cash.email = "mika@example.invalid";
  cash.streetAddress1 = "1-2-3 Secret Street";
  user.Repayment.Cashpost.push_back(cash);
  Player::UserAccountTransfer bank;
  bank.accountNumber = "9876543210";
  user.Repayment.Accounttransfer.push_back(bank);
  Player::UserContactUs contact;
  contact.phoneNumber = "+81-0000-0000";
  user.Repayment.Contactus.push_back(contact);
  AppliSaveData::set_offlineUser(user);
  harness.Step();

  // StoredText is the decrypted content, in which "Mika" can be found. A secret missing from it
  // was therefore never written, rather than merely hidden by the cipher.
  const std::string text = StoredText();
  // An empty text would pass all the searches below without proving anything.
  ASSERT_FALSE(text.empty());
  for (const char* secret : {"TRANSFER-CODE-77", "crypted-pw-secret", "mika@example.invalid", "Secret Street",
                             "9876543210", "+81-0000-0000"}) {
    SCOPED_TRACE(secret);
    EXPECT_EQ(text.find(secret), std::string::npos);
  }
  EXPECT_NE(text.find("Mika"), std::string::npos) << "the album's data stays";

  Restart();
  AppliSaveData::Load();
  // The copy is also checked after a reload: Link loses its codes but keeps the social entry, and
  // the three Repayment lists come back empty while the card keeps its id 501.
  const Player::User& offline = AppliSaveData::offlineUser();
  EXPECT_EQ(offline.nickName, "Mika");
  ASSERT_EQ(offline.Card.size(), 1u);
  EXPECT_EQ(offline.Card[0].id, 501);
  EXPECT_TRUE(offline.Link.Code.empty());
  EXPECT_EQ(offline.Link.Social.size(), 1u);
  EXPECT_TRUE(offline.Repayment.Cashpost.empty());
  EXPECT_TRUE(offline.Repayment.Accounttransfer.empty());
  EXPECT_TRUE(offline.Repayment.Contactus.empty());
}

TEST_F(AppliSaveDataStorageTest, ClearWritesADefaultRecordAndDeleteRemovesTheFile) {
  AppliSaveData::set_policyVer(4);
  harness.Step();
  AppliSaveData::Clear();
  EXPECT_EQ(AppliSaveData::policyVer(), 0);
  // Read without stepping a frame, so Clear must have written the default record itself.
  EXPECT_EQ(StoredJson().at("policyVer").as_int64(), 0);

  // The path is taken before Delete, because afterwards StoredPath gives an empty string and could
  // not show that the file itself is gone.
  const std::string path = StoredPath();
  // Delete concerns the disk alone. The 5 set here is still in the record afterwards, unlike after
  // Clear, which resets memory and file together.
  AppliSaveData::set_policyVer(5);
  AppliSaveData::Delete();
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(StoredPath(), "") << "the registry entry goes too";
  EXPECT_EQ(AppliSaveData::policyVer(), 5) << "the record in memory stays";
}

// A write refused for lack of storage keeps the record; the next write
// stores it whole.
TEST_F(AppliSaveDataStorageTest, AFailedWriteIsRepairedByTheNextOne) {
  AppliSaveData::set_bgmVolume(0.3f);
  // Puts 0.3 on disk, the value the refused write must leave intact.
  harness.Step();
  // Reports no free space, so the next write is refused before it replaces the file. The override
  // stays in force until ClearOverride, so the repair below has to lift it first.
  Engine::FreeSpace::SetOverride(0);
  AppliSaveData::set_bgmVolume(0.2f);
  // The caller learns of the refusal from the return value. File and memory now differ: 0.3 is
  // stored while the record holds 0.2.
  EXPECT_FALSE(AppliSaveData::Save());
  EXPECT_FLOAT_EQ(static_cast<float>(StoredJson().at("bgmVolume").to_number<double>()), 0.3f) << "old file kept";
  EXPECT_FLOAT_EQ(AppliSaveData::bgmVolume(), 0.2f);

  Engine::FreeSpace::ClearOverride();
  // A different setting is changed on purpose. The record is written as a whole, so the 0.2 from
  // the refused write reaches the disk together with the new 0.1.
  AppliSaveData::set_seVolume(0.1f);
  harness.Step();
  const boost::json::object stored = StoredJson();
  EXPECT_FLOAT_EQ(static_cast<float>(stored.at("bgmVolume").to_number<double>()), 0.2f);
  EXPECT_FLOAT_EQ(static_cast<float>(stored.at("seVolume").to_number<double>()), 0.1f);
}

// Without a catalog that lists them, the opening movie has no local path
// and the home music is forgotten; both save at once.
TEST_F(AppliSaveDataStorageTest, PathsFromTheCatalogAreEmptyWithoutOne) {
  // Old values are stored first, so that the empty strings found later are the work of the updates
  // and not the defaults.
  AppliSaveData::set_OpeningMoviePathInStreamingAsset("/old/path");
  AppliSaveData::set_myPageBGMHash("oldhash");
  AppliSaveData::set_myPageBGMBundleName("partial/audio/bgm/mypage");
  AppliSaveData::set_myPageEventBGMHash("eventhash");
  harness.Step();

  AppliSaveData::instance().UpdateOpeningPathFromStreamingAsset();
  AppliSaveData::instance().UpdateMyPageBGM();
  EXPECT_EQ(AppliSaveData::OpeningMoviePathInStreamingAsset(), "");
  EXPECT_EQ(AppliSaveData::myPageBGMHash(), "");
  // The two kinds of music behave differently here: the home music is emptied when the catalog
  // does not list it, but the event hash keeps its old value until a listed one replaces it or
  // ClearMypageBGM is called.
  EXPECT_EQ(AppliSaveData::myPageEventBGMHash(), "eventhash") << "only a listed event music replaces it";
  EXPECT_FALSE(AppliSaveData::isDirty());
  // No frame was stepped since the updates, so the empty path in the file shows that they saved it
  // themselves.
  EXPECT_EQ(StoredJson().at("OpeningMoviePathInStreamingAsset").as_string(), "");

  // Clearing is what removes the event hash that the update left alone, and it too is found on
  // disk without a step.
  AppliSaveData::instance().ClearMypageBGM();
  EXPECT_EQ(StoredJson().at("myPageEventBGMHash").as_string(), "");
}

TEST_F(AppliSaveDataStorageTest, ALessonRetireClearsTheSavedProgressAndWritesIt) {
  auto lesson = std::make_shared<App::LessonStatus>();
  lesson->lessonId = 31;
  lesson->eventId = 5;
  // A turn is recorded so that the empty history after the retire is a visible change.
  lesson->turnHistory.push_back({7, 1, true, false});
  AppliSaveData::set_progressingLessonStatus(lesson);
  harness.Step();

  // An empty response is enough: merging a retire resets the lesson id to 0 and empties the turn
  // history of the saved progress, while the event id 5 stays. The progress record is kept rather
  // than removed.
  API::Lesson::MergeRetire(API::Lesson::RetireResponse{});
  // Taken as a copy, because the object returned by StoredJson is gone at the end of this
  // statement.
  const boost::json::object saved = StoredJson().at("progressingLessonStatus").as_object();
  EXPECT_EQ(saved.at("lessonId").as_int64(), 0) << "written at once, not on the next frame";
  EXPECT_EQ(saved.at("eventId").as_int64(), 5);
  EXPECT_TRUE(saved.at("turnHistory").as_array().empty());
}

}  // namespace
}  // namespace Velmo::AppTests
