/*
 * Runs the settings page: it shows the stored settings, follows the player's input and writes the
 * results back to AppliSaveData. Create copies the stored values into fields, binds the controls
 * to them and opens the game sub-page. Volumes and notification switches then act directly through
 * their change handlers. Languages and gender are only pending in fields: Update enables the apply
 * button while they differ from the stored values, and the confirmation popup leads to Apply.
 * Handlers that need the page hold an Engine::Handle to it and check it on each call.
 */
#include "pages/settings/setting/setting_controller.h"

#include <array>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/download_param.h"
#include "app/settings/appli_save_data.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/profile/profile_requests.h"
#include "pages/settings/setting/setting_apply_confirm_popup.h"
#include "pages/settings/setting/volume_slider.h"
#include "ui/footer.h"
#include "ui/message_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Settings {

namespace {

using App::AppliSaveData;
using ::DTO::Accessor::MessageMasterAccessor;
using C = SettingController;

// The lead and detail lines of the cache question, before its closing
// question (message 244).
constexpr int kCacheClearLead = 242;
constexpr int kCacheClearDetail = 243;

std::string Message(int id) { return MessageMasterAccessor::GetMessage(id); }

void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Follows the toggle's own isOn, so call it after the toggle has taken its new state.
void ShowCheckGraphic(Engine::Toggle& toggle) {
  if (Engine::Graphic* graphic = toggle.graphic.get()) graphic->gameObject()->SetActive(toggle.isOn);
}

void BackToTitle() {
  if (Game::AppliSceneManager::exists()) Game::AppliSceneManager::instance().BackTopPage();
}

}  // namespace

// Keep the product in a float: in double, 0.7f * 100 is about 69.999999 and would be floored to
// 69. A value of 0.456f gives 45.
int C::VolumePercent(float value) {
  // Single precision, as the slider holds it: 0.7f * 100 is 70.
  const float percent = value * 100.0f;
  return static_cast<int>(std::floor(percent));
}

// One table drives registration, remapping and click binding, so a new button needs its handle
// member and one row here. The array size must match the rows: spare entries would hold null
// member pointers, which the loops would use. The array is static, so the returned span stays
// valid.
std::span<const C::ButtonEntry> C::Buttons() {
  static const std::array<ButtonEntry, 9> buttons{{
      {"_partialDownloadBtn", &C::_partialDownloadBtn, &C::PartialDownload},
      {"_destroyCacheBtn", &C::_destroyCacheBtn, &C::DestroyCache},
      {"_jpUIBtn", &C::_jpUIBtn, &C::OnTapJPUI},
      {"_krUIBtn", &C::_krUIBtn, &C::OnTapKRUI},
      {"_jpVoiceBtn", &C::_jpVoiceBtn, &C::OnTapJPVoice},
      {"_krVoiceBtn", &C::_krVoiceBtn, &C::OnTapKRVoice},
      {"_maleBtn", &C::_maleBtn, &C::OnTapMale},
      {"_femaleBtn", &C::_femaleBtn, &C::OnTapFemale},
      {"_applyBtn", &C::_applyBtn, &C::OnTapApplyButton},
  }};
  return buttons;
}

void C::RegisterLayoutType() {
  // The builder is kept in a variable so that the loop at the end can add the fields of the button
  // table to the same registration.
  auto builder = Engine::ComponentRegistry::Register<C>("SettingController");
  builder.Field("_nightNoti", &C::_nightNoti)
      .Field("_volumeButton", &C::_volumeButton)
      .Field("_notificationButton", &C::_notificationButton)
      .Field("_dataButton", &C::_dataButton)
      .Field("_gameButton", &C::_gameButton)
      .Field("_volumePage", &C::_volumePage)
      .Field("_notificationPage", &C::_notificationPage)
      .Field("_dataPage", &C::_dataPage)
      .Field("_gamePage", &C::_gamePage)
      .Field("_seSlider", &C::_seSlider)
      .Field("_bgmSlider", &C::_bgmSlider)
      .Field("_voiceSlider", &C::_voiceSlider)
      .Field("_seText", &C::_seText)
      .Field("_bgmText", &C::_bgmText)
      .Field("_voiceText", &C::_voiceText)
      .Field("_jpUItextCheck", &C::_jpUItextCheck)
      .Field("_krUItextCheck", &C::_krUItextCheck)
      .Field("_jpvoiceCheck", &C::_jpvoiceCheck)
      .Field("_krvoiceCheck", &C::_krvoiceCheck)
      .Field("_maleCheck", &C::_maleCheck)
      .Field("_femaleCheck", &C::_femaleCheck)
      .Field("_lpToggle", &C::_lpToggle)
      .Field("_apToggle", &C::_apToggle);
  for (const ButtonEntry& entry : Buttons()) builder.Field(entry.field, entry.handle);
}

