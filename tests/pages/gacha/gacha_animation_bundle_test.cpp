// The draw animation from the downloaded animation bundle
// "initial/animations/zemra/prefab", on a store built from the content set
// with that bundle added (or joined, where the content has one): a bundle without the layout of the gacha's kind
// keeps the page's own animation and the draw reaches its results; with
// the layout the page plays the downloaded one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "pages/gacha/gacha_animation/gacha_animation.h"
#include "pages/gacha/gacha_animation/gacha_animation_scene.h"
#include "pages/gacha/shared/gacha_draw_popup.h"
#include "pages/gacha/shared/gacha_result_popups.h"
#include "tests/pages/gacha/gacha_session.h"
#include "tools/content_store.h"

namespace Velmo::Pages::Gacha {
namespace {

namespace fs = std::filesystem;

class GachaAnimationBundleTest : public GachaSession {
 protected:
  // The build's share folder with its store written again, holding the
  // animation bundle with these layouts.
  void UseAnimationBundle(const std::vector<std::pair<std::string, std::string>>& layouts) {
    const fs::path share = fs::path(dir.path()) / "share";
    fs::copy(VELMO_SHARE_DIR, share, fs::copy_options::recursive);
    Tools::AssetStoreFixture store;
    std::string error;
    ASSERT_TRUE(Tools::ContentStoreFixture({VELMO_CONTENT_DIR, VELMO_LAYOUTS_DIR}, store, error)) << error;
    // The content's own animations (the trophy's shine) live in the same
    // bundle: the layouts join it.
    std::vector<Tools::FixtureBundle>& bundles = store.groups.front().bundles;
    auto bundle = std::find_if(bundles.begin(), bundles.end(), [](const Tools::FixtureBundle& b) {
      return b.name == GachaAnimationScene::kAnimationBundle;
    });
    if (bundle == bundles.end()) {
      bundles.emplace_back().name = GachaAnimationScene::kAnimationBundle;
      bundle = std::prev(bundles.end());
    }
    for (const auto& [name, text] : layouts)
      bundle->assets.push_back(
          {name, Engine::AssetType::Text, std::vector<std::uint8_t>(text.begin(), text.end()), ""});
    fs::remove_all(share / "store");
    Tools::WrittenAssetStore written;
    ASSERT_TRUE(Tools::WriteAssetStore(store, (share / "store").string(), written, error)) << error;
    contentDir = share.string();
  }

  // The premium ten-draw up to its animation page.
  GachaAnimationScene* DrawPremiumTen() {
    GachaTopScene* page = OpenGacha();
    if (!page || !SelectGacha(*page, kPremiumGacha)) return nullptr;
    if (!Tap("AppliSceneManager/MainContent/DrawButtons/Multiple") || !TopPopup<GachaDrawPopup>()) return nullptr;
    if (!Engine::UIDriver::Tap("PopupManager/GachaDrawPopup/PopupBody/ButtonRoot/Positive")) return nullptr;
    GachaAnimationScene* animation = nullptr;
    // Started by the bundle's answer, well before the page's give-up wait.
    const int frames = static_cast<int>(GachaAnimationScene::kLoadWaitSeconds / home.session->FrameSeconds()) / 2;
    const bool started = home.StepUntil(
        [&] {
          animation = LivePage<GachaAnimationScene>();
          return animation && animation->animation() && animation->animation()->endCallback && !home.session->IsBusy();
        },
        frames);
    EXPECT_TRUE(started) << "the animation waits for nothing";
    return animation;
  }
};

TEST_F(GachaAnimationBundleTest, ABundleWithoutTheKindsLayoutKeepsThePagesOwnAnimation) {
  UseAnimationBundle(
      {{"gachaAnimation_9", R"({"name": "gachaAnimation_9", "components": [{"type": "GachaAnimation"}]})"}});
  GachaAnimationScene* animation = DrawPremiumTen();
  ASSERT_TRUE(animation) << home.transcript;
  EXPECT_FALSE(animation->usesDownloadedAnimation());
  ASSERT_TRUE(Tap("AppliSceneManager/MainContent/Animation/SkipButton"));
  EXPECT_TRUE(home.StepUntil([&] { return TopPopup<GachaMultipleResultPopup>() && !home.session->IsBusy(); }));
}

TEST_F(GachaAnimationBundleTest, TheKindsLayoutPlaysInsteadOfThePagesOwn) {
  UseAnimationBundle(
      {{"gachaAnimation_1", R"({"name": "gachaAnimation_1", "components": [{"type": "GachaAnimation"}]})"}});
  GachaAnimationScene* animation = DrawPremiumTen();
  ASSERT_TRUE(animation) << home.transcript;
  EXPECT_TRUE(animation->usesDownloadedAnimation());
  animation->animation()->Skip();
  EXPECT_TRUE(home.StepUntil([&] { return TopPopup<GachaMultipleResultPopup>() && !home.session->IsBusy(); }));
}

}  // namespace
}  // namespace Velmo::Pages::Gacha
