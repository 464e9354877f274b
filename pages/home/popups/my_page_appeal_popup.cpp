/*
 * Builds an appeal popup from its parameter and turns a tap into a delayed page change. Initialize
 * picks the single or double layout and wires the buttons. A tap on a picture stores its
 * transition and starts the same close as the close button; the pop and the stored transition wait
 * for OnCloseAnimationEnd. Both animations go through PlayThen, which makes sure that the
 * follow-up runs even when no animation reports its end.
 */
#include "pages/home/popups/my_page_appeal_popup.h"

#include "engine/ui/component_registry.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {

using ::DTO::Accessor::MessageMasterAccessor;

void MyPageAppealPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MyPageAppealPopup>("MyPageAppealPopup")
      .Field("_buttons", &MyPageAppealPopup::_buttons)
      .Field("_images", &MyPageAppealPopup::_images)
      .Field("_texts", &MyPageAppealPopup::_texts)
      .Field("_doubleGroup", &MyPageAppealPopup::_doubleGroup)
      .Field("_singleGroup", &MyPageAppealPopup::_singleGroup)
      .Field("_closeButton", &MyPageAppealPopup::_closeButton)
      .Field("_animator", &MyPageAppealPopup::_animator)
      .Field("_animationHook", &MyPageAppealPopup::_animationHook)
      .Field("_openSingleState", &MyPageAppealPopup::_openSingleState)
      .Field("_closeSingleState", &MyPageAppealPopup::_closeSingleState)
      .Field("_openDoubleState", &MyPageAppealPopup::_openDoubleState)
      .Field("_closeDoubleState", &MyPageAppealPopup::_closeDoubleState);
}

// Covers the handles that the layout fills; a new handle field needs a line here as well as in
// RegisterLayoutType. The state names are plain text and need no remapping.
void MyPageAppealPopup::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& button : _buttons) button.Remap(map);
  for (auto& image : _images) image.Remap(map);
  for (auto& text : _texts) text.Remap(map);
  _doubleGroup.Remap(map);
  _singleGroup.Remap(map);
  _closeButton.Remap(map);
  _animator.Remap(map);
  _animationHook.Remap(map);
}

void MyPageAppealPopup::Initialize(std::shared_ptr<MyPageAppealPopupParam> param) {
  // The lists are indexed with kLeft 0, kCenter 1 and kRight 2 without a further check, so each
  // needs three entries even in the single layout, which uses only entry 1. A null button or text
  // inside a list is tolerated, as are a missing animator and hook.
  if (_buttons.size() < 3 || _images.size() < 3 || _texts.size() < 3 || !_doubleGroup || !_singleGroup || !_closeButton)
    throw std::runtime_error("MyPageAppealPopup: the layout lacks a part");
  _param = param ? std::move(param) : std::make_shared<MyPageAppealPopupParam>();
  _appeal = _param->Appeal;
  _onClosed = _param->OnClosedCallback;
  _onOpened = _param->OnOpenedCallback;

  // The centre transition alone decides: once it is set, the left and right ones are ignored, and
  // their buttons are not wired.
  _isSingle = !_appeal.centerTransition.empty();
  _singleGroup->SetActive(_isSingle);
  _doubleGroup->SetActive(!_isSingle);
  if (_isSingle) {
    SetUpButton(kCenter, "center", _appeal.centerTransition, _appeal.centerMessageId);
  } else {
    SetUpButton(kLeft, "left", _appeal.leftTransition, _appeal.leftMessageId);
    SetUpButton(kRight, "right", _appeal.rightTransition, _appeal.rightMessageId);
  }
  _openState = _isSingle ? _openSingleState : _openDoubleState;
  _closeState = _isSingle ? _closeSingleState : _closeDoubleState;

  // The listeners hold a handle, not `this`, so a click that comes after the popup is destroyed
  // finds null and does nothing.
  const Engine::Handle<MyPageAppealPopup> self(this);
  _closeButton->onClick.AddListener([self] {
    if (MyPageAppealPopup* popup = self.get()) popup->OnClickCloseBtn();
  });
}

