/*
 * Fills a popup with one notice, from its title and text to the scroll view that shows them.
 * Initialize requests the text, OnTextArrived lays it out as one text or as blocks, and OnOpened
 * starts a short delay before the view appears. The text can arrive inside Initialize or only
 * after a download, so arrival and delay may finish in either order. The flags _textArrived,
 * _delayedShowDone and _isLongText let whichever comes second do the showing.
 */
#include "app/popups/notation_popup.h"

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_master_accessor.h"
#include "ui/button_base.h"
#include "ui/ui_settings.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;
using Engine::Handle;

namespace {

// Both parameters are taken by value, so the action lives in the coroutine frame until the wait
// ends; a reference could dangle after the first suspension.
Engine::Routine AfterRealSeconds(double seconds, std::function<void()> action) {
  co_await Engine::WaitForSecondsRealtime(seconds);
  action();
}

}  // namespace

void NotationContentItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<NotationContentItem>("NotationContentItem")
      .Field("_text", &NotationContentItem::_text);
}

void NotationPopup::RegisterLayoutType() {
  using T = NotationPopup;
  Engine::ComponentRegistry::Register<T>("NotationPopup")
      .Field("_notationDetail", &T::_notationDetail)
      .Field("_notationTitle", &T::_notationTitle)
      .Field("_verticalScrollbar", &T::_verticalScrollbar)
      .Field("_scrollView", &T::_scrollView)
      .Field("_itemContent", &T::_itemContent)
      .Field("_longTextScrollBar", &T::_longTextScrollBar)
      .Field("_longTextScroller", &T::_longTextScroller)
      .Field("_longTextScrollViewPort", &T::_longTextScrollViewPort)
      .Field("_contentWithImgScrollRect", &T::_contentWithImgScrollRect)
      .Field("_normalContent", &T::_normalContent)
      .Field("_imageContent", &T::_imageContent)
      .Field("_contentText", &T::_contentText);
}

// Covers the same twelve handles that RegisterLayoutType binds; a handle added for the layout
// needs an entry in both lists.
void NotationPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _notationDetail.Remap(map);
  _notationTitle.Remap(map);
  _verticalScrollbar.Remap(map);
  _scrollView.Remap(map);
  _itemContent.Remap(map);
  _longTextScrollBar.Remap(map);
  _longTextScroller.Remap(map);
  _longTextScrollViewPort.Remap(map);
  _contentWithImgScrollRect.Remap(map);
  _normalContent.Remap(map);
  _imageContent.Remap(map);
  _contentText.Remap(map);
}

// Refund notices carry their language in _referenceId, so their text can be Korean while the rest
// of the UI is Japanese.
int NotationPopup::Language() const {
  return NotationPopupLogic::IsRefundNotice(_type) ? _referenceId : UI::UISettings::GetUILanguage();
}

// The type and reference id must be stored before the load starts, because a built-in text calls
// OnTextArrived before LoadNotationDetail returns, and that method reads both.
void NotationPopup::Initialize(int notationType, int referenceId) {
  _type = static_cast<NotationType>(notationType);
  _referenceId = referenceId;
  const int titleLanguage = NotationPopupLogic::IsRefundNotice(_type) ? referenceId : UI::UISettings::kLanguageJapanese;
  if (Engine::Text* title = _notationTitle.get()) title->text = _logic.GetNotationPopupTit(_type, titleLanguage);
  // A download may end after the popup is gone; the handle then yields null and the text is
  // dropped.
  Handle<NotationPopup> self(this);
  _logic.LoadNotationDetail(_type, referenceId, [self](const std::string& text) {
    if (NotationPopup* p = self.get()) p->OnTextArrived(text);
  });
}

// Cuts at each newline, then joins groups of kLinesPerBlock lines. A 45-line text framed by
// OnTextArrived has 47 lines and gives blocks of 20, 20 and 7. Newlines at the end of a block are
// stripped, so blank lines there vanish, while blank lines at its start stay.
std::vector<std::string> NotationPopup::SplitIntoBlocks(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::vector<std::string> blocks;
  for (std::size_t i = 0; i < lines.size(); i += kLinesPerBlock) {
    std::string block;
    for (std::size_t j = i; j < lines.size() && j < i + kLinesPerBlock; ++j) block += lines[j] + "\n";
    while (!block.empty() && block.back() == '\n') block.pop_back();
    blocks.push_back(std::move(block));
  }
  return blocks;
}