// A handle added to the class has to be listed here as well as in RegisterLayoutType, unless it is
// in the button table, which the closing loop covers.
void C::RemapReferences(const Engine::ReferenceMap& map) {
  _nightNoti.Remap(map);
  _volumeButton.Remap(map);
  _notificationButton.Remap(map);
  _dataButton.Remap(map);
  _gameButton.Remap(map);
  _volumePage.Remap(map);
  _notificationPage.Remap(map);
  _dataPage.Remap(map);
  _gamePage.Remap(map);
  _seSlider.Remap(map);
  _bgmSlider.Remap(map);
  _voiceSlider.Remap(map);
  _seText.Remap(map);
  _bgmText.Remap(map);
  _voiceText.Remap(map);
  _jpUItextCheck.Remap(map);
  _krUItextCheck.Remap(map);
  _jpvoiceCheck.Remap(map);
  _krvoiceCheck.Remap(map);
  _maleCheck.Remap(map);
  _femaleCheck.Remap(map);
  _lpToggle.Remap(map);
  _apToggle.Remap(map);
  for (const ButtonEntry& entry : Buttons()) (this->*entry.handle).Remap(map);
}

void C::Create() {
  // Loading is marked unfinished until the last line, after the controls are bound and show their
  // values.
  set_isLoadingFinish(false);
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(App::HeaderType::Title);
    header.SetTitle(Message(MessageDefine::option_title));
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);

  // Read before the Bind calls, which take the values to show from these fields.
  _actionLp = AppliSaveData::isNotificationLp();
  _activeAp = AppliSaveData::isNotificationAp();
  _disableNight = AppliSaveData::isNotificationLateAtNight();
  _se = AppliSaveData::seVolume();
  _bgm = AppliSaveData::bgmVolume();
  _voice = AppliSaveData::voiceVolume();

  BindSubPageButtons();
  BindToggles();
  BindSliders();
  ChangePage(PageType::GAME);

  // The pending choice starts from the stored one, so a choice left unapplied earlier is dropped
  // when Create runs again.
  _uiLanguage = AppliSaveData::GetUILanguage();
  _voiceLanguage = AppliSaveData::GetVoiceLanguage();
  _gender = AppliSaveData::gender();
  ShowChecks();
  // ConnectButtons adds listeners without removing old ones, so a second run would make each tap
  // act twice. The toggles and sliders clear their listeners first and can be bound on every
  // Create.
  if (!_created) ConnectButtons();
  // Set only after BindSubPageButtons, which reads it to decide whether to add its click
  // listeners. It also lets Update start working.
  _created = true;
  // Off to begin with; Update turns it on once a pending value differs.
  if (UI::ButtonBase* apply = _applyBtn.get()) apply->SetEnable(false);
  set_isLoadingFinish(true);
}

void C::BindSubPageButtons() {
  const Engine::Handle<C> self(this);
  const std::pair<Engine::Handle<App::MemoryButton>*, PageType> tabs[] = {
      {&_volumeButton, PageType::VOLUME},
      {&_notificationButton, PageType::NOTIFICATION},
      {&_dataButton, PageType::DATA},
      {&_gameButton, PageType::GAME},
  };
  for (const auto& [handle, type] : tabs) {
    App::MemoryButton* look = handle->get();
    if (!look) {
      Engine::Console::Error("settings page: a sub-page button is missing in the layout");
      continue;
    }
    // The look is reset on every Create, while the click listener below is added only on the
    // first.
    look->Deactive();
    if (_created) continue;
    if (auto* button = look->gameObject()->GetComponent<UI::ButtonBase>()) {
      // The page type is copied into the handler, because the local table is gone by the time of a
      // click. The handle is resolved at the click, so a page that no longer exists is skipped.
      button->onClick.AddListener([self, page = type] {
        if (C* root = self.get()) root->ChangePage(page);
      });
    }
  }
}

void C::BindToggles() {
  const Engine::Handle<C> self(this);
  const std::tuple<Engine::Toggle*, bool, SettingType> toggles[] = {
      {_lpToggle.get(), _actionLp, SettingType::LESSON_POINT},
      {_apToggle.get(), _activeAp, SettingType::ACTIVITY_POINT},
      {_nightNoti.get(), _disableNight, SettingType::DISABLED_LATE_AT_NIGHT},
  };
  for (const auto& [toggle, stored, type] : toggles) {
    if (!toggle) {
      Engine::Console::Error("settings page: a notification toggle is missing in the layout");
      continue;
    }
    // Set before the handler is bound, so showing the stored value stores
    // nothing.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOn(stored, false);
    // The handler that normally updates the check graphic is not bound yet, so the first state is
    // shown by hand.
    ShowCheckGraphic(*toggle);
    toggle->onValueChanged.AddListener([self, kind = type](bool isOn) {
      if (C* page = self.get()) page->OnChangeToggle(kind, isOn);
    });
  }
}

