/*
 * Opens the ranking page in asynchronous steps: Create requests the container bundle,
 * OnContainerLoaded builds the container from its layout, and the container's callback ends the
 * loading state. A failure at any of these steps goes through GiveUp, which ends the loading state
 * as well and then starts the way back. The callbacks hold a handle to the page and stop if it is
 * gone. The scene parameter is shared with the tabs, so it is completed before the load begins.
 */
#include "pages/event/ranking/event_ranking_scene.h"

#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/ranking/ranking_scene_view_helper.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

namespace {

namespace DA = Networking::DownloadAsset;
using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;

// The manager's existence is tested first, so instance() is not called without one.
bool PopupOpen() { return UI::PopupManager::exists() && UI::PopupManager::instance().currentPopup() != nullptr; }

}  // namespace

void EventRankingScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventRankingScene>("EventRankingScene")
      .Field("_tabContainer", &EventRankingScene::_tabContainer);
}

void EventRankingScene::Create(std::shared_ptr<App::EventPvrRankingParam> param) {
  // Loading stays unfinished until the container reports ready or GiveUp runs; one of them has to
  // set the flag back.
  set_isLoadingFinish(false);
  // A null parameter is replaced by a default one, so the code below can use _sceneParam without
  // checking it.
  _sceneParam = param ? std::move(param) : std::make_shared<App::EventPvrRankingParam>();
  _eventId = _sceneParam->eventId;
  // Copies: the own rank texts and reached marks stay as they were when
  // the page opened, whatever later answers merge.
  const Logic::Event& events = Player::UserData::Event();
  // The snapshot is written into the shared parameter object, so whoever passed it in sees it too.
  // It must be there before the container hands the parameter to its tabs.
  _sceneParam->sceneLocalParam = App::EventPvrRankingParam::SceneTabLocalParam{events.GetGuild(_eventId).MyGuildInfo(),
                                                                               events.GetRanking(_eventId)};
  const Engine::Handle<EventRankingScene> self(this);
  DA::DownloadAssetManager::instance().LoadFromCacheOrDownload(
      kContainerBundle,
      [self](const DA::LoadBundleData& data) {
        EventRankingScene* page = self.get();
        if (!page) return;
        // The container of the page's own event's kind, whichever event
        // is current.
        const std::string name = std::string(MasterDataAccessor::eventManager().Find(page->_eventId).type) +
                                 EventRankingContainer::kLayoutSuffix;
        auto loader = data.assetBundleLoader();
        // A type string of "Tvr" would ask for "TvrEventRankingContainer". A null loader ends in
        // the same error path as a missing asset.
        auto text = loader ? loader->LoadAsset<Engine::TextAsset>(name) : nullptr;
        if (!text) {
          Engine::Console::Error("the ranking page has no container " + name);
          return page->GiveUp(false);
        }
        page->OnContainerLoaded(text->text());
      },
      DA::TextErrorCallback([self](const std::string& error) {
        Engine::Console::Error("the ranking page's containers did not load: " + error);
        if (EventRankingScene* page = self.get()) page->GiveUp(false);
      }));
}

void EventRankingScene::OnContainerLoaded(std::string_view layoutText) {
  // A failed read, a failed instantiation and a root without the container component all end up as
  // a null container, so one check below covers the three.
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(layoutText);
  Engine::GameObject* root = read ? Engine::Runtime::Current().Instantiate(*read.root, _tabContainer.get()) : nullptr;
  EventRankingContainer* container = root ? root->GetComponent<EventRankingContainer>() : nullptr;
  if (!container) {
    Engine::Console::Error("the ranking page's container layout does not read: " + read.error);
    return GiveUp(false);
  }
  // Stored before Initialize, because its callback may lead to BackWhenPopupsClose, which looks at
  // the tabs through this handle.
  _container = container;
  const Engine::Handle<EventRankingScene> self(this);
  container->Initialize(_sceneParam, [self](bool ready) {
    EventRankingScene* page = self.get();
    if (!page) return;
    if (ready) return page->set_isLoadingFinish(true);
    // With a popup already open the argument is false, so the time-out message is not put on top
    // of the error the player is reading.
    page->GiveUp(!PopupOpen());
  });
}

// timedOut only decides whether the time-out message opens. It opens before the routine starts, so
// that the routine waits for it to close.
void EventRankingScene::GiveUp(bool timedOut) {
  // The page fades in so that the history can go back from it.
  set_isLoadingFinish(true);
  if (timedOut && UI::PopupManager::exists()) {
    UI::PopupManager::instance().OpenMessagePopup(
        MessageMasterAccessor::GetMessage(MessageDefine::network_timeout),
        MessageMasterAccessor::GetMessage(MessageDefine::network_timeout_message), [] {});
  }
  StartRoutine(BackWhenPopupsClose());
}

// The error popup says why; the page goes back once it has been read. A
// central popup that resent the request and got its list keeps the page.
Engine::Routine EventRankingScene::BackWhenPopupsClose() {
  // The check starts a frame later, so a popup that becomes current only in the next frame is
  // still waited for.
  co_await Engine::NextFrame();
  co_await Engine::WaitUntil([] { return !PopupOpen(); });
  // No container means not ready, so the page goes back. With one, a single awaited tab without
  // its list is enough for that; tabs that do not implement the waiting interface are ignored.
  const auto* container = _container.get();
  bool ready = false;
  if (container) {
    ready = true;
    for (const TabAndComponentPair& pair : container->Pairs()) {
      const auto* waiting = dynamic_cast<const IWaitAsyncProcessWhenInit*>(pair.TabComponent.get());
      if (waiting && !waiting->HasFinishAsyncProcess()) ready = false;
    }
  }
  if (!ready && Game::AppliSceneManager::exists()) Game::AppliSceneManager::instance().HistoryPopBackScene();
}

// Transitions to other pages are ignored by name. The header text relies on the event id that
// Create stored, so Create has to come first.
void EventRankingScene::OnInAnimationBegin(const Game::HandlerParam& param) {
  if (param.nextSceneName() != kPageName) return;
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    RankingSceneViewHelper::SetCommonEventHeaderText(_eventId);
    header.ChangeType(App::HeaderType::HomeTitle);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
}

}  // namespace Velmo::Pages::Event
