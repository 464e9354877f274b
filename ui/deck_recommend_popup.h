// DeckRecommendPopup: the attribute and the parameter kind for the
// recommended-deck builder, one toggle per value in each list. The opener
// reads Attribute and Status when OK is pressed. A bundle popup.
#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "player/records/card.h"
#include "ui/popup_base.h"

namespace Velmo::UI {

class DeckRecommendPopup
    : public Engine::ComponentBase<DeckRecommendPopup, PairPopupBase<Player::AttributeType, Player::AttributeType>> {
 public:
  // The count of attribute values (Sub to Citrus).
  static constexpr int kAttributeCount = 4;

  static void RegisterLayoutType();

  using PairPopupBase::Initialize;
  void Initialize(Player::AttributeType attribute, Player::AttributeType kind) override;
  // The position of the first toggle that is on; -1 when none is.
  int Attribute() const { return FirstOn(_attributeToggleList); }
  int Status() const { return FirstOn(_statusToggleList); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& toggle : _attributeToggleList) toggle.Remap(map);
    for (auto& toggle : _statusToggleList) toggle.Remap(map);
  }

 private:
  static int FirstOn(const std::vector<Engine::Handle<Engine::Toggle>>& toggles);

  std::vector<Engine::Handle<Engine::Toggle>> _attributeToggleList;
  std::vector<Engine::Handle<Engine::Toggle>> _statusToggleList;
};

}  // namespace Velmo::UI
