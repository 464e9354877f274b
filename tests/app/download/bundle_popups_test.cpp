// The bundle popups the login loads after the initial download, when they
// do not come: a bundle that fails to load and a loader that never answers
// both end, within the popup kit's bound, in the download flow's retry
// question. Its retry loads them again and the login's step goes on; its
// other button leaves for the title and the step never runs, even when
// the late answer comes after all. A failure while another retry question
// is open joins that question's retry; a question a page change cleared
// takes its reload along.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/message_master_accessor.h"
#include "tests/app/download/download_fixture.h"
#include "tests/ui/ui_test_support.h"
#include "ui/popup_factory.h"
#include "ui/popup_manager.h"
#include "ui/ui_settings.h"

namespace Velmo::AppDownloadTests {
namespace {

using AppDownload::AssetBundleEventHandler;
using UI::PopupManager;

// Keeps the request; the test answers it, or never does.
class HeldLoader : public UI::BundleLayoutLoader {
 public:
  explicit HeldLoader(std::shared_ptr<UI::BundleLayoutLoader> real) : real_(std::move(real)) {}
  void LoadLayouts(const std::vector<std::string>& names, std::function<void(const Layouts&)> onLoaded,
                   std::function<void(const std::string&)> onError) override {
    held_ = [this, names, onLoaded = std::move(onLoaded), onError = std::move(onError)] {
      real_->LoadLayouts(names, onLoaded, onError);
    };
  }
  void KeepLoaded(const std::string& name) override { real_->KeepLoaded(name); }
  void Answer() {
    if (held_) std::exchange(held_, nullptr)();
  }

 private:
  std::shared_ptr<UI::BundleLayoutLoader> real_;
  std::function<void()> held_;
};

class BundlePopups : public DownloadFlowTest {
 protected:
  void SetUp() override {
    DownloadFlowTest::SetUp();
    // The app's start-up path installs the failure answer.
    ServeAndPrepare(FlowStore(1, {}));
    UI::UISettings::SetBundlePopupsTimeOutSeconds(kBound);
  }

  // The popup bundles as layout files, less `skip`, each set in a folder
  // of its own.
  std::shared_ptr<UI::BundleLayoutLoader> Bundles(const std::string& skip = "") {
    const std::filesystem::path folder =
        std::filesystem::path(dir.path()) / ("popup-bundles-" + std::to_string(++bundleSets));
    return std::make_shared<UI::Testing::StandInBundles>(folder, Engine::LayoutFiles::SourceFolder() / "bundles", skip);
  }
  // The login's step after the popups, counted.
  void LoadAsTheLoginDoes() {
    PopupManager::instance().RecreateFactory();
    PopupManager::instance().Initialize([this] { ++afterPopups; });
  }
  bool AsksToRetry() {
    UI::MessagePopup* popup = WaitForPopup();
    return popup && PopupText(popup) ==
                        ::DTO::Accessor::MessageMasterAccessor::GetMessage(AssetBundleEventHandler::kRetryTimeout);
  }

  static constexpr double kBound = 2.0;
  int afterPopups = 0;
  int bundleSets = 0;
};

TEST_F(BundlePopups, AFailedOrSilentLoadAsksToRetryAndTheRetryLetsTheLoginGoOn) {
  struct Case {
    const char* name;
    bool silent;  // the loader never answers, so only the bound ends the wait
  };
  for (const Case& c : {Case{"a bundle that fails to load", false}, Case{"a loader that never answers", true}}) {
    SCOPED_TRACE(c.name);
    afterPopups = 0;
    std::shared_ptr<UI::BundleLayoutLoader> broken = Bundles("initial/popup/shop/shoppurchasepopup");
    UI::PopupFactory::SetLoader(c.silent ? std::make_shared<HeldLoader>(broken) : broken);
    LoadAsTheLoginDoes();
    if (c.silent) {
      harness->StepSeconds(kBound / 2);
      EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0) << "still within the bound";
    }
    ASSERT_TRUE(AsksToRetry());
    EXPECT_FALSE(PopupManager::instance().IsReady());

    UI::PopupFactory::SetLoader(Bundles());
    ASSERT_TRUE(TapPopupButton("Positive"));
    ASSERT_TRUE(RunUntil([&] { return afterPopups > 0; }));
    EXPECT_TRUE(PopupManager::instance().IsReady());
    StepFrames(10);
    EXPECT_EQ(afterPopups, 1);
    EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0);
  }
  EXPECT_EQ(backTopPages, 0);
}

TEST_F(BundlePopups, TheTitleButtonEndsTheWaitForGoodEvenWhenTheLateAnswerComes) {
  auto held = std::make_shared<HeldLoader>(Bundles());
  UI::PopupFactory::SetLoader(held);
  LoadAsTheLoginDoes();
  ASSERT_TRUE(AsksToRetry());
  ASSERT_TRUE(TapPopupButton("Negative"));
  StepFrames(10);
  EXPECT_EQ(backTopPages, 1);

  held->Answer();
  StepFrames(10);
  EXPECT_TRUE(PopupManager::instance().IsReady()) << "the late bundles still arrive";
  EXPECT_EQ(afterPopups, 0) << "the login's step was left at the title";
}

TEST_F(BundlePopups, AFailureWhileADownloadQuestionIsOpenIsRetriedByThatQuestion) {
  downloads().errorHandler()->OnDownloadError(Networking::DownloadAsset::ErrorType::Timeout, "initial/page/p0");
  ASSERT_TRUE(AsksToRetry());
  UI::PopupFactory::SetLoader(Bundles("initial/popup/common/inputpopup"));
  LoadAsTheLoginDoes();
  StepFrames(10);
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 1) << "one question for both";

  UI::PopupFactory::SetLoader(Bundles());
  ASSERT_TRUE(TapPopupButton("Positive"));
  ASSERT_TRUE(RunUntil([&] { return afterPopups > 0; }));
  EXPECT_EQ(afterPopups, 1);
}

TEST_F(BundlePopups, AQuestionClearedByAPageChangeTakesItsReloadAlong) {
  UI::PopupFactory::SetLoader(Bundles("initial/popup/common/inputpopup"));
  LoadAsTheLoginDoes();
  ASSERT_TRUE(AsksToRetry());
  // A page change clears the popups; the navigator then re-arms the handler.
  PopupManager::instance().Clear();
  downloads().errorHandler()->Reset();
  StepFrames(10);

  UI::PopupFactory::SetLoader(Bundles());
  downloads().errorHandler()->OnDownloadError(Networking::DownloadAsset::ErrorType::Timeout, "initial/page/p0");
  ASSERT_TRUE(AsksToRetry());
  ASSERT_TRUE(TapPopupButton("Positive"));
  StepFrames(15);
  EXPECT_EQ(afterPopups, 0) << "the login's step left with its question";
}

}  // namespace
}  // namespace Velmo::AppDownloadTests