void NotationPopup::OnTextArrived(const std::string& text) {
  _textArrived = true;
  _detail = "\n" + text + "\n";
  const int language = Language();
  // The close label follows the notice's language, not the UI's.
  if (NotationPopupLogic::IsRefundNotice(_type)) {
    if (UI::ButtonBase* close = GetNegativeButton())
      close->SetText(MessageMasterAccessor::GetMessageWithLocale("message_close", "", language));
  }
  if (_type == NotationType::MUSIC_RIGHTS) {
    // The scroll view must be pointed at the container with the image, since the plain one is
    // switched off below. This case then continues into the common path, which hides the view
    // until the delay has passed.
    if (Engine::ScrollRect* view = _scrollView.get()) view->content = _contentWithImgScrollRect;
    if (Engine::RectTransform* withImage = _contentWithImgScrollRect.get()) withImage->gameObject()->SetActive(true);
    if (Engine::RectTransform* plain = _normalContent.get()) plain->gameObject()->SetActive(false);
    if (Engine::Image* logo = _imageContent.get()) logo->sprite = kMusicRightsLogo;
    if (Engine::Text* t = _contentText.get()) t->text = _detail;
  } else if (language == UI::UISettings::kLanguageKorean &&
             (_type == NotationType::TERM_OF_SERVICE || _type == NotationType::TERM_OF_REFUND)) {
    ShowLongText();
    return;
  }
  _isLongText = false;
  // Hidden here and shown again by the delayed step in OnOpened, or just below when that step has
  // already run.
  if (Engine::ScrollRect* view = _scrollView.get()) view->gameObject()->SetActive(false);
  if (Engine::Text* t = _notationDetail.get()) t->text = _detail;
  // A text that comes after the delayed show (a slow download) shows the
  // view itself, or it would stay hidden.
  if (_delayedShowDone) ShowScrollView();
}

// Meant to run once per popup: each call adds copies under the viewport and removes none.
void NotationPopup::ShowLongText() {
  _isLongText = true;
  if (Engine::GameObject* scroller = _longTextScroller.get()) scroller->SetActive(true);
  if (Engine::ScrollRect* view = _scrollView.get()) view->gameObject()->SetActive(false);
  _textLine = SplitIntoBlocks(_detail);
  NotationContentItem* item = _itemContent.get();
  Engine::GameObject* port = _longTextScrollViewPort.get();
  if (!item || !port) return;
  for (const std::string& block : _textLine) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*item->gameObject(), port);
    auto* made = copy ? copy->GetComponent<NotationContentItem>() : nullptr;
    if (!made) continue;
    // Makes the copy visible even if the template item is kept inactive.
    copy->SetActive(true);
    if (Engine::Text* t = made->Text()) t->text = block;
  }
  if (_delayedShowDone) {
    if (Engine::Scrollbar* bar = _longTextScrollBar.get()) bar->SetValue(1);
  }
}

void NotationPopup::ShowScrollView() {
  if (Engine::ScrollRect* view = _scrollView.get()) view->gameObject()->SetActive(true);
}

void NotationPopup::OnOpened() {
  PopupBaseCore::OnOpened();
  if (Engine::Scrollbar* bar = _verticalScrollbar.get()) bar->SetValue(1);
  Handle<NotationPopup> self(this);
  // After the delay, long text only needs its scrollbar set, as its blocks are already visible. If
  // no text has come yet, just the flag is set and OnTextArrived finishes the work.
  StartRoutine(AfterRealSeconds(kShowDelaySeconds, [self] {
    NotationPopup* p = self.get();
    if (!p) return;
    p->_delayedShowDone = true;
    if (p->_isLongText) {
      if (Engine::Scrollbar* bar = p->_longTextScrollBar.get()) bar->SetValue(1);
    } else if (p->_textArrived) {
      p->ShowScrollView();
    }
  }));
}

}  // namespace Velmo::App
