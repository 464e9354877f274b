// Pictures loaded into images through the asset facade from the local
// asset store on 127.0.0.1: paths by kind, the spinner while a card or
// item picture downloads, the names that mean no picture, the last request
// winning when an earlier download ends later, images destroyed mid-load,
// failed loads, member pictures hidden until loaded, and the trophy's shine
// effect created once.
#include "app/shell/sprite_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/io/asset_bundle_writer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "tests/assets/assets_fixture.h"
#include "ui/item_indicator.h"
#include "ui/ui_kit.h"

namespace Velmo::App {
namespace {

using Engine::GameObject;
using Engine::Image;
using Networking::DownloadAsset::DownloadAssetManager;
using SpriteType = ::EnumList::SpriteType;

// Builds a bundle with a single sprite in it. The bundle name and the sprite name are separate, so
// a test can tell which bundle an image was filled from. The size given here is what the tests
// later read back as spriteWidth and spriteHeight.
Tools::FixtureBundle Picture(const std::string& bundle, const std::string& sprite, uint32_t w = 64, uint32_t h = 48) {
  Tools::FixtureBundle b;
  b.name = bundle;
  const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 7, 7, 7};
  b.assets.push_back({sprite, Engine::AssetType::Sprite, Engine::SpriteAsset::Encode(w, h, png), {}});
  return b;
}

class SpriteUtilsTest : public AssetsTests::AssetsTest {
 protected:
  // The order matters: the store's contents are complete before it is served, the download manager
  // gets its address only after that, and the image is made once the manager is prepared.
  void SetUp() override {
    AssetsTest::SetUp();
    UI::RegisterUIComponentTypes();
    Engine::LayoutFiles::RegisterFolder(Engine::LayoutFiles::SourceFolder() / "resources");
    std::filesystem::create_directories(dir.path() + "/package");
    // Only gradeId and rank matter to the trophy test. Level 2 has grade 7 and rank 2, level 5 has
    // grade 12 and rank 3, which lead to the pictures 2007 and 3012 added below.
    std::ofstream(dir.path() + "/package/level.csv")
        << "id,totalExperience,maxLp,maxAp,maxWorkDeckMember,gradeId,rank\n"
           "2,0,0,0,0,7,2\n5,0,0,0,0,12,3\n";
    Game::MasterDataManager::instance().UseFolder(dir.path() + "/package");

    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    auto& initial = fixture.groups[0].bundles;
    initial.push_back(Picture("initial/textures/page/zemra/item/universal/301", "301"));
    // The size differs from the default 64 by 48, so the test with two overlapping requests can
    // see that the size, too, belongs to the later one.
    initial.push_back(Picture("initial/textures/page/zemra/item/universal/302", "302", 32, 32));
    initial.push_back(Picture("initial/textures/emblem/77", "77"));
    initial.push_back(Picture("initial/textures/page/zemra/trophy/universal/2007", "2007"));
    initial.push_back(Picture("initial/textures/page/zemra/trophy/universal/3012", "3012"));
    Tools::FixtureBundle shine;
    // The shine is served as a layout text, not a picture. The name in it is the one ChildrenNamed
    // looks for under the image.
    shine.name = "initial/animations/zemra/prefab";
    shine.assets.push_back({"GlossyAnimation",
                            Engine::AssetType::Text,
                            Testing::Bytes(R"({"name": "GlossyAnimation", "components": [{"type": "RectTransform"}]})"),
                            {}});
    initial.push_back(shine);
    auto& partial = fixture.groups[1].bundles;
    partial.push_back(Picture("partial/textures/card/m/bg2/1001", "1001"));
    // The sprite is named 1001_plain although the bundle path ends in 1001. Without this the bg
    // and bg2 cards would leave the same name on the image, and a mixed-up folder would go
    // unnoticed.
    partial.push_back(Picture("partial/textures/card/m/bg/1001", "1001_plain"));
    partial.push_back(Picture("partial/textures/zemra/member/3/3_1_smile", "3_1_smile"));
    partial.push_back(Picture("partial/textures/zemra/campaign/voting/4/universal/choice", "choice"));
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    bool prepared = false;
    // Prepare reports through its callback, so the frames have to run until it does; requests made
    // by the tests rely on this being finished.
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return prepared; }));
    image = GameObject::Create("Icon")->AddComponent<Image>();
    image->gameObject()->AddComponent<Engine::RectTransform>()->SetSize(100, 80);
    // A marker no bundle contains: as long as it is still there, nothing has been assigned to the
    // image.
    image->sprite = "before";
  }
  // Held downloads are let go first, before the manager they belong to is reset. The store is
  // checked for null because SetUp may have stopped before serving one. The singletons are reset
  // so that no table or resource reaches the next test.
  void TearDown() override {
    if (store) store->Faults().ReleaseStalls();
    DownloadAssetManager::ResetForTests();
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    Engine::Resources::Clear();
    AssetsTest::TearDown();
  }

  // Holds the next download of a bundle until ReleaseStalls.
  void Stall(const std::string& group, const std::string& bundle) {
    store->Faults().Add(Server::Fault::StallUntilReleased().ForPath(BundlePath(group, bundle)));
  }
  // Waits for exactly this many held downloads, not at least as many, so earlier ones must have
  // been released.
  bool WaitStalled(std::size_t count) {
    return RunUntil([&] { return store->Faults().StalledCount() == count; });
  }
  bool HasIndicator() const { return image->gameObject()->GetComponentInChildren<UI::ItemIndicator>(true) != nullptr; }
  // Counts direct children only, and counts duplicates, which is how a second shine would show.
  std::size_t ChildrenNamed(const std::string& name) const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < image->gameObject()->childCount(); ++i) {
      if (image->gameObject()->GetChild(i)->name() == name) ++n;
    }
    return n;
  }

  // Not owned by the fixture. It dangles once its object is destroyed, so a test that destroys it
  // sets it to null.
  Image* image = nullptr;
};