void C::BindSliders() {
  const Engine::Handle<C> self(this);
  const std::tuple<Engine::Slider*, float, SettingType, void (C::*)()> sliders[] = {
      {_seSlider.get(), _se, SettingType::SE, &C::EndChangeSE},
      {_bgmSlider.get(), _bgm, SettingType::BGM, &C::EndChangeBGM},
      {_voiceSlider.get(), _voice, SettingType::VOICE, &C::EndChangeVoice},
  };
  for (const auto& [slider, stored, type, onEnd] : sliders) {
    if (!slider) {
      Engine::Console::Error("settings page: a volume slider is missing in the layout");
      continue;
    }
    // Old listeners go before the value is set, so one left from an earlier Create cannot react to
    // it.
    slider->onValueChanged.RemoveAllListeners();
    auto* drag = slider->gameObject()->GetComponent<VolumeSlider>();
    slider->SetValue(stored, false);
    // Called by hand so that the label and the sound manager start from the slider's value. This
    // stores nothing; only the EndChange methods write a volume.
    OnChangeVolume(type, slider->value());
    slider->onValueChanged.AddListener([self, kind = type](float value) {
      if (C* page = self.get()) page->OnChangeVolume(kind, value);
    });
    // Such a slider still changes the label and the sound through the listener above, but nothing
    // calls its EndChange method, so its value is not stored.
    if (!drag) {
      Engine::Console::Error("settings page: a volume slider takes no drags in the layout");
      continue;
    }
    drag->onEndDrag.RemoveAllListeners();
    drag->onEndDrag.AddListener([self, end = onEnd] {
      if (C* page = self.get()) (page->*end)();
    });
  }
}

void C::ConnectButtons() {
  const Engine::Handle<C> self(this);
  for (const ButtonEntry& entry : Buttons()) {
    UI::ButtonBase* button = (this->*entry.handle).get();
    if (!button) {
      // The field name in the message tells which button is missing; the others are still
      // connected.
      Engine::Console::Error(std::string("settings page: the layout sets no ") + entry.field);
      continue;
    }
    button->onClick.AddListener([self, action = entry.action] {
      if (C* page = self.get()) (page->*action)();
    });
  }
}

// Hides all sub-pages and resets all tab looks, then turns on the chosen pair, so no two are shown
// together whatever was open before.
void C::ChangePage(PageType type) {
  // _pageType starts as NONE, so the first Create gets past this check with GAME.
  if (type == _pageType) return;
  _pageType = type;
  // The order must follow PageType from VOLUME to GAME, since the index below is computed from the
  // enum value.
  const std::pair<Engine::Handle<App::MemoryButton>*, Engine::Handle<Engine::GameObject>*> pages[] = {
      {&_volumeButton, &_volumePage},
      {&_notificationButton, &_notificationPage},
      {&_dataButton, &_dataPage},
      {&_gameButton, &_gamePage},
  };
  for (const auto& [button, root] : pages) {
    SetShown(*root, false);
    if (App::MemoryButton* look = button->get()) look->Deactive();
  }
  // VOLUME (1) gives index 0 and GAME (4) gives 3. NONE gives -1 and returns, leaving every
  // sub-page hidden.
  const int index = static_cast<int>(type) - 1;
  if (index < 0 || index >= 4) return;
  SetShown(*pages[index].second, true);
  if (App::MemoryButton* look = pages[index].first->get()) look->Active();
}

// Runs for each slider change as well as once from BindSliders. The value goes to the field, the
// label and the sound manager; the field is what the matching EndChange method stores later.
void C::OnChangeVolume(SettingType type, float value) {
  const std::string label =
      MessageMasterAccessor::GetFormatMessage(MessageDefine::form_percentage, {std::to_string(VolumePercent(value))});
  // Without a sound manager the field and the label are still updated.
  App::AppliSoundManager* sound = App::AppliSoundManager::exists() ? &App::AppliSoundManager::instance() : nullptr;
  switch (type) {
    case SettingType::SE:
      _se = value;
      if (UI::TextBase* text = _seText.get()) text->SetText(label);
      if (sound) sound->SetSEVolume(value);
      break;
    case SettingType::BGM:
      _bgm = value;
      if (UI::TextBase* text = _bgmText.get()) text->SetText(label);
      if (sound) sound->SetBGMVolume(value);
      break;
    case SettingType::VOICE:
      _voice = value;
      if (UI::TextBase* text = _voiceText.get()) text->SetText(label);
      if (sound) sound->SetVoiceVolume(value);
      break;
    default: break;
  }
}

