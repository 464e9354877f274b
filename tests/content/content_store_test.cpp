// The asset-store tree of the built share folder holds what the game
// downloads: the master package with every table of the content set, a
// bundle per page layout, the 111 popup bundles (each one layout that reads,
// carrying the popup's class wherever that class is built), the opening
// movie as a raw file of a scrambled bundle of its clip, the music of the
// music table in the partial group, a clip for every sound effect the
// client names and every member voice the home and card pages play in the
// initial group, and a settings file that names both servers once their
// addresses are filled in; and every picture the tutorial's talks name.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/download/appli_download_asset_manager.h"
#include "app/shell/path_utils.h"
#include "app/sound/appli_sound_controllers.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/talk/tutorial_talk.h"
#include "assets/cache/catalog_list_reader.h"
#include "assets/settings/settings_file.h"
#include "engine/core/device.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/file_system.h"
#include "engine/media/audio_clip.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "framework/config/game_config.h"
#include "framework/util/crypto_util.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "server/content_folder.h"
#include "tests/content/content_test_support.h"
#include "tools/content_store.h"
#include "tools/layout_pack.h"
#include "ui/popup_factory.h"

namespace {

using namespace Velmo;
using namespace Velmo::Testing;
namespace DA = Networking::DownloadAsset;
namespace fs = std::filesystem;

class ContentStoreTest : public ContentTablesTest {
 protected:
  fs::path GroupFolder(std::string_view group) const {
    return ShareFolder() / "store" / "resources" / std::string(Tools::kContentResourceVersion) / "Android" /
           std::string(group);
  }

  std::shared_ptr<DA::DTOAssetBundleContainer> Catalog(std::string_view group) const {
    const std::string name = Networking::AssetBundle::AssetBundleUtil::CreateAssetBundleCatalogFileHash(group);
    auto bytes = Engine::FileSystem::ReadAll((GroupFolder(group) / name).string());
    if (!bytes) return nullptr;
    return Networking::AssetBundle::ReadCatalogList(std::move(*bytes), name).container;
  }

  // The bundle of that catalog row, unscrambled and loaded.
  std::shared_ptr<Engine::AssetBundle> Bundle(std::string_view group, const DA::DTOAssetBundle& row) const {
    auto bytes = Engine::FileSystem::ReadAll((GroupFolder(group) / row.hash).string());
    if (!bytes) return nullptr;
    Util::CryptoUtil::Xor(*bytes, Game::GameConfig::XorKey(), Game::GameConfig::XorLengthMax());
    auto bundle = Engine::AssetBundle::LoadFromMemory(std::move(*bytes));
    return bundle ? *bundle : nullptr;
  }
};

const DA::DTOAssetBundle* Row(const DA::DTOAssetBundleContainer& catalog, std::string_view name) {
  return catalog.Item(std::string(name));
}

TEST_F(ContentStoreTest, TheInitialGroupHoldsTheMasterPackageThePagesAndEveryPopup) {
  Tools::LayoutPack::RegisterLayoutTypes();
  auto catalog = Catalog("initial");
  ASSERT_TRUE(catalog);

  const DA::DTOAssetBundle* master = Row(*catalog, "initial/master");
  ASSERT_TRUE(master);
  auto package = Bundle("initial", *master);
  ASSERT_TRUE(package);
  std::size_t tables = 0;
  for (const auto& entry : fs::recursive_directory_iterator(ContentMaster())) tables += entry.is_regular_file();
  EXPECT_EQ(package->GetAllAssetNames().size(), tables);
  EXPECT_TRUE(package->LoadAsset<Engine::TextAsset>("Assets/AssetBundle/initial/master/card.csv"));

  for (const char* page : {"initial/page/mypage/index", "initial/page/download/index"}) {
    const DA::DTOAssetBundle* row = Row(*catalog, page);
    ASSERT_TRUE(row) << page;
    auto bundle = Bundle("initial", *row);
    ASSERT_TRUE(bundle) << page;
    EXPECT_TRUE(bundle->LoadAsset<Engine::TextAsset>("MainContent")) << page;
  }

  // The shared component templates: the badge and the plain tab.
  const DA::DTOAssetBundle* components = Row(*catalog, "initial/components/page");
  ASSERT_TRUE(components);
  auto shared = Bundle("initial", *components);
  ASSERT_TRUE(shared);
  std::vector<std::string> templates = shared->GetAllAssetNames();
  std::sort(templates.begin(), templates.end());
  EXPECT_EQ(templates, (std::vector<std::string>{"Badge", "TabButton"}));

  for (const UI::PopupFactory::Entry& entry : UI::PopupFactory::Entries()) {
    const std::string name = entry.bundleName();
    SCOPED_TRACE(name);
    const DA::DTOAssetBundle* row = Row(*catalog, name);
    ASSERT_TRUE(row);
    auto bundle = Bundle("initial", *row);
    ASSERT_TRUE(bundle);
    ASSERT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{entry.name});
    auto text = bundle->LoadAsset<Engine::TextAsset>(entry.name);
    ASSERT_TRUE(text);
    Engine::LayoutReadResult layout = Engine::LayoutReader::Read(text->text());
    ASSERT_TRUE(layout) << layout.error;
    EXPECT_EQ(layout.root->name(), entry.name);
    EXPECT_TRUE(layout.root->Find("PopupBody"));
    if (Engine::ComponentRegistry::Has(entry.className)) {
      EXPECT_NE(text->text().find(std::string("\"") + entry.className + "\""), std::string_view::npos);
    }
    // Popups with a layout of their own carry it, not the least one.
    if (name == "initial/popup/menu/creditnotationpopup") {
      EXPECT_TRUE(layout.root->Find("PopupBody/ButtonRoot/Close"));
    }
    // Terms to agree to: cancel and agree.
    if (name == "initial/popup/event/common/eventtermspopup") {
      EXPECT_TRUE(layout.root->Find("PopupBody/ButtonRoot/Negative"));
      EXPECT_TRUE(layout.root->Find("PopupBody/ButtonRoot/Positive"));
    }
  }
}

