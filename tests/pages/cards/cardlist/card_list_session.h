// The app played from a fresh install to the home page on a player filled
// from the user-info fixture (600 cards), then to the card list through
// the home page's card button and the card top page.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_scan.h"
#include "pages/cards/cardlist/card_list_controller.h"
#include "pages/cards/cardtop/card_top_controller.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"

namespace Velmo::CardsTests {

using HomeTests::LivePage;
using HomeTests::TopIsReady;
using HomeTests::TopPopup;

using Pages::Cards::CardListController;

inline bool TapTop(const std::string& button) {
  Engine::GameObject* top = TopPopup();
  Engine::GameObject* target = top ? top->Find("PopupBody/ButtonRoot/" + button) : nullptr;
  return target && Engine::UIDriver::Tap(target);
}

inline std::string TopMessage() {
  Engine::GameObject* top = TopPopup();
  Engine::GameObject* body = top ? top->Find("PopupBody/Message") : nullptr;
  Engine::Text* text = body ? body->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "";
}

inline std::string TextOf(const Engine::Handle<Engine::Text>& handle) {
  const Engine::Text* text = handle.get();
  return text ? text->text : "<none>";
}

class CardListSession : public ::testing::Test {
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
  bool TapIn(Engine::Component* page, const std::string& child) {
    return Tap(page ? page->gameObject()->Find(child) : nullptr);
  }
  // The cells of row `r`, scrolled into view.
  std::vector<Pages::Cards::CardListItem*> RowCells(CardListController& page, int r) {
    Engine::RecyclingListView& list = *page._listView;
    list.JumpToDataIndex(r);
    home.session->Step();
    for (const auto& cell : list.activeCells()) {
      auto* row = dynamic_cast<Pages::Cards::CardListItemRoot*>(cell.get());
      if (row && row->dataIndex == r) return row->Items();
    }
    return {};
  }
  // The first enabled cells from the top that `accept` takes, at most
  // `count`, each tapped; their cards.
  std::vector<Player::Card> ChooseCards(CardListController& page, std::size_t count,
                                        const std::function<bool(const Player::Card&)>& accept = nullptr) {
    std::vector<Player::Card> tapped;
    for (int r = 0; r < page._listView->numberOfCells() && tapped.size() < count; ++r) {
      for (Pages::Cards::CardListItem* cell : RowCells(page, r)) {
        if (tapped.size() == count || !cell->IsEnabled() || cell->IsChecked()) continue;
        if (accept && !accept(cell->card())) continue;
        tapped.push_back(cell->card());
        EXPECT_TRUE(Tap(cell->gameObject()));
      }
    }
    return tapped;
  }

  // To the home page, its appeal and forced information closed.
  void EnterHome() {
    home = HomeTests::PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_TRUE(home.WaitForForcedInformation());
    ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    ASSERT_TRUE(Idle());
    // The rest of the home page's entry chain (gifts, offers), each closed
    // without its action.
    CloseAllPopups();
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
      ASSERT_TRUE(closed) << top->name() << ": " << TopMessage();
      ASSERT_TRUE(Idle());
    }
    ASSERT_EQ(TopPopup(), nullptr);
  }

  // The home page's card button, then the card top page's list button; the
  // list page as its loading finishes (its start animation still to play).
  CardListController* OpenListLoaded() {
    EnterHome();
    if (HasFatalFailure()) return nullptr;
    EXPECT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/CardButton"));
    EXPECT_TRUE(home.StepUntil([&] { return LivePage<Pages::Cards::CardTopController>() && !home.session->IsBusy(); }));
    EXPECT_EQ(home.session->CurrentPage(), "cardtop");
    EXPECT_TRUE(TapIn(LivePage<Pages::Cards::CardTopController>(), "CardListButton"));
    CardListController* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<CardListController>();
      return page && page->isLoadingFinish();
    }));
    return page;
  }

  // The list, loaded and slid into place, taking taps.
  CardListController* OpenList() {
    CardListController* page = OpenListLoaded();
    if (HasFatalFailure() || !page) return nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<CardListController>();
      const Engine::GameObject* mask = page ? page->_screenMask.get() : nullptr;
      return page && mask && !mask->activeSelf() && !home.session->IsBusy();
    }));
    EXPECT_EQ(home.session->CurrentPage(), "cardlist");
    // The tips of the page's first visit.
    CloseAllPopups();
    return LivePage<CardListController>();
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

}  // namespace Velmo::CardsTests
