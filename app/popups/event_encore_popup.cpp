/*
 * Fills the encore confirmation popup and loads its cut-in pictures in the background. Initialize
 * sets the text, starts the load and then chooses the title and the visibility of the pictures;
 * the load's callback later writes the sprites and changes the message. Both halves work from the
 * stored _param. OpenEventPvrEncorePopup checks readiness, creates the popup, sets its callbacks
 * and pushes it, in that order.
 */
#include "app/popups/event_encore_popup.h"

#include <cstdio>
#include <map>
#include <utility>

#include "app/popups/event_popup_support.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/io/file_system.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

constexpr const char* kConfirmMessage = "event_message_encore_confirm";
constexpr const char* kExtraConfirmMessage = "event_message_extra_encore_confirm";

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

// Switches the object that carries the image, not just the image component.
void SetActive(const Engine::Handle<Engine::Image>& image, bool active) {
  if (Engine::Image* i = image.get()) i->gameObject()->SetActive(active);
}

// A missing sprite changes nothing, so the image keeps the picture it had.
void Show(Engine::Image* image, const std::shared_ptr<Engine::SpriteAsset>& sprite) {
  if (!image || !sprite) return;
  image->sprite = sprite->name();
  image->spriteWidth = sprite->width();
  image->spriteHeight = sprite->height();
}

}  // namespace

void EventPvrEncorePopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrEncorePopup>("EventPvrEncorePopup")
      .Field("_charaCutInImage", &EventPvrEncorePopup::_charaCutInImage)
      .Field("_charaNameCutInImage", &EventPvrEncorePopup::_charaNameCutInImage)
      .Field("_messageText", &EventPvrEncorePopup::_messageText)
      .Field("_normalTitle", &EventPvrEncorePopup::_normalTitle)
      .Field("_extraTitle", &EventPvrEncorePopup::_extraTitle)
      .Field("_loopTitle", &EventPvrEncorePopup::_loopTitle);
}

void EventPvrEncorePopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<Param>::RemapReferences(map);
  _charaCutInImage.Remap(map);
  _charaNameCutInImage.Remap(map);
  _messageText.Remap(map);
  _normalTitle.Remap(map);
  _extraTitle.Remap(map);
  _loopTitle.Remap(map);
}

// The order of the result matters: LoadCutIn takes the first name as the member's bundle. For
// member 3 and picture "a" that name is kMemberBundleFolder followed by "3/a". An id below 1 or an
// empty picture name yields nothing, and then no load starts.
std::optional<std::vector<std::string>> EventPvrEncorePopup::CutInBundleNames(std::int32_t charaId,
                                                                              std::string_view image) {
  if (charaId < 1 || image.empty()) return std::nullopt;
  // The name is joined into a bundle path below, so it has to be a plain file name to stay within
  // the member's folder.
  if (!Engine::FileSystem::IsSafeName(image)) {
    Engine::Console::Warning("encore cut-in picture refused: not a plain file name");
    return std::nullopt;
  }
  return std::vector<std::string>{kMemberBundleFolder + std::to_string(charaId) + "/" + std::string(image),
                                  kUniversalBundle};
}

// Pads the id to at least two digits: 3 gives "event_img_member_02_03", 12 ends in "_12" and 123
// keeps all three digits. The buffer holds the longest 32-bit value, 11 characters with its sign,
// and the closing null.
std::string EventPvrEncorePopup::CharaNameSpriteName(std::int32_t charaId) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", charaId);
  return std::string("event_img_member_02_") + digits;
}

void EventPvrEncorePopup::Initialize(Param param) {
  // Stored before LoadCutIn, which takes the member id and picture name from it.
  _param = std::move(param);
  // Stays in place when no load starts or the load fails. It is set before LoadCutIn so that,
  // should the load answer at once, the text from its callback is not overwritten.
  if (Engine::Text* text = _messageText.get()) text->text = MessageMasterAccessor::GetMessage(kConfirmMessage);
  LoadCutIn();
  // Everything returns to the normal look first, so a type other than "extra" or "loop" ends with
  // just the normal title. This touches visibility alone; sprites already written by the load
  // remain.
  SetActive(_charaCutInImage, false);
  SetActive(_charaNameCutInImage, false);
  SetActive(_extraTitle, false);
  SetActive(_loopTitle, false);
  SetActive(_normalTitle, true);
  // The type decides whether the pictures are visible, while the load depends on the member id and
  // picture name.
  if (_param.encoreType == "extra") {
    SetActive(_charaCutInImage, true);
    SetActive(_charaNameCutInImage, true);
    SetActive(_extraTitle, true);
    SetActive(_normalTitle, false);
  } else if (_param.encoreType == "loop") {
    SetActive(_loopTitle, true);
    SetActive(_normalTitle, false);
  }
}

// The popup does not wait for the pictures; a load that ends after it
// closed, or fails, changes nothing.
void EventPvrEncorePopup::LoadCutIn() {
  const std::optional<std::vector<std::string>> names = CutInBundleNames(_param.cutInCharaId, _param.cutInCharImage);
  // Leaves before _isLoading is raised, since without a request no callback would lower it again.
  if (!names) return;
  _isLoading = true;
  const Engine::Handle<EventPvrEncorePopup> self(this);
  // Copied for the callback, which needs the bundle name as a key after the local list of names is
  // gone.
  const std::string member = names->front();
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      *names,
      [self, member](const std::map<std::string, LoadBundleData>& loaded) {
        EventPvrEncorePopup* popup = self.get();
        if (!popup) return;
        popup->_isLoading = false;
        if (auto it = loaded.find(member); it != loaded.end()) {
          if (auto loader = it->second.assetBundleLoader()) {
            // Takes the first asset that really is a sprite, whatever its name; the name picture
            // below is asked for by name instead.
            for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Sprite)) {
              if (auto sprite = std::dynamic_pointer_cast<Engine::SpriteAsset>(asset)) {
                Show(popup->_charaCutInImage.get(), sprite);
                break;
              }
            }
          }
        }
        // Handled apart from the member's bundle, so either picture can appear when the other is
        // missing.
        if (auto it = loaded.find(kUniversalBundle); it != loaded.end()) {
          if (auto loader = it->second.assetBundleLoader())
            Show(popup->_charaNameCutInImage.get(),
                 loader->LoadAsset<Engine::SpriteAsset>(CharaNameSpriteName(popup->_param.cutInCharaId)));
        }
        // Reached whenever the load ends without an error, even if a sprite was not found in it.
        if (Engine::Text* text = popup->_messageText.get())
          text->text = MessageMasterAccessor::GetMessage(kExtraConfirmMessage);
      },
      Networking::DownloadAsset::TextErrorCallback([self](const std::string&) {
        // A failure lowers the flag as well, so the popup does not count as loading forever.
        if (EventPvrEncorePopup* popup = self.get()) popup->_isLoading = false;
      }));
}

// False means nothing was pushed and neither callback was attached. On success the callbacks are
// set before the push, so the popup does not reach the stack without them.
bool OpenEventPvrEncorePopup(EventPvrEncorePopup::Param param, UI::Action onClickedNegative,
                             UI::Action onClickedPositive) {
  if (!EventPopups::Ready()) return false;
  auto* popup = EventPopups::TryCreate<EventPvrEncorePopup>("EventPvrEncorePopup", std::move(param));
  if (!popup) return false;
  popup->SetCallback(std::move(onClickedNegative), std::move(onClickedPositive));
  UI::PopupManager::instance().Push(popup);
  return true;
}

void RegisterEventEncorePopupType() { EventPvrEncorePopup::RegisterLayoutType(); }

}  // namespace Velmo::App
