/*
 * Fills a message popup from one parameter set. An empty string switches its part off, and a piece
 * the layout lacks is skipped, so layouts of different shapes can share the class.
 */
#include "ui/message_popup.h"

#include "engine/ui/rect_transform.h"

namespace Velmo::UI {

void MessagePopup::Initialize(Param param) {
  if (auto* t = _titleText.get()) t->text = param.title;
  if (auto* line = _titleLine.get(); line && line->gameObject()) line->gameObject()->SetActive(!param.title.empty());
  if (auto* m = _messageText.get()) m->text = param.message;
  if (param.title.empty() && !_ignoreCenteringMessage) {
    // Without a title the message takes its place: the top inset becomes
    // the bottom inset.
    if (auto* m = _messageText.get())
      if (auto* rect = m->GetComponent<Engine::RectTransform>()) {
        // The y sign flips because an upper offset counts inward as negative: a bottom offset of
        // 40 gives a top offset of -40.
        const Engine::Vector2 min = rect->offsetMin();
        rect->SetOffsetMax({min.x, -min.y});
      }
  }
  ButtonBase* negative = GetNegativeButton();
  ButtonBase* positive = GetPositiveButton();
  ButtonBase* middle = GetMiddleButton();
  if (param.negativeButtonTitle.empty()) {
    if (negative) negative->SetVisible(false);
  } else if (param.positiveButtonTitle.empty()) {
    // Reached only with a negative title present. With both titles empty the positive button
    // stays, keeping its layout's text, and a press without callbacks still closes the popup.
    if (positive) positive->SetVisible(false);
  }
  if (param.middleButtonTitle.empty() && middle) middle->SetVisible(false);
  if (negative && !param.negativeButtonTitle.empty()) negative->SetText(param.negativeButtonTitle);
  if (positive && !param.positiveButtonTitle.empty()) positive->SetText(param.positiveButtonTitle);
  if (middle && !param.middleButtonTitle.empty()) middle->SetText(param.middleButtonTitle);
}

}  // namespace Velmo::UI
