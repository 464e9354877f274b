/*
 * Downloads picture bundles and puts their first sprite on an image, with a request counter per
 * object deciding which completion may still act. A load takes a ticket from the counter and gives
 * it to its download callbacks; success and error both end it, and an object's entry leaves the
 * shared table with its last open request. The callbacks hold handles instead of pointers and look
 * the image up again when they run. The table is plain static state without a lock, so starts and
 * completions must share one thread.
 */
#include "app/shell/sprite_utils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "app/shell/path_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_reader.h"
#include "framework/debug/logger.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "ui/icon_maker.h"

namespace Velmo::App::SpriteUtils {
namespace {

using Engine::GameObject;
using Engine::Handle;
using Engine::Image;
using Engine::ObjectId;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

// What an image has asked for and not yet seen end: the number of its
// latest request, how many requests are out, and for member pictures the
// alpha to give back.
struct Pending {
  // Goes up by one with each request, and a ticket is current only while its number equals this.
  // Erasing the entry restarts the count at 1, which cannot clash, because no ticket is open by
  // then.
  std::uint64_t latest = 0;
  int outstanding = 0;
  // Set only while a member load has the image hidden. It lives here and not in the ticket because
  // overlapping member loads must share one value.
  std::optional<float> memberAlpha;
};

// A function-local static is built on first use, so loads do not depend on the order in which
// source files initialise their globals.
std::unordered_map<ObjectId, Pending, Engine::ObjectIdHash>& PendingLoads() {
  static std::unordered_map<ObjectId, Pending, Engine::ObjectIdHash> loads;
  return loads;
}

// A request in flight for one image.
struct Ticket {
  // The handle finds the image again, while the key is kept apart so that the table entry can be
  // closed even after the image is gone.
  Handle<Image> image;
  ObjectId key;
  std::uint64_t number = 0;
};

LoadTicket BeginNumber(ObjectId key) {
  // The first request creates a zeroed entry and gets number 1. If a second starts before it ends,
  // it gets 2 with two outstanding: should 2 end first it is the latest and counts, and 1 then
  // ends as outdated and erases the entry.
  Pending& pending = PendingLoads()[key];
  ++pending.outstanding;
  return LoadTicket{key, ++pending.latest};
}

// Ends a request; true when it is still the owner's latest one. The
// owner's entry goes with its last outstanding request.
bool EndNumber(const LoadTicket& ticket, std::optional<float>* memberAlpha = nullptr) {
  auto& loads = PendingLoads();
  auto it = loads.find(ticket.key);
  // Reached when a ticket is ended again after its entry has gone. Each ticket must be ended
  // exactly once, since an extra call while others are open would lower their count.
  if (it == loads.end()) return false;
  // Compared before the erase below, which invalidates the iterator.
  const bool latest = it->second.latest == ticket.number;
  if (latest && memberAlpha) {
    *memberAlpha = it->second.memberAlpha;
    // An older request may keep the entry alive after the latest one ends. Without this reset, the
    // next member load would find the old alpha and not record the image's current one.
    it->second.memberAlpha.reset();
  }
  if (--it->second.outstanding <= 0) loads.erase(it);
  return latest;
}

// Needs a non-null image, so callers test for null first.
Ticket Begin(Image* image) {
  const LoadTicket number = BeginNumber(image->Id());
  return Ticket{Handle<Image>(image), number.key, number.number};
}

bool End(const Ticket& ticket, std::optional<float>* memberAlpha = nullptr) {
  return EndNumber(LoadTicket{ticket.key, ticket.number}, memberAlpha);
}

void Call(const Callback& callback) {
  // Calling an empty std::function throws, and callers may pass no callback.
  if (callback) callback();
}

// The bundle's picture: its first sprite asset.
std::shared_ptr<Engine::SpriteAsset> SpriteOf(const LoadBundleData& data) {
  // Null when there is no loader or none of the assets casts to a sprite; with several sprites the
  // first in the loader's order wins.
  auto loader = data.assetBundleLoader();
  if (!loader) return nullptr;
  for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Sprite)) {
    if (auto sprite = std::dynamic_pointer_cast<Engine::SpriteAsset>(asset)) return sprite;
  }
  return nullptr;
}

// Touches only name and size, so the image's alpha and colour stay as they are.
void Show(Image& image, const Engine::SpriteAsset& sprite) {
  image.sprite = sprite.name();
  image.spriteWidth = sprite.width();
  image.spriteHeight = sprite.height();
}

