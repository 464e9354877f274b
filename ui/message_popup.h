// MessagePopup: a title, a message and up to three buttons; the popup
// behind every confirmation, notice and error of the app. Built-in layouts
// exist in three sizes, and several bundle popups reuse the class with
// layouts of their own.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"

namespace Velmo::UI {

struct MessagePopupParam {
  std::string title;
  std::string message;
  std::string negativeButtonTitle;
  std::string positiveButtonTitle;
  std::string middleButtonTitle;
};

class MessagePopup : public Engine::ComponentBase<MessagePopup, PopupBase<MessagePopupParam>> {
 public:
  enum class Size { Small = 0, Middle = 1, Large = 2 };
  using Param = MessagePopupParam;

  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::Text> _messageText;
  Engine::Handle<Engine::Image> _titleLine;
  bool _ignoreCenteringMessage = false;

  void Initialize(Param param) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _titleText.Remap(map);
    _messageText.Remap(map);
    _titleLine.Remap(map);
  }
};

}  // namespace Velmo::UI
