// NotationPopup: one legal or informational notice (licences, terms,
// privacy policy, shop regulations, event and campaign terms, refund terms)
// under its title. Long Korean terms are drawn as several text blocks of at
// most 20 lines each; the music-rights notice shows a logo above its text.
// The reference id is the event or campaign of event and campaign terms,
// the language (1 Japanese, 2 Korean) of the refund notices, else 0.
#pragma once

#include <string>
#include <vector>

#include "app/popups/notation_popup_logic.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"

namespace Velmo::UI {
class PopupFactory;
}  // namespace Velmo::UI

namespace Velmo::App {

// One block of text of the long-text view.
class NotationContentItem : public Engine::ComponentBase<NotationContentItem> {
 public:
  Engine::Handle<Engine::Text> _text;
  Engine::Text* Text() const { return _text.get(); }
  void RemapReferences(const Engine::ReferenceMap& map) override { _text.Remap(map); }
  static void RegisterLayoutType();
};

class NotationPopup : public Engine::ComponentBase<NotationPopup, UI::PairPopupBase<int, int>> {
 public:
  static constexpr int kLinesPerBlock = 20;
  static constexpr float kShowDelaySeconds = 0.1f;
  static constexpr const char* kMusicRightsLogo = "textures/page/zemra/license/logo";

  // Set by the layout.
  Engine::Handle<Engine::Text> _notationDetail;
  Engine::Handle<Engine::Text> _notationTitle;
  Engine::Handle<Engine::Scrollbar> _verticalScrollbar;
  Engine::Handle<Engine::ScrollRect> _scrollView;
  Engine::Handle<NotationContentItem> _itemContent;
  Engine::Handle<Engine::Scrollbar> _longTextScrollBar;
  Engine::Handle<Engine::GameObject> _longTextScroller;
  Engine::Handle<Engine::GameObject> _longTextScrollViewPort;
  Engine::Handle<Engine::RectTransform> _contentWithImgScrollRect;
  Engine::Handle<Engine::RectTransform> _normalContent;
  Engine::Handle<Engine::Image> _imageContent;
  Engine::Handle<Engine::Text> _contentText;

  using UI::PairPopupBase<int, int>::Initialize;
  void Initialize(int notationType, int referenceId) override;

  // The blocks of at most 20 lines a text is drawn in.
  static std::vector<std::string> SplitIntoBlocks(const std::string& text);
  const std::vector<std::string>& textLines() const { return _textLine; }
  const std::string& detail() const { return _detail; }
  bool isLongText() const { return _isLongText; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void OnOpened() override;

 private:
  void OnTextArrived(const std::string& text);
  void ShowLongText();
  void ShowScrollView();
  int Language() const;

  NotationType _type = NotationType::TERM_OF_SERVICE;
  int _referenceId = 0;
  NotationPopupLogic _logic;
  std::vector<std::string> _textLine;
  std::string _detail;
  bool _isLongText = false;
  bool _textArrived = false;
  bool _delayedShowDone = false;
};

// An event's or campaign's terms: a notice from the bundle factory's
// event-terms layout ("initial/popup/event/common/eventtermspopup"),
// initialised with the notice type and the event or campaign it is about.
NotationPopup* CreateEventTermsPopup(const UI::PopupFactory& factory, NotationType notationType, int referenceId,
                                     Engine::GameObject* parent);

}  // namespace Velmo::App
