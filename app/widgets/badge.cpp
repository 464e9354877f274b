/*
 * Creates a badge from a template in the components bundle and switches what it shows: a number,
 * an exclamation mark or another background sprite. The number and the mark have separate text
 * objects, and SetActive turns one on and the other off. Both text modes first put the default
 * background back, because a sprite set earlier stays on the shared image.
 */
#include "app/widgets/badge.h"

#include <limits>
#include <memory>
#include <utility>

#include "assets/download_asset_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "engine/ui/rect_transform.h"
#include "framework/debug/logger.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;
using Engine::GameObject;
using Engine::Handle;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

namespace {

// The cap on the shown number: constant 15, read as an integer; a row that
// is missing or does not read leaves no cap.
int BadgeCap() {
  const std::string value = Game::MasterDataAccessor::constant().Find(Badge::kCapConstantId).value;
  try {
    std::size_t used = 0;
    const int cap = std::stoi(value, &used);
    // stoi stops at the first character that is not a digit, so the whole string must be used:
    // "99" gives 99, while "99x" gives no cap. Empty or overflowing text throws and ends the same
    // way.
    if (used == value.size()) return cap;
  } catch (const std::exception&) {
  }
  return std::numeric_limits<int>::max();
}

}  // namespace

void Badge::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<Badge>("Badge")
      .Field("_text", &Badge::_text)
      .Field("_textForExclamation", &Badge::_textForExclamation)
      .Field("_fontStyleForNum", &Badge::_fontStyleForNum)
      .Field("_fontStyleForExclamation", &Badge::_fontStyleForExclamation)
      .Field("_badgeDefaultSpt", &Badge::_badgeDefaultSpt)
      .Field("_image", &Badge::_image);
}

// Returns the badge only if the load completes within this call, and onCreated has then already
// run with the same badge. A null return means that the load is still pending or has failed; on
// failure onCreated is not called.
Badge* Badge::CreateBadgeTemplate(GameObject* parent, Created onCreated) {
  if (!parent) return nullptr;
  struct Call {
    Badge* made = nullptr;
    bool returned = false;
  };
  // A handle rather than the raw pointer, since the parent may be destroyed before a later
  // completion runs.
  const Handle<GameObject> owner(parent);
  // The completion runs within the call when the bundle is loaded already,
  // else on a later frame: then only `onCreated` reaches the caller.
  auto call = std::make_shared<Call>();
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      kComponentsBundle,
      [owner, onCreated = std::move(onCreated), call](const LoadBundleData& data) {
        GameObject* under = owner.get();
        if (!under) return;  // the page went before the bundle came
        auto loader = data.assetBundleLoader();
        auto text = loader ? loader->LoadAsset<Engine::TextAsset>(kTemplateName) : nullptr;
        if (!text) {
          Debug::Logger::LogWarning(std::string("The components bundle holds no ") + kTemplateName);
          return;
        }
        Engine::LayoutReadResult layout = Engine::LayoutReader::Read(text->text());
        if (!layout) {
          Debug::Logger::LogWarning(std::string("The badge template does not read: ") + layout.error);
          return;
        }
        GameObject* copy = Engine::Runtime::Current().Instantiate(*layout.root, under);
        Badge* badge = copy ? copy->GetComponent<Badge>() : nullptr;
        if (!badge) {
          // A copy without a Badge component is destroyed, so it does not stay under the parent.
          if (copy) Engine::Runtime::Current().Destroy(copy);
          return;
        }
        if (!call->returned) call->made = badge;
        if (onCreated) onCreated(badge);
      },
      Networking::DownloadAsset::TextErrorCallback([](const std::string&) {}));
  call->returned = true;
  return call->made;
}

void Badge::ResetBgSprite() {
  Engine::Image* image = _image.get();
  // With no default set in the layout, the image keeps its present sprite.
  if (image && !_badgeDefaultSpt.empty()) image->sprite = _badgeDefaultSpt;
}

void Badge::SetActive(bool isNum) {
  if (Engine::Text* t = _text.get()) t->gameObject()->SetActive(isNum);
  if (Engine::Text* t = _textForExclamation.get()) t->gameObject()->SetActive(!isNum);
}

void Badge::ShowNum(int num) {
  ResetBgSprite();
  const int cap = BadgeCap();
  if (Engine::Text* t = _text.get()) {
    // The cap itself still shows as a plain number: with a cap of 99, 99 gives "99" and 100 gives
    // the limit message built with 99.
    t->text = num > cap ? MessageMasterAccessor::GetFormatMessage(MessageDefine::form_badge_limit, {cap})
                        : std::to_string(num);
    t->fontStyle = _fontStyleForNum;
  }
  SetActive(true);
}

void Badge::ShowExclamation() {
  ResetBgSprite();
  if (Engine::Text* t = _textForExclamation.get()) {
    t->text = "!";
    t->fontStyle = _fontStyleForExclamation;
  }
  SetActive(false);
}

void Badge::ShowBadgeWithSprite(const std::string& sprite, bool isUseNativeSize, int width, int height) {
  SetActive(false);
  // The text objects are switched before this check, so an empty sprite name still hides the
  // number but leaves the background alone.
  Engine::Image* image = _image.get();
  if (sprite.empty() || !image) return;
  image->sprite = sprite;
  // Zero or a negative size keeps the image's own value: width 40 and height 0 on a 30 high sprite
  // give 40 by 30.
  if (width > 0) image->spriteWidth = width;
  if (height > 0) image->spriteHeight = height;
  // The rectangle is resized only on request and when both sides are known, so it cannot collapse
  // to nothing.
  if (!isUseNativeSize || image->spriteWidth <= 0 || image->spriteHeight <= 0) return;
  if (auto* rect = image->gameObject()->GetComponent<Engine::RectTransform>())
    rect->SetSize(static_cast<float>(image->spriteWidth), static_cast<float>(image->spriteHeight));
}

}  // namespace Velmo::App
