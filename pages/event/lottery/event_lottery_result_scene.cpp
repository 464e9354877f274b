/*
 * Shows the result content of a lottery and reports progress through the isLoadingFinish flag.
 * Create clears the flag, SetResultContent finds the lottery's event and loads its bundle,
 * ShowContent builds the layout and hands the content the scene parameter, and the content's
 * callback sets the flag. The ways out that show no content set it as well, so a new early return
 * has to do the same or the page waits for the timer.
 */
#include "pages/event/lottery/event_lottery_result_scene.h"

#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/lottery/lottery_result_contents.h"
#include "ui/footer.h"

namespace Velmo::Pages::EventLottery {

namespace {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;
using Networking::DownloadAsset::TextErrorCallback;

}  // namespace

void EventLotteryResultConfirmScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventLotteryResultConfirmScene>("EventLotteryResultConfirmScene")
      .Field("_uiContainer", &EventLotteryResultConfirmScene::_uiContainer);
}

// Looked up through the handle on each call: the result is null before the content is built, after
// it is gone, and when the layout's root carries no such component.
UIContentContainerBase* EventLotteryResultConfirmScene::content() const {
  Engine::GameObject* shown = _content.get();
  return shown ? shown->GetComponent<UIContentContainerBase>() : nullptr;
}

void EventLotteryResultConfirmScene::Create(std::shared_ptr<App::LotteryConfirmSceneParam> param) {
  _sceneParam = param ? std::move(param) : std::make_shared<App::LotteryConfirmSceneParam>();
  // Has to come before SetResultContent, which sets the flag at once when there is no bundle; in
  // the other order that would be undone.
  set_isLoadingFinish(false);
  SetResultContent();
  SetHeaderAndFooter();
}

void EventLotteryResultConfirmScene::SetResultContent() {
  const ::DTO::DTOLottery lottery = Game::MasterDataAccessor::lottery().Find(_sceneParam->lotteryId);
  const ::DTO::DTOEventManager event = Game::MasterDataAccessor::eventManager().Find(lottery.eventManagerId);
  const std::string bundle = std::string(BUNDLE_PATH) + "event/" + event.type;
  if (event.type.empty() || !DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) {
    set_isLoadingFinish(true);
    return;
  }
  // Started before the load, for the case that neither callback comes. It only sets the flag, so
  // content that arrives after the wait is still shown.
  StartRoutine(LoadedAfter(kLoadWaitSeconds));
  Engine::Handle<EventLotteryResultConfirmScene> self(this);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [self](const LoadBundleData& data) {
        EventLotteryResultConfirmScene* page = self.get();
        if (!page) return;
        if (auto loader = data.assetBundleLoader()) {
          // The first text asset is taken whatever its name; the name that counts is that of the
          // layout's root, which ShowContent checks.
          for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Text)) {
            if (auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset))
              return page->ShowContent(std::string(text->text()));
          }
        }
        page->set_isLoadingFinish(true);
      },
      TextErrorCallback([self](const std::string&) {
        if (auto* page = self.get()) page->set_isLoadingFinish(true);
      }));
}

void EventLotteryResultConfirmScene::ShowContent(const std::string& layoutText) {
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(layoutText);
  Engine::GameObject* container = _uiContainer.get();
  // The order of the tests matters: the root's name is read only after the layout has been read
  // successfully.
  if (!read || !container || read.root->name() != UI_CONTENT_NAME) {
    Engine::Console::Warning("the lottery result content does not read: " + read.error);
    set_isLoadingFinish(true);
    return;
  }
  _content = Engine::Handle<Engine::GameObject>(Engine::Runtime::Current().Instantiate(*read.root, container));
  UIContentContainerBase* shown = content();
  if (!shown) {
    set_isLoadingFinish(true);
    return;
  }
  Engine::Handle<EventLotteryResultConfirmScene> self(this);
  shown->Initialize(*_sceneParam, [self] {
    if (auto* page = self.get()) page->set_isLoadingFinish(true);
  });
}

void EventLotteryResultConfirmScene::SetHeaderAndFooter() {
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.SetTitle(
        ::DTO::Accessor::MessageMasterAccessor::GetMessage(Velmo::MessageDefine::event_producer_real_lottery_result),
        std::nullopt, 0);
    header.ChangeType(App::HeaderType::Title);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
}

Engine::Routine EventLotteryResultConfirmScene::LoadedAfter(double seconds) {
  const double until = Engine::Time::time() + seconds;
  // The wait also ends when the flag is set elsewhere, so the routine does not run on for the full
  // time after a finished load.
  co_await Engine::WaitUntil([this, until] { return isLoadingFinish() || Engine::Time::time() >= until; });
  set_isLoadingFinish(true);
}

}  // namespace Velmo::Pages::EventLottery
