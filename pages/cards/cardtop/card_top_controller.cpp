/*
 * Sets up the card top page and sends the player on from it. Create prepares the shared header and
 * footer, then wires the two layout buttons to GoCardList and GoCardEdit. Each of these fills a
 * fresh parameter object and asks the scene manager for the page change.
 */
#include "pages/cards/cardtop/card_top_controller.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_list_param.h"
#include "app/navigation/deck_param.h"
#include "app/widgets/header.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/footer.h"

namespace Velmo::Pages::Cards {

void CardTopController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardTopController>("CardTopController")
      .Field("_cardListButton", &CardTopController::_cardListButton)
      .Field("_cardEditButton", &CardTopController::_cardEditButton);
}

void CardTopController::Create() {
  // Header and footer are shared objects outside this page, so each is touched only if it exists.
  if (App::Header::exists()) {
    App::Header::instance().ChangeType(App::HeaderType::HomeTitle);
    App::Header::instance().SetTitle(::DTO::Accessor::MessageMasterAccessor::GetMessage(MessageDefine::card_title),
                                     std::nullopt, 0);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  const Engine::Handle<CardTopController> self(this);
  // The outer lambda may capture self by reference because it is used only inside Create. The
  // listener outlives that call, so it copies the handle and the member pointer and does nothing
  // once the page is gone. A button missing from the layout is skipped.
  const auto connect = [&self](UI::ButtonBase* button, void (CardTopController::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (CardTopController* page = self.get()) (page->*action)();
    });
  };
  connect(_cardListButton.get(), &CardTopController::GoCardList);
  connect(_cardEditButton.get(), &CardTopController::GoCardEdit);
}

void CardTopController::GoCardList() {
  auto param = std::make_shared<App::CardListParam>();
  // List is the plain browsing mode, in which CellStateFor leaves every cell enabled.
  param->viewType = App::CardListParam::ViewType::List;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(App::CardListParam::kPageName, param);
}

void CardTopController::GoCardEdit() {
  // The deck page on its first lesson deck, over the card wipe.
  auto param = std::make_shared<App::DeckParam>();
  param->changeSceneMask = "card";
  Game::AppliSceneManager::instance().ChangePageSceneHistory(App::DeckParam::kPageName, param);
}

}  // namespace Velmo::Pages::Cards
