/*
 * Shows the list of works and decides what a tap on one leads to. Create sets up the header and
 * footer, gathers the works whose start has passed and loads the picture bundle. OnCommonBundle
 * then makes the page the scroller's data source, which supplies the count, the size and the
 * cells, and starts the slide-in. A tap ends in the lock popup, in the popup about a play still
 * running, or on the detail page. Callbacks that need the page hold a handle to it and do nothing
 * once it is gone.
 */
#include "pages/work/list/work_list_scene.h"
#include "app/navigation/work_start_param.h"

#include <algorithm>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/work_param.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/work_stage_info.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/work/work_requests.h"
#include "pages/work/shared/work_bundle.h"
#include "pages/work/shared/work_resume.h"
#include "player/logic/running_status.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Work {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

std::string Message(int id) { return MessageMasterAccessor::GetMessage(id); }

}  // namespace

// Slide-in ----------------------------------------------------------------------

void WorkListAnimation::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkListAnimation>("WorkListAnimation")
      .Field("_scrollView", &WorkListAnimation::_scrollView)
      .Field("_duration", &WorkListAnimation::_duration);
}

void WorkListAnimation::PlayStartAnimation() {
  Engine::CanvasGroup* area = _scrollView.get();
  if (!area) return;
  auto* rect = area->GetComponent<Engine::RectTransform>();
  // The layout's own position is where the slide ends; Apply works out each offset from it.
  _startX = rect ? rect->anchoredPosition.x : 0;
  _elapsed = 0;
  // The first step is applied at once, so the list does not stand at its final place for a frame
  // before Update moves it.
  Apply(_duration > 0 ? 0 : 1);
  // A zero length ends at once.
  if (_duration <= 0) _elapsed = 1e9f;
}

void WorkListAnimation::Apply(float t) {
  Engine::CanvasGroup* area = _scrollView.get();
  if (!area) return;
  area->alpha = t;
  if (auto* rect = area->GetComponent<Engine::RectTransform>()) {
    // Offset and alpha run against each other: at t = 0.25 the list is a quarter visible and still
    // three quarters of kSlideDistance away; at 1 it is back at _startX.
    rect->anchoredPosition.x = _startX + kSlideDistance * (1 - t);
  }
}

void WorkListAnimation::Update() {
  if (!isPlaying()) return;
  _elapsed += static_cast<float>(Engine::Time::deltaTime());
  // Capped at 1 so that the last frame lands exactly: 0.32 s elapsed of 0.3 s would give about
  // 1.07 and carry the list past its place.
  Apply(std::min(1.0f, _elapsed / _duration));
}

// The page --------------------------------------------------------------------

void WorkListScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkListScene>("WorkListScene")
      .Field("_workListScroller", &WorkListScene::_workListScroller)
      .Field("_cellTemplate", &WorkListScene::_cellTemplate)
      .Field("_workListItemWidth", &WorkListScene::_workListItemWidth)
      .Field("_animationComponent", &WorkListScene::_animationComponent);
}

std::vector<::DTO::DTOWork> ListedWorks(const std::vector<::DTO::DTOWork>& rows, Engine::DateTime now, bool tutorial) {
  std::vector<::DTO::DTOWork> listed;
  for (const ::DTO::DTOWork& row : rows) {
    // During a tutorial locked works are left out; otherwise they stay listed, and a tap on one
    // explains the lock.
    if (tutorial && !Logic::IsUnlockedWork(row.id)) continue;
    const std::optional<Engine::DateTime> start = Engine::DateTime::ParseGeneral(row.startAt);
    // A row whose start cannot be parsed is dropped, and so is one that starts exactly now: the
    // time must be later than the start. The rows keep their order, which the jump to the last
    // work depends on.
    if (!start || !(now > *start)) continue;
    listed.push_back(row);
  }
  return listed;
}

// The status rule is asked only when some status is held.
bool IsNormalWorkRunning() { return !Player::UserData::Work().Status.empty() && Logic::IsValidWorkStatus(0, false, 0); }

void WorkListScene::Create(std::shared_ptr<WorkListParam> param) {
  set_isLoadingFinish(false);
  // A missing parameter becomes a default one, because OnCommonBundle reads _param without a test.
  _param = param ? std::move(param) : std::make_shared<WorkListParam>();
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(App::HeaderType::Title);
    header.SetTitle(Message(MessageDefine::work_title), std::string(kTipsKey), 0);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  // Filled before the bundle is asked for, so the list is ready whenever the callback comes.
  _workList = ListedWorks(Game::MasterDataAccessor::work().All(), Game::GameDateTime::Now(),
                          Velmo::Tutorial::TutorialManager::HasAnyStep());
  const Engine::Handle<WorkListScene> self(this);
  // The list is built once the pictures have arrived or failed to load:
  // without them the cells keep the layout's pictures.
  LoadWorkBundle(WorkListItem::kCommonBundle, [self](bool) {
    if (WorkListScene* page = self.get()) page->OnCommonBundle();
  });
}

