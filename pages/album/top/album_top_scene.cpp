/*
 * Leads the page from its creation to its running state. Create prepares the layout and sends the
 * request, whose success starts the picture download, and InitAfterDownloadBundle opens the page;
 * after the end of the service Create gets there directly. Several paths can reach that last step,
 * so _initialized lets only the first one through. From then on the strip reports month changes to
 * OnChangedScrollerItem, while Update passes the scroll distance to the visible panel. Callbacks
 * that touch the page hold a handle and check it first, since the page may be gone when they run.
 */
#include "pages/album/top/album_top_scene.h"

#include <string>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/download_param.h"
#include "app/shell/date_time_util.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/memory/memory_requests.h"
#include "pages/album/shared/album_leave.h"
#include "pages/album/shared/album_rules.h"
#include "player/store/user_data.h"
#include "ui/footer.h"

namespace Velmo::Pages::Album {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void AlbumTopScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumTopScene>("AlbumTopScene")
      .Field("_scroller", &AlbumTopScene::_scroller)
      .Field("_itemContainerList", &AlbumTopScene::_itemContainerList)
      .Field("_bgImage", &AlbumTopScene::_bgImage)
      .Field("_clockAnimation", &AlbumTopScene::_clockAnimation)
      .Field("_endingMovieLockObj", &AlbumTopScene::_endingMovieLockObj)
      .Field("_movieGrpBtnObj", &AlbumTopScene::_movieGrpBtnObj)
      .Field("_openingMovieButton", &AlbumTopScene::_openingMovieButton)
      .Field("_endingMovieButton", &AlbumTopScene::_endingMovieButton);
  // The parts are registered along with the page, so one call covers the whole layout.
  AlbumTopScroller::RegisterLayoutType();
  AlbumTopScrollerItem::RegisterLayoutType();
  AlbumTopItemContainer::RegisterLayoutType();
  AlbumTopGachaItem::RegisterLayoutType();
  AlbumTopEventItem::RegisterLayoutType();
  AlbumTopChapterItem::RegisterLayoutType();
  AlbumTopBgImage::RegisterLayoutType();
  AlbumTopClockAnimation::RegisterLayoutType();
}

void AlbumTopScene::RemapReferences(const Engine::ReferenceMap& map) {
  _scroller.Remap(map);
  for (auto& panel : _itemContainerList) panel.Remap(map);
  _bgImage.Remap(map);
  _clockAnimation.Remap(map);
  _endingMovieLockObj.Remap(map);
  _movieGrpBtnObj.Remap(map);
  _openingMovieButton.Remap(map);
  _endingMovieButton.Remap(map);
}

void AlbumTopScene::ConnectButtons() {
  const Engine::Handle<AlbumTopScene> self(this);
  // Takes the local handle by reference, which is enough while ConnectButtons runs. The inner
  // listener copies it, because it lives on after this call.
  const auto connect = [&self](UI::ButtonBase* button, void (AlbumTopScene::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (AlbumTopScene* page = self.get()) (page->*action)();
    });
  };
  connect(_openingMovieButton.get(), &AlbumTopScene::OnClickOpeningMovie);
  connect(_endingMovieButton.get(), &AlbumTopScene::OnClickEndingMovie);
}

