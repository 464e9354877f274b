#include "tools/content_store.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_page_scene_loader.h"
#include "app/sound/appli_sound_controllers.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_controller_files.h"
#include "engine/core/device.h"
#include "engine/io/bundle_asset.h"
#include "engine/io/file_system.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/layout_reader.h"
#include "framework/config/game_config.h"
#include "pages/title/top/top_controller.h"
#include "tools/bundle_folders.h"
#include "tools/layout_pack.h"
#include "ui/popup_factory.h"

namespace Velmo::Tools {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMovieBundlePrefix = "raw/movie/";

bool ReadBytes(const fs::path& file, std::vector<std::uint8_t>& out, std::string& error) {
  auto read = Engine::FileSystem::ReadAll(file.string());
  if (!read) {
    error = "cannot read " + file.string() + ": " + read.message();
    return false;
  }
  out = std::move(*read);
  return true;
}

// Every regular file below `folder` with that extension, by its path
// relative to the folder without the extension, sorted.
std::vector<std::string> FilesBelow(const fs::path& folder, std::string_view extension, std::string& error) {
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = "no folder " + folder.string();
    return names;
  }
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != extension) continue;
    fs::path relative = it->path().lexically_relative(folder);
    relative.replace_extension();
    names.push_back(relative.generic_string());
  }
  if (ec) error = "cannot list " + folder.string() + ": " + ec.message();
  std::sort(names.begin(), names.end());
  return names;
}

bool ReadLayout(const fs::path& file, std::vector<std::uint8_t>& bytes, std::string& error) {
  if (!ReadBytes(file, bytes, error)) return false;
  Engine::LayoutReadResult read =
      Engine::LayoutReader::Read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!read) error = "layout " + file.string() + " does not read: " + read.error;
  return static_cast<bool>(read);
}

FixtureBundle TextBundle(std::string name, std::string assetName, std::vector<std::uint8_t> text) {
  FixtureBundle bundle;
  bundle.name = std::move(name);
  bundle.assets.push_back({std::move(assetName), Engine::AssetType::Text, std::move(text), ""});
  return bundle;
}

bool AddMaster(const ContentSources& sources, FixtureGroup& initial, std::string& error) {
  const fs::path folder = sources.content / "master";
  std::map<std::string, std::string> tables;
  for (const std::string& key : FilesBelow(folder, ".csv", error)) {
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(folder / (key + ".csv"), bytes, error)) return false;
    tables.emplace(key, std::string(bytes.begin(), bytes.end()));
  }
  if (!error.empty()) return false;
  if (tables.empty()) {
    error = "no master table in " + folder.string();
    return false;
  }
  initial.bundles.push_back(MasterBundle(tables));
  return true;
}

// The page bundles (a page's "MainContent" layout as the text asset of the
// bundle named by its folder), the 111 popup bundles and the downloaded
// page parts (a layout below "partial/page/", the one text asset of the
// partial bundle its path names); any other bundle layout is a mistake the
// build reports.
bool AddLayoutBundles(const ContentSources& sources, FixtureGroup& initial, FixtureGroup& partial, std::string& error) {
  const fs::path folder = sources.layouts / "bundles";
  const std::string page = Game::AppliPageSceneLoader::kPageTemplateName;
  std::set<std::string> layouts;
  for (const std::string& name : FilesBelow(folder, Engine::LayoutFiles::kExtension, error)) layouts.insert(name);
  if (!error.empty()) return false;

  for (const UI::PopupFactory::Entry& entry : UI::PopupFactory::Entries()) {
    const std::string name = entry.bundleName();
    std::vector<std::uint8_t> text;
    if (layouts.erase(name) > 0) {
      if (!ReadLayout(folder / (name + Engine::LayoutFiles::kExtension), text, error)) return false;
    } else {
      const std::string least = LeastPopupLayout(entry.name, entry.className);
      text.assign(least.begin(), least.end());
      if (Engine::LayoutReadResult read = Engine::LayoutReader::Read(least); !read) {
        error = "the least layout of " + name + " does not read: " + read.error;
        return false;
      }
    }
    initial.bundles.push_back(TextBundle(name, entry.name, std::move(text)));
  }
  // Shared component templates: every layout of a folder under
  // "initial/components/" or "initial/animations/" (the trophy's shine), or
  // of a page's "components" folder (the story
  // page's screen effects), is one text asset, named after its file, of the
  // bundle the folder names.
  std::map<std::string, FixtureBundle> components;
  for (auto it = layouts.begin(); it != layouts.end();) {
    // A page's components folder, or one bundle folder below it ("initial/
    // page/event/ranking/components/container").
    const fs::path parent = fs::path(*it).parent_path();
    const bool pageComponent = it->starts_with("initial/page/") &&
                               (parent.filename() == "components" || parent.parent_path().filename() == "components");
    if (!it->starts_with("initial/components/") && !it->starts_with("initial/animations/") && !pageComponent) {
      ++it;
      continue;
    }
    const fs::path name(*it);
    std::vector<std::uint8_t> text;
    if (!ReadLayout(folder / (*it + Engine::LayoutFiles::kExtension), text, error)) return false;
    FixtureBundle& bundle = components[name.parent_path().generic_string()];
    bundle.name = name.parent_path().generic_string();
    bundle.assets.push_back({name.filename().string(), Engine::AssetType::Text, std::move(text), ""});
    it = layouts.erase(it);
  }
  for (auto& [name, bundle] : components) initial.bundles.push_back(std::move(bundle));
  for (const std::string& name : layouts) {
    const fs::path file = folder / (name + Engine::LayoutFiles::kExtension);
    if (name.starts_with("partial/page/")) {
      std::vector<std::uint8_t> text;
      if (!ReadLayout(file, text, error)) return false;
      partial.bundles.push_back(TextBundle(name, fs::path(name).filename().string(), std::move(text)));
      continue;
    }
    if (!name.starts_with("initial/page/") || fs::path(name).filename() != page) {
      error = "layout " + file.string() + " is neither a page's " + page +
              ", a downloaded page part below partial/page/, a shared component nor a popup of the popup factory";
      return false;
    }
    std::vector<std::uint8_t> text;
    if (!ReadLayout(file, text, error)) return false;
    initial.bundles.push_back(TextBundle(fs::path(name).parent_path().generic_string(), page, std::move(text)));
  }
  return true;
}

