/*
 * Runs the challenge board page: it requests the player's board state, then fills a carousel with
 * one board for each row of the event's board table. Loading is marked finished only when the
 * reply has been handled or the request has failed, so the page does not open on unfilled boards.
 * Pictures load on the side and may arrive later. The carousel calls back with board ids and
 * reused objects, which are initialised anew each time. After a failure, Update takes the player
 * back in the history.
 */
#include "pages/event/challenge_board/event_mcp_challenge_board_scene.h"

#include <map>
#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "app/shell/path_utils.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/date_time.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/event/generated/event_tables_mcp.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "pages/event/challenge_board/event_mcp_board_rules.h"
#include "pages/event/challenge_board/event_mcp_challenge_board.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::EventChallengeBoard {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

void SetSprite(const Engine::Handle<Engine::Image>& image, Networking::DownloadAsset::AssetBundleAssetLoader& loader,
               const char* name) {
  Engine::Image* target = image.get();
  // A missing image or sprite leaves the layout's picture in place.
  if (!target) return;
  if (auto sprite = loader.LoadAsset<Engine::SpriteAsset>(name)) target->sprite = sprite->name();
}

}  // namespace

void EventMcpChallengeBoardScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventMcpChallengeBoardScene>("EventMcpChallengeBoardScene")
      .Field("_swapController", &EventMcpChallengeBoardScene::_swapController)
      .Field("_bgImage", &EventMcpChallengeBoardScene::_bgImage)
      .Field("_kvImage", &EventMcpChallengeBoardScene::_kvImage)
      .Field("_logoImage", &EventMcpChallengeBoardScene::_logoImage)
      .Field("_expiredDateText", &EventMcpChallengeBoardScene::_expiredDateText)
      .Field("_sliderDots", &EventMcpChallengeBoardScene::_sliderDots)
      .Field("_nextButton", &EventMcpChallengeBoardScene::_nextButton)
      .Field("_backButton", &EventMcpChallengeBoardScene::_backButton);
}

void EventMcpChallengeBoardScene::RemapReferences(const Engine::ReferenceMap& map) {
  _swapController.Remap(map);
  _bgImage.Remap(map);
  _kvImage.Remap(map);
  _logoImage.Remap(map);
  _expiredDateText.Remap(map);
  _sliderDots.Remap(map);
  _nextButton.Remap(map);
  _backButton.Remap(map);
}

