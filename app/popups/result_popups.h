// The popups a result page opens after a gain: the player level-up popup
// (the level and the maximum lesson points before and now), followed by
// the grade-up popup when the level changed the player's grade or rank,
// and the character story announcements, one popup per newly reachable
// story, each closed by a tap. Bundle popups on the popup manager's stack.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "masterdata/message_define.h"
#include "player/records/user_tables.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::App {

// A popup closed by a tap anywhere on it: the layout's full-screen button
// runs the callback set last.
class ScreenTapPopup {
 public:
  void SetClickedCallback(UI::Action callback) { _onClickedScreenCallback = std::move(callback); }
  void OnClickedScreen() {
    if (_onClickedScreenCallback) _onClickedScreenCallback();
  }

 protected:
  // Binds the layout's full-screen button to OnClickedScreen.
  static void ConnectScreen(UI::ButtonBase* button, const std::function<ScreenTapPopup*()>& self);

 private:
  UI::Action _onClickedScreenCallback;
};

class UserLevelUpPopup : public Engine::ComponentBase<UserLevelUpPopup, UI::PairPopupBase<int, int>>,
                         public ScreenTapPopup {
 public:
  static void RegisterLayoutType();
  // The previous level and the previous maximum lesson points; the current
  // ones are the player's.
  using UI::PairPopupBase<int, int>::Initialize;
  void Initialize(int prevLevel, int prevMaxLp) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    UI::PairPopupBase<int, int>::RemapReferences(map);
    _lvFrom.Remap(map);
    _lvTo.Remap(map);
    _apFrom.Remap(map);
    _apTo.Remap(map);
    _screenButton.Remap(map);
  }

 protected:
  void OnOpen() override;

 private:
  Engine::Handle<Engine::Text> _lvFrom;
  Engine::Handle<Engine::Text> _lvTo;
  Engine::Handle<Engine::Text> _apFrom;
  Engine::Handle<Engine::Text> _apTo;
  Engine::Handle<UI::ButtonBase> _screenButton;
};

class UserGradeUpPopup : public Engine::ComponentBase<UserGradeUpPopup, UI::PopupBase<int>>, public ScreenTapPopup {
 public:
  static void RegisterLayoutType();
  void Initialize(int prevLevel) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    UI::PopupBase<int>::RemapReferences(map);
    _prevGradeImage.Remap(map);
    _gradeImage.Remap(map);
    _screenButton.Remap(map);
  }

 private:
  Engine::Handle<Engine::Image> _prevGradeImage;
  Engine::Handle<Engine::Image> _gradeImage;
  Engine::Handle<UI::ButtonBase> _screenButton;
  int _prevLevel = 0;
};

struct CharaStoryUnlockPopupParam {
  std::int32_t charaId = 0;
  std::string title;  // the story title's name in the memory messages
  std::string imageName;
  std::int32_t chapter = 0;
  std::int32_t episode = 0;
};

class CharaStoryUnlockPopup
    : public Engine::ComponentBase<CharaStoryUnlockPopup, UI::PopupBase<CharaStoryUnlockPopupParam>>,
      public ScreenTapPopup {
 public:
  using Param = CharaStoryUnlockPopupParam;
  static constexpr std::int32_t kTitleMessage = MessageDefine::form_story_title;

  static void RegisterLayoutType();
  void Initialize(Param param) override;

  // Every story of the level the newest unlock of each mark reached, of
  // the player's gender, once per member, chapter and episode.
  static std::vector<Param> Announcements(const std::vector<Player::UserMemoryCharaStory>& marks, int imageId);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    UI::PopupBase<Param>::RemapReferences(map);
    _charaImage.Remap(map);
    _title.Remap(map);
    _screenButton.Remap(map);
  }

 private:
  Engine::Handle<Engine::Image> _charaImage;
  Engine::Handle<Engine::Text> _title;
  Engine::Handle<UI::ButtonBase> _screenButton;
};

// The level-up popup closes on a tap, or gives way on it to the grade-up
// popup when the player's grade or rank changed, which closes on the next;
// then `onClosed` runs. Nothing opens (and nothing runs) while the bundle
// popups are not ready or a template is missing.
void OpenUserLevelUpPopup(int prevLevel, UI::Action onClosed = nullptr);
// The story announcements show one after another, each replacing the one
// before on a tap; after the last every popup closes and `onFinished` runs
// (at once when there is none to show). False when none is shown.
bool OpenCharaStoryUnlockPopup(const std::vector<Player::UserMemoryCharaStory>& unlockedCharaStories, int imageId,
                               UI::Action onFinished = nullptr);
void OpenCharaStoryUnlockPopup(std::shared_ptr<std::vector<CharaStoryUnlockPopupParam>> paramList,
                               UI::Action onFinished);

void RegisterResultPopupTypes();

}  // namespace Velmo::App
