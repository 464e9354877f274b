#include "app/title/title_start_up.h"

#include <utility>

#include "app/api/appli_api_manager.h"
#include "framework/game/velmo_save_data.h"
#include "framework/scene/scene_manager.h"
#include "net/endpoints/user_register_request.h"

namespace Velmo::App {

TitleStartUp::TitleStartUp(std::string nickName)
    : nickName_(std::move(nickName)), page_(ShownPage::Watch("TitleStartUp")) {}

void TitleStartUp::Update() {
  if (begun_ || *page_ != ShownPage::kTitlePage) return;
  if (Game::SceneManager::exists() && Game::SceneManager::instance().isProgressing()) return;
  begun_ = true;
  if (nickName_.empty() || !Game::VelmoSaveData::playerID().empty()) return;
  auto request = AppliAPIManager::CreateRegisterRequest();
  if (!request) {
    failure_ = "the registration cannot be made";
    return;
  }
  API::UserRegisterPost post;
  post.nickName = nickName_;
  post.gender = 2;  // the server registers male (1) or female (2) only
  request->SetData(post);
  busy_ = true;
  // A failure is the app's error policy's: its popup retries or goes back
  // to the title, where the start tap leads to the registration page.
  const std::weak_ptr<int> alive = alive_;
  const auto done = [this, alive] {
    if (alive.lock()) busy_ = false;
  };
  request->Send([done](const auto&) { done(); },
                [done](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) { done(); });
}

}  // namespace Velmo::App
