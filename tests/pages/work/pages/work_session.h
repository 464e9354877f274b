// The app played from a fresh install to the home page on a player filled
// from the user-info fixture, then to the work list through the home
// page's work button and on to a work's detail page.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/settings/appli_save_data.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_scan.h"
#include "pages/work/detail/work_detail_scene.h"
#include "pages/work/list/work_list_scene.h"
#include "tests/cli/client_state.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/message_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::WorkTests {

// The views of the game run on game time; a test runs it faster, and the
// auto mode plays the turns.
struct FastAutoPlay {
  FastAutoPlay() {
    Engine::Time::SetTimeScale(4.0);
    App::AppliSaveData::set_workAuto(true);
  }
  ~FastAutoPlay() {
    Engine::Time::SetTimeScale(1.0);
    App::AppliSaveData::set_workAuto(false);
  }
  FastAutoPlay(const FastAutoPlay&) = delete;
  FastAutoPlay& operator=(const FastAutoPlay&) = delete;
};

using HomeTests::LivePage;
using HomeTests::TopPopup;

using Pages::Work::WorkDetailScene;
using Pages::Work::WorkListItem;
using Pages::Work::WorkListScene;

inline std::string TopText(const char* child) {
  Engine::GameObject* top = TopPopup();
  Engine::GameObject* body = top ? top->Find(std::string("PopupBody/") + child) : nullptr;
  Engine::Text* text = body ? body->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

inline std::string TextOf(const Engine::Handle<Engine::Text>& handle) {
  const Engine::Text* text = handle.get();
  return text ? text->text : "<none>";
}

class WorkSession : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  // A tap, then the time a button takes before it answers the next one.
  bool Tap(Engine::GameObject* target) {
    const bool tapped = target && Engine::UIDriver::Tap(target);
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return tapped;
  }
  bool TapIn(Engine::Component* owner, const std::string& child) {
    return Tap(owner ? owner->gameObject()->Find(child) : nullptr);
  }
  bool TapTop(const std::string& button) {
    Engine::GameObject* top = TopPopup();
    return Tap(top ? top->Find("PopupBody/ButtonRoot/" + button) : nullptr);
  }

  void CloseAllPopups() {
    for (int guard = 0; guard < 10 && TopPopup(); ++guard) {
      Engine::GameObject* top = TopPopup();
      bool closed = false;
      for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/ButtonRoot/Negative", "PopupBody/CloseButton",
                                 "PopupBody/ButtonRoot/Positive", "PopupBody/ButtonRoot/Middle"}) {
        Engine::GameObject* target = top->Find(button);
        if (!closed && target && target->activeInHierarchy()) closed = Engine::UIDriver::Tap(target);
      }
      ASSERT_TRUE(closed) << top->name();
      ASSERT_TRUE(Idle());
    }
    ASSERT_EQ(TopPopup(), nullptr);
  }

  void EnterHome() {
    home = HomeTests::PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_TRUE(home.WaitForForcedInformation());
    ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    ASSERT_TRUE(Idle());
    CloseAllPopups();
  }

  // The home page's work button opens the list.
  WorkListScene* OpenList() {
    EnterHome();
    if (HasFatalFailure()) return nullptr;
    EXPECT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/WorkButton"));
    WorkListScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<WorkListScene>();
      return page && page->isLoadingFinish() && !home.session->IsBusy();
    }));
    EXPECT_EQ(home.session->CurrentPage(), WorkListScene::kPageName);
    // The tips of the page's first visit.
    CloseAllPopups();
    EXPECT_NE(LivePage<WorkListScene>(), nullptr) << home.session->CurrentPage();
    return LivePage<WorkListScene>();
  }

  // The shown cell of the work, scrolled into view.
  WorkListItem* CellOf(WorkListScene& page, std::int32_t workId) {
    Engine::RecyclingListView& list = *page._workListScroller;
    for (int i = 0; i < list.numberOfCells(); ++i) {
      if (page.workList()[static_cast<std::size_t>(i)].id != workId) continue;
      list.JumpToDataIndex(i);
      home.session->Step();
      for (const auto& cell : list.activeCells()) {
        auto* item = dynamic_cast<WorkListItem*>(cell.get());
        if (item && item->workId() == workId) return item;
      }
    }
    return nullptr;
  }

  WorkDetailScene* OpenDetail(std::int32_t workId) {
    WorkListScene* list = OpenList();
    if (!list) return nullptr;
    WorkListItem* cell = CellOf(*list, workId);
    EXPECT_NE(cell, nullptr);
    if (!cell) return nullptr;
    EXPECT_TRUE(Tap(cell->gameObject()));
    WorkDetailScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<WorkDetailScene>();
      return page && page->isLoadingFinish() && !home.session->IsBusy();
    }));
    CloseAllPopups();
    return LivePage<WorkDetailScene>();
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

}  // namespace Velmo::WorkTests
