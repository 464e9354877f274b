#include "pages/tutorial/tutorial_chara_selection/tutorial_chara_selection_scene.h"

#include <stdexcept>

#include "app/api/appli_api_manager.h"
#include "app/tutorial/steps/stage_actions.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header.h"
#include "engine/ui/component_registry.h"
#include "net/endpoints/tutorial/tutorial_requests.h"
#include "player/store/user_data.h"
#include "ui/footer.h"

namespace Velmo::Pages::Tutorial {

void TutorialCharaSelectionScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TutorialCharaSelectionScene>("TutorialCharaSelectionScene")
      .Field("_selectionButtons", &TutorialCharaSelectionScene::_selectionButtons)
      .Field("_selectionCharaIds", &TutorialCharaSelectionScene::_selectionCharaIds);
}

void TutorialCharaSelectionScene::ConnectButtons() {
  if (_selectionButtons.size() != _selectionCharaIds.size())
    throw std::runtime_error("TutorialCharaSelectionScene: one member id per button");
  const Engine::Handle<TutorialCharaSelectionScene> self(this);
  auto charaId = _selectionCharaIds.begin();
  for (const auto& handle : _selectionButtons) {
    UI::ButtonBase* button = handle.get();
    if (!button) throw std::runtime_error("TutorialCharaSelectionScene: a member button is missing");
    button->onClick.AddListener([self, id = *charaId++] {
      if (TutorialCharaSelectionScene* page = self.get()) page->OnClickedSelection(id);
    });
  }
}

void TutorialCharaSelectionScene::Create() {
  ConnectButtons();
  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
}

void TutorialCharaSelectionScene::OnClickedSelection(int charaId) {
  const Engine::Handle<TutorialCharaSelectionScene> self(this);
  SendCharaSelectionStep(charaId, [self] {
    TutorialCharaSelectionScene* page = self.get();
    if (!page) return;
    page->SendCardStep(
        [] { Velmo::Tutorial::TutorialManager::instance().UpdateStep(Velmo::Tutorial::TutorialHook::CharaChosen); });
  });
}

void TutorialCharaSelectionScene::SendCharaSelectionStep(int charaId, std::function<void()> callback) {
  auto request = App::AppliAPIManager::CreateRequest<API::TutorialNominateRequest>();
  if (!request) return;
  API::TutorialNominatePost post;
  post.step = kNominateStep;
  post.charaId = charaId;
  request->SetData(post);
  request->Send([callback = std::move(callback)](const auto&) { callback(); }, nullptr);
}

int TutorialCharaSelectionScene::FavoriteUserCardId() { return Velmo::Tutorial::StageActions::CardForFavourite(); }

void TutorialCharaSelectionScene::SendCardStep(std::function<void()> callback) {
  const int userCardId = FavoriteUserCardId();
  // With no card there is nothing to name; the tutorial goes on, and the
  // next login resumes after the choice the server recorded.
  if (userCardId == 0) {
    callback();
    return;
  }
  auto request = App::AppliAPIManager::CreateRequest<API::TutorialCardRequest>();
  if (!request) return;
  API::TutorialCardPost post;
  post.step = kCardStep;
  post.userCardId = userCardId;
  request->SetData(post);
  request->Send([callback = std::move(callback)](const auto&) { callback(); }, nullptr);
}

}  // namespace Velmo::Pages::Tutorial