// These three are called through VolumeSlider's onEndDrag and take the last value OnChangeVolume
// left in the field, so a long drag writes the setting once rather than at each step.
void C::EndChangeSE() { AppliSaveData::set_seVolume(_se); }
void C::EndChangeBGM() { AppliSaveData::set_bgmVolume(_bgm); }
void C::EndChangeVoice() { AppliSaveData::set_voiceVolume(_voice); }

void C::OnChangeToggle(SettingType type, bool isOn) {
  Engine::Toggle* toggle = nullptr;
  switch (type) {
    case SettingType::LESSON_POINT:
      toggle = _lpToggle.get();
      AppliSaveData::set_isNotificationLp(isOn);
      break;
    case SettingType::ACTIVITY_POINT:
      toggle = _apToggle.get();
      AppliSaveData::set_isNotificationAp(isOn);
      break;
    case SettingType::DISABLED_LATE_AT_NIGHT:
      toggle = _nightNoti.get();
      AppliSaveData::set_isNotificationLateAtNight(isOn);
      break;
    // Volume types leave here, before the save below.
    default: return;
  }
  if (toggle) ShowCheckGraphic(*toggle);
  // A switch reaches the file now, even when the page is left at once.
  AppliSaveData::Save();
}

void C::PartialDownload() {
  // Checked before the download list is built, since its results are shown in popups.
  if (!UI::PopupManager::exists() || !UI::PopupManager::instance().IsReady()) return;
  using Networking::DownloadAsset::DownloadAssetManager;
  // Two results need telling apart: no list at all, which only logs a warning, and a list of zero
  // bytes, which tells the player that everything is already downloaded.
  const auto needed = DownloadAssetManager::partial().CreateNeededDownloadAssetInfo();
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!needed) {
    // The partial group is prepared at every login; without its list there
    // is nothing to offer, and nothing is started.
    Engine::Console::Warning("settings page: the partial bundle group is not prepared; no download list");
    return;
  }
  if (needed->totalByteSize == 0) {
    popups.OpenMessagePopup(UI::MessagePopup::Size::Small, Message(MessageDefine::option_submenu_data_download_all),
                            Message(MessageDefine::option_data_download_already_complete));
    return;
  }
  // Converted to double before dividing, so the fraction survives: 1572864 bytes become 1.5.
  const double megabytes = static_cast<double>(needed->totalByteSize) / 1024.0 / 1024.0;
  const std::string body =
      MessageMasterAccessor::GetFormatMessage(MessageDefine::data_download_amount_notice, {megabytes}) +
      Message(MessageDefine::data_download_confirm) + Message(MessageDefine::data_download_environment_notice) + "\n" +
      Message(MessageDefine::data_download_environment_recommend);
  // The first callback only closes the question; the second opens the download page. Neither
  // captures the page, so they do not depend on it still existing.
  popups.OpenMessagePopup(
      UI::MessagePopup::Size::Middle, Message(MessageDefine::option_submenu_data_download_all), body,
      [] { UI::PopupManager::instance().Pop(); },
      [] {
        auto param = std::make_shared<AppDownload::DownloadParam>();
        param->isInitial = false;
        param->hideSceneType = Game::HideSceneType::DISABLE;
        Game::AppliSceneManager::instance().AddPageScene(kDownloadPage, param);
      });
}

void C::DestroyCache() {
  if (!UI::PopupManager::exists() || !UI::PopupManager::instance().IsReady()) return;
  const std::string title = Message(MessageDefine::dialog_cache_clear);
  // The title is captured by value because the callback runs after this function has returned and
  // uses it again for the notice.
  UI::PopupManager::instance().OpenMessagePopup(
      UI::MessagePopup::Size::Middle, title,
      Message(kCacheClearLead) + Message(kCacheClearDetail) +
          Message(MessageDefine::dialog_cache_clear_title_message01),
      [] { UI::PopupManager::instance().Pop(); },
      [title] {
        UI::PopupManager& popups = UI::PopupManager::instance();
        // The question is closed before the notice is opened, so the notice does not stack on top
        // of it.
        popups.Pop();
        AppDownload::AppliDownloadAssetManager::instance().ClearCache();
        // The page's own bundles went with the cache: however the notice
        // closes, the player goes on from the title, which downloads again.
        const auto leave = [] {
          // Clears every popup rather than just the notice, so none is carried over to the title.
          if (UI::PopupManager::exists()) UI::PopupManager::instance().Clear();
          BackToTitle();
        };
        // The same callback is passed twice, so both ways of closing the notice lead to the title.
        popups.OpenMessagePopup(UI::MessagePopup::Size::Small, title, Message(MessageDefine::dialog_cache_clear_text),
                                leave, leave);
      });
}