// Gives an empty handle when the type has no spinner path or its layout does not load;
// RemoveIndicator then has nothing to destroy. Each request owns its own spinner.
Handle<GameObject> CreateIndicator(SpriteType type, Image& image) {
  const std::string path = PathUtils::GetIndicatorPath(type);
  if (path.empty()) return {};
  Engine::Prototype layout = Engine::Resources::Load(path);
  if (!layout) return {};
  return Handle<GameObject>(Engine::Runtime::Current().Instantiate(*layout, image.gameObject()));
}

void RemoveIndicator(const Handle<GameObject>& indicator) {
  if (auto* object = indicator.get()) Engine::Runtime::Current().Destroy(object);
}

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// These split the effect's path into the bundle "initial/animations/zemra/prefab" and the asset
// "GlossyAnimation". Without a "/" both return the whole text, as npos + 1 wraps to 0.
std::string_view DirectoryOf(std::string_view path) { return path.substr(0, path.rfind('/')); }
std::string_view LastPartOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

bool HasShine(const GameObject& object) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    // Recognises the effect only by the name that AddShine gives its copy, and looks at direct
    // children only.
    if (object.GetChild(i)->name() == LastPartOf(GLOSSY_TEMPLATE_PATH)) return true;
  }
  return false;
}

// Creates the shine effect under the trophy once; a failed load is ignored.
void AddShine(const Handle<Image>& trophy) {
  const std::string bundle(DirectoryOf(GLOSSY_TEMPLATE_PATH));
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [trophy](const LoadBundleData& data) {
        Image* image = trophy.get();
        // Tested again here although SetTrophySprite has already looked: two loads can both pass
        // that first test before either effect is in place.
        if (!image || HasShine(*image->gameObject())) return;
        auto loader = data.assetBundleLoader();
        auto text = loader ? loader->LoadAsset<Engine::TextAsset>(LastPartOf(GLOSSY_TEMPLATE_PATH)) : nullptr;
        if (!text) return;
        Engine::LayoutReadResult layout = Engine::LayoutReader::Read(text->text());
        if (!layout) {
          Debug::Logger::LogWarning("The shine effect does not read: " + layout.error);
          return;
        }
        GameObject* copy = Engine::Runtime::Current().Instantiate(*layout.root, image->gameObject());
        // This name is what HasShine searches for; without it, each further trophy load could add
        // another effect.
        if (copy) copy->SetName(std::string(LastPartOf(GLOSSY_TEMPLATE_PATH)));
      },
      Networking::DownloadAsset::TextErrorCallback([](const std::string&) {}));
}

}  // namespace

bool IsNoPicture(std::string_view name) { return name.empty() || name == "0"; }

void LoadSprite(const std::string& bundlePath, SpriteType type, const std::string& name, Image* image,
                Callback callback) {
  // Counts as finished at once: the callback runs before this function returns, even for a null
  // image, and no ticket is taken.
  if (IsNoPicture(name)) {
    Call(callback);
    return;
  }
  // A null image with a real name ends here without the callback.
  if (!image) return;
  // The ticket and the spinner exist before the request goes out, so the completion finds both
  // however early it comes.
  const Ticket ticket = Begin(image);
  const Handle<GameObject> indicator = CreateIndicator(type, *image);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundlePath,
      [ticket, indicator, callback = std::move(callback)](const LoadBundleData& data) {
        // Comes before the ticket test because an outdated load must still take away its own
        // spinner.
        RemoveIndicator(indicator);
        if (!End(ticket)) return;
        Image* target = ticket.image.get();
        // The callback also runs when the image is gone, so callbacks must check their own
        // handles, as the one in SetTrophySprite does.
        if (!target) {
          Call(callback);
          return;
        }
        auto sprite = SpriteOf(data);
        if (!sprite) {
          Debug::Logger::LogWarning("No picture in the bundle " + data.loader()->identify());
          return;
        }
        Show(*target, *sprite);
        Call(callback);
      },
      Networking::DownloadAsset::TextErrorCallback([ticket, indicator](const std::string&) {
        RemoveIndicator(indicator);
        // The result does not matter here; the call only closes the request so that the entry can
        // leave the table.
        End(ticket);
      }));
}

void SetSpriteCard(SpriteType type, const std::string& name, Image* image, bool exceeded, Callback callback) {
  LoadSprite(PathUtils::GetTexturePath(type, name, exceeded), type, name, image, std::move(callback));
}

void SetSprite(SpriteType type, const std::string& name, Image* image, Callback callback) {
  // Tested before the path is built, so GetTexturePath is not asked for an empty or "0" name.
  if (IsNoPicture(name)) {
    Call(callback);
    return;
  }
  LoadSprite(PathUtils::GetTexturePath(type, name), type, name, image, std::move(callback));
}

