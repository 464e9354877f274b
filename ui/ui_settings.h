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
//   - loading a bundle's picture into an image (the app shell's sprite
//     loads: the last request of an image wins, a failure never calls
//     back);
//   - how long PopupManager::Initialize waits for the bundle popups before
//     the app's error policy takes over (a setting of the kit itself).
// Main thread only; Reset puts every seam back (tests).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/device.h"

namespace Velmo::Engine {
class Image;
}  // namespace Velmo::Engine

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

  // Loads the picture at `bundlePath` into `image`; `loaded` runs once it
  // is in place. Without a loader nothing loads and nothing calls back.
  using PictureLoader =
      std::function<void(const std::string& bundlePath, Engine::Image* image, std::function<void()> loaded)>;
  static void LoadPicture(const std::string& bundlePath, Engine::Image* image, std::function<void()> loaded) {
    if (State().pictureLoader) State().pictureLoader(bundlePath, image, std::move(loaded));
  }
  static void SetPictureLoader(PictureLoader loader) { State().pictureLoader = std::move(loader); }
  static bool HasPictureLoader() { return static_cast<bool>(State().pictureLoader); }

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
    PictureLoader pictureLoader;
    double bundlePopupsTimeOut = kDefaultBundlePopupsTimeOutSeconds;
  };
  static Hooks& State() {
    static Hooks hooks;
    return hooks;
  }
};

}  // namespace Velmo::UI