TEST_F(ContentStoreTest, TheMovieIsAScrambledBundleOfItsClipAndEveryMusicTrackIsInThePartialGroup) {
  auto initial = Catalog("initial");
  ASSERT_TRUE(initial);
  const DA::DTOAssetBundle* movie = Row(*initial, "raw/movie/opening");
  ASSERT_TRUE(movie);
  EXPECT_TRUE(movie->IsRaw());
  auto clip = Bundle("initial", *movie);
  ASSERT_TRUE(clip);
  auto bytes = clip->LoadAsset<Engine::BytesAsset>("opening");
  ASSERT_TRUE(bytes);
  EXPECT_GT(bytes->bytes().size(), 1000u);

  auto partial = Catalog("partial");
  ASSERT_TRUE(partial);
  const auto tracks = Game::MasterDataAccessor::music().All();
  ASSERT_FALSE(tracks.empty());
  for (const auto& track : tracks) {
    const DA::DTOAssetBundle* row =
        Row(*partial, std::string(AppDownload::AppliDownloadAssetManager::kBgmBundlePrefix) + track.name);
    ASSERT_TRUE(row) << track.name;
    auto bundle = Bundle("partial", *row);
    ASSERT_TRUE(bundle) << track.name;
    EXPECT_TRUE(bundle->LoadAsset<Engine::BytesAsset>(track.name)) << track.name;
  }
}

// After the login the sound effects come from the store: one it lacked
// would end a button's tap in the broken-file notice.
TEST_F(ContentStoreTest, EverySoundEffectTheClientNamesIsAClipOfTheInitialGroup) {
  auto initial = Catalog("initial");
  ASSERT_TRUE(initial);
#define VELMO_SE_VALUE(name, value) EnumList::SE::name,
  const EnumList::SE effects[] = {VELMO_SOUND_SE(VELMO_SE_VALUE)};
#undef VELMO_SE_VALUE
  int checked = 0;
  for (EnumList::SE se : effects) {
    if (se == EnumList::SE::None) continue;
    const std::string cue = App::AppliSoundManager::GetSECue(se);
    const DA::DTOAssetBundle* row = Row(*initial, std::string(App::AppliSoundSEController::kBundlePrefix) + cue);
    ASSERT_TRUE(row) << cue;
    auto bundle = Bundle("initial", *row);
    ASSERT_TRUE(bundle) << cue;
    auto asset = bundle->LoadAsset<Engine::BytesAsset>(cue);
    ASSERT_TRUE(asset) << cue;
    EXPECT_TRUE(Engine::LoadAudioClip(asset.get())) << cue;
    ++checked;
  }
  EXPECT_EQ(checked, 38);
}

