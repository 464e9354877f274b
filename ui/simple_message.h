// The toast: a short text in a balloon that rises while it fades in
// (0.4 s), fades out (1.2 s, exponential-in) and removes itself. Each toast
// is a fresh instance of the built-in layout with no parent; callers keep
// no reference.
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Velmo::UI {

class SimpleMessage : public Engine::ComponentBase<SimpleMessage> {
 public:
  static constexpr const char* kTemplatePath = "components/popup/SimpleMessage";
  static constexpr float kFadeInSeconds = 0.3f;
  static constexpr float kRiseSeconds = 0.4f;
  static constexpr float kRiseTargetY = 50;
  static constexpr float kFadeOutSeconds = 1.2f;

  Engine::Handle<Engine::Text> textComment;
  Engine::Handle<Engine::Image> commentArea;

  // Null when the layout is missing.
  static SimpleMessage* Create(const std::string& message);
  void SetUI(const std::string& message);
  void PlayAnim();
  void FadeIn();
  void FadeOut();
  bool isFadeIn() const { return _isFadeIn; }
  bool isFadeOut() const { return _isFadeOut; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    textComment.Remap(map);
    commentArea.Remap(map);
  }

 private:
  Engine::Routine Play();
  bool _isFadeIn = false;
  bool _isFadeOut = false;
};

}  // namespace Velmo::UI
