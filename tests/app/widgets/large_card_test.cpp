// The large card picture against the local asset store: the three bundle
// names by rule, the layers filled from the real layout file, the spinner,
// the last request winning and a failed download.
#include "app/widgets/large_card.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/popups/shell_widgets.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/sprite_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_files.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "tests/assets/assets_fixture.h"

namespace Velmo::App {
namespace {

using Engine::GameObject;
using Networking::DownloadAsset::DownloadAssetManager;

// Builds a bundle holding a single sprite. A layer is later checked by its sprite name, so each
// bundle needs a name of its own to show which one was drawn.
Tools::FixtureBundle Picture(const std::string& bundle, const std::string& sprite) {
  Tools::FixtureBundle b;
  b.name = bundle;
  const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 7, 7, 7};
  b.assets.push_back({sprite, Engine::AssetType::Sprite, Engine::SpriteAsset::Encode(64, 90, png), {}});
  return b;
}

// SetUp writes a card table, serves a store with matching picture bundles, prepares the download
// manager and builds the card from its layout file. A test then calls Initialize, steps until the
// callback has run and compares the sprite names in the layers. The managers used are shared by
// the whole process, so TearDown has to reset them for the next test.
class LargeCardTest : public AssetsTests::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    // The widget types have to be known before the layout that names them is built further down.
    RegisterShellWidgetTypes();
    Engine::LayoutFiles::RegisterFolder(Engine::LayoutFiles::SourceFolder() / "resources");
    std::filesystem::create_directories(dir.path() + "/package");
    // 345: limit-break artwork; 346: none; 12: frame type 10, three digits of rarity.
    std::ofstream(dir.path() + "/package/card.csv")
        << "id,rarity,seriesId,charaId,attribute,imageId,frameTypeId,skillId,hasSpecial,baseParam1,baseParam2,"
           "baseParam3,maxParam1,maxParam2,maxParam3,extraParam\n"
           "345,3,1,5,1,2,1,1,1,0,0,0,0,0,0,0\n"
           "346,3,1,5,1,2,1,1,0,0,0,0,0,0,0,0\n"
           "12,100,1,11,1,7,10,1,0,0,0,0,0,0,0,0\n";
    // Comes after the table is written, so that the folder already holds card.csv when the first
    // card row is asked for.
    Game::MasterDataManager::instance().UseFolder(dir.path() + "/package");

    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    // A reference into the fixture, so the bundles pushed below belong to the store served
    // afterwards. Adding them after ServeStore would be too late.
    auto& partial = fixture.groups[1].bundles;
    partial.push_back(Picture("partial/textures/card/l/bg/345", "bg345"));
    // Only 345 gets a bg2 bundle, in line with its hasSpecial of 1. Card 346 shares frame and name
    // with 345, because both rows agree on frame type, rarity, image and character.
    partial.push_back(Picture("partial/textures/card/l/bg2/345", "bg2_345"));
    partial.push_back(Picture("partial/textures/card/l/bg/346", "bg346"));
    partial.push_back(Picture("partial/textures/card/l/frame/l_01_03", "frame0103"));
    partial.push_back(Picture("partial/textures/card/l/name/l_02_03_05", "name020305"));
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    // The address and the resource version exist only once the store is being served, so this
    // follows ServeStore. Prepare in turn needs these parameters, and cards are requested only
    // after it has called back.
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    bool prepared = false;
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return prepared; }));

    auto layout = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() /
                                                "resources/components/widgets/LargeCard.json");
    ASSERT_TRUE(layout) << layout.error;
    root = Engine::Runtime::Current().Instantiate(*layout.root, nullptr);
    card = root->GetComponent<LargeCard>();
    ASSERT_NE(card, nullptr);
  }
  void TearDown() override {
    // Stalled replies are let go first so that no request is still held while the rest is taken
    // down. The store may be null here if SetUp stopped early.
    if (store) store->Faults().ReleaseStalls();
    DownloadAssetManager::ResetForTests();
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    Engine::Resources::Clear();
    // The list of switched cards is saved data that would otherwise carry over and change which
    // artwork the next test gets.
    AppliSaveData::set_switchedExceedViewCardIds({});
    AssetsTest::TearDown();
  }

  // Gives the sprite name of a layer, empty while nothing has been loaded into it. The layer must
  // exist, as the lookup is not checked.
  std::string Layer(const char* name) const { return root->Find(name)->GetComponent<Engine::Image>()->sprite; }
  bool HasSpinner() const { return root->Find("Indicator") != nullptr; }

  GameObject* root = nullptr;
  LargeCard* card = nullptr;
};

