// Skeletal characters built across frames from an asset store on 127.0.0.1
// serving the content set's skeletal bundles: each factory's character with its renderer, atlases
// and motions; independent builds; the costume texture alone; and the
// builds that end with one build error: a bundle the catalog lacks, a
// bundle that never arrives, a malformed skeleton file, a missing asset.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/download_asset_manager.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/rect_transform.h"
#include "framework/game/main_thread_delegator.h"
#include "story/skeleton/skeleton_factories.h"
#include "tests/assets/assets_fixture.h"
#include "tools/bundle_folders.h"

namespace Velmo::ApplicationSkeleton {
namespace {

using Networking::DownloadAsset::DownloadAssetManager;
using Strings = std::vector<std::string>;

constexpr const char* kBrokenMotion = "partial/spine/motion/broken";
constexpr const char* kEmptyMotion = "partial/spine/motion/empty";

// Points the costume page's skeleton file at another bundle.
class MotionAt : public SkeletonAssetBundleNameFactory {
 public:
  explicit MotionAt(std::string bundle) : _bundle(std::move(bundle)) {}
  std::string CreateMinimumMotionDataFileName() const override { return _bundle; }

 private:
  std::string _bundle;
};

// What one build reported.
struct Outcome {
  int successes = 0;
  int errors = 0;
  Engine::Handle<Engine::GameObject> object;
  std::string message;
  SkeletonSuccess success() {
    return [this](Engine::GameObject* o) {
      ++successes;
      object = Engine::Handle<Engine::GameObject>(o);
    };
  }
  BuildErrorCallback error() {
    return [this](const SplineBuildError& e) {
      ++errors;
      message = e.message();
    };
  }
  bool done() const { return successes + errors > 0; }
};

class SkeletonBuildTest : public AssetsTests::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    const std::filesystem::path content = Engine::LayoutFiles::SourceFolder().parent_path() / "content";
    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    std::string error;
    ASSERT_TRUE(Tools::AddBundleFolders(content / Tools::kBundleFolders, fixture.groups[1], error)) << error;
    auto& partial = fixture.groups[1].bundles;
    Tools::FixtureBundle broken;
    broken.name = kBrokenMotion;
    broken.assets.push_back({"minimum.skel", Engine::AssetType::Text, Testing::Bytes(R"({"bones": [{"name": )"), {}});
    partial.push_back(broken);
    Tools::FixtureBundle empty;
    empty.name = kEmptyMotion;
    empty.assets.push_back({"other.skel", Engine::AssetType::Text, Testing::Bytes("{}"), {}});
    partial.push_back(empty);
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    bool prepared = false;
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return prepared; }));
  }
  void TearDown() override {
    if (store) store->Faults().ReleaseStalls();
    DownloadAssetManager::ResetForTests();
    AssetsTest::TearDown();
  }

  bool Build(ISkeletonFactory& factory, Outcome& outcome) {
    factory.CreateSkeleton(outcome.success(), outcome.error());
    return RunUntil([&] { return outcome.done(); });
  }
  std::size_t Requests(const std::string& bundle) const {
    return store->Log().EntriesFor(BundlePath("partial", bundle)).size();
  }
};

struct Built {
  const char* what;
  std::shared_ptr<SkeletonFactoryBase> factory;
  bool ui;
  Strings pages;
};

TEST_F(SkeletonBuildTest, EveryFactoryBuildsItsCharacterFromTheContentStore) {
  const std::vector<Built> cases = {
      {"lesson", std::make_shared<LessonSkeletonFactory>(1, 3, 1, 5), false, {"chara", "lesson", "common"}},
      {"daily lesson", std::make_shared<DailyLessonSkeletonFactory>(2, 8, 1, 3), false, {"chara", "lesson", "common"}},
      {"event lesson",
       std::make_shared<EventLessonSkeletonFactory>(2, 3, 101, 1),
       false,
       {"chara", "lesson", "common"}},
      {"roulette", std::make_shared<RouletteSkeletonFactory>(1, 8), false, {"chara", "lesson", "common"}},
      {"skill", std::make_shared<SkillSkeletonFactory>(8), false, {"chara", "skill", "common"}},
      {"minimum", std::make_shared<MinimumSkeletonFactory>(2, 3), true, {"chara", "common"}},
  };
  for (const Built& c : cases) {
    Outcome outcome;
    ASSERT_TRUE(Build(*c.factory, outcome)) << c.what;
    ASSERT_EQ(outcome.successes, 1) << c.what << ": " << outcome.message;
    Engine::GameObject* object = outcome.object.get();
    ASSERT_NE(object, nullptr) << c.what;
    EXPECT_TRUE(object->activeSelf()) << c.what;
    EXPECT_EQ(object->parent(), nullptr) << c.what;
    Engine::SkeletonComponent* renderer = object->GetComponent<Engine::SkeletonAnimation>();
    if (c.ui) {
      EXPECT_EQ(renderer, nullptr) << c.what;
      renderer = object->GetComponent<Engine::SkeletonGraphic>();
      EXPECT_NE(object->GetComponent<Engine::RectTransform>(), nullptr) << c.what;
    }
    ASSERT_NE(renderer, nullptr) << c.what;
    ASSERT_TRUE(renderer->valid()) << c.what;
    const Engine::SkeletonData& data = *renderer->skeletonData;
    EXPECT_DOUBLE_EQ(data.scale(), SkeletonFactoryBase::kSkeletonScale) << c.what;
    Strings pages;
    for (const auto& atlas : data.atlases()) {
      pages.push_back(atlas->pageName());
      EXPECT_EQ(atlas->material()->shader(), SkeletonBuilderBase::kMaterialShader);
    }
    EXPECT_EQ(pages, c.pages) << c.what;
    // The character plays its motions on game time.
    ASSERT_TRUE(renderer->state()->SetAnimation(0, "c00_f", false)) << c.what;
    Engine::TrackEntryRef loop = renderer->state()->SetAnimation(0, "c01_r", true);
    ASSERT_TRUE(loop) << c.what;
    StepFrames(31);
    EXPECT_TRUE(loop->IsComplete()) << c.what;
  }
}

