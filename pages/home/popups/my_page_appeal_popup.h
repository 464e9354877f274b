// MyPageAppealPopup: an appeal of the home notice as one large picture
// button (the single layout, when the appeal has a centre transition) or
// two side by side (the double layout). A picture button remembers its
// banner navigation's tap and closes the popup; once the close animation
// has ended the popup is popped, the caller's closed action runs and then
// the chosen page opens, so the entry chain knows of it through
// `IsDoingTransition` first. Its opener (PopupManager::OpenMyPageAppealPopup,
// home_popup_openers.cpp) downloads the pictures before it opens it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/my_page_appeal_popup_animation_smb.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/game/timer_manager.h"
#include "net/endpoints/home/home_notice_request.h"
#include "pages/home/navigation/my_page_sub_navigation.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Home {

struct MyPageAppealPopupParam {
  API::HomeNotice::MyPageAppeal Appeal;
  std::function<void()> OnClosedCallback;
  // Set by the popup when the player took one of its links.
  bool IsDoingTransition = false;
  std::function<void()> OnOpenedCallback;
};

class MyPageAppealPopup
    : public Engine::ComponentBase<MyPageAppealPopup, UI::PopupBase<std::shared_ptr<MyPageAppealPopupParam>>> {
 public:
  static constexpr int kLeft = 0;
  static constexpr int kCenter = 1;
  static constexpr int kRight = 2;
  // How long an open or close animation may take before the popup goes on
  // without its end (a layout without the state, an animator that stops).
  static constexpr float kAnimationEndTimeOutSeconds = 3.0f;
  // How long the opener waits for the pictures (game time) before it lets
  // the caller go on without the popup.
  static constexpr float kPictureDownloadTimeOutSeconds = 10.0f;

  static void RegisterLayoutType();

  void Initialize(std::shared_ptr<MyPageAppealPopupParam> param) override;
  void OnClickCloseBtn();
  bool InvokeNegativeButton() override;

  bool isSingle() const { return _isSingle; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnOpen() override;
  void OnDestroy() override;

 private:
  void SetUpButton(int index, const char* position, const std::string& transition, const std::string& messageId);
  void OnClickedPicture(int index);
  void OnCloseAnimationEnd();
  // Plays the state; the action runs when it ends, or at once when the
  // layout cannot play it, or after the time-out.
  void PlayThen(const std::string& state, std::function<void()> action);

  std::vector<Engine::Handle<UI::ButtonBase>> _buttons;
  std::vector<Engine::Handle<Engine::Image>> _images;
  std::vector<Engine::Handle<Engine::Text>> _texts;
  Engine::Handle<Engine::GameObject> _doubleGroup;
  Engine::Handle<Engine::GameObject> _singleGroup;
  Engine::Handle<UI::ButtonBase> _closeButton;
  Engine::Handle<Engine::Animator> _animator;
  Engine::Handle<App::MyPageAppealPopupAnimationSmb> _animationHook;
  std::string _openSingleState;
  std::string _closeSingleState;
  std::string _openDoubleState;
  std::string _closeDoubleState;

  std::shared_ptr<MyPageAppealPopupParam> _param;
  API::HomeNotice::MyPageAppeal _appeal;
  std::function<void()> _onOpened;
  std::function<void()> _onClosed;
  bool _isSingle = false;
  bool _isClosing = false;
  std::string _openState;
  std::string _closeState;
  std::vector<MyPageSubNavigation> _navigations{3};
  std::function<void()> _transition;
  Engine::RoutineHandle _animationTimeOut;
};

}  // namespace Velmo::Pages::Home