TEST_F(LargeCardTest, BundleNamesFollowTheCardRowWithTwoDigitParts) {
  struct Case {
    int id;
    bool exceeded;
    // In the order background, frame, name; the check of GetBgAssetName relies on the background
    // being first.
    std::array<std::string, 3> names;
  };
  const Case cases[] = {
      {345,
       true,
       {"partial/textures/card/l/bg2/345", "partial/textures/card/l/frame/l_01_03",
        "partial/textures/card/l/name/l_02_03_05"}},
      {345,
       false,
       {"partial/textures/card/l/bg/345", "partial/textures/card/l/frame/l_01_03",
        "partial/textures/card/l/name/l_02_03_05"}},
      // No second artwork: "bg" even when limit-broken.
      {346,
       true,
       {"partial/textures/card/l/bg/346", "partial/textures/card/l/frame/l_01_03",
        "partial/textures/card/l/name/l_02_03_05"}},
      // Longer numbers keep all their digits.
      {12,
       false,
       {"partial/textures/card/l/bg/12", "partial/textures/card/l/frame/l_10_100",
        "partial/textures/card/l/name/l_07_100_11"}},
      // A card the table lacks reads as an all-zero row.
      {999,
       true,
       {"partial/textures/card/l/bg/999", "partial/textures/card/l/frame/l_00_00",
        "partial/textures/card/l/name/l_00_00_00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The frame name is built from frame type and rarity, the name picture from image, rarity and
    // character, each padded to two digits. Card 345 gives l_01_03 and l_02_03_05; card 12 gives
    // l_10_100 and l_07_100_11, as padding cuts nothing off. No bundle has to exist for this: the
    // store has none for 12 or 999.
    EXPECT_EQ(LargeCard::GetAssetBundleNames(c.id, c.exceeded), c.names);
    EXPECT_EQ(LargeCard::GetBgAssetName(c.id, c.exceeded), c.names[0]);
  }
  EXPECT_TRUE(LargeCard::ContainsDirectory("partial/textures/card/l/bg2/345", "bg2"));
  // Whole folder names are compared. A plain text search would find "bg" inside "bg2" and mistake
  // the second artwork for the first.
  EXPECT_FALSE(LargeCard::ContainsDirectory("partial/textures/card/l/bg2/345", "bg"));
}

TEST_F(LargeCardTest, AnOwnedCardShowsItsSecondArtworkUnlessSwitchedBack) {
  struct Case {
    const char* what;
    // Any count above zero is limit-broken: 1 picks the second artwork, and 2 would as well if the
    // card were not switched back.
    int exceed;
    bool switchedBack;
    const char* bg;
  };
  const Case cases[] = {
      {"limit-broken", 1, false, "bg2_345"},
      {"limit-broken, switched back", 2, true, "bg345"},
      {"not limit-broken", 0, false, "bg345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list holds the id of the owned card, 77, and not the master id 345. It is set for each
    // case because it outlives the loop pass.
    AppliSaveData::set_switchedExceedViewCardIds(c.switchedBack ? std::vector<std::int32_t>{77}
                                                                : std::vector<std::int32_t>{});
    Player::Card owned;
    owned.id = 77;
    owned.masterId = 345;
    owned.exceed = c.exceed;
    int loaded = 0;
    card->Initialize(owned, [&] { ++loaded; });
    // The callback is the signal that the layers can be read, so the checks below need no further
    // frames.
    ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
    EXPECT_EQ(Layer("Bg"), c.bg);
    EXPECT_EQ(Layer("Frame"), "frame0103");
    EXPECT_EQ(Layer("Name"), "name020305");
    EXPECT_EQ(card->masterId(), 345);
  }
}

TEST_F(LargeCardTest, TheSpinnerGoesForGoodWithTheFirstPicture) {
  EXPECT_TRUE(HasSpinner());
  int loaded = 0;
  card->Initialize(345, [&] { ++loaded; });
  ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
  // One more frame lets the removed spinner leave the tree before it is looked up.
  StepFrames(1);
  EXPECT_FALSE(HasSpinner());
  card->ShowIndicator();  // nothing left to show
  card->Initialize(346, [&] { ++loaded; });
  ASSERT_TRUE(RunUntil([&] { return loaded == 2; }));
  EXPECT_EQ(Layer("Bg"), "bg346");
  EXPECT_FALSE(HasSpinner());
}

TEST_F(LargeCardTest, TheLastRequestWinsWhenTheFirstDownloadEndsLast) {
  // Holds back only the second artwork of 345, so the first request cannot finish while the
  // background of 346 is free to arrive.
  store->Faults().Add(
      Server::Fault::StallUntilReleased().ForPath(BundlePath("partial", "partial/textures/card/l/bg2/345")));
  std::vector<std::string> calls;
  card->Initialize(345, true, [&] { calls.push_back("first"); });
  // Waiting for the stall proves that the first download is under way. Otherwise the second
  // request might overtake one that had never started.
  ASSERT_TRUE(RunUntil([&] { return store->Faults().StalledCount() == 1; }));
  card->Initialize(346, [&] { calls.push_back("second"); });
  ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(Layer("Bg"), "bg346");
  store->Faults().ReleaseStalls();
  // No pending image means the late background has been dealt with, and the extra frames give a
  // stray callback time to show up. Checking right after the release would pass even if the old
  // picture landed later.
  ASSERT_TRUE(RunUntil([&] { return SpriteUtils::PendingImageCount() == 0; }));
  StepFrames(3);
  EXPECT_EQ(Layer("Bg"), "bg346") << "the earlier request landing later changes nothing";
  // The replaced request stays silent: its callback is dropped along with its picture.
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  EXPECT_EQ(card->masterId(), 346);
}

TEST_F(LargeCardTest, AFailedDownloadReportsItsTextAndKeepsLayersAndSpinner) {
  int loaded = 0;
  std::vector<std::string> errors;
  // 999 names bundles no catalog holds.
  card->Initialize(
      999, [&] { ++loaded; }, [&](const std::string& e) { errors.push_back(e); });
  ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
  // All three bundle names of 999 are missing, yet one error is expected. The extra frames would
  // reveal a second report.
  StepFrames(2);
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_FALSE(errors[0].empty());
  EXPECT_TRUE(HasSpinner());
  EXPECT_EQ(Layer("Bg"), "");
  EXPECT_EQ(SpriteUtils::PendingImageCount(), 0u);
}

TEST_F(LargeCardTest, ColourReachesEveryLayerAndOnlyBgCanStayShown) {
  int loaded = 0;
  card->Initialize(345, [&] { ++loaded; });
  ASSERT_TRUE(RunUntil([&] { return loaded == 1; }));
  // 0.5 has an exact float value, so the alpha can be compared without a tolerance.
  card->set_color(Engine::Color{1, 1, 1, 0.5f});
  for (const char* layer : {"Bg", "Frame", "Name"})
    EXPECT_EQ(root->Find(layer)->GetComponent<Engine::Image>()->color.a, 0.5f) << layer;
  EXPECT_EQ(card->color().a, 0.5f);
  card->ShowOnlyBg();
  EXPECT_TRUE(root->Find("Bg")->activeSelf());
  EXPECT_FALSE(root->Find("Frame")->activeSelf());
  EXPECT_FALSE(root->Find("Name")->activeSelf());
  // The card's image is its background layer, the one that ShowOnlyBg leaves active.
  EXPECT_EQ(card->GetCardImage(), root->Find("Bg")->GetComponent<Engine::Image>());

  // Added without the layout, this card has no layers, so reading its colour must cope with a
  // missing background.
  auto* bare = GameObject::Create("Bare")->AddComponent<LargeCard>();
  EXPECT_EQ(bare->color().a, 1.0f) << "white without a background layer";
  EXPECT_EQ(bare->color().r, 1.0f);
}

}  // namespace
}  // namespace Velmo::App
