// The texts of the download page and its error popups come from the app's
// built-in message copy before the master package has arrived: a first run
// shows them while that package is still downloading.
#include <gtest/gtest.h>

#include "app/download/asset_bundle_event_handler.h"
#include "engine/core/resources.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/message_services.h"
#include "pages/download/download/download_controller.h"

namespace Velmo::AppDownloadTests {
namespace {

using AppDownload::AssetBundleEventHandler;
using ::DTO::Accessor::MessageMasterAccessor;
using Pages::Download::DownloadController;

class BuiltInDownloadTexts : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    MasterData::MessageServices::Reset();
    Engine::Resources::Clear();
  }
};

TEST_F(BuiltInDownloadTexts, EveryTextThePageAndItsPopupsShowIsShipped) {
  ASSERT_FALSE(Game::MasterDataManager::instance().IsReady()) << "no package: the built-in copy answers";
  const int ids[] = {DownloadController::kProgressText,
                     DownloadController::kCountText,
                     DownloadController::kMovieName,
                     DownloadController::kPartialDoneTitle,
                     DownloadController::kPartialDoneText,
                     DownloadController::kOk,
                     AssetBundleEventHandler::kTitle,
                     AssetBundleEventHandler::kRetryTimeout,
                     AssetBundleEventHandler::kRetryNotReachable,
                     AssetBundleEventHandler::kDiskFull,
                     AssetBundleEventHandler::kBrokenFile};
  for (const int id : ids) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(MessageMasterAccessor::GetMessage(id).empty());
  }
  // The progress texts take their numbers.
  EXPECT_EQ(MessageMasterAccessor::GetFormatMessage(DownloadController::kProgressText, {80}), "80%");
  EXPECT_EQ(MessageMasterAccessor::GetFormatMessage(DownloadController::kCountText, {4, 5}), "4/5");
}

}  // namespace
}  // namespace Velmo::AppDownloadTests
