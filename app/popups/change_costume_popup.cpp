/*
 * Fills a popup with a costume's name and a row of member pictures. Control passes from the popup
 * to its contents and on to the icons, each of which requests the costume's bundle for itself. The
 * pictures arrive through callbacks, so an icon guards its result with a load ticket and a handle
 * to itself.
 */
#include "app/popups/change_costume_popup.h"

#include <string>

#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::App {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

void ChangeCostumePopupIcon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ChangeCostumePopupIcon>("ChangeCostumePopupIcon")
      .Field("_icon", &ChangeCostumePopupIcon::_icon);
}

void ChangeCostumePopupIcon::Initialize(int costumeId, int memberId) {
  // Taken before the request, so that a later Initialize on the same icon outdates this one and a
  // slow answer can't replace the newer picture.
  const SpriteUtils::LoadTicket ticket = SpriteUtils::BeginLoad(*this);
  const Engine::Handle<ChangeCostumePopupIcon> self(this);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      PathUtils::GetCostumeIconPath(costumeId),
      [self, ticket, memberId](const LoadBundleData& data) {
        // The ticket is closed before the widget is looked up, so this happens even when the icon
        // is already gone.
        if (!SpriteUtils::EndLoad(ticket)) return;
        ChangeCostumePopupIcon* widget = self.get();
        Engine::Image* icon = widget ? widget->_icon.get() : nullptr;
        if (!icon) return;
        auto loader = data.assetBundleLoader();
        // Sprites are named by the bare member id: member 3 is the asset "3".
        auto sprite = loader ? loader->LoadAsset<Engine::SpriteAsset>(std::to_string(memberId)) : nullptr;
        if (!sprite) {
          icon->gameObject()->SetActive(false);
          icon->sprite.clear();
          icon->spriteWidth = icon->spriteHeight = 0;
          return;
        }
        icon->sprite = sprite->name();
        icon->spriteWidth = sprite->width();
        icon->spriteHeight = sprite->height();
        icon->gameObject()->SetActive(true);
      },
      Networking::DownloadAsset::TextErrorCallback([ticket](const std::string&) { SpriteUtils::EndLoad(ticket); }));
}

void ChangeCostumePopupContents::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ChangeCostumePopupContents>("ChangeCostumePopupContents")
      .Field("_name", &ChangeCostumePopupContents::_name)
      .Field("_icons", &ChangeCostumePopupContents::_icons);
}

void ChangeCostumePopupContents::Initialize(int costumeId) {
  const ::DTO::DTOCostume costume = Game::MasterDataAccessor::costume().Find(costumeId);
  if (Engine::Text* text = _name.get()) text->text = ::DTO::Accessor::MessageMasterAccessor::GetMessage(costume.name);
  // An unset slot is skipped but still counts: with slot 1 empty, slot 2 still shows member 3.
  for (std::size_t i = 0; i < _icons.size(); ++i)
    if (ChangeCostumePopupIcon* icon = _icons[i].get()) icon->Initialize(costumeId, static_cast<int>(i) + 1);
}

void ChangeCostumePopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ChangeCostumePopup>("ChangeCostumePopup")
      .Field("_contents", &ChangeCostumePopup::_contents);
}

void ChangeCostumePopup::Initialize(Param param) {
  if (ChangeCostumePopupContents* contents = _contents.get()) contents->Initialize(param.costumeID);
}

}  // namespace Velmo::App
