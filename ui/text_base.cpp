/*
 * Writes size, line spacing, colours, outline and message text to the Engine::Text and outline on
 * the same object. The fields hold the presets, and SetTextBaseToText replays them through the
 * setters at Start and again when Update finds _dirty set. Preset colours go through GetColorRGBA
 * and are multiplied by _offsetMultiplicationColor before they reach the text or its outline.
 */
#include "ui/text_base.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "masterdata/message_master_accessor.h"
#include "ui/ui_settings.h"

namespace Velmo::UI {

using ::DTO::Accessor::MessageMasterAccessor;
using Engine::Color;

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Red sits in the top byte, alpha in the lowest: 0xFF000080 is red with an alpha of 128 / 255,
// about 0.5.
Color FromRGBA(uint32_t c) {
  return {((c >> 24) & 0xFF) / 255.0f, ((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f};
}

}  // namespace

Engine::Text* TextBase::textComponent() const { return GetComponent<Engine::Text>(); }

int TextBase::Language() const { return _forceUseDefinedLanguage ? _customLanguage : UISettings::GetUILanguage(); }

void TextBase::Start() {
  SetTextBaseToText();
  _isInitialize = true;
}

void TextBase::Update() {
  if (!_dirty) return;
  SetTextBaseToText();
  _dirty = false;
}

void TextBase::SetTextBaseToText() {
  SetFontSize(fontSize);
  SetFontColor(colorType);
  SetOutLine();
  SetOutLineColor(outlineColorType);
  SetMessageId(std::string_view(_messageId));
}

void TextBase::SetMessageId(std::string_view key) {
  // The key may view the old value of _messageId itself (a re-apply of the
  // stored key), which the assignment frees: only the stored copy is read.
  _messageId = std::string(key);
  // An empty key leaves the shown text as it is, so a text given by SetText survives a replay of
  // the settings.
  if (_messageId.empty()) return;
  Engine::Text* text = textComponent();
  if (!text) return;
  text->text = _forceUseDefinedLanguage ? MessageMasterAccessor::GetMessageWithLocale(_messageId, "", _customLanguage)
                                        : MessageMasterAccessor::GetMessage(_messageId, "");
}

void TextBase::SetMessageId(int32_t id) {
  const ::DTO::DTOMessage record = MessageMasterAccessor::GetDTOMessage(id);
  if (record.id > 0) SetMessageId(std::string_view(record.messageId));
}

void TextBase::SetText(std::string_view value) {
  // The key must go, or the next SetTextBaseToText would put the old message back over this text.
  _messageId.clear();
  if (Engine::Text* text = textComponent()) text->text = std::string(value);
}

void TextBase::SetFontSize(int size) {
  fontSize = size;
  Engine::Text* text = textComponent();
  if (!text) return;
  text->fontSize = size;
  // Any language but Japanese takes _lineSpaceRatioKr unscaled; Japanese with a ratio of 1 gets 1
  // * 0.8 = 0.8.
  const float spacing =
      Language() == UISettings::kLanguageJapanese ? _lineSpaceRatioJp * kJapaneseLineSpaceFactor : _lineSpaceRatioKr;
  if (text->lineSpacing != spacing) text->lineSpacing = spacing;
}

void TextBase::SetFontColor(uint32_t preset) {
  colorType = preset;
  if (Engine::Text* text = textComponent()) text->color = Multiply(GetColorRGBA(preset), _offsetMultiplicationColor);
}

void TextBase::SetOutLine() {
  Engine::GameObject* o = gameObject();
  if (!o) return;
  if (!useToolkitOutlineComponent)
    if (auto* plain = o->GetComponent<Engine::Outline>()) Engine::Runtime::Current().Destroy(plain);
  auto* circle = o->GetComponent<Engine::CircleOutline>();
  if (checkOutline && !circle) o->AddComponent<Engine::CircleOutline>();
  if (!checkOutline && circle) Engine::Runtime::Current().Destroy(circle);
}

void TextBase::SetOutLineColor(uint32_t preset) {
  // With the outline off the preset is not stored either, and a circle that SetOutLine has just
  // destroyed is not added again.
  if (!checkOutline || !gameObject()) return;
  outlineColorType = preset;
  auto* circle = gameObject()->GetComponent<Engine::CircleOutline>();
  if (!circle) circle = gameObject()->AddComponent<Engine::CircleOutline>();
  circle->effectColor = Multiply(GetColorRGBA(preset), _offsetMultiplicationColor);
}

void TextBase::SetOffsetMultiplicationColor(Color color) {
  _offsetMultiplicationColor = color;
  // Before Start the colour is only stored; Start then applies it through SetFontColor and
  // SetOutLineColor.
  if (!_isInitialize) return;
  SetFontColor(colorType);
  SetOutLineColor(outlineColorType);
}

Color TextBase::GetColorRGBA(uint32_t c) {
  // Below the bound the value has no alpha byte and gets an opaque one: 0xFF8000 becomes
  // 0xFF8000FF. An alpha can therefore be given only with a red byte of at least 1.
  if (c < 0x1000000u) c = (c << 8) | 0xFF;
  return FromRGBA(c);
}

Color TextBase::GetColorRGBA(std::string_view html) {
  static const std::map<std::string, uint32_t, std::less<>> names{
      {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
      {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
      {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
      {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF},
      {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},  {"navy", 0x000080FF},
      {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF}};
  const Color black = Color::Black();
  if (html.empty()) return black;
  if (html[0] != '#') {
    std::string lower(html);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    auto it = names.find(lower);
    return it == names.end() ? black : FromRGBA(it->second);
  }
  std::string_view hex = html.substr(1);
  uint32_t v = 0;
  for (char ch : hex) {
    const int d = std::isxdigit(static_cast<unsigned char>(ch))
                      ? (std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : (std::tolower(ch) - 'a' + 10))
                      : -1;
    if (d < 0) return black;
    // More than eight digits push the first ones out of v, but such a length ends in the default
    // case below as black.
    v = v * 16 + static_cast<uint32_t>(d);
  }
  // Doubles each hex digit, as the short HTML forms ask: the digits of F80 give FF, 88 and 00, so
  // 0xFF8800.
  auto expand = [](uint32_t x, int digits) {
    uint32_t out = 0;
    for (int i = digits - 1; i >= 0; --i) {
      const uint32_t n = (x >> (4 * i)) & 0xF;
      out = (out << 8) | (n << 4) | n;
    }
    return out;
  };
  switch (hex.size()) {
    case 3: return FromRGBA((expand(v, 3) << 8) | 0xFF);
    case 4: return FromRGBA(expand(v, 4));
    case 6: return FromRGBA((v << 8) | 0xFF);
    case 8: return FromRGBA(v);
    default: return black;
  }
}

}  // namespace Velmo::UI
