// The badge: the number up to the cap of constant 15 and the "over" text
// past it, the exclamation mark, its own picture; and the shared template
// made from the components bundle of the local asset store, returned at
// once when the bundle is loaded and handed over later when it is not.
#include "app/widgets/badge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/popups/shell_widgets.h"
#include "assets/download_asset_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/layout_reader.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"
#include "tests/assets/assets_fixture.h"

namespace Velmo::App {
namespace {

using Engine::FontStyle;
using Engine::GameObject;
using Networking::DownloadAsset::DownloadAssetManager;

// Copies the whole file through the stream buffer. A file that cannot be opened gives an empty
// string and no error, just as an empty file does.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Badges come about in two ways here. FromRepositoryLayout instantiates the layout file directly
// and needs no store; Serve starts a store and prepares the download manager, after which
// Badge::CreateBadgeTemplate can ask for the bundle. SetUp provides the cap and the message for
// both.
class BadgeTest : public AssetsTests::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    RegisterShellWidgetTypes();
    const std::string package = dir.path() + "/package";
    std::filesystem::create_directories(package);
    // Each temporary stream is destroyed at the end of its statement, so both files are flushed
    // and closed before UseFolder is given the folder. The cap of 99 and the pattern {0}+ together
    // make the "99+" the tests expect.
    std::ofstream(package + "/constant.csv") << "id,name,value\n15,BADGE_MAX,99\n";
    std::ofstream(package + "/message.csv") << "id,messageId,message,messageKo\n736,form_badge_limit,{0}+,{0}+\n";
    Game::MasterDataManager::instance().UseFolder(package);
  }
  void TearDown() override {
    // The tests that read the layout directly never call Serve, so there may be no store. Stalled
    // answers are let go before the download manager is reset and the base fixture torn down.
    if (store) store->Faults().ReleaseStalls();
    DownloadAssetManager::ResetForTests();
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    MasterData::MessageServices::Reset();
    AssetsTest::TearDown();
  }

  // The store with the components bundle of the repository's layouts, or
  // without it.
  void Serve(bool withComponents) {
    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    // Without the bundle the store still serves the sample content, so preparation can succeed and
    // the failure comes only when a badge asks for its bundle.
    if (withComponents) {
      Tools::FixtureBundle components;
      components.name = Badge::kComponentsBundle;
      const std::string layout =
          ReadFile(Engine::LayoutFiles::SourceFolder() / "bundles/initial/components/page/Badge.json");
      components.assets.push_back({Badge::kTemplateName, Engine::AssetType::Text, Testing::Bytes(layout), {}});
      // Goes into the sample's first group, so SampleStore must return at least one.
      fixture.groups[0].bundles.push_back(components);
    }
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    bool prepared = false;
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    // A failed ASSERT_TRUE in a helper returns from Serve only; the body of the calling test still
    // goes on.
    ASSERT_TRUE(RunUntil([&] { return prepared; }));
  }

  // A read error is recorded as a failure and gives null, so callers stop on a null badge before
  // they use it.
  Badge* FromRepositoryLayout() {
    auto read = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() /
                                              "bundles/initial/components/page/Badge.json");
    EXPECT_TRUE(read) << read.error;
    return read ? harness->runtime().Instantiate(*read.root, nullptr)->GetComponent<Badge>() : nullptr;
  }
};

TEST_F(BadgeTest, NumbersUpToTheCapAndTheOverTextPastIt) {
  Badge* badge = FromRepositoryLayout();
  ASSERT_NE(badge, nullptr);
  struct Case {
    int num;
    const char* shown;
  };
  // One badge takes the numbers in turn. 99 still shows as itself and 100 already reads "99+";
  // going from 100 down to 99 also proves that the over text does not stick.
  for (const Case& c : {Case{150, "99+"}, Case{100, "99+"}, Case{99, "99"}, Case{0, "0"}, Case{-3, "-3"}}) {
    SCOPED_TRACE(c.num);
    badge->ShowNum(c.num);
    EXPECT_EQ(badge->_text->text, c.shown);
    EXPECT_EQ(badge->_text->fontStyle, FontStyle::Italic);
    EXPECT_TRUE(badge->_text->gameObject()->activeSelf());
    EXPECT_FALSE(badge->_textForExclamation->gameObject()->activeSelf());
  }
}

