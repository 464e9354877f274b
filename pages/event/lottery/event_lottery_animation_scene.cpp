/*
 * Leads from a lottery id to the result page. Create hides the header and footer and requests the
 * result, OnResult decides whether there is anything to play, InitAnimation fetches the bundle,
 * and ShowAnimation starts the first part, whose end leads to a second part for Prd and Dvr. From
 * OnResult on, each step can break off into ChangeSceneOnEndAnimation, which lets only the first
 * call through. The callbacks that touch the page reach it through a handle and do nothing once it
 * is gone.
 */
#include "pages/event/lottery/event_lottery_animation_scene.h"

#include <algorithm>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "pages/event/lottery/lottery_result_lookup.h"
#include "ui/footer.h"

namespace Velmo::Pages::EventLottery {

namespace {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;
using Networking::DownloadAsset::TextErrorCallback;

// Goes from the lottery's row to the event it belongs to and takes that event's type, which picks
// both the bundle and the second part of the animation.
EnumList::EventType KindOfLottery(std::int32_t lotteryId) {
  const ::DTO::DTOLottery row = Game::MasterDataAccessor::lottery().Find(lotteryId);
  return Game::MasterDataAccessor::eventManager().GetType(row.eventManagerId);
}

}  // namespace

void EventLotteryAnimationScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventLotteryAnimationScene>("EventLotteryAnimationScene")
      .Field("_animationContainer", &EventLotteryAnimationScene::_animationContainer);
}

void EventLotteryAnimationScene::Create(std::shared_ptr<App::LotteryAnimationSceneParam> param) {
  // An empty parameter object stands in for a missing one, because the later steps read
  // _sceneSceneParam without a null check.
  _sceneSceneParam = param ? std::move(param) : std::make_shared<App::LotteryAnimationSceneParam>();
  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  CallLotteryApi();
}

void EventLotteryAnimationScene::CallLotteryApi() {
  auto request = App::AppliAPIManager::CreateRequest<API::LotteryResultInfoRequest>();
  API::LotteryResultInfoPost post;
  // The request takes a list of ids, here just the one lottery of this page; OnResult looks its
  // result up in the answer by the same id.
  post.lotteryIds = std::vector<std::int32_t>{_sceneSceneParam->lotteryId};
  request->SetData(post);
  Engine::Handle<EventLotteryAnimationScene> self(this);
  request->Send(
      [self](const std::shared_ptr<API::LotteryResultInfoResponse>& response) {
        if (auto* page = self.get(); page && response) page->OnResult(*response);
      },
      [](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) {
        Game::AppliSceneManager::instance().HistoryPopBackScene();
      });
}

void EventLotteryAnimationScene::OnResult(const API::LotteryResultInfoResponse& response) {
  const std::int32_t lotteryId = _sceneSceneParam->lotteryId;
  const EnumList::EventType kind = KindOfLottery(lotteryId);
  // Has to be set before the first exit below, since leaving hands _resultInfo to the result page.
  _resultInfo = ResultOfLottery(response, lotteryId, kind);
  std::vector<std::int32_t>& shown = App::AppliSaveData::data().lotteryAnimationShowLotteryIds;
  if (std::find(shown.begin(), shown.end(), lotteryId) != shown.end()) {
    ChangeSceneOnEndAnimation();
    return;
  }
  // The id is noted before the Dvr check, so a lost Dvr lottery counts as shown too and leaves at
  // the search above on the next visit.
  shown.push_back(lotteryId);
  App::AppliSaveData::Save();
  if (kind == EnumList::EventType::Dvr && !_resultInfo.HasWinLottery()) {
    ChangeSceneOnEndAnimation();
    return;
  }
  InitAnimation();
}

void EventLotteryAnimationScene::InitAnimation() {
  const EnumList::EventType kind = KindOfLottery(_sceneSceneParam->lotteryId);
  const std::string bundle = std::string(kAnimationBundle) + std::string(EnumList::EventTypeText(kind));
  // The catalog is asked first, so a kind without a bundle goes straight on and starts neither the
  // timer nor a load.
  if (kind == EnumList::EventType::None || !DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) {
    ChangeSceneOnEndAnimation();
    return;
  }
  // A bundle that fails, or an animation that never ends, must not leave
  // the player on an empty page.
  StartRoutine(GoOnAfter(kWaitSeconds));
  Engine::Handle<EventLotteryAnimationScene> self(this);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [self](const LoadBundleData& data) {
        EventLotteryAnimationScene* page = self.get();
        auto loader = data.assetBundleLoader();
        if (!page) return;
        if (loader) {
          // The layout is the text asset named after the event manager id in decimal: with an
          // eventManagerId of 12 it is the asset "12". Text assets with other names are passed
          // over, and without a match the page goes on to the result.
          const std::string name = std::to_string(
              Game::MasterDataAccessor::lottery().Find(page->_sceneSceneParam->lotteryId).eventManagerId);
          for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Text)) {
            auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
            if (text && text->name() == name) return page->ShowAnimation(std::string(text->text()));
          }
        }
        page->ChangeSceneOnEndAnimation();
      },
      TextErrorCallback([self](const std::string&) {
        if (auto* page = self.get()) page->ChangeSceneOnEndAnimation();
      }));
}

