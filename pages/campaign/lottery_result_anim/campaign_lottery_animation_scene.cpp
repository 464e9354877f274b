/*
 * Picks a bundle by campaign kind, builds the layout found in it and hands control to the content
 * component on that layout. Create starts the load, and its callbacks lead on to ShowContent or to
 * GiveUp. GiveUp only sets a flag and opens the message; the step back itself is left to Update,
 * which checks each frame whether it may leave. Neither `_givenUp` nor `_leaving` is cleared
 * again, so message and step back happen at most once per page object.
 */
#include "pages/campaign/lottery_result_anim/campaign_lottery_animation_scene.h"

#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Campaign {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

namespace {

// A missing popup manager counts as no popup open, so Update does not wait for a message that
// GiveUp could not show.
bool NoPopupOpen() { return !UI::PopupManager::exists() || UI::PopupManager::instance().OpenedPopupCount() == 0; }

}  // namespace

void CampaignLotteryAnimationScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CampaignLotteryAnimationScene>("CampaignLotteryAnimationScene")
      .Field("_animationContentContainer", &CampaignLotteryAnimationScene::_animationContentContainer);
}

std::string CampaignLotteryAnimationScene::BundleName(const std::string& campaignType) {
  if (campaignType == "voting") return kVotingBundle;
  if (campaignType == "freebie") return kFreebieBundle;
  // Create takes the empty name as an unknown kind and gives up.
  return {};
}

void CampaignLotteryAnimationScene::Create(std::shared_ptr<App::CampaignLotteryAnimationSceneParamBase> param) {
  _param = param ? std::move(param) : std::make_shared<App::CampaignLotteryAnimationSceneParamBase>();
  const std::string name = BundleName(_param->campaignType);
  auto& downloads = DownloadAssetManager::instance();
  // The catalog is asked first, so an unknown bundle ends in the message without a load being
  // started. An empty name is not looked up at all.
  if (name.empty() || !downloads.FindDownloadAssetInfo(name)) {
    Engine::Console::Warning("lottery animation content '" + name + "' is not in the catalog");
    return GiveUp();
  }
  // The load may end after the page is gone, so both callbacks go through this handle and check
  // it.
  const Engine::Handle<CampaignLotteryAnimationScene> self(this);
  downloads.LoadFromCacheOrDownload(
      name,
      [self](const LoadBundleData& data) {
        CampaignLotteryAnimationScene* page = self.get();
        if (!page) return;
        // The content set packs a downloaded page part as its bundle's one
        // layout, so the layout is taken whatever the asset is called.
        if (auto loader = data.assetBundleLoader()) {
          for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Text)) {
            if (auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset))
              return page->ShowContent(std::string(text->text()));
          }
        }
        page->GiveUp();
      },
      Networking::DownloadAsset::TextErrorCallback([self](const std::string& error) {
        Engine::Console::Warning("lottery animation content not loaded: " + error);
        if (CampaignLotteryAnimationScene* page = self.get()) page->GiveUp();
      }));
}

void CampaignLotteryAnimationScene::ShowContent(const std::string& layoutText) {
  Engine::GameObject* container = _animationContentContainer.get();
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(layoutText);
  if (!container || !read) {
    // The text after the colon is empty when the layout reads well and it is the container that is
    // missing.
    Engine::Console::Warning("lottery animation content does not read: " + (read ? std::string() : read.error));
    return GiveUp();
  }
  Engine::GameObject* shown = Engine::Runtime::Current().Instantiate(*read.root, container);
  // Looked up by the base class, so the page need not know which campaign's content the layout
  // holds.
  CampaignAnimationContentBase* content = shown ? shown->GetComponent<CampaignAnimationContentBase>() : nullptr;
  if (!content) {
    Engine::Console::Warning("lottery animation layout has no animation content");
    return GiveUp();
  }
  // Stored before Init, because Init may end the animation at once and content() should already
  // answer by then.
  _content = Engine::Handle<CampaignAnimationContentBase>(content);
  content->Init(_param);
}

void CampaignLotteryAnimationScene::OnInAnimationBegin(const Game::HandlerParam& /*param*/) {
  // Leaves header and footer alone when the scene manager names another page as the current one.
  if (Game::AppliSceneManager::instance().pageName() != kPageName) return;
  if (App::Header::exists()) App::Header::instance().ChangeType(App::HeaderType::None);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
}

void CampaignLotteryAnimationScene::GiveUp() {
  // A second failure must not open a second message.
  if (_givenUp) return;
  _givenUp = true;
  if (UI::PopupManager::exists()) {
    UI::PopupManager::instance().OpenMessagePopup(
        MessageMasterAccessor::GetMessage(MessageDefine::game_error),
        MessageMasterAccessor::GetMessage(MessageDefine::dialog_error_download_failed));
  }
}

// Back once the message is closed and this page's transition is over.
void CampaignLotteryAnimationScene::Update() {
  // GiveUp can run as early as Create, while the page is still coming in, hence the wait for the
  // scene manager.
  if (!_givenUp || _leaving || !NoPopupOpen() || Game::SceneManager::instance().isProgressing()) return;
  // Set before the call, since a further Update before the page goes would otherwise step back
  // twice.
  _leaving = true;
  Game::AppliSceneManager::instance().HistoryPopBackScene();
}

}  // namespace Velmo::Pages::Campaign