TEST_F(BadgeTest, TheMarkReplacesTheNumberAndAPictureReplacesTheBackground) {
  Badge* badge = FromRepositoryLayout();
  ASSERT_NE(badge, nullptr);
  // The number is shown first so that its object is active; the check below then proves that
  // ShowExclamation turns it off.
  badge->ShowNum(4);
  badge->ShowExclamation();
  EXPECT_FALSE(badge->_text->gameObject()->activeSelf());
  EXPECT_TRUE(badge->_textForExclamation->gameObject()->activeSelf());
  EXPECT_EQ(badge->_textForExclamation->text, "!");
  EXPECT_EQ(badge->_textForExclamation->fontStyle, FontStyle::Normal);

  badge->ShowBadgeWithSprite("badge_new", true, 64, 32);
  EXPECT_EQ(badge->_image->sprite, "badge_new");
  EXPECT_EQ(badge->gameObject()->GetComponent<Engine::RectTransform>()->sizeDelta, (Engine::Vector2{64, 32}));
  badge->ShowNum(1);
  EXPECT_EQ(badge->_image->sprite, "badge_bg") << "the default picture comes back";
}

TEST_F(BadgeTest, ABadgeMadeAfterTheDownloadStillReachesItsPage) {
  Serve(true);
  GameObject* page = GameObject::Create("Home");
  Badge* later = nullptr;
  Badge* returned = Badge::CreateBadgeTemplate(page, [&](Badge* b) {
    later = b;
    // Runs inside the callback. The badge must still be inactive afterwards, so nothing may
    // activate it again once the callback has returned.
    b->gameObject()->SetActive(false);  // as the home page hides its badges
  });
  EXPECT_EQ(returned, nullptr) << "the bundle is still to be downloaded";
  ASSERT_TRUE(RunUntil([&] { return later != nullptr; }));
  EXPECT_EQ(later->gameObject()->parent(), page);
  EXPECT_FALSE(later->gameObject()->activeSelf()) << "the page could hide it";

  // Loaded now: the badge comes back at once, and the callback hears it too.
  int heard = 0;
  // No frame is stepped between this call and the checks, so the callback must have run, exactly
  // once, before the function returned.
  Badge* now = Badge::CreateBadgeTemplate(page, [&](Badge*) { ++heard; });
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->gameObject()->parent(), page);
  EXPECT_EQ(heard, 1);
}

TEST_F(BadgeTest, NoBadgeWhenTheBundleFailsOrThePageWentAway) {
  Serve(false);
  GameObject* page = GameObject::Create("Home");
  int heard = 0;
  EXPECT_EQ(Badge::CreateBadgeTemplate(page, [&](Badge*) { ++heard; }), nullptr);
  // There is no event to wait for when nothing should happen, so a fixed run of frames gives a
  // late callback time to show itself.
  StepFrames(60);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(page->childCount(), 0u);
  EXPECT_EQ(Badge::CreateBadgeTemplate(nullptr), nullptr);
}

TEST_F(BadgeTest, APageGoneBeforeTheDownloadGetsNoBadge) {
  Serve(true);
  GameObject* page = GameObject::Create("Home");
  int heard = 0;
  Badge::CreateBadgeTemplate(page, [&](Badge*) { ++heard; });
  // Destroyed before any frame is stepped, while the badge is still being waited for. `page` must
  // not be used after this, so only the callback count is checked.
  Engine::Runtime::Current().Destroy(page);
  StepFrames(60);
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace Velmo::App
