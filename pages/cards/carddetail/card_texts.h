// Small setters the card detail page and its popups share: a text or an
// object through its handle (nothing once it is gone), and a card's three
// parameters as texts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "player/records/card.h"

namespace Velmo::Pages::Cards {

inline void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.get()) t->text = value;
}

inline void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

// A float parameter in the default text format (no trailing zeros).
inline std::string FloatText(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// The card's three attribute parameters into the first three texts.
inline void SetParamTexts(const std::vector<Engine::Handle<Engine::Text>>& texts, const Player::Card& card) {
  for (std::size_t i = 0; i < texts.size() && i < 3; ++i) {
    SetText(texts[i], FloatText(card.GetAttributeValue(static_cast<Player::AttributeType>(i + 1))));
  }
}

}  // namespace Velmo::Pages::Cards
