// The transfer tests' fixture: the app API fixture (local game server, the
// app as its start-up builds it, stand-in bundle popups) and waits for a
// popup of a class on top.
#pragma once

#include <cctype>
#include <string>

#include "boot/page_types.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/scene/scene_manager.h"
#include "tests/app/api/app_api_fixture.h"
#include "ui/message_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title::Testing {

class TransferTest : public AppApiTests::AppApiTest {
 protected:
  // The popup on top once it is of class T and its open animation ended.
  template <class T>
  T* WaitTop(int maxFrames = 300) {
    T* popup = nullptr;
    RunUntil(
        [&] {
          popup = UI::PopupManager::exists() ? dynamic_cast<T*>(UI::PopupManager::instance().currentPopup()) : nullptr;
          return popup && popup->gameObject()->activeSelf() && !popup->isDoingAnimation();
        },
        maxFrames);
    return popup && popup->gameObject()->activeSelf() && !popup->isDoingAnimation() ? popup : nullptr;
  }

  // The path of a widget below the top popup's "PopupBody".
  static std::string TopPath(const std::string& below) {
    auto* top = dynamic_cast<UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
    return top ? Engine::UIDriver::PathOf(top->gameObject()) + "/PopupBody/" + below : std::string();
  }

  // The text the dump shows for a widget below the top popup's body.
  static std::string TopText(const std::string& below) {
    const std::string dump = Engine::UIDump::Dump();
    const std::string key = TopPath(below) + "  text \"";
    const std::size_t at = dump.find(key);
    if (at == std::string::npos) return "<none>";
    const std::size_t start = at + key.size();
    return dump.substr(start, dump.find('"', start) - start);
  }

  // Logged in, with the bundle popups loaded and the page change over. The
  // fixture may have no home page to load: its load-failure popup is closed.
  void LoginWithBundlePopups() {
    LoginToMyPage();
    ASSERT_TRUE(RunUntil([] { return UI::PopupManager::exists() && UI::PopupManager::instance().IsReady(); }));
    // The page change ends or stays on its load; either way nothing of it
    // comes later than these frames.
    RunUntil([] { return !Game::SceneManager::instance().isProgressing(); }, 30);
    StepFrames(5);
    UI::PopupManager::instance().Clear();
    ASSERT_TRUE(RunUntil([] { return UI::PopupManager::instance().OpenedPopupCount() == 0; }));
  }

  static std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
};

}  // namespace Velmo::Pages::Title::Testing