// The members' voices come from the store too: every line the home
// concierge can pick and each member's card level-up voice, under the
// bundle the voice channel asks for after the login.
TEST_F(ContentStoreTest, EveryConciergeLineAndLevelUpVoiceIsAClipOfTheInitialGroup) {
  auto initial = Catalog("initial");
  ASSERT_TRUE(initial);
  std::vector<std::string> cues;
  for (const auto& chara : Game::MasterDataAccessor::chara().All()) {
    const auto lines = Game::MasterDataAccessor::charaConciergeHome().All(chara.id);
    EXPECT_FALSE(lines.empty()) << chara.id;
    for (const auto& line : lines) cues.push_back(line.voice);
    cues.push_back(App::AppliSoundManager::GetVoiceCue(chara.id, static_cast<int>(EnumList::Voice::Enhance)));
  }
  ASSERT_EQ(cues.size(), 9u * 8u);
  for (const std::string& cue : cues) {
    const std::string name = std::string(App::AppliSoundVoiceController::kBundlePrefix) + cue;
    const DA::DTOAssetBundle* row = Row(*initial, name);
    ASSERT_TRUE(row) << name;
    auto bundle = Bundle("initial", *row);
    ASSERT_TRUE(bundle) << name;
    auto asset = bundle->LoadAsset<Engine::BytesAsset>(cue);
    ASSERT_TRUE(asset) << cue;
    Engine::AudioClipResult clip = Engine::LoadAudioClip(asset.get());
    ASSERT_TRUE(clip) << cue;
    EXPECT_GE((*clip)->length, 1.0) << cue;
  }
}

TEST_F(ContentStoreTest, TheSettingsFileNamesBothServersOnceTheirAddressesAreFilledIn) {
  std::ifstream in(ShareFolder() / "store" / "settings" / (Engine::Device::appVersion() + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  ASSERT_FALSE(text.str().empty());
  DA::Url url;
  std::string error;
  ASSERT_TRUE(DA::ReadSettingsFile(
      Server::FillSettingsFile(text.str(), "https://127.0.0.1:40001", "https://127.0.0.1:40002"), url, error))
      << error;
  EXPECT_EQ(url.apiServerUrl, "https://127.0.0.1:40001/api");
  EXPECT_EQ(url.resourceUrl, "https://127.0.0.1:40002/resources");
  // The page addresses add their own "/": the base has none.
  EXPECT_EQ(url.webViewUrl, "https://127.0.0.1:40001/web");
  // As it stands in the tree the file names no server: only the programs
  // that start the servers can serve it.
  EXPECT_FALSE(DA::ReadSettingsFile(text.str(), url, error));
  EXPECT_EQ(Server::CheckContentFolder(ShareFolder().string()), "");
}

}  // namespace

// Every picture the tutorial's talks name is in the content: a talk row's
// extra picture is a bundle of the initial group and an image of that name
// in the talk window, its member pictures are the members' bundles of the
// partial group, and each description picture of the talk window (in both
// languages) is a built-in picture.
TEST_F(ContentStoreTest, EveryPictureTheTutorialNamesIsThere) {
  Tools::LayoutPack::RegisterLayoutTypes();
  auto initial = Catalog("initial");
  auto partial = Catalog("partial");
  ASSERT_TRUE(initial && partial);
  std::vector<Engine::LayoutReadResult> windows;
  for (const char* file : {"TutorialTalk.json", "TutorialTalkKr.json"}) {
    auto text = Engine::FileSystem::ReadAll((ShareFolder() / "resources" / "Prefabs" / "Tutorial" / file).string());
    ASSERT_TRUE(text) << file;
    windows.push_back(
        Engine::LayoutReader::Read(std::string_view(reinterpret_cast<const char*>(text->data()), text->size())));
    ASSERT_TRUE(windows.back()) << file << ": " << windows.back().error;
  }

  int extras = 0, members = 0;
  for (const auto& file : fs::directory_iterator(ContentMaster() / "tutorial" / "talk")) {
    const int index = std::stoi(file.path().stem().string());
    for (const ::DTO::DTOTutorialTalk& row : Game::MasterDataAccessor::tutorialTalk().All(index)) {
      SCOPED_TRACE("tutorial talk " + std::to_string(index) + " row " + std::to_string(row.id));
      if (!row.imageType.empty()) {
        ++extras;
        EXPECT_TRUE(Row(*initial, std::string(Tutorial::TutorialTalk::EX_IMAGE_DIRECTORY) + "/" + row.imageType));
        for (const auto& window : windows) EXPECT_TRUE(window.root->Find("ExtraImages/" + row.imageType));
      }
      for (const std::string* name : {&row.charaImg1, &row.charaImg2, &row.charaImg3, &row.charaImg4, &row.charaImg5}) {
        if (name->empty()) continue;
        ++members;
        EXPECT_TRUE(Row(*partial, App::PathUtils::GetMemberStoryImageFilePath(std::stoi(*name), *name))) << *name;
      }
    }
  }
  EXPECT_GT(extras, 0);
  EXPECT_GT(members, 0);

  for (const auto& window : windows) {
    const auto* talk = window.root->GetComponent<Tutorial::TutorialTalk>();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->_descriptionsSprites.size(), 4u) << "one picture per description talk";
    for (const std::string& sprite : talk->_descriptionsSprites)
      EXPECT_TRUE(fs::is_regular_file(ShareFolder() / "resources" / "pictures" / (sprite + ".png"))) << sprite;
  }
}