void MyPageAppealPopup::SetUpButton(int index, const char* position, const std::string& transition,
                                    const std::string& messageId) {
  const auto i = static_cast<std::size_t>(index);
  _navigations[i].SetTransitionString(transition);
  UI::ButtonBase* button = _buttons[i].get();
  if (button) {
    button->Initialize();
    const Engine::Handle<MyPageAppealPopup> self(this);
    button->onClick.AddListener([self, index] {
      if (MyPageAppealPopup* popup = self.get()) popup->OnClickedPicture(index);
    });
  }
  // A picture that does not load leaves the image empty; the button works.
  _navigations[i].SetBannerSprite(_images[i].get(), _appeal.FetchImageNameByLanguage(position), true);
  if (Engine::Text* text = _texts[i].get()) text->text = MessageMasterAccessor::GetMessage(std::string_view(messageId));
}

void MyPageAppealPopup::OnOpen() {
  _closeButton->gameObject()->transform().localScale = {0, 0, 1};
  PlayThen(_openState, [self = Engine::Handle<MyPageAppealPopup>(this)] {
    MyPageAppealPopup* popup = self.get();
    if (!popup) return;
    // The open animation brings the close button in; without one it shows
    // as it is.
    popup->_closeButton->gameObject()->transform().localScale = {1, 1, 1};
    if (popup->_onOpened) popup->_onOpened();
  });
}

void MyPageAppealPopup::OnClickedPicture(int index) {
  if (_isClosing) return;
  // Only stored here and run after the close animation. The check above keeps the first choice: a
  // second tap, or one made after the close button, changes nothing.
  _transition = _navigations[static_cast<std::size_t>(index)].GetTransition();
  OnClickCloseBtn();
}

void MyPageAppealPopup::OnClickCloseBtn() {
  if (_isClosing) return;
  // Set before PlayThen, which may run the end action, and with it the pop, before it returns.
  // Nothing after that call may touch the popup.
  _isClosing = true;
  PlayThen(_closeState, [self = Engine::Handle<MyPageAppealPopup>(this)] {
    if (MyPageAppealPopup* popup = self.get()) popup->OnCloseAnimationEnd();
  });
}

bool MyPageAppealPopup::InvokeNegativeButton() {
  // Takes the animated close rather than a bare pop. While a close is already running it does
  // nothing more but still returns true.
  OnClickCloseBtn();
  return true;
}

void MyPageAppealPopup::OnCloseAnimationEnd() {
  // Everything this needs is taken first: the pop may destroy the popup.
  std::function<void()> onClosed = _onClosed;
  std::function<void()> transition = std::move(_transition);
  std::shared_ptr<MyPageAppealPopupParam> param = _param;
  _singleGroup->SetActive(false);
  _doubleGroup->SetActive(false);
  _closeButton->gameObject()->SetActive(false);
  UI::PopupManager::instance().Pop();
  if (onClosed) onClosed();
  if (transition) {
    param->IsDoingTransition = true;
    transition();
  }
}

void MyPageAppealPopup::PlayThen(const std::string& state, std::function<void()> action) {
  // One run, whichever comes first: the state's end or the time-out.
  auto pending = std::make_shared<std::function<void()>>(std::move(action));
  auto runOnce = [pending] {
    // Emptied before it runs, so a call that comes back in from inside the action, or a later one
    // from the timer, finds nothing to do.
    std::function<void()> run = std::exchange(*pending, nullptr);
    if (run) run();
  };
  // There is one time-out for both animations: a close that starts during the opening drops the
  // opening's timer.
  TimerManager::ClearTimeout(_animationTimeOut);
  App::MyPageAppealPopupAnimationSmb* hook = _animationHook.get();
  Engine::Animator* animator = _animator.get();
  // Compares addresses, not text: callers must pass the member `_openState` itself. A copy with
  // the same text would be taken for the close state and set the wrong callback.
  const bool isOpen = &state == &_openState;
  // The hook is set before Play, so an end reported at once is not missed.
  if (hook) {
    (isOpen ? hook->OnOpenedPopupCallback : hook->OnClosedPopupCallback) = runOnce;
  }
  if (!hook || !animator || state.empty() || !animator->Play(state)) {
    runOnce();
    return;
  }
  // If the hook reports the end after 0.5 seconds, the action runs then, and the timer at 3
  // seconds finds it already used.
  _animationTimeOut = TimerManager::SetTimeout(runOnce, kAnimationEndTimeOutSeconds);
}

void MyPageAppealPopup::OnDestroy() { TimerManager::ClearTimeout(_animationTimeOut); }

}  // namespace Velmo::Pages::Home
