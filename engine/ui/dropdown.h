// A drop-down list: option texts, the chosen index and its change event.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Velmo::Engine {

// Keeps the chosen index and the caption text in step with a public option list. SetValue,
// AddOptions and ClearOptions refresh the caption themselves; code that edits the options directly
// must call RefreshShownValue afterwards.
class Dropdown : public ComponentBase<Dropdown, Selectable> {
 public:
  struct OptionData {
    std::string text;
    std::string image;
  };
  std::vector<OptionData> options;
  Handle<Text> captionText;
  UIEvent<int> onValueChanged;

  int value() const { return value_; }
  // Clamped to the options; raises onValueChanged when it changes.
  void SetValue(int index, bool notify = true) {
    const int last = static_cast<int>(options.size()) - 1;
    // With no options last is -1, so the upper clamp must come first and the lower one then brings
    // the index back to 0. With 3 options, 7 becomes 2.
    if (index > last) index = last;
    if (index < 0) index = 0;
    if (index == value_) return;
    value_ = index;
    RefreshShownValue();
    // Raised last, so listeners already see the new index and caption.
    if (notify) onValueChanged.Invoke(value_);
  }
  void AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
  }
  void ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
  }
  void RefreshShownValue() {
    if (Text* caption = captionText.get())
      caption->text = value_ < static_cast<int>(options.size()) ? options[value_].text : std::string();
  }
  void RemapReferences(const ReferenceMap& map) override {
    Selectable::RemapReferences(map);
    captionText.Remap(map);
  }

  int value_ = 0;
};

}  // namespace Velmo::Engine