void EventMcpChallengeBoardScene::Create(std::shared_ptr<App::EventMcpChallengeBoardParam> param) {
  // Holds the page in its loading state. Each way on from here, whether no request, an error or a
  // reply, has to set it to true again, or the page would stay loading.
  set_isLoadingFinish(false);
  // A null param looks up event 0. The data is kept as a member because the reply, the pictures
  // and the boards need it later.
  _eventData = Events().Find(param ? param->eventId : 0);
  // Header and footer are separate singletons and may not exist, so each is asked for before its
  // instance is used.
  if (App::Header::exists()) {
    App::Header::instance().ChangeType(App::HeaderType::NoTitle);
    App::Header::instance().SetVisible(true, false);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  const Engine::Handle<EventMcpChallengeBoardScene> self(this);
  if (UI::ButtonBase* next = _nextButton.get()) {
    next->onClick.AddListener([self] {
      if (EventMcpChallengeBoardScene* page = self.get()) page->OnClickedNext();
    });
  }
  if (UI::ButtonBase* back = _backButton.get()) {
    back->onClick.AddListener([self] {
      if (EventMcpChallengeBoardScene* page = self.get()) page->OnClickedBack();
    });
  }
  auto request = API::EventAPIFactory::CreateRequest<API::EventChallengeInfoRequest>(_eventData.id);
  if (!request) {
    _failed = true;
    // Loading ends on failure too: Update goes back only once the scene manager is no longer
    // progressing, so an unfinished load would block the way out.
    return set_isLoadingFinish(true);
  }
  API::EventBarePost post;
  post.eventId = _eventData.id;
  request->SetData(post);
  request->Send(
      [self](const auto&) {
        if (EventMcpChallengeBoardScene* page = self.get()) page->OnInfo();
      },
      [self](auto&&...) {
        EventMcpChallengeBoardScene* page = self.get();
        if (!page) return;
        Engine::Console::Error("[EventMcpChallengeBoardScene] the board state did not come");
        page->_failed = true;
        page->set_isLoadingFinish(true);
      });
}

void EventMcpChallengeBoardScene::OnInfo() {
  // This only starts the loads. The end date and the boards are filled in the same call, before
  // loading is marked finished.
  LoadPictures();
  UpdateEndAt();
  SetUpBoards();
  set_isLoadingFinish(true);
}

// The pictures come when they come; the boards do not wait for them.
void EventMcpChallengeBoardScene::LoadPictures() {
  const std::vector<std::string> bundles = {
      App::PathUtils::GetEventAssetsBundlePath(_eventData.type, _eventData.moduleName),
      App::PathUtils::GetEventUniversalAssetsBundlePath(_eventData.type, _eventData.moduleName)};
  auto& downloads = DownloadAssetManager::instance();
  for (const std::string& bundle : bundles) {
    // It is both or none: if one of the two bundles is not listed, neither is loaded and the
    // layout's pictures stay.
    if (!downloads.FindDownloadAssetInfo(bundle)) return;
  }
  const Engine::Handle<EventMcpChallengeBoardScene> self(this);
  downloads.LoadFromCacheOrDownload(
      bundles,
      [self](const std::map<std::string, LoadBundleData>& loaded) {
        EventMcpChallengeBoardScene* page = self.get();
        if (!page) return;
        for (const auto& [name, data] : loaded) {
          auto loader = data.assetBundleLoader();
          if (!loader) continue;
          // The two bundles are told apart by their path. The one with "universal" in it holds the
          // background, the other the key visual and the logo, so the other path must not contain
          // that word.
          if (name.find("universal") != std::string::npos) {
            SetSprite(page->_bgImage, *loader, BG_IMAGE);
          } else {
            SetSprite(page->_kvImage, *loader, KV_IMAGE);
            SetSprite(page->_logoImage, *loader, LOGO_IMAGE);
          }
        }
      },
      Networking::DownloadAsset::TextErrorCallback([](const std::string&) {}));
}

void EventMcpChallengeBoardScene::UpdateEndAt() {
  Engine::Text* text = _expiredDateText.get();
  if (!text) return;
  // An event that cannot be played shows the ended message, and its end date is not read.
  if (!Events().CanPlay(_eventData.id)) {
    text->text = MessageMasterAccessor::GetMessage(MessageDefine::event_end_display);
    return;
  }
  // An end date that cannot be parsed falls back to a default date instead of failing. The values
  // are passed in the order year, month, day, hour, minute, which the message's placeholders have
  // to follow.
  const Engine::DateTime at = Engine::DateTime::Parse(_eventData.endAt).value_or(Engine::DateTime{});
  text->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::event_dates_display,
                                                       {at.Year(), at.Month(), at.Day(), at.Hour(), at.Minute()});
}

