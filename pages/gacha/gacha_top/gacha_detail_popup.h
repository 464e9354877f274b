// The gacha's odds popup ("initial/popup/gacha/gachadetailpopup"): the
// pickup cards in rows (first tab) and, per bundle of the gacha, the rate
// of each rarity and of each card (second tab); and the ticket popup
// ("initial/popup/gacha/gachaticketpopup"): the player's unexpired tickets
// of one kind with the time left on each. Both are read-only and built
// once when opened; any button closes them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/text.h"
#include "pages/gacha/shared/gacha_result_popups.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Gacha {

class GachaDetailPopup : public Engine::ComponentBase<GachaDetailPopup, UI::PopupBase<std::int32_t>> {
 public:
  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _pickupTabButton;
  Engine::Handle<UI::ButtonBase> _oddsTabButton;
  Engine::Handle<Engine::GameObject> _pickupContainer;
  Engine::Handle<Engine::GameObject> _oddsContainer;
  Engine::Handle<Engine::GameObject> _pickupContent;
  Engine::Handle<GachaResultCard> _pickupCardTemplate;
  Engine::Handle<Engine::GameObject> _oddsContent;
  Engine::Handle<Engine::Text> _oddsLineTemplate;
  Engine::Handle<Engine::Text> _oddsCautionTemplate;
  int _maxColumn = 3;

  static void RegisterLayoutType();
  void Initialize(std::int32_t gachaId) override;
  void OnClickedTabButton(int index);
  void OnClickedPickupCardItem(std::int32_t cardId);
  const std::vector<std::int32_t>& pickupCardIds() const { return _pickupCardIdList; }
  // The texts of the odds tab, in order.
  std::vector<std::string> OddsTexts() const;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _pickupTabButton.Remap(map);
    _oddsTabButton.Remap(map);
    _pickupContainer.Remap(map);
    _oddsContainer.Remap(map);
    _pickupContent.Remap(map);
    _pickupCardTemplate.Remap(map);
    _oddsContent.Remap(map);
    _oddsLineTemplate.Remap(map);
    _oddsCautionTemplate.Remap(map);
  }

 private:
  void AddOddsLine(const std::string& text);

  std::vector<std::int32_t> _pickupCardIdList;
  std::vector<Engine::Handle<Engine::Text>> _oddsLines;
};

class GachaTicketPopup : public Engine::ComponentBase<GachaTicketPopup, UI::PopupBase<std::int32_t>> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::GameObject> _itemContent;
  Engine::Handle<Engine::Text> _itemTemplate;
  Engine::Handle<Engine::GameObject> _errorText;

  static void RegisterLayoutType();
  void Initialize(std::int32_t ticketId) override;
  std::size_t lineCount() const { return _lines; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _itemContent.Remap(map);
    _itemTemplate.Remap(map);
    _errorText.Remap(map);
  }

 private:
  std::size_t _lines = 0;
};

void OpenGachaDetailPopup(std::int32_t gachaId);
void OpenGachaTicketPopup(std::int32_t ticketId);

}  // namespace Velmo::Pages::Gacha
