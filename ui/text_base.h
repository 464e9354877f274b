// TextBase: sits beside a text element and sets its size, colour, outline
// and line spacing from presets, and its text from a message of the
// message master, in the UI language or a fixed one. Settings apply when
// the component starts and again on the frame after something marks it
// dirty. A font size preset is the point size, a colour preset the colour
// as 0xRRGGBB (0xRRGGBBAA from 0x1000000 on).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/color.h"
#include "engine/ui/text.h"

namespace Velmo::UI {

class TextBase : public Engine::ComponentBase<TextBase> {
 public:
  static constexpr int kDefaultFontSize = 14;          // SIZE_1_14
  static constexpr uint32_t kDefaultColor = 0xFFFFFF;  // A (white)
  static constexpr float kJapaneseLineSpaceFactor = 0.8f;

  int fontSize = kDefaultFontSize;
  uint32_t colorType = kDefaultColor;
  bool checkOutline = false;
  bool useToolkitOutlineComponent = false;
  uint32_t outlineColorType = kDefaultColor;
  float _lineSpaceRatioJp = 1;
  float _lineSpaceRatioKr = 1;
  bool _forceUseDefinedLanguage = false;
  int _customLanguage = 1;
  std::string _messageId;
  bool _dirty = false;

  void SetMessageId(int32_t id);
  void SetMessageId(std::string_view key);
  void SetFontSize(int size);
  void SetFontColor(uint32_t preset);
  void SetOutLineColor(uint32_t preset);
  void SetOutLine();
  void SetTextBaseToText();
  // A plain text in place of a message (the key is forgotten).
  void SetText(std::string_view text);

  Engine::Color offsetMultiplicationColor() const { return _offsetMultiplicationColor; }
  void SetOffsetMultiplicationColor(Engine::Color color);
  Engine::Text* textComponent() const;
  const std::string& messageId() const { return _messageId; }

  static Engine::Color GetColorRGBA(uint32_t color);
  // An HTML colour ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour
  // name); opaque black when it does not parse.
  static Engine::Color GetColorRGBA(std::string_view html);

 protected:
  void Start() override;
  void Update() override;

 private:
  int Language() const;

  Engine::Color _offsetMultiplicationColor = Engine::Color::White();
  bool _isInitialize = false;
};

}  // namespace Velmo::UI