TEST_F(SkeletonBuildTest, TwoBuildsBackToBackGiveTwoObjectsAndTheSkillMotionTellsItsEvents) {
  SkillSkeletonFactory factory(3);
  Outcome first, second;
  factory.CreateSkeleton(first.success(), first.error());
  factory.CreateSkeleton(second.success(), second.error());
  ASSERT_TRUE(RunUntil([&] { return first.done() && second.done(); }));
  ASSERT_EQ(first.successes + second.successes, 2) << first.message << second.message;
  ASSERT_NE(first.object.get(), second.object.get());

  auto* renderer = first.object.get()->GetComponent<Engine::SkeletonAnimation>();
  Strings told;
  renderer->state()->AddEventListener(
      [&](Engine::TrackEntry&, const Engine::SkeletonEvent& e) { told.push_back(e.name + ":" + e.stringValue); });
  ASSERT_TRUE(renderer->state()->SetAnimation(0, "s03", false));
  StepFrames(31);
  EXPECT_EQ(told, (Strings{"event1:", "playse:se_lesson_skill", "event2:", "finish:"}));
}

TEST_F(SkeletonBuildTest, LoadTexturesGivesTheCostumeTextureFirst) {
  MinimumSkeletonFactory factory(1, 8);
  factory.SetCostumeId(2);
  TextureArray textures;
  bool failed = false;
  factory.LoadTextures([&](const TextureArray& t) { textures = t; }, [&](const SplineBuildError&) { failed = true; });
  ASSERT_TRUE(RunUntil([&] { return !textures.empty() || failed; }));
  ASSERT_EQ(textures.size(), 2u);
  EXPECT_EQ(textures[0]->sprite->name(), "08");
  EXPECT_EQ(textures[1]->sprite->name(), "common");
}

TEST_F(SkeletonBuildTest, ABundleTheCatalogLacksEndsTheBuildAtTheTexturesWithOneError) {
  MinimumSkeletonFactory factory(1, 99);  // no character 99, so no texture
  Outcome outcome;
  ASSERT_TRUE(Build(factory, outcome));
  StepFrames(10);
  EXPECT_EQ(outcome.errors, 1);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_FALSE(outcome.message.empty());
  EXPECT_EQ(Requests("partial/spine/motion/minimum"), 0u);
  EXPECT_EQ(Requests("partial/spine/atlas/chara"), 0u);
}

TEST_F(SkeletonBuildTest, ABundleThatNeverArrivesEndsTheBuildWithAnError) {
  store->Faults().Add(Server::Fault::StallUntilReleased().ForPath(BundlePath("partial", "partial/spine/atlas/chara")));
  DownloadAssetManager::instance().set_timeout(1.0f);
  MinimumSkeletonFactory factory(1, 3);
  Outcome outcome;
  ASSERT_TRUE(Build(factory, outcome));
  EXPECT_EQ(outcome.errors, 1);
  EXPECT_EQ(outcome.successes, 0);
}

TEST_F(SkeletonBuildTest, AMalformedOrMissingSkeletonFileEndsTheBuildWithAnError) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {kBrokenMotion, "minimum.skel"},  // the reader's fault
      {kEmptyMotion, "no asset minimum.skel"},
  };
  for (const auto& [bundle, says] : cases) {
    MinimumSkeletonFactory factory(1, 3, std::make_shared<MotionAt>(bundle));
    Outcome outcome;
    ASSERT_TRUE(Build(factory, outcome)) << bundle;
    StepFrames(5);
    EXPECT_EQ(outcome.errors, 1) << bundle;
    EXPECT_EQ(outcome.successes, 0) << bundle;
    EXPECT_NE(outcome.message.find(says), std::string::npos) << outcome.message;
  }
}

// A build whose atlas never arrives fails at the download's time-out; with
// no callbacks the error goes nowhere and the build still ends: its routine
// lets go of the builder it ran with.
TEST_F(SkeletonBuildTest, AnErrorWithoutACallbackIsDroppedAndTheBuildStillEnds) {
  store->Faults().Add(Server::Fault::StallUntilReleased().ForPath(BundlePath("partial", "partial/spine/atlas/chara")));
  DownloadAssetManager::instance().set_timeout(1.0f);
  MinimumSkeletonFactory factory(1, 3);
  const std::shared_ptr<ISkeletonBuilder>& builder = factory.builder();
  factory.CreateSkeleton(nullptr, nullptr);
  ASSERT_GT(builder.use_count(), 1) << "the build runs with the factory's builder";
  ASSERT_TRUE(RunUntil([&] { return builder.use_count() == 1; })) << "the build never ended";
  EXPECT_EQ(harness->ErrorCount(), 0u);
}

}  // namespace
}  // namespace Velmo::ApplicationSkeleton
