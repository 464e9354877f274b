/*
 * Turns a card id into three bundle names, requests them together and puts each sprite on the
 * layer that its bundle's directory points to. The Initialize overloads all end in the last one,
 * which takes a load ticket that both completion callbacks must hand back before they act. Names
 * are built from and matched against the same directory constants, so GetAssetBundleNames and
 * LayerFor have to change together. The layer and indicator handles may be empty; each use tests
 * them first.
 */
#include "app/widgets/large_card.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "app/shell/sprite_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::App {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

namespace {

// Pads to at least two digits: 3 gives "03" and 123 stays "123". The buffer holds any 32-bit int,
// whose longest text is 11 characters plus the terminator.
std::string D2(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string Join(std::string_view dir, const std::string& name) {
  return std::string(LargeCard::L_CARD_ROOT) + "/" + std::string(dir) + "/" + name;
}

}  // namespace

void LargeCard::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LargeCard>("LargeCard")
      .Field("_bg", &LargeCard::_bg)
      .Field("_frame", &LargeCard::_frame)
      .Field("_name", &LargeCard::_name)
      .Field("_indicator", &LargeCard::_indicator)
      .Field("masterId", &LargeCard::_masterId);
}

std::string LargeCard::GetBgAssetName(int cardId, bool exceeded) {
  const ::DTO::DTOCard card = Game::MasterDataAccessor::card().Find(cardId);
  // Both conditions are needed: an exceeded card without a second artwork still uses the "bg"
  // directory.
  const bool second = exceeded && card.hasSpecial == 1;
  return Join(second ? L_CARD_BG2 : L_CARD_BG, std::to_string(cardId));
}

std::array<std::string, 3> LargeCard::GetAssetBundleNames(int cardId, bool exceeded) {
  const ::DTO::DTOCard card = Game::MasterDataAccessor::card().Find(cardId);
  // Only the first name depends on `exceeded`. For frame type 2, rarity 4, image 12 and character
  // 7, the other two end in "frame/l_02_04" and "name/l_12_04_07".
  return {GetBgAssetName(cardId, exceeded), Join(L_CARD_FRAME, "l_" + D2(card.frameTypeId) + "_" + D2(card.rarity)),
          Join(L_CARD_NAME, "l_" + D2(card.imageId) + "_" + D2(card.rarity) + "_" + D2(card.charaId))};
}

bool LargeCard::ContainsDirectory(std::string_view path, std::string_view dirname) {
  // The slashes on both sides make this match a whole directory: "/bg/" is not found in a path
  // with "/bg2/". A directory at the very start or end of the path does not match either.
  const std::string needle = "/" + std::string(dirname) + "/";
  return path.find(needle) != std::string_view::npos;
}

void LargeCard::Initialize(const Player::Card& card, Action onLoaded, ErrorAction onError) {
  const auto& switched = AppliSaveData::switchedExceedViewCardIds();
  // The list is searched by the owned card's id, while the assets are named by masterId; the two
  // must not be mixed up.
  const bool switchedBack = std::find(switched.begin(), switched.end(), card.id) != switched.end();
  Initialize(card.masterId, card.exceed >= 1 && !switchedBack, std::move(onLoaded), std::move(onError));
}

void LargeCard::Initialize(int cardId, Action onLoaded, ErrorAction onError) {
  Initialize(cardId, false, std::move(onLoaded), std::move(onError));
}

void LargeCard::Initialize(int cardId, bool exceeded, Action onLoaded, ErrorAction onError) {
  _masterId = cardId;
  const auto names = GetAssetBundleNames(cardId, exceeded);
  const SpriteUtils::LoadTicket ticket = SpriteUtils::BeginLoad(*this);
  const Engine::Handle<LargeCard> self(this);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      std::vector<std::string>(names.begin(), names.end()),
      [self, ticket, onLoaded = std::move(onLoaded)](const std::map<std::string, LoadBundleData>& bundles) {
        // The ticket is ended before the handle is tested, so it is given back even when the card
        // has gone in the meantime.
        if (!SpriteUtils::EndLoad(ticket)) return;
        LargeCard* card = self.get();
        if (!card) return;
        for (const auto& [name, data] : bundles) {
          // Bundles arrive keyed by name, so the layer is found from the name and not from the
          // request order. A name that matches no layer is skipped.
          if (Engine::Image* layer = card->LayerFor(name)) SpriteUtils::ShowBundleSprite(data, *layer);
        }
        if (UI::ItemIndicator* indicator = card->_indicator.get()) {
          Engine::Runtime::Current().Destroy(indicator->gameObject());
          // With the handle cleared, later loads skip this block and ShowIndicator and
          // HideIndicator do nothing. A failed load does not come here, so the indicator remains
          // for the next attempt.
          card->_indicator = {};
        }
        if (onLoaded) onLoaded();
      },
      Networking::DownloadAsset::TextErrorCallback([ticket, onError = std::move(onError)](const std::string& error) {
        // A newer request decides what the card shows and reports.
        if (SpriteUtils::EndLoad(ticket) && onError) onError(error);
      }));
}

Engine::Image* LargeCard::LayerFor(std::string_view bundleName) const {
  if (ContainsDirectory(bundleName, L_CARD_BG) || ContainsDirectory(bundleName, L_CARD_BG2)) return _bg.get();
  if (ContainsDirectory(bundleName, L_CARD_FRAME)) return _frame.get();
  if (ContainsDirectory(bundleName, L_CARD_NAME)) return _name.get();
  return nullptr;
}

void LargeCard::ShowOnlyBg() {
  if (Engine::Image* bg = _bg.get()) bg->gameObject()->SetActive(true);
  if (Engine::Image* frame = _frame.get()) frame->gameObject()->SetActive(false);
  if (Engine::Image* name = _name.get()) name->gameObject()->SetActive(false);
}

Engine::Color LargeCard::color() const {
  const Engine::Image* bg = _bg.get();
  // The background stands for all three layers, since set_color gives them the same value; white
  // is the answer when it is missing.
  return bg ? bg->color : Engine::Color::White();
}

void LargeCard::set_color(const Engine::Color& value) {
  for (const auto* layer : {&_bg, &_frame, &_name}) {
    if (Engine::Image* image = layer->get()) image->color = value;
  }
}

void LargeCard::ShowIndicator() {
  if (UI::ItemIndicator* indicator = _indicator.get()) indicator->gameObject()->SetActive(true);
}

void LargeCard::HideIndicator() {
  if (UI::ItemIndicator* indicator = _indicator.get()) indicator->gameObject()->SetActive(false);
}

}  // namespace Velmo::App