void WorkListScene::OnCommonBundle() {
  App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Mypage);
  if (Engine::RecyclingListView* list = _workListScroller.get()) {
    // The source has to be set before the reload, which builds the list from it, and the reload
    // has to come before the jump to an index.
    list->SetDataSource(this);
    list->ReloadData(0);
    if (_param->showLast) {
      // Twelve works give index 11; an empty list gives 0 and not -1.
      const int last = std::max(0, static_cast<int>(_workList.size()) - 1);
      // Aligned to the list's end: the cell's end at the view's end.
      list->JumpToDataIndex(last, 1.0f, 1.0f);
    }
  }
  if (WorkListAnimation* animation = _animationComponent.get()) animation->PlayStartAnimation();
  set_isLoadingFinish(true);
}

void WorkListScene::OnDestroy() {
  if (Engine::RecyclingListView* list = _workListScroller.get()) {
    // The list holds a plain pointer to this page, so it is taken back before the page goes. A
    // source that someone else has set since is left in place.
    if (list->dataSource() == this) list->SetDataSource(nullptr);
  }
}

int WorkListScene::GetNumberOfCells(Engine::RecyclingListView&) { return static_cast<int>(_workList.size()); }

float WorkListScene::GetCellViewSize(Engine::RecyclingListView&, int) { return _workListItemWidth; }

Engine::ListViewCell* WorkListScene::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const WorkListItem* prototype = _cellTemplate.get();
  // An index outside the list or a layout without a cell template gives no cell, and _workList is
  // not read.
  if (!prototype || dataIndex < 0 || dataIndex >= static_cast<int>(_workList.size())) return nullptr;
  auto* cell = dynamic_cast<WorkListItem*>(list.GetCellView(*prototype));
  if (!cell) return nullptr;
  WorkListItem::Param param;
  // The cell comes from a recycling list and may have shown another work before, so its data is
  // set on each request.
  param.dtoWork = _workList[static_cast<std::size_t>(dataIndex)];
  cell->SetData(param);
  const Engine::Handle<WorkListScene> self(this);
  cell->AddOnClickEventOnce([self](std::int32_t workId) {
    if (WorkListScene* page = self.get()) page->OnClickWorkListItem(workId);
  });
  return cell;
}

void WorkListScene::OnClickWorkListItem(std::int32_t workId) {
  // The lock is tested first: a tap on a locked work explains the lock even while another play is
  // running.
  if (!Logic::IsUnlockedWork(workId)) {
    ShowLockPopup(workId);
    return;
  }
  if (IsNormalWorkRunning()) {
    ShowWorkResumePopup(workId);
    return;
  }
  auto param = std::make_shared<WorkParam>();
  param->workId = workId;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kDetailPageName, param);
}

void WorkListScene::ShowLockPopup(std::int32_t workId) {
  // A work is unlocked through the one before it, taken as the id one lower. For work 5 the popup
  // names work 4 and the nextUnlockLevel of its master row.
  const ::DTO::DTOWork previous = Logic::Work::GetDTOWorkMaster(workId - 1, 0, false);
  UI::PopupManager::instance().OpenMessagePopup(
      UI::MessagePopup::Size::Small, Message(MessageDefine::unlock_title),
      MessageMasterAccessor::GetFormatMessage(MessageDefine::work_unlock_condition,
                                              {workId - 1, previous.nextUnlockLevel}));
}

void WorkListScene::ShowWorkResumePopup(std::int32_t workId) {
  if (!IsNormalWorkRunning()) return;
  UI::MessagePopup::Param popup;
  popup.title = Message(MessageDefine::work_restart_ttle);
  popup.message = Message(MessageDefine::work_restart_title);
  popup.negativeButtonTitle = Message(MessageDefine::message_close);
  popup.middleButtonTitle = Message(MessageDefine::event_encore_give_up);
  popup.positiveButtonTitle = Message(MessageDefine::message_ok);
  const Engine::Handle<WorkListScene> self(this);
  // The three handlers stand in the order close, give up, OK: the first only clears the popup, the
  // second retires the running play and opens the tapped work, the third resumes the running play.
  UI::PopupManager::instance().OpenMessagePopup(
      popup, [] { UI::PopupManager::instance().Clear(); },
      [self, workId] {
        if (WorkListScene* page = self.get()) page->SendRetire(workId);
      },
      [] { ResumeRunningWork(); });
}

void WorkListScene::SendRetire(std::int32_t workId) {
  auto request = App::AppliAPIManager::CreateRequest<API::WorkRetireRequest>();
  // Without a request nothing is sent and the popup stays as it is.
  if (!request) return;
  // The give-up opens the tapped work, not the one given up.
  request->Send(
      [workId](const std::shared_ptr<API::WorkUserResponse>&) {
        // The popup is cleared and the page changed only once the server has answered with
        // success. The callback captures the work id alone, so it does not depend on this page
        // still being there.
        UI::PopupManager::instance().Clear();
        auto param = std::make_shared<WorkParam>();
        param->workId = workId;
        Game::AppliSceneManager::instance().ChangePageSceneHistory(kDetailPageName, param);
      },
      nullptr);
}

void WorkListScene::ResumeRunningWork() {
  const Logic::BaseWorkStatus* status = Player::UserData::Work().GetStatus();
  // The popup may have been open for a while, so the status is read afresh, and nothing is resumed
  // when there is none.
  if (!status) return;
  ResumeWorkPlay(0, false, *status, false);
}

}  // namespace Velmo::Pages::Work
