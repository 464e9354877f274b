// The tutorial's talk window, laid over the current page: a message box
// with the speaker's name and a typed-out message, up to five member
// pictures, an extra picture, a full description picture in the closing
// talks, and the spotlight mask that lifts one page element above itself.
// The tutorial controller makes it once and reuses it: every Initialize
// starts a talk; when its rows run out the window deactivates and moves
// the tutorial on. The screen button shows a row whole while it types and
// shows the next row after that.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/tutorial/talk/tutorial_focus_target.h"
#include "app/tutorial/talk/tutorial_mask.h"
#include "app/tutorial/talk/tutorial_talk_step.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "masterdata/records/tutorial.h"
#include "ui/button_base.h"
#include "ui/sequencial_disp_string.h"

namespace Velmo::Tutorial {

class TutorialTalk : public Engine::ComponentBase<TutorialTalk> {
 public:
  static constexpr const char* EX_IMAGE_DIRECTORY = "initial/textures/page/zemra/tutorial";
  static constexpr const char* kFirstNameTag = "[:firstName]";
  static constexpr float kMessageInterval = 0.04f;
  static constexpr float kDescriptionScale = 0.9f;

  // Set by the layout.
  std::vector<Engine::Handle<Engine::Image>> _charaImageList;
  Engine::Handle<TutorialMask> _mask;
  Engine::Handle<Engine::GameObject> _talkBackground;
  Engine::Handle<Engine::Text> _talkMessage;
  Engine::Handle<UI::ButtonBase> _screenButton;
  Engine::Handle<Engine::GameObject> _messageNextImage;
  Engine::Handle<Engine::GameObject> _extraImageContainer;
  Engine::Handle<Engine::GameObject> _targetContainer;
  Engine::Handle<Engine::Text> _talkCharaName;
  Engine::Handle<Engine::GameObject> _talkCharaNameHolder;
  Engine::Handle<Engine::Image> _descriptionImg;
  Engine::Handle<Engine::Image> _descriptionImgPattern2;
  std::vector<std::string> _descriptionsSprites;

  TutorialTalk() = default;
  // A copy made from a layout starts with no talk of its own.
  TutorialTalk(const TutorialTalk& other);
  TutorialTalk& operator=(const TutorialTalk&) = delete;

  void Initialize(std::int32_t step, std::int32_t charaId);
  bool HasAnyTalk() const { return _currentTalkIndex < _talkList.size(); }
  void UpdateTalk();
  void OnClickedScreen();

  // The steps of showing one row.
  void UpdateUI();
  void UpdateCharaImages();
  void UpdateTalkMessage();
  void UpdateTalkName();
  void UpdateExtraImage(const std::string& imageType);
  void UpdateMask(const std::string& focusType);
  void UpdateGameDescriptionImage();
  void ClearTarget();

  std::int32_t currentTalkStep() const { return _currentTutorialTalkStep; }
  size_t currentTalkIndex() const { return _currentTalkIndex; }
  size_t rowCount() const { return _talkList.size(); }
  const std::string& currentFocusType() const { return _currentFocusType; }
  TutorialFocusTarget* target() const { return _target.get(); }
  bool isTyping() const { return _messageString && _messageString->isSerifAnimation(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool isDescriptionTalk() const { return IsDescriptionTalk(_currentTutorialTalkStep); }
  const ::DTO::DTOTutorialTalk* CurrentRow() const;
  void KeepSomethingToTap();

  std::vector<::DTO::DTOTutorialTalk> _talkList;
  size_t _currentTalkIndex = 0;
  std::optional<UI::SequencialDispString> _messageString;
  Engine::Handle<Engine::GameObject> _targetParent;
  Engine::Handle<TutorialFocusTarget> _target;
  std::string _currentFocusType;
  std::int32_t _currentTutorialTalkStep = 0;
  // The lifted button's listener, taken off again when it goes back.
  Engine::Handle<UI::ButtonBase> _targetButton;
  std::optional<Engine::UIEvent<>::ListenerId> _targetListener;
  std::optional<Engine::UIEvent<>::ListenerId> _screenListener;
};

}  // namespace Velmo::Tutorial
