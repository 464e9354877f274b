// The app played from a fresh install to the home page on a player filled
// from the user-info fixture, against the local servers on 127.0.0.1 that
// each session starts; then to the lesson pages by the home page's lesson
// button and taps on the cells.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_scan.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"

namespace Velmo::LessonPagesTests {

using HomeTests::LivePage;
using HomeTests::TopIsReady;
using HomeTests::TopPopup;

// Gives "" when no popup is open, the child is missing or it has no Text, so an empty result alone
// doesn't show which of these happened.
inline std::string TopText(const std::string& child) {
  Engine::GameObject* top = TopPopup();
  Engine::GameObject* found = top ? top->Find("PopupBody/" + child) : nullptr;
  Engine::Text* text = found ? found->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "";
}

class LessonSession : public ::testing::Test {
 protected:
  void TearDown() override {
    // The session goes first, while the client state and folders it ran on are still set up; the
    // two resets then leave nothing for the next test.
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  // A null or inactive target gives false, but the 12 frames run either way, so time moves on even
  // after a failed tap.
  bool Tap(Engine::GameObject* target) {
    const bool tapped = target && target->activeInHierarchy() && Engine::UIDriver::Tap(target);
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return tapped;
  }
  bool TapPath(const std::string& path) { return Tap(Engine::UIDriver::Find(path)); }
  bool TapTop(const std::string& button) {
    Engine::GameObject* top = TopPopup();
    return Tap(top ? top->Find("PopupBody/ButtonRoot/" + button) : nullptr);
  }
  bool WaitPopup() {
    return home.StepUntil([] { return TopIsReady(); }) && Idle();
  }
  // The page is looked up afresh on every poll, and a page found but still loading, busy or under
  // another name gives nullptr, not a half-ready pointer.
  template <class T>
  T* WaitPage(const std::string& name) {
    T* page = nullptr;
    const bool reached = home.StepUntil([&] {
      page = LivePage<T>();
      return page && page->isLoadingFinish() && !home.session->IsBusy() && home.session->CurrentPage() == name;
    });
    return reached ? page : nullptr;
  }

  // A failed ASSERT leaves only this helper, so the calling test runs on unless it checks for the
  // failure itself.
  void CloseAllPopups() {
    for (int guard = 0; guard < 10 && TopPopup(); ++guard) {
      Engine::GameObject* top = TopPopup();
      bool closed = false;
      // The order matters: Close and Negative come before Positive, so a question is declined when
      // it can be. Once one tap succeeds, `closed` keeps the later buttons untouched.
      for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/ButtonRoot/Negative", "PopupBody/CloseButton",
                                 "PopupBody/ButtonRoot/Positive", "PopupBody/Screen"}) {
        Engine::GameObject* target = top->Find(button);
        if (!closed && target && target->activeInHierarchy()) closed = Engine::UIDriver::Tap(target);
      }
      ASSERT_TRUE(closed) << top->name() << ": " << TopText("Title") << " / " << TopText("Message");
      ASSERT_TRUE(Idle());
    }
    // Reached with a popup still open only after 10 rounds, for instance when each closed popup
    // brings up another.
    ASSERT_EQ(TopPopup(), nullptr) << UI::PopupManager::instance().DescribeStack() << ": " << TopText("Title") << " / "
                                   << TopText("Message");
  }

  // To the home page of the fixture's player, its entry popups closed.
  void EnterHome() {
    home = HomeTests::PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    // CloseAllPopups returns at once when nothing is open, so the information popup has to be
    // awaited first.
    ASSERT_TRUE(home.WaitForForcedInformation());
    ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    ASSERT_TRUE(Idle());
    CloseAllPopups();
  }

  // Declared before `home`, so the folder is destroyed after it.
  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

}  // namespace Velmo::LessonPagesTests