void EventLotteryAnimationScene::ShowAnimation(const std::string& layoutText) {
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(layoutText);
  Engine::GameObject* container = _animationContainer.get();
  if (!read || !container) return ChangeSceneOnEndAnimation();
  Engine::GameObject* shown = Engine::Runtime::Current().Instantiate(*read.root, container);
  _animationController = Engine::Handle<UI::AnimationController>(shown->GetComponent<UI::AnimationController>());
  UI::AnimationController* controller = _animationController.get();
  if (!controller) return ChangeSceneOnEndAnimation();
  // Set only once a controller is found, so animationStarted() stays false on the paths that skip
  // the animation.
  _animationStarted = true;
  Engine::Handle<EventLotteryAnimationScene> self(this);
  const EnumList::EventType kind = KindOfLottery(_sceneSceneParam->lotteryId);
  // For Prd and Dvr the end of this first run sets a trigger and runs the same controller a second
  // time; for other kinds the first run is the whole animation.
  controller->AnimationStart(
      [self, kind] {
        EventLotteryAnimationScene* page = self.get();
        if (!page) return;
        if (kind == EnumList::EventType::Prd) return page->OnEneSpotlightPrd();
        if (kind == EnumList::EventType::Dvr) return page->OnEndStartAnimDvr();
        page->ChangeSceneOnEndAnimation();
      },
      false);
}

// The trigger is set before the second start, so that the run that follows can be the winning or
// the losing one. Without an animator the run still starts, and its end still leads on.
void EventLotteryAnimationScene::OnEneSpotlightPrd() {
  UI::AnimationController* controller = _animationController.get();
  if (!controller) return ChangeSceneOnEndAnimation();
  if (Engine::Animator* animator = controller->animator())
    animator->SetTrigger(_resultInfo.HasWinLottery() ? "winningTrigger" : "failedTrigger");
  Engine::Handle<EventLotteryAnimationScene> self(this);
  controller->AnimationStart(
      [self] {
        if (auto* page = self.get()) page->ChangeSceneOnEndAnimation();
      },
      false);
}

// Reached only with a win, as OnResult has already sent a lost Dvr lottery on; the trigger
// therefore depends on effectType alone.
void EventLotteryAnimationScene::OnEndStartAnimDvr() {
  UI::AnimationController* controller = _animationController.get();
  if (!controller) return ChangeSceneOnEndAnimation();
  if (Engine::Animator* animator = controller->animator()) animator->SetTrigger(GradeTrigger(_resultInfo.effectType));
  Engine::Handle<EventLotteryAnimationScene> self(this);
  controller->AnimationStart(
      [self] {
        if (auto* page = self.get()) page->ChangeSceneOnEndAnimation();
      },
      false);
}

Engine::Routine EventLotteryAnimationScene::GoOnAfter(double seconds) {
  // A fixed end time: started at 12.0 with 30 seconds, the wait ends at the first check at 42.0 or
  // later. The end of the animation does not cancel it; its late call is then stopped by _left.
  const double until = Engine::Time::time() + seconds;
  co_await Engine::WaitUntil([until] { return Engine::Time::time() >= until; });
  ChangeSceneOnEndAnimation();
}

void EventLotteryAnimationScene::ChangeSceneOnEndAnimation() {
  // The timer, the load callbacks and the end of the animation can all arrive here; without this
  // flag a later one would open the result page again.
  if (_left) return;
  _left = true;
  auto param = std::make_shared<App::LotteryConfirmSceneParam>();
  param->lotteryId = _sceneSceneParam->lotteryId;
  param->resultInfo = _resultInfo;
  param->changeSceneMask = "not_change";
  Game::AppliSceneManager::instance().ChangePageScene(kResultPage, param, true);
}

}  // namespace Velmo::Pages::EventLottery