// Each download is held so that the state in the middle of a load can be looked at, then released
// to check the end state.
TEST_F(SpriteUtilsTest, LoadsEachKindFromItsPathAndShowsTheSpinnerOnlyForItemsAndCards) {
  struct Case {
    const char* what;
    std::function<void(Image*, SpriteUtils::Callback)> load;
    const char* group;
    const char* bundle;
    const char* sprite;
    bool spinner;
  };
  const Case cases[] = {
      {"an item", [](Image* i, auto cb) { SpriteUtils::SetSprite(SpriteType::Item, "301", i, cb); }, "initial",
       "initial/textures/page/zemra/item/universal/301", "301", true},
      {"a limit-broken medium card",
       [](Image* i, auto cb) { SpriteUtils::SetSpriteCard(SpriteType::CardM, "1001", i, true, cb); }, "partial",
       "partial/textures/card/m/bg2/1001", "1001", true},
      {"a plain medium card",
       [](Image* i, auto cb) { SpriteUtils::SetSpriteCard(SpriteType::CardM, "1001", i, false, cb); }, "partial",
       "partial/textures/card/m/bg/1001", "1001_plain", true},
      {"an emblem", [](Image* i, auto cb) { SpriteUtils::SetEmblemSprite(77, i, cb); }, "initial",
       "initial/textures/emblem/77", "77", false},
      {"a path in capitals",
       [](Image* i, auto cb) {
         // The store has this bundle in lower case only, so the load succeeds only if the path is
         // lowered before the lookup.
         SpriteUtils::SetSprite("Partial/Textures/Zemra/Campaign/Voting/4/Universal/Choice", i, cb);
       },
       "partial", "partial/textures/zemra/campaign/voting/4/universal/choice", "choice", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    image->sprite = "before";
    // The stall has to be in place before the load starts, or the download could finish before the
    // checks below.
    Stall(c.group, c.bundle);
    int called = 0;
    c.load(image, [&] { ++called; });
    ASSERT_TRUE(WaitStalled(1));
    // The load is certainly under way here: the spinner shows for items and cards alone, and the
    // old sprite stays until the new one is there.
    EXPECT_EQ(HasIndicator(), c.spinner);
    EXPECT_EQ(image->sprite, "before");
    store->Faults().ReleaseStalls();
    store->Faults().Clear();
    ASSERT_TRUE(RunUntil([&] { return called == 1; }));
    EXPECT_EQ(image->sprite, c.sprite);
    EXPECT_EQ(image->spriteWidth, 64);
    EXPECT_EQ(image->spriteHeight, 48);
    // The spinner is looked for only after one more frame, since its removal need not be complete
    // when the callback runs.
    StepFrames(1);
    EXPECT_FALSE(HasIndicator()) << "the spinner goes when the load ends";
  }
  EXPECT_EQ(SpriteUtils::PendingImageCount(), 0u);
}

TEST_F(SpriteUtilsTest, NamesThatMeanNoPictureCallBackAtOnceWithoutLoading) {
  // Both spellings of no picture are tried with the item and the member call.
  for (const char* name : {"0", ""}) {
    SCOPED_TRACE(name);
    int called = 0;
    SpriteUtils::SetSprite(SpriteType::Item, name, image, [&] { ++called; });
    // No frame runs between the call and this check, so the callback has to come from within
    // SetSprite itself.
    EXPECT_EQ(called, 1);
    SpriteUtils::SetMemberSprite(3, name, image, [&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(HasIndicator());
    EXPECT_EQ(image->sprite, "before");
    // A member picture is normally hidden while it loads. With nothing to load it must not be
    // hidden, as nothing would show it again.
    EXPECT_EQ(image->alpha(), 1.0f);
  }
  EXPECT_EQ(SpriteUtils::PendingImageCount(), 0u);
}

TEST_F(SpriteUtilsTest, TheLastRequestWinsWhenTheFirstDownloadEndsLast) {
  // Only 301 is held; 302 passes freely and so finishes first although it was asked for second.
  Stall("initial", "initial/textures/page/zemra/item/universal/301");
  std::vector<std::string> calls;
  SpriteUtils::SetSprite(SpriteType::Item, "301", image, [&] { calls.push_back("first"); });
  ASSERT_TRUE(WaitStalled(1));
  SpriteUtils::SetSprite(SpriteType::Item, "302", image, [&] { calls.push_back("second"); });
  ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(image->sprite, "302");
  store->Faults().ReleaseStalls();
  // The count reaches 0 only when the overtaken request has ended too, so the checks below run
  // after both downloads.
  ASSERT_TRUE(RunUntil([&] { return SpriteUtils::PendingImageCount() == 0; }));
  StepFrames(3);
  EXPECT_EQ(image->sprite, "302") << "the earlier request landing later changes nothing";
  EXPECT_EQ(image->spriteWidth, 32);
  // The overtaken request loses its callback as well as its picture. Callers must not count on one
  // callback per call.
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  EXPECT_FALSE(HasIndicator()) << "both spinners went";
}

TEST_F(SpriteUtilsTest, AnImageDestroyedMidLoadIsNotTouchedAndTheCallbackStillRuns) {
  Stall("initial", "initial/textures/page/zemra/item/universal/301");
  int called = 0;
  SpriteUtils::SetSprite(SpriteType::Item, "301", image, [&] { ++called; });
  ASSERT_TRUE(WaitStalled(1));
  // The image goes while its download is still held, and the frame after it lets the destruction
  // take effect before the data arrives.
  Engine::Runtime::Current().Destroy(image->gameObject());
  image = nullptr;
  StepFrames(1);
  store->Faults().ReleaseStalls();
  // Unlike an overtaken request, one whose image is gone still calls back, so a caller waiting for
  // several pictures is not left hanging.
  ASSERT_TRUE(RunUntil([&] { return called == 1; }));
  EXPECT_EQ(SpriteUtils::PendingImageCount(), 0u);
}

TEST_F(SpriteUtilsTest, AFailedLoadLeavesTheImageAsItWasAndNeverCallsBack) {
  int called = 0;
  SpriteUtils::SetSprite(SpriteType::Item, "999", image, [&] { ++called; });  // no such bundle
  // A second missing name for the same image, this time given as a path. Both requests have to
  // leave the pending count, though neither succeeds.
  SpriteUtils::SetSprite("partial/textures/none", image, [&] { ++called; });
  ASSERT_TRUE(RunUntil([&] { return SpriteUtils::PendingImageCount() == 0; }));
  StepFrames(2);
  // Failure is silent towards the caller: code that waits for the callback gets no sign of it.
  EXPECT_EQ(called, 0);
  EXPECT_EQ(image->sprite, "before");
  EXPECT_FALSE(HasIndicator());

  // A store that answers with an error: the same.
  const std::string path = BundlePath("initial", "initial/textures/page/zemra/item/universal/302");
  // This bundle does exist in the store, so here the failure comes from the answer and not from a
  // missing name.
  store->Faults().Add(Server::Fault::Status(500, false, 0).ForPath(path));
  SpriteUtils::SetSprite(SpriteType::Item, "302", image, [&] { ++called; });
  ASSERT_TRUE(RunUntil([&] { return SpriteUtils::PendingImageCount() == 0; }));
  EXPECT_EQ(called, 0);
  EXPECT_EQ(image->sprite, "before");
}

TEST_F(SpriteUtilsTest, AMemberPictureIsHiddenUntilLoadedAndGetsItsAlphaBack) {
  // A value other than 1 shows that the image's own alpha is put back, not a fixed one.
  image->SetAlpha(0.5f);
  Stall("partial", "partial/textures/zemra/member/3/3_1_smile");
  int called = 0;
  SpriteUtils::SetMemberSprite(3, "p3_1_smile", image, [&] { ++called; });
  ASSERT_TRUE(WaitStalled(1));
  // The image is hidden as soon as the load is under way, so the old picture is not seen in the
  // meantime.
  EXPECT_EQ(image->alpha(), 0.0f);
  // Asked again while hidden: the alpha to give back is still the first one.
  SpriteUtils::SetMemberSprite(3, "p3_1_smile", image, [&] { ++called; });
  store->Faults().ReleaseStalls();
  ASSERT_TRUE(RunUntil([&] { return SpriteUtils::PendingImageCount() == 0; }));
  EXPECT_EQ(called, 1) << "only the latest request calls back";
  EXPECT_EQ(image->sprite, "3_1_smile");
  // Had the second request remembered the alpha it found, which was 0, the image would have stayed
  // invisible.
  EXPECT_EQ(image->alpha(), 0.5f);

  // A member picture that is not there leaves the image invisible.
  SpriteUtils::SetMemberSprite(3, "p9_9_none", image, [&] { ++called; });
  ASSERT_TRUE(RunUntil([&] { return SpriteUtils::PendingImageCount() == 0; }));
  EXPECT_EQ(called, 1);
  // The alpha comes back only with a loaded picture. This differs from a failed item picture,
  // which leaves the image as it was.
  EXPECT_EQ(image->alpha(), 0.0f);
}

TEST_F(SpriteUtilsTest, TheTrophyOfRankThreeGetsOneShineEvenWhenSetTwice) {
  // The 5 is a level. Its row gives rank 3 and grade 12, hence the sprite 3012.
  SpriteUtils::SetTrophySprite(5, image);
  ASSERT_TRUE(RunUntil([&] { return ChildrenNamed("GlossyAnimation") == 1; }));
  // There is no further wait after the shine appears, so the picture has to be set by then.
  EXPECT_EQ(image->sprite, "3012");
  SpriteUtils::SetTrophySprite(5, image);
  ASSERT_TRUE(RunUntil([&] { return SpriteUtils::PendingImageCount() == 0; }));
  // The extra frames give a second shine time to appear; counting at once could miss it.
  StepFrames(10);
  EXPECT_EQ(ChildrenNamed("GlossyAnimation"), 1u);

  auto* low = GameObject::Create("Low")->AddComponent<Image>();
  SpriteUtils::SetTrophySprite(2, low);
  ASSERT_TRUE(RunUntil([&] { return low->sprite == "2007"; }));
  StepFrames(10);
  EXPECT_EQ(low->gameObject()->childCount(), 0u) << "ranks below three get no shine";
  // The name is the rank followed by the grade padded to three digits: 3 and 012. A longer grade
  // is kept whole, so 1 and 1234 give 11234.
  EXPECT_EQ(SpriteUtils::TrophySpriteName(3, 12), "3012");
  EXPECT_EQ(SpriteUtils::TrophySpriteName(1, 1234), "11234");
}

}  // namespace
}  // namespace Velmo::App
