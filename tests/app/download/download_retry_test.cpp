// Retries that fail again: every failure after a retry asks again, however
// soon it comes, so a store that stays down keeps the player between the
// retry question and the title, and a store that comes back lets the
// download finish. The store is stopped before the download starts, or in
// the middle of it, cutting a transfer that is still coming.
#include <gtest/gtest.h>

#include <chrono>

#include "masterdata/message_master_accessor.h"
#include "server/fault_switches.h"
#include "tests/app/download/download_fixture.h"
#include "ui/popup_manager.h"

namespace Velmo::AppDownloadTests {
namespace {

using AppDownload::AssetBundleEventHandler;

class DownloadRetry : public DownloadFlowTest {
 protected:
  bool StartInitial() {
    downloads().DownloadInitBundle([this] { ++finished; });
    return RunUntil([&] { return finished > 0 || UI::PopupManager::instance().currentPopup() != nullptr; });
  }

  // A new store on the old port, so the addresses the client holds still
  // reach it.
  void RestartStore(int port) {
    Server::AssetStoreOptions options = Server::AssetStoreOptions::Defaults(dir.path() + "/store");
    options.port = port;
    store = std::make_unique<Server::AssetStore>(options);
    std::string error;
    ASSERT_TRUE(store->Start(&error)) << error;
  }

  // The retry question is on top and answers taps.
  bool AsksToRetry() {
    UI::MessagePopup* popup = WaitForPopup();
    if (popup == nullptr) return false;
    const std::string text = PopupText(popup);
    return text == Message(AssetBundleEventHandler::kRetryTimeout) ||
           text == Message(AssetBundleEventHandler::kRetryNotReachable);
  }

  static std::string Message(int id) { return ::DTO::Accessor::MessageMasterAccessor::GetMessage(id); }

  int finished = 0;
};

TEST_F(DownloadRetry, AStoreThatStaysDownAsksAfterEveryRetryAndAReturningStoreFinishes) {
  ServeAndPrepare(FlowStore(3, {}));
  const int port = store->Port();
  store->Stop();
  ASSERT_TRUE(StartInitial());
  ASSERT_TRUE(AsksToRetry());
  for (int retry = 1; retry <= 3; ++retry) {
    SCOPED_TRACE(retry);
    ASSERT_TRUE(TapPopupButton("Positive"));
    // The refused connection comes back long before the popup has closed.
    ASSERT_TRUE(AsksToRetry()) << "the failure after the retry asked again";
    EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 1);
    EXPECT_EQ(finished, 0);
  }

  RestartStore(port);
  ASSERT_TRUE(TapPopupButton("Positive"));
  ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
  EXPECT_EQ(downloads().downloadAsset, 4) << "the master package and three pages, each once";
  StepFrames(10);
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0);
}

TEST_F(DownloadRetry, AStoreThatStopsMidDownloadAsksAgainAfterARetryAndResumesWhenItIsBack) {
  ServeAndPrepare(FlowStore(3, {}));
  const int port = store->Port();
  // One bundle comes a chunk a second, so it is still on its way when the
  // store stops and cuts it.
  const std::string slow = written.Find("initial", "initial/page/p1")->relativePath;
  store->Faults().Add(Server::Fault::Trickle(256, std::chrono::seconds(1)).ForPath(slow));
  downloads().DownloadInitBundle([this] { ++finished; });
  ASSERT_TRUE(RunUntil([&] { return downloads().downloadAsset >= 3 && !store->Log().EntriesFor(slow).empty(); }))
      << "the others arrive";
  store->Stop();
  ASSERT_TRUE(AsksToRetry());

  ASSERT_TRUE(TapPopupButton("Positive"));
  ASSERT_TRUE(AsksToRetry()) << "the failure after the retry asked again";
  EXPECT_EQ(finished, 0);

  RestartStore(port);
  ASSERT_TRUE(TapPopupButton("Positive"));
  ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
  EXPECT_EQ(downloads().downloadAsset, 4) << "the cut bundle fetched again, counted once";
  EXPECT_EQ(backTopPages, 0);
}

}  // namespace
}  // namespace Velmo::AppDownloadTests