void AlbumTopScene::Create(std::shared_ptr<App::AlbumTopParam> param) {
  // Stays false until InitAfterDownloadBundle or a failed request sets it to true; a new way out
  // of the loading steps has to do the same.
  set_isLoadingFinish(false);
  // A null parameter is replaced by a default one, because later steps read and write _param
  // without a check.
  _param = param ? std::move(param) : std::make_shared<App::AlbumTopParam>();
  // Only the current panel starts active; the others wait until a month change brings them in.
  for (std::size_t i = 0; i < _itemContainerList.size(); ++i)
    if (AlbumTopItemContainer* panel = _itemContainerList[i].get())
      panel->gameObject()->SetActive(i == _currentItemIndex);
  // The listeners are added without a guard and _initialized is not reset, so Create counts on
  // running once per page object.
  ConnectButtons();
  const bool serviceEnd = App::DateTimeUtil::IsInTermServiceEnd();
  if (App::Header::exists()) {
    if (serviceEnd)
      App::Header::instance().SetVisible(false, false);
    else
      App::Header::instance().ChangeType(App::HeaderType::NoTitle);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  SetActive(_movieGrpBtnObj, serviceEnd);
  // The lock matters only while the movie group is shown, so it is set only after the end of the
  // service.
  if (serviceEnd) SetActive(_endingMovieLockObj, !IsPlayEndingMovie());
  SendMemoryGetRequest();
}

void AlbumTopScene::SendMemoryGetRequest() {
  // After the end of the service the offline copy is the record: nothing is
  // asked and nothing downloaded; the pictures load one by one from the cache.
  if (App::DateTimeUtil::IsInTermServiceEnd()) return InitAfterDownloadBundle();
  const Engine::Handle<AlbumTopScene> self(this);
  auto request = App::AppliAPIManager::CreateRequest<API::MemoryGetRequest>();
  // A failed request leaves the page once its error is read, rather than
  // keeping the player on a page that never opens.
  const auto failed = [self] {
    if (AlbumTopScene* page = self.get()) {
      page->set_isLoadingFinish(true);
      page->StartRoutine(LeaveWhenPopupsClose());
    }
  };
  // A request that could not be created takes the same way out as one that failed.
  if (!request) return failed();
  request->Send(
      [self](const auto&) {
        // The response itself is not used here; its arrival only allows the next step.
        if (AlbumTopScene* page = self.get()) page->DownloadPictures();
      },
      [failed](IAPIRequest&, const APIErrorResponseData&) { failed(); });
}

void AlbumTopScene::DownloadPictures() {
  auto& downloads = Networking::DownloadAsset::DownloadAssetManager::instance();
  std::vector<std::string> names;
  // Only pictures the catalog holds: a month without its own pictures shows
  // the row as laid out.
  for (std::string& name : AlbumTopBundleNames())
    if (downloads.FindDownloadAssetInfo(name)) names.push_back(std::move(name));
  // With nothing to fetch, the page opens at once and no timer is started.
  if (names.empty()) return InitAfterDownloadBundle();
  const Engine::Handle<AlbumTopScene> self(this);
  // Serves success and failure alike: a failed download still opens the page, only without its new
  // pictures.
  const auto done = [self] {
    if (AlbumTopScene* page = self.get()) page->InitAfterDownloadBundle();
  };
  AppDownload::AppliDownloadAssetManager::instance().DownloadBundle(
      names, [done](const auto&) { done(); },
      [done](const std::string&) {
        AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
        done();
      },
      true);
  // Opens the page if the download takes too long. The handle is a parameter and not a capture,
  // because a coroutine copies its parameters into its own frame, while captures would vanish with
  // the temporary lambda at the first wait.
  StartRoutine([](Engine::Handle<AlbumTopScene> page) -> Engine::Routine {
    co_await Engine::WaitForSeconds(kDownloadWaitSeconds);
    // If the download finished in time, _initialized is true and nothing happens. If it finishes
    // after this, its call is stopped by the same flag in InitAfterDownloadBundle.
    if (AlbumTopScene* p = page.get(); p && !p->_initialized) {
      AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
      p->InitAfterDownloadBundle();
    }
  }(self));
}

void AlbumTopScene::InitAfterDownloadBundle() {
  if (_initialized) return;
  _initialized = true;
  // Comes before the strip is checked, so a layout without a strip still ends its loading, though
  // no month, background or music is set.
  set_isLoadingFinish(true);
  AlbumTopScroller* strip = _scroller.get();
  if (!strip) return;
  // Runs before the callback is set on purpose of order: Initialize ends by choosing a first
  // month, and with the callback in place that would count as a month change and swap the panels.
  // The first month is therefore filled in by hand below.
  strip->Initialize(_param->scheduleId);
  const Engine::Handle<AlbumTopScene> self(this);
  strip->SetChangedItemCallback([self](std::int32_t scheduleId, bool movedUp) {
    if (AlbumTopScene* page = self.get()) page->OnChangedScrollerItem(scheduleId, movedUp);
  });
  const std::int32_t current = strip->CurrentScheduleId();
  if (AlbumTopBgImage* bg = _bgImage.get()) bg->SetImage(bg->currentIndex(), current);
  if (AlbumTopItemContainer* panel = visiblePanel()) panel->Initialize(current);
  // Gives the first clock turn a month to count from.
  _prevScheduleId = current;
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(::EnumList::BGM::StoryPiano);
}

// Gives null for an empty list as well as for an unset handle, so callers check the result once.
AlbumTopItemContainer* AlbumTopScene::visiblePanel() const {
  return _currentItemIndex < _itemContainerList.size() ? _itemContainerList[_currentItemIndex].get() : nullptr;
}

void AlbumTopScene::Update() {
  // Only the visible panel follows the drag; one that is sliding out keeps its last blend.
  if (AlbumTopItemContainer* panel = visiblePanel(); panel && _scroller)
    panel->SetScrollingValue(_scroller->ScrollingValue());
}

void AlbumTopScene::OnChangedScrollerItem(std::int32_t scheduleId, bool movedUp) {
  // Kept in the parameter object, so whoever still holds that object sees the month last chosen.
  _param->scheduleId = scheduleId;
  if (AlbumTopBgImage* bg = _bgImage.get()) bg->SwitchImage(scheduleId);
  AlbumTopItemContainer* old = visiblePanel();
  // Takes the panels in turn: with two, the index goes 0, 1, 0. With one, old and next are the
  // same panel, which is refilled in place and not sent out. The check for an empty list avoids a
  // modulo by zero.
  if (!_itemContainerList.empty()) _currentItemIndex = (_currentItemIndex + 1) % _itemContainerList.size();
  AlbumTopItemContainer* next = visiblePanel();
  if (next) {
    next->gameObject()->SetActive(true);
    next->Initialize(scheduleId);
  }
  // Both panels move the same way: when the strip moved up, the new one enters from below and the
  // old one leaves at the top.
  if (next && movedUp) next->PlayInFromLowerAnimation();
  if (next && !movedUp) next->PlayInFromUpperAnimation();
  if (old && old != next) {
    // A panel without an animation to slide it away leaves at once, so only
    // the month shown can be tapped.
    if (!old->HasAnimation())
      old->gameObject()->SetActive(false);
    else if (movedUp)
      old->PlayOutToUpperAnimation();
    else
      old->PlayOutToLowerAnimation();
  }
  // Needs the former month, so it comes before _prevScheduleId is updated. Going from 14 to 15
  // passes -1, and back again passes 1.
  if (AlbumTopClockAnimation* clock = _clockAnimation.get()) clock->Rotate(_prevScheduleId - scheduleId);
  _prevScheduleId = scheduleId;
}

// True once a main story of the player has reached the first row marked for the ending movie. The
// comparison takes ids as story order: with the marked row at 40, an unlocked id of 41 is enough.
bool AlbumTopScene::IsPlayEndingMovie() {
  std::int32_t endingId = 0;
  for (const ::DTO::DTOMemoryStoryMain& row : Game::MasterDataAccessor::memoryStoryMain().All()) {
    if (row.isPlayEndingMovie > 0) {
      endingId = row.id;
      break;
    }
  }
  // No row is marked. Without this return, an unlocked id of 0 or more would pass the comparison
  // below.
  if (endingId == 0) return false;
  for (const Player::UserMemoryMainStory& story : Player::UserData::Memory().Story.Main)
    if (story.unlockedMasterId >= endingId) return true;
  return false;
}

void AlbumTopScene::OnClickOpeningMovie() {
  auto param = std::make_shared<AppDownload::MovieParam>();
  param->path = OPENING_MOVIE_PATH;
  param->movieName = MessageMasterAccessor::GetMessage(MessageDefine::menu_button_opening_movie);
  param->isUseCommonSkipMess = true;
  // Goes back through the history entry made by the page change below, and needs nothing from this
  // page object.
  param->onEnded = [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); };
  Game::AppliSceneManager::instance().ChangePageSceneHistory("movie", param);
}

void AlbumTopScene::OnClickEndingMovie() {
  // The condition popup belongs to the title's flows; until the ending's
  // story is unlocked the locked button stays as it is.
  if (!IsPlayEndingMovie()) return;
  auto param = std::make_shared<AppDownload::MovieParam>();
  param->path = ENDING_MOVIE_PATH;
  param->movieName = MessageMasterAccessor::GetMessage(MessageDefine::ending_movie);
  param->isUseCommonSkipMess = true;
  param->onEnded = [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); };
  Game::AppliSceneManager::instance().ChangePageSceneHistory("movie", param);
}

}  // namespace Velmo::Pages::Album