void SetSprite(const std::string& bundlePath, Image* image, Callback callback) {
  if (!image) return;
  const Ticket ticket = Begin(image);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      Lower(bundlePath),
      [ticket, callback = std::move(callback)](const LoadBundleData& data) {
        if (!End(ticket)) return;
        Image* target = ticket.image.get();
        if (target) {
          auto sprite = SpriteOf(data);
          if (!sprite) return;
          Show(*target, *sprite);
        }
        Call(callback);
      },
      Networking::DownloadAsset::TextErrorCallback([ticket](const std::string&) { End(ticket); }));
}

void SetMemberSprite(int charaId, const std::string& name, Image* image, Callback callback) {
  if (IsNoPicture(name)) {
    Call(callback);
    return;
  }
  if (!image) return;
  const Ticket ticket = Begin(image);
  // A second load while the first is out must not take the hidden alpha
  // for the one to give back.
  Pending& pending = PendingLoads()[ticket.key];
  // With an image at alpha 0.8, the first load stores 0.8 and hides it. A second load started
  // meanwhile sees alpha 0 but finds 0.8 stored and keeps it, so its completion gives back 0.8.
  if (!pending.memberAlpha) pending.memberAlpha = image->alpha();
  image->SetAlpha(0);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      PathUtils::GetMemberStoryImageFilePath(charaId, name),
      [ticket, callback = std::move(callback)](const LoadBundleData& data) {
        std::optional<float> alpha;
        // Only the latest load receives the stored alpha; an outdated one leaves it in the entry
        // for its successor.
        if (!End(ticket, &alpha)) return;
        if (Image* target = ticket.image.get()) {
          if (auto sprite = SpriteOf(data)) {
            target->SetAlpha(alpha.value_or(1.0f));
            Show(*target, *sprite);
          }
        }
        Call(callback);
      },
      Networking::DownloadAsset::TextErrorCallback([ticket](const std::string&) { End(ticket); }));
}

std::string TrophySpriteName(int rank, int gradeId) {
  char grade[16];
  // Pads to three digits but never cuts: rank 3 with grade 5 gives "3005", with grade 1234
  // "31234". Sixteen bytes hold any 32-bit int with its sign and the terminator.
  std::snprintf(grade, sizeof grade, "%03d", gradeId);
  return std::to_string(rank) + grade;
}

void SetTrophySprite(int playerLevel, Image* image) {
  const ::DTO::DTOLevel level = Game::MasterDataAccessor::level().Find(playerLevel);
  const std::string name = TrophySpriteName(level.rank, level.gradeId);
  const Handle<Image> trophy(image);
  const int rank = level.rank;
  // The name has at least four characters, so LoadSprite never takes it for "no picture". The
  // callback gets a handle and a copied rank because it may run after this function has returned.
  LoadSprite(PathUtils::GetTexturePath(SpriteType::TROPHY, name), SpriteType::TROPHY, name, image, [trophy, rank] {
    Image* target = trophy.get();
    // Rank 2 stops here, rank 3 goes on. The child check spares a further request when the trophy
    // already has its effect.
    if (rank < GLOSSY_MIN_RANK || !target || HasShine(*target->gameObject())) return;
    AddShine(trophy);
  });
}

void SetEmblemSprite(int emblemMasterId, Image* image, Callback callback) {
  const std::string name = UI::IconMaker::GetImageName(::EnumList::RewardType::Emblem, emblemMasterId);
  LoadSprite(PathUtils::GetTexturePath(SpriteType::Emblem, name), SpriteType::Emblem, name, image, std::move(callback));
}

void SetImageAlpha(Engine::Graphic* graphic, float alpha) {
  if (graphic) graphic->SetAlpha(alpha);
}

// Takes no ticket itself, so a widget using BeginLoad should call EndLoad first and come here only
// when that returns true.
bool ShowBundleSprite(const LoadBundleData& data, Image& image) {
  auto sprite = SpriteOf(data);
  if (!sprite) return false;
  Show(image, *sprite);
  return true;
}

// Uses the same table as the image loads. An Image passed as the owner would share its numbers
// with LoadSprite, and each would outdate the other.
LoadTicket BeginLoad(const Engine::Object& owner) { return BeginNumber(owner.Id()); }

bool EndLoad(const LoadTicket& ticket) { return EndNumber(ticket); }

// Counts owners and not requests: three open loads on one image count as one, and owners from
// BeginLoad are included.
std::size_t PendingImageCount() { return PendingLoads().size(); }

}  // namespace Velmo::App::SpriteUtils