void EventMcpChallengeBoardScene::SetUpBoards() {
  // The list is cleared first so that a second run would not double the ids. Its order is the
  // table order, which both the start index and the dots rely on.
  _boardIdList.clear();
  for (const auto& row : Events().ChallengeBoardAll(_eventData.id)) _boardIdList.push_back(row.id);
  // This is a position in the list and not a board id: for ids 5, 7, 9 with only 5 complete it is
  // 1.
  const int first = FirstBoardIndex(_eventData.id, _boardIdList);
  if (App::SliderDot* dots = _sliderDots.get()) dots->Initialize(static_cast<int>(_boardIdList.size()));
  UI::SwapObjectConstroller* carousel = _swapController.get();
  if (!carousel) return;
  const Engine::Handle<EventMcpChallengeBoardScene> self(this);
  // The callbacks are set before Initialize, so the carousel has them from its first use. The id
  // list and the dots must be ready by then too, since UpdateCurrentMember uses both. Each
  // callback goes through the handle, because the carousel could call after the page is gone.
  carousel->initMembers = [self](int currentId, int sideId, Engine::GameObject* current, Engine::GameObject* side) {
    if (EventMcpChallengeBoardScene* page = self.get()) {
      page->UpdateCurrentMember(currentId, current);
      page->UpdateSideMember(sideId, side);
    }
  };
  carousel->updateCurrentMember = [self](int id, Engine::GameObject* object) {
    if (EventMcpChallengeBoardScene* page = self.get()) page->UpdateCurrentMember(id, object);
  };
  carousel->updateSideMember = [self](int id, Engine::GameObject* object) {
    if (EventMcpChallengeBoardScene* page = self.get()) page->UpdateSideMember(id, object);
  };
  carousel->Initialize(_boardIdList, first);
}

void EventMcpChallengeBoardScene::UpdateCurrentMember(int id, Engine::GameObject* object) {
  // The current board is filled just like a side one; the only addition is the dot.
  UpdateSideMember(id, object);
  if (App::SliderDot* dots = _sliderDots.get()) {
    const auto at = std::find(_boardIdList.begin(), _boardIdList.end(), id);
    // Dots go by position, so the id is turned into an index: 9 in 5, 7, 9 activates dot 2. An id
    // that is not in the list gives -1.
    dots->Active(at == _boardIdList.end() ? -1 : static_cast<int>(at - _boardIdList.begin()));
  }
}

void EventMcpChallengeBoardScene::UpdateSideMember(int id, Engine::GameObject* object) {
  // Initialising again also reads the player's records anew, so a board that comes back into view
  // shows its present state. A null object or one without the board component is skipped.
  if (EventMcpChallengeBoard* board = object ? object->GetComponent<EventMcpChallengeBoard>() : nullptr)
    board->Initialize(_eventData.id, id);
}

EventMcpChallengeBoard* EventMcpChallengeBoardScene::currentBoard() const {
  // The result is null when the carousel, its current object or the board component on it is
  // missing, so callers have to check it.
  UI::SwapObjectConstroller* carousel = _swapController.get();
  Engine::GameObject* current = carousel ? carousel->currentScrollObj() : nullptr;
  return current ? current->GetComponent<EventMcpChallengeBoard>() : nullptr;
}

void EventMcpChallengeBoardScene::OnClickedNext() {
  // Next moves the carousel to the left and Back to the right; the board change itself comes back
  // through the callbacks set in SetUpBoards.
  if (UI::SwapObjectConstroller* carousel = _swapController.get())
    carousel->OnClickButtonMove(UI::SwapObjectConstroller::Direction::LEFT);
}

void EventMcpChallengeBoardScene::OnClickedBack() {
  if (UI::SwapObjectConstroller* carousel = _swapController.get())
    carousel->OnClickButtonMove(UI::SwapObjectConstroller::Direction::RIGHT);
}

// After a failed set-up: once the error policy's popup is closed (and the
// page's own opening has ended), back in the history.
void EventMcpChallengeBoardScene::Update() {
  // `_leaving` makes the step back happen once. Update keeps being called while the scene changes,
  // and without the flag it could pop further pages off the history.
  if (!_failed || _leaving || Game::SceneManager::instance().isProgressing()) return;
  // The manager's existence is tested first; without a popup manager there is no popup to wait
  // for.
  if (UI::PopupManager::exists() && UI::PopupManager::instance().OpenedPopupCount() > 0) return;
  _leaving = true;
  Game::AppliSceneManager::instance().HistoryPopBackScene();
}

}  // namespace Velmo::Pages::EventChallengeBoard
