// The parts of the header bar. Each part carries a HeaderItem that names the
// header types under which it is shown (layout data); the kinds of item fill
// their part from the player store: the diamonds, the level with its
// experience gauge, and (header_point_items.h) the two regenerating points.
// A part that is only shown or hidden (title area, buttons) carries a plain
// HeaderItem.
#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Velmo::App {

enum class HeaderType {
  None = 0,
  Title = 1,
  Normal = 2,
  NoHome = 3,
  Home = 4,
  HomeTitle = 5,
  OnlyTitle = 6,
  NoTitle = 7
};
BOOST_DESCRIBE_ENUM(HeaderType, None, Title, Normal, NoHome, Home, HomeTitle, OnlyTitle, NoTitle)

class HeaderItem : public Engine::ComponentBase<HeaderItem> {
 public:
  // Fills the part from the player store (on a type change and on each
  // change of the store while the part is shown).
  virtual void InitializeUI() {}
  // The refresh of every frame while the part is shown.
  virtual void UpdateUI() {}
  bool IsActive(HeaderType type) const;

  std::vector<HeaderType> _activeHeaderTypes;
};

class HeaderDiamond : public Engine::ComponentBase<HeaderDiamond, HeaderItem> {
 public:
  void InitializeUI() override;
  void RemapReferences(const Engine::ReferenceMap& map) override { _text.Remap(map); }
  Engine::Handle<Engine::Text> _text;
};

class HeaderLevel : public Engine::ComponentBase<HeaderLevel, HeaderItem> {
 public:
  // The master constant of the highest level.
  static constexpr int kMaxLevelConstantId = 22;
  void InitializeUI() override;
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _levelText.Remap(map);
    _expText.Remap(map);
    _expGuage.Remap(map);
    _lvMaxImage.Remap(map);
  }
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _expText;
  Engine::Handle<Engine::Slider> _expGuage;
  Engine::Handle<Engine::Image> _lvMaxImage;
};

// Shown and hidden by type like any part; nothing fills its text.
class HeaderTicket : public Engine::ComponentBase<HeaderTicket, HeaderItem> {
 public:
  void RemapReferences(const Engine::ReferenceMap& map) override { _ticketText.Remap(map); }
  Engine::Handle<Engine::Text> _ticketText;
};

}  // namespace Velmo::App
