// What the popup kit reads of the rest of the app, each behind a seam with
// a default until its owner takes it over:
//   - the UI language as saved in the app settings record (0 while none was
//     saved, 1 Japanese, 2 Korean), which picks built-in layouts, texts and
//     text spacing; the settings record publishes it, and stores the
//     device's language the first time one is asked for while none is
//     saved, so the layouts and the texts always speak one language;
//   - whether a tutorial step runs (buttons then give no long tap);
//   - the click sound of the buttons and the effects animation events name
//     (the sound manager plays both);
//   - how long PopupManager::Initialize waits for the bundle popups before
//     the app's error policy takes over (a setting of the kit itself).
// Main thread only; Reset puts every seam back (tests).
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/device.h"

namespace Velmo::UI {

class UISettings {
 public:
  static constexpr int kLanguageNone = 0;
  static constexpr int kLanguageJapanese = 1;
  static constexpr int kLanguageKorean = 2;

  // The saved value, unchanged (0 until a language is saved).
  static int uiLanguage() { return State().uiLanguage; }
  static void SetUILanguage(int language) { State().uiLanguage = language; }
  // The language of every text and built-in layout: the saved one; while
  // none is saved, the settings record's default (2 on a Korean device,
  // else 1), which the record then stores. Without a record the default is
  // worked out the same way and nothing is stored.
  static int GetUILanguage() {
    if (State().uiLanguage != kLanguageNone) return State().uiLanguage;
    if (State().storeDefaultLanguage) return State().storeDefaultLanguage();
    return Engine::Device::systemLanguage() == Engine::SystemLanguage::Korean ? kLanguageKorean : kLanguageJapanese;
  }
  // The settings record's default: stores the device's language and
  // returns it.
  static void SetDefaultLanguageStore(std::function<int()> store) { State().storeDefaultLanguage = std::move(store); }

  static bool HasAnyTutorialStep() { return State().tutorial && State().tutorial(); }
  static void SetTutorialProbe(std::function<bool()> probe) { State().tutorial = std::move(probe); }

  static void PlaySE(int se) {
    if (State().playSE) State().playSE(se);
  }
  static void SetSEPlayer(std::function<void(int)> player) { State().playSE = std::move(player); }
  // A sound effect by its cue name ("se_pop").
  static void PlaySE(std::string_view name) {
    if (State().playNamedSE) State().playNamedSE(name);
  }
  static void SetNamedSEPlayer(std::function<void(std::string_view)> player) {
    State().playNamedSE = std::move(player);
  }

  // Seconds of unscaled time. After the initial download the popups load
  // from the device; the bound leaves room for a slow one.
  static constexpr double kDefaultBundlePopupsTimeOutSeconds = 30.0;
  static double bundlePopupsTimeOutSeconds() { return State().bundlePopupsTimeOut; }
  static void SetBundlePopupsTimeOutSeconds(double seconds) { State().bundlePopupsTimeOut = seconds; }

  static void Reset() { State() = Hooks(); }

 private:
  struct Hooks {
    int uiLanguage = kLanguageNone;
    std::function<int()> storeDefaultLanguage;
    std::function<bool()> tutorial;
    std::function<void(int)> playSE;
    std::function<void(std::string_view)> playNamedSE;
    double bundlePopupsTimeOut = kDefaultBundlePopupsTimeOutSeconds;
  };
  static Hooks& State() {
    static Hooks hooks;
    return hooks;
  }
};

}  // namespace Velmo::UI