// A movie is a raw file holding a head-scrambled bundle of its clip, which
// the movie player unscrambles and opens; a music track is a bundle of the
// partial group holding the track, a sound effect or a member's voice one
// of the initial group holding the clip.
bool AddMedia(const ContentSources& sources, FixtureGroup& initial, FixtureGroup& partial, std::string& error) {
  for (const std::string& name : FilesBelow(sources.content / "movie", ".mp4", error)) {
    FixtureBundle movie;
    movie.name = std::string(kMovieBundlePrefix) + name;
    movie.bundleType = "raw";
    movie.assets.push_back({name, Engine::AssetType::Bytes, {}, ""});
    if (!ReadBytes(sources.content / "movie" / (name + ".mp4"), movie.assets.back().bytes, error)) return false;
    initial.bundles.push_back(std::move(movie));
  }
  for (const std::string& name : FilesBelow(sources.content / "music", ".wav", error)) {
    FixtureBundle track;
    track.name = std::string(AppDownload::AppliDownloadAssetManager::kBgmBundlePrefix) + name;
    track.assets.push_back({name, Engine::AssetType::Bytes, {}, ""});
    if (!ReadBytes(sources.content / "music" / (name + ".wav"), track.assets.back().bytes, error)) return false;
    partial.bundles.push_back(std::move(track));
  }
  const std::pair<std::string_view, std::string_view> sounds[] = {
      {"se", App::AppliSoundSEController::kBundlePrefix}, {"voice", App::AppliSoundVoiceController::kBundlePrefix}};
  for (const auto& [folder, prefix] : sounds) {
    const fs::path below = sources.content / "sound" / folder;
    for (const std::string& name : FilesBelow(below, ".wav", error)) {
      FixtureBundle clip;
      clip.name = std::string(prefix) + name;
      clip.assets.push_back({name, Engine::AssetType::Bytes, {}, ""});
      if (!ReadBytes(below / (name + ".wav"), clip.assets.back().bytes, error)) return false;
      initial.bundles.push_back(std::move(clip));
    }
    if (!error.empty()) return false;
  }
  return true;
}

// A picture is a PNG below content/textures named by its bundle
// ("initial/textures/tips/tips_01.png"): one bundle of its group holding
// the picture as a sprite of the PNG's own size.
bool AddPictures(const ContentSources& sources, FixtureGroup& initial, FixtureGroup& partial, std::string& error) {
  const fs::path folder = sources.content / "textures";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return true;
  for (const std::string& name : FilesBelow(folder, ".png", error)) {
    std::vector<std::uint8_t> png;
    if (!ReadBytes(folder / (name + ".png"), png, error)) return false;
    FixtureBundle picture;
    picture.name = name;
    picture.assets.emplace_back();
    if (!PngSprite(name, fs::path(name).filename().string(), png, picture.assets.back(), error)) return false;
    const bool isPartial = name.rfind("partial/", 0) == 0;
    if (!isPartial && name.rfind("initial/", 0) != 0) {
      error = "a picture's bundle must start with initial/ or partial/: " + name;
      return false;
    }
    (isPartial ? partial : initial).bundles.push_back(std::move(picture));
  }
  return error.empty();
}

bool CopyLayouts(const fs::path& from, const fs::path& to, std::string& error) {
  for (const std::string& name : FilesBelow(from, Engine::LayoutFiles::kExtension, error)) {
    const std::string file = name + Engine::LayoutFiles::kExtension;
    std::vector<std::uint8_t> text;
    if (!ReadLayout(from / file, text, error)) return false;
    Engine::IoStatus folder = Engine::FileSystem::CreateDirectories((to / file).parent_path().string());
    Engine::IoStatus written = folder ? Engine::FileSystem::WriteAtomic((to / file).string(), text) : folder;
    if (!written) {
      error = written.message();
      return false;
    }
  }
  return error.empty();
}

