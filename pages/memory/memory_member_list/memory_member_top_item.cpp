/*
 * Sets up one member button from its master row, in two independent parts. The picture comes from
 * a language-dependent bundle, is loaded through the download manager and is put on the image in a
 * callback. The badge is decided at once from the player's unread marks and does not wait for the
 * picture, so a missing bundle leaves it unaffected.
 */
#include "pages/memory/memory_member_list/memory_member_top_item.h"

#include <cstdio>

#include "app/settings/appli_save_data.h"
#include "app/shell/date_time_util.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/bundle_asset.h"
#include "engine/ui/component_registry.h"
#include "player/logic/memory_marks.h"

namespace Velmo::Pages::Memory {

void MemoryMemberTopItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MemoryMemberTopItem>("MemoryMemberTopItem")
      .Field("_chara", &MemoryMemberTopItem::_chara)
      .Field("_badge", &MemoryMemberTopItem::_badge);
}

std::string MemoryMemberTopItem::BundleName(std::int32_t uiLanguage) {
  return std::string(kCollectionBundle) + (uiLanguage == 2 ? ".kr" : ".jp");
}

std::string MemoryMemberTopItem::SpriteName(std::int32_t charaId) {
  char name[48];
  // Id 7 gives "collection_btn_member_07" and id 112 gives "collection_btn_member_112". The prefix
  // has 22 characters, so even the longest 32-bit id fits the 48 bytes.
  std::snprintf(name, sizeof name, "collection_btn_member_%02d", charaId);
  return name;
}

bool MemoryMemberTopItem::HasUnread(std::int32_t charaId) {
  // The service end is tested before any unread mark, so old unread content raises no badge
  // afterwards.
  if (App::DateTimeUtil::IsInTermServiceEnd()) return false;
  // One kind of unread content is enough; the checks stop at the first that holds.
  return Logic::CharaHasUnreadCardStory(charaId) || Logic::CharaHasUnreadVoiceMemory(charaId) ||
         Logic::CharaHasUnreadMemberStory(charaId) || Logic::CharaHasUnreadMemberMovie(charaId) ||
         Logic::CharaHasUnreadMemoryCard(charaId);
}

void MemoryMemberTopItem::Setup(const ::DTO::DTOChara& row) {
  _charaId = row.id;
  // The callback captures this handle and the sprite name by value, not the item, so it can run
  // after Setup has returned.
  const Engine::Handle<Engine::Image> picture = _chara;
  const std::string sprite = SpriteName(row.id);
  // A bundle the catalog lacks, or one that does not load, leaves the
  // button's own picture.
  auto& assets = Networking::DownloadAsset::DownloadAssetManager::instance();
  const std::string bundle = BundleName(App::AppliSaveData::GetUILanguage());
  if (assets.FindDownloadAssetInfo(bundle) == nullptr) {
    Engine::Console::Log("[MemoryMemberTopItem] no bundle " + bundle);
  } else {
    assets.LoadFromCacheOrDownload(
        bundle,
        [picture, sprite](const auto& data) {
          Engine::Image* image = picture.get();
          auto loader = data.assetBundleLoader();
          // The parameter is auto, which makes the loader's type dependent; the call therefore
          // needs the template keyword.
          auto asset = loader ? loader->template LoadAsset<Engine::SpriteAsset>(sprite) : nullptr;
          // Image and asset are both checked before the first write, so name, width and height
          // change together or not at all.
          if (!image || !asset) return;
          image->sprite = asset->name();
          image->spriteWidth = asset->width();
          image->spriteHeight = asset->height();
        },
        Networking::DownloadAsset::TextErrorCallback([](const std::string&) {}));
  }
  if (App::Badge* mark = _badge.get()) {
    const bool shown = HasUnread(row.id);
    // Set in both cases, so another Setup with a different member also hides a badge shown
    // earlier.
    mark->gameObject()->SetActive(shown);
    if (shown) mark->ShowExclamation();
  }
}

}  // namespace Velmo::Pages::Memory
