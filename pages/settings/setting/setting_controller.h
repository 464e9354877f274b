// The settings page "setting", opened from the menu with history. Four
// sub-pages: the volumes (live while a slider moves, stored when the drag
// ends), the notification switches (stored at each change), the data
// sub-page (download every remaining partial bundle, or clear the download
// cache and go back to the title) and the game sub-page, whose UI
// language, voice language and gender are applied together after a
// confirmation and send the app back to the title, where start-up runs
// again under the new settings. Everything stored lives in AppliSaveData.
#pragma once

#include <span>

#include "app/widgets/memory_button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/scene/scene_root.h"
#include "ui/button_base.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Settings {

// The switches the page stores.
enum class SettingType : int {
  LESSON_POINT = 1,
  ACTIVITY_POINT = 2,
  DISABLED_LATE_AT_NIGHT = 3,
  BGM = 4,
  SE = 5,
  VOICE = 6
};

class SettingController : public Engine::ComponentBase<SettingController, Game::PageSceneRoot<>> {
 public:
  static constexpr const char* kPageName = "setting";
  static constexpr const char* kDownloadPage = "download/index";

  enum class PageType : int { NONE = 0, VOLUME = 1, NOTIFICATION = 2, DATA = 3, GAME = 4 };

  // The label of a volume: the whole percentage, rounded down.
  static int VolumePercent(float value);

  static void RegisterLayoutType();

  using Game::PageSceneRoot<>::Create;
  void Create() override;
  void Update() override;

  void ChangePage(PageType type);
  void PartialDownload();
  void DestroyCache();
  void OnTapJPUI() { SetUiLanguage(1); }
  void OnTapKRUI() { SetUiLanguage(2); }
  void OnTapJPVoice() { SetVoiceLanguage(1); }
  void OnTapKRVoice() { SetVoiceLanguage(2); }
  void OnTapMale() { SetGender(1); }
  void OnTapFemale() { SetGender(2); }
  void OnTapApplyButton();
  void EndChangeSE();
  void EndChangeBGM();
  void EndChangeVoice();

  PageType pageType() const { return _pageType; }
  // The pending choice of the game sub-page.
  int uiLanguage() const { return _uiLanguage; }
  int voiceLanguage() const { return _voiceLanguage; }
  int gender() const { return _gender; }
  // Something of the game sub-page differs from what is stored.
  bool HasPendingChange() const;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  // One button of the layout: its field, its handle and what it does.
  struct ButtonEntry {
    const char* field;
    Engine::Handle<UI::ButtonBase> SettingController::*handle;
    void (SettingController::*action)();
  };
  static std::span<const ButtonEntry> Buttons();

  void ConnectButtons();
  void BindSubPageButtons();
  void BindToggles();
  void BindSliders();
  void SetUiLanguage(int value);
  void SetVoiceLanguage(int value);
  void SetGender(int value);
  void ShowChecks();
  void OnChangeVolume(SettingType type, float value);
  void OnChangeToggle(SettingType type, bool isOn);
  // After the confirmation: stores and sends what changed, then goes back
  // to the title.
  void Apply();

  // Set by the layout.
  Engine::Handle<Engine::Toggle> _nightNoti;
  Engine::Handle<App::MemoryButton> _volumeButton;
  Engine::Handle<App::MemoryButton> _notificationButton;
  Engine::Handle<App::MemoryButton> _dataButton;
  Engine::Handle<App::MemoryButton> _gameButton;
  Engine::Handle<Engine::GameObject> _volumePage;
  Engine::Handle<Engine::GameObject> _notificationPage;
  Engine::Handle<Engine::GameObject> _dataPage;
  Engine::Handle<Engine::GameObject> _gamePage;
  Engine::Handle<Engine::Slider> _seSlider;
  Engine::Handle<Engine::Slider> _bgmSlider;
  Engine::Handle<Engine::Slider> _voiceSlider;
  Engine::Handle<UI::TextBase> _seText;
  Engine::Handle<UI::TextBase> _bgmText;
  Engine::Handle<UI::TextBase> _voiceText;
  Engine::Handle<Engine::GameObject> _jpUItextCheck;
  Engine::Handle<Engine::GameObject> _krUItextCheck;
  Engine::Handle<Engine::GameObject> _jpvoiceCheck;
  Engine::Handle<Engine::GameObject> _krvoiceCheck;
  Engine::Handle<Engine::GameObject> _maleCheck;
  Engine::Handle<Engine::GameObject> _femaleCheck;
  Engine::Handle<UI::ButtonBase> _applyBtn;
  Engine::Handle<Engine::Toggle> _lpToggle;
  Engine::Handle<Engine::Toggle> _apToggle;
  // The layout's buttons bound by name.
  Engine::Handle<UI::ButtonBase> _partialDownloadBtn;
  Engine::Handle<UI::ButtonBase> _destroyCacheBtn;
  Engine::Handle<UI::ButtonBase> _jpUIBtn;
  Engine::Handle<UI::ButtonBase> _krUIBtn;
  Engine::Handle<UI::ButtonBase> _jpVoiceBtn;
  Engine::Handle<UI::ButtonBase> _krVoiceBtn;
  Engine::Handle<UI::ButtonBase> _maleBtn;
  Engine::Handle<UI::ButtonBase> _femaleBtn;

  bool _actionLp = true;
  bool _activeAp = true;
  bool _disableNight = true;
  float _se = 0;
  float _bgm = 0;
  float _voice = 0;
  int _uiLanguage = 0;
  int _voiceLanguage = 0;
  int _gender = 0;
  PageType _pageType = PageType::NONE;
  bool _created = false;
};

}  // namespace Velmo::Pages::Settings