// Changes only the pending value and its check mark. The stored language stays as it is until
// Apply, and Update notices the difference by itself. The voice and gender setters work the same
// way.
void C::SetUiLanguage(int value) {
  _uiLanguage = value;
  ShowChecks();
}

void C::SetVoiceLanguage(int value) {
  _voiceLanguage = value;
  ShowChecks();
}

void C::SetGender(int value) {
  _gender = value;
  ShowChecks();
}

// In each pair 1 marks the first choice and 2 the second; any other value, such as 0, leaves both
// marks off.
void C::ShowChecks() {
  SetShown(_jpUItextCheck, _uiLanguage == 1);
  SetShown(_krUItextCheck, _uiLanguage == 2);
  SetShown(_jpvoiceCheck, _voiceLanguage == 1);
  SetShown(_krvoiceCheck, _voiceLanguage == 2);
  SetShown(_maleCheck, _gender == 1);
  SetShown(_femaleCheck, _gender == 2);
}

// Compares with the save data at each call, so tapping back to the stored choice cancels the
// change: with 1 stored, choosing 2 gives true and choosing 1 again gives false.
bool C::HasPendingChange() const {
  return _uiLanguage != AppliSaveData::uiLanguage() || _voiceLanguage != AppliSaveData::voiceLanguage() ||
         _gender != AppliSaveData::gender();
}

void C::Update() {
  // Before Create has run, the pending fields still hold 0 and would look like a change.
  if (!_created) return;
  if (UI::ButtonBase* apply = _applyBtn.get()) {
    const bool enable = HasPendingChange();
    // SetEnable is called only when the state flips, not on every frame.
    if (apply->IsEnable() != enable) apply->SetEnable(enable);
  }
}

void C::OnTapApplyButton() {
  // The button's state is refreshed only in Update, so a tap can arrive before it catches up; the
  // values themselves decide.
  if (!HasPendingChange()) return;
  const Engine::Handle<C> self(this);
  // The braces fill the param by position: UI language, voice language, gender. It serves the
  // popup's display only, as Apply reads the fields again when the player confirms.
  OpenSettingApplyConfirmPopup({_uiLanguage, _voiceLanguage, _gender}, [self] {
    if (C* page = self.get()) page->Apply();
  });
}

// Takes one of two routes. A changed gender goes to the server first, and everything is stored
// only when the request succeeds; changed languages alone are stored at once. With stored values
// 1, 1, 1 and pending 2, 1, 2, the request carries gender 2, and UI language 2 waits for its
// success.
void C::Apply() {
  const int storedUi = AppliSaveData::uiLanguage();
  const int storedVoice = AppliSaveData::voiceLanguage();
  const int storedGender = AppliSaveData::gender();
  // Copied to locals so that the response callbacks carry the confirmed values and never touch the
  // page, which may be gone when the answer comes.
  const int ui = _uiLanguage, voice = _voiceLanguage, gender = _gender;
  const bool languageChanged = ui != storedUi || voice != storedVoice;
  const auto storeLanguages = [ui, voice] {
    AppliSaveData::set_uiLanguage(ui);
    AppliSaveData::set_voiceLanguage(voice);
    AppliSaveData::Save();
  };
  if (gender != storedGender) {
    auto request = App::AppliAPIManager::CreateRequest<API::ProfileEditGenderRequest>();
    // Without a request nothing is stored and the page stays open with its pending choice.
    if (!request) return;
    request->SetData(API::Profile::Gender{gender});
    // The three go together: a refused gender keeps the stored languages
    // too, and the title starts again under what was stored before.
    request->Send(
        [gender, storeLanguages](const auto&) {
          storeLanguages();
          AppliSaveData::set_gender(gender);
          AppliSaveData::Save();
          BackToTitle();
        },
        [](auto&, const auto&) { BackToTitle(); });
    // The callbacks finish the work, so the direct route below must not run as well and store the
    // languages early.
    return;
  }
  // Reached only when the gender is unchanged; if the languages are unchanged too, nothing
  // happens.
  if (languageChanged) {
    storeLanguages();
    BackToTitle();
    if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().Create();
  }
}

}  // namespace Velmo::Pages::Settings
