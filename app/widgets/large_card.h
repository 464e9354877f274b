// LargeCard: the large picture of a member card, put together from three
// downloaded bundles of one sprite each: the artwork ("bg", or "bg2" for a
// limit-broken card that has a second artwork), the frame by frame type and
// rarity, and the name plate by image, rarity and character. The spinner
// shows until the first picture is in place and then goes for good.
//
// The widget shows its LAST request: a load that ends after a newer one was
// asked changes nothing and reports nothing, whichever download ends first.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "player/records/card.h"
#include "ui/item_indicator.h"

namespace Velmo::App {

class LargeCard : public Engine::ComponentBase<LargeCard> {
 public:
  using Action = std::function<void()>;
  using ErrorAction = std::function<void(const std::string&)>;

  static constexpr std::string_view L_CARD_ROOT = "partial/textures/card/l";
  static constexpr std::string_view L_CARD_BG = "bg";
  static constexpr std::string_view L_CARD_BG2 = "bg2";
  static constexpr std::string_view L_CARD_FRAME = "frame";
  static constexpr std::string_view L_CARD_NAME = "name";

  static void RegisterLayoutType();

  // An owned card: its second artwork when it is limit-broken and the
  // player has not switched it back to the first.
  void Initialize(const Player::Card& card, Action onLoaded = nullptr, ErrorAction onError = nullptr);
  void Initialize(int cardId, Action onLoaded = nullptr, ErrorAction onError = nullptr);
  void Initialize(int cardId, bool exceeded, Action onLoaded = nullptr, ErrorAction onError = nullptr);

  // Background, frame, name plate.
  static std::array<std::string, 3> GetAssetBundleNames(int cardId, bool exceeded);
  static std::string GetBgAssetName(int cardId, bool exceeded);
  static bool ContainsDirectory(std::string_view path, std::string_view dirname);

  void ShowOnlyBg();
  Engine::Image* GetCardImage() const { return _bg.get(); }
  Engine::Color color() const;
  void set_color(const Engine::Color& value);
  void ShowIndicator();
  void HideIndicator();
  int masterId() const { return _masterId; }
  void set_masterId(int id) { _masterId = id; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _bg.Remap(map);
    _frame.Remap(map);
    _name.Remap(map);
    _indicator.Remap(map);
  }

 private:
  Engine::Image* LayerFor(std::string_view bundleName) const;

  Engine::Handle<Engine::Image> _bg;
  Engine::Handle<Engine::Image> _frame;
  Engine::Handle<Engine::Image> _name;
  Engine::Handle<UI::ItemIndicator> _indicator;
  int _masterId = 0;
};

}  // namespace Velmo::App