// The built-in pictures of the sprites the layouts name (content/pictures)
// go beside the built-in layouts, as the app carries them; none is a
// download. A content set without them has none.
bool CopyBuiltInPictures(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return true;
  fs::create_directories(to, ec);
  if (!ec) fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
  return !ec;
}

// The animator controllers (content/animations) go beside the built-in
// layouts; each is read here, so one that would not run fails the build.
bool CopyAnimatorControllers(const fs::path& from, const fs::path& to, std::string& error) {
  for (const std::string& name : Engine::AnimatorControllerFiles::List(from)) {
    const std::string file = name + Engine::AnimatorControllerFiles::kExtension;
    std::vector<std::uint8_t> text;
    if (!ReadBytes(from / file, text, error)) return false;
    auto read =
        Engine::AnimatorController::Read(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    if (!read) {
      error = "animator controller " + (from / file).string() + " does not read: " + read.message();
      return false;
    }
    Engine::IoStatus folder = Engine::FileSystem::CreateDirectories((to / file).parent_path().string());
    Engine::IoStatus written = folder ? Engine::FileSystem::WriteAtomic((to / file).string(), text) : folder;
    if (!written) {
      error = written.message();
      return false;
    }
  }
  return true;
}

bool CopyTables(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::copy(from, to, fs::copy_options::recursive, ec);
  if (ec) error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
  return !ec;
}

// The movie site's files (content/movies), which the asset store serves
// under "movies/" for the streamed movies; a content set without them has
// none.
bool CopyMovieSite(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return true;
  return CopyTables(from, to, error);
}

}  // namespace

std::string LeastPopupLayout(std::string_view name, std::string_view className) {
  std::string components;
  if (Engine::ComponentRegistry::Has(className)) components = "{\"type\": \"" + std::string(className) + "\"}";
  return "{\"name\": \"" + std::string(name) + "\", \"components\": [" + components +
         "], \"children\": [{\"name\": \"PopupBody\"}]}\n";
}

bool ContentStoreFixture(const ContentSources& sources, AssetStoreFixture& out, std::string& error) {
  LayoutPack::RegisterLayoutTypes();
  out = AssetStoreFixture{};
  out.resourceVersion = std::string(kContentResourceVersion);
  out.xorKey = Game::GameConfig::XorKey();
  out.xorLengthMax = Game::GameConfig::XorLengthMax();
  std::vector<std::uint8_t> settings;
  if (!ReadBytes(sources.content / "settings.json", settings, error)) return false;
  out.settingsFiles.emplace_back(Engine::Device::appVersion(), std::string(settings.begin(), settings.end()));

  FixtureGroup initial{"initial", {}};
  FixtureGroup partial{"partial", {}};
  if (!AddMaster(sources, initial, error) || !AddLayoutBundles(sources, initial, partial, error) ||
      !AddMedia(sources, initial, partial, error) || !AddPictures(sources, initial, partial, error) ||
      !AddBundleFolders(sources.content / kBundleFolders, partial, error) ||
      !AddBundleFolders(sources.content / kScriptFolders, partial, error)) {
    return false;
  }
  out.groups = {std::move(initial), std::move(partial)};
  return true;
}

bool BuildShareFolder(const ContentSources& sources, const fs::path& out, std::string& error) {
  AssetStoreFixture store;
  if (!ContentStoreFixture(sources, store, error)) return false;
  const fs::path next = fs::path(out.string() + ".new");
  std::error_code ec;
  fs::remove_all(next, ec);
  WrittenAssetStore written;
  if (!WriteAssetStore(store, (next / "store").string(), written, error)) return false;
  // The title's end-of-service resource set, which the album of a closed
  // service prepares and downloads: the same bundles under its version.
  store.resourceVersion = Pages::Title::TopController::kEndServiceResourceVersion;
  WrittenAssetStore endOfService;
  if (!WriteAssetStore(store, (next / "store").string(), endOfService, error) ||
      !CopyTables(sources.content / "master", next / "master", error) ||
      !CopyTables(sources.content / "web", next / "web", error) ||
      !CopyMovieSite(sources.content / "movies", next / "store" / "movies", error) ||
      !CopyLayouts(sources.layouts / "resources", next / "resources", error) ||
      !CopyBuiltInPictures(sources.content / "pictures", next / "resources" / "pictures", error) ||
      !CopyAnimatorControllers(sources.content / "animations", next / "animations", error)) {
    return false;
  }
  fs::remove_all(out, ec);
  fs::rename(next, out, ec);
  if (ec) error = "cannot move " + next.string() + " to " + out.string() + ": " + ec.message();
  return !ec;
}

}  // namespace Velmo::Tools
