/*
 * Lists one member's character stories and opens the one the player picks. A new member or a
 * gender tab leads to ResetStory, which builds _storyList and _openIndex, sets the tab badges and
 * reloads the list view; the view then asks this object, its data source, for cells filled from
 * _storyList. A click runs from the cell to OnClickStory and a confirmation popup; an unread story
 * goes through StoryViewRequest before ReadStory changes the page. _tabIdxGender is the gender
 * being listed and can differ from the player's own.
 */
#include "pages/memory/memory_member/memory_member_story_controller.h"

#include <memory>
#include <string>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/story_param.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/date_time_util.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/routine.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/memory/memory_requests.h"
#include "pages/memory/memory_member/memory_member_texts.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Memory {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Pages::Story::StoryParam;

// Only 2 selects the second tab; 1, 0 and any other value fall to tab 1, so the list always has a
// valid gender.
std::int32_t GenderTab(std::int32_t gender) { return gender == 2 ? 2 : 1; }

}  // namespace

void MemoryMemberStoryController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MemoryMemberStoryController>("MemoryMemberStoryController")
      .Field("_scroller", &MemoryMemberStoryController::_scroller)
      .Field("_cellViewTemplate", &MemoryMemberStoryController::_cellViewTemplate)
      .Field("_maleTab", &MemoryMemberStoryController::_maleTab)
      .Field("_femaleTab", &MemoryMemberStoryController::_femaleTab)
      .Field("_coverLayer", &MemoryMemberStoryController::_coverLayer);
}

void MemoryMemberStoryController::RemapReferences(const Engine::ReferenceMap& map) {
  _scroller.Remap(map);
  _cellViewTemplate.Remap(map);
  _maleTab.Remap(map);
  _femaleTab.Remap(map);
  _coverLayer.Remap(map);
}

void MemoryMemberStoryController::SetCharaId(std::int32_t charaId, bool resetStory) {
  _charaId = charaId;
  // A change of member returns the list to the player's own gender, whichever tab was being read
  // before.
  _tabIdxGender = GenderTab(Player::UserData::gender());
  if (resetStory) ResetStory();
}

void MemoryMemberStoryController::ResetStory() {
  StoryListContext context;
  context.charaId = _charaId;
  context.gender = _tabIdxGender;
  context.serviceEnd = App::DateTimeUtil::IsInTermServiceEnd();
  context.tutorial = Velmo::Tutorial::TutorialManager::HasAnyStep();
  context.started = [](const std::string& startAt) { return App::DateTimeUtil::IsInTerm(startAt, ""); };
  const CharaStoryList built = BuildCharaStoryList(Game::MasterDataAccessor::memoryStoryChara().All(_charaId), context,
                                                   StoryMarks::OfPlayer(_charaId));
  // Both results are stored before ReloadData, because the view reads its cell count and cells
  // from _storyList.
  _storyList = built.items;
  _openIndex = built.openIndex;
  const auto badge = [](App::TabToggleButtonBase* tab, bool shown) {
    App::Badge* mark = tab ? tab->Badge() : nullptr;
    if (!mark) return;
    mark->gameObject()->SetActive(shown);
    if (shown) mark->ShowExclamation();
  };
  badge(_maleTab.get(), built.maleNew);
  badge(_femaleTab.get(), built.femaleNew);
  Engine::RecyclingListView* list = _scroller.get();
  if (!list) return;
  // SetCharaId can bring us here before Start has attached the data source, so it is attached on
  // demand.
  if (list->dataSource() != this) list->SetDataSource(this);
  list->ReloadData(0);
  // A scroll still waiting from an earlier list would jump to that list's index, so it is stopped
  // before a new one starts.
  if (_scroll.IsRunning()) StopRoutine(_scroll);
  if (gameObject()->activeInHierarchy()) _scroll = StartRoutine(ScrollToOpenStory(_openIndex));
}

// The list opens at the last story that is not locked.
Engine::Routine MemoryMemberStoryController::ScrollToOpenStory(std::int32_t index) {
  co_await Engine::WaitForSecondsRealtime(kScrollDelaySeconds);
  // The list was just reloaded at the top, so index 0 needs no movement.
  if (index == 0) co_return;
  if (Engine::RecyclingListView* list = _scroller.get()) {
    list->SetScrollPosition(0);
    list->JumpToDataIndex(index, 0, 0, true, Engine::ListViewTween::Linear, kScrollSeconds);
  }
}

void MemoryMemberStoryController::Start() {
  if (Engine::RecyclingListView* list = _scroller.get()) list->SetDataSource(this);
  const std::int32_t gender = Player::UserData::gender();
  const Engine::Handle<MemoryMemberStoryController> self(this);
  for (const auto& [tab, tabGender] : {std::pair{_maleTab.get(), 1}, std::pair{_femaleTab.get(), 2}}) {
    if (!tab) continue;
    tab->InitTabToggle();
    tab->SetOnOff(gender == tabGender);
    tab->SetCanClickWhileToggleOn(false);
    // The gender is copied into the callback under its own name `t`, because C++17 lambdas cannot
    // capture a structured binding directly.
    tab->UpdateOnOffCallback(
        [self, t = tabGender](bool isOn) {
          if (auto* list = self.get()) list->OnTab(isOn, t);
        },
        true);
  }
}

void MemoryMemberStoryController::OnTab(bool isOn, std::int32_t gender) {
  if (isOn) {
    _tabIdxGender = gender;
    ResetStory();
  }
  if (Engine::GameObject* cover = _coverLayer.get()) {
    // The cover shows when the tab turned on is not the player's own gender, except at service
    // end. For a player of gender 1, turning on tab 2 shows it and turning on tab 1 hides it.
    cover->SetActive(!App::DateTimeUtil::IsInTermServiceEnd() && isOn && gender != Player::UserData::gender());
  }
}

void MemoryMemberStoryController::OnDestroy() {
  // The list holds a plain pointer to this object, which would dangle after destruction. It is
  // cleared only while it still points here, so another data source is left alone.
  if (Engine::RecyclingListView* list = _scroller.get(); list && list->dataSource() == this)
    list->SetDataSource(nullptr);
}

int MemoryMemberStoryController::GetNumberOfCells(Engine::RecyclingListView&) {
  return static_cast<int>(_storyList.size());
}

float MemoryMemberStoryController::GetCellViewSize(Engine::RecyclingListView&, int) { return kCellSize; }

Engine::ListViewCell* MemoryMemberStoryController::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const StoryListItem* prototype = _cellViewTemplate.get();
  if (!prototype || dataIndex < 0 || dataIndex >= static_cast<int>(_storyList.size())) return nullptr;
  // Cells are reused, so name, story and click handler are all set again on every call. The
  // handler is assigned, not added, so a reused cell reports one click for its current story.
  auto* cell = dynamic_cast<StoryListItem*>(list.GetCellView(*prototype));
  if (!cell) return nullptr;
  cell->gameObject()->SetName("Cell " + std::to_string(dataIndex));
  cell->SetStoryItem(_storyList[static_cast<std::size_t>(dataIndex)]);
  const Engine::Handle<MemoryMemberStoryController> self(this);
  cell->onClickDelegate = [self](std::int32_t masterId) {
    if (auto* owner = self.get()) owner->OnClickStory(masterId);
  };
  return cell;
}

void MemoryMemberStoryController::OnClickStory(std::int32_t masterId) {
  const App::MemoryListItem* entry = nullptr;
  for (const auto& item : _storyList) {
    if (item.masterId == masterId) {
      entry = &item;
      break;
    }
  }
  if (!entry || entry->isLock) return;
  // Copied now because `entry` points into _storyList, which ResetStory may replace while the
  // popup is still open.
  const bool isNew = entry->isNew;
  const std::string title = MessageMasterAccessor::GetMessage(kPlayStoryTitleMessage);
  const std::string message = App::DateTimeUtil::IsInTermServiceEnd()
                                  ? MessageMasterAccessor::GetMessage(std::string_view(kPlayStoryServiceEndMessage))
                                  : MessageMasterAccessor::GetMessage(MessageDefine::play_story_confirm);
  const Engine::Handle<MemoryMemberStoryController> self(this);
  auto play = [self, masterId, isNew] {
    // The popups are cleared even when this controller is gone by the time the player confirms.
    UI::PopupManager::instance().Clear();
    MemoryMemberStoryController* owner = self.get();
    if (!owner) return;
    // A story already read opens straight away; a new one waits for the start request to succeed.
    if (!isNew) return owner->ReadStory(masterId);
    owner->StoryViewRequest(masterId, [self, masterId] {
      if (auto* again = self.get()) again->ReadStory(masterId);
      App::AppliSaveData::CountReviewScore(App::ReviewType::ReadNewCharaStory);
    });
  };
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (Velmo::Tutorial::TutorialManager::HasAnyStep()) {
    UI::MessagePopup::Param param;
    param.title = title;
    param.message = message;
    popups.OpenMessagePopup(param, std::move(play));
    return;
  }
  popups.OpenMessagePopup(title, message, std::move(play));
}

void MemoryMemberStoryController::StoryViewRequest(std::int32_t masterId, std::function<void()> callback) {
  // At service end no request is sent, and the callback runs at once so the story still opens.
  if (App::DateTimeUtil::IsInTermServiceEnd()) return callback();
  auto request = App::AppliAPIManager::CreateRequest<API::MemoryStoryCharaStartRequest>();
  // Without a request the callback is dropped and the story does not open.
  if (!request) return;
  API::MemoryStoryPost::StartPostObjectWithCharaId post;
  post.id = masterId;
  post.charaId = _charaId;
  request->SetData(post);
  // A failure is the API client's: its popups, and the story stays closed.
  request->Send([callback = std::move(callback)](const auto&) { callback(); }, nullptr);
}

void MemoryMemberStoryController::ReadStory(std::int32_t masterId) {
  auto param = std::make_shared<StoryParam>();
  param->storyId = masterId;
  param->type = StoryParam::Chara;
  param->charaId = _charaId;
  param->isFromMemory = true;
  param->fromScene = Velmo::Tutorial::TutorialManager::HasAnyStep() ? StoryParam::FromScene::Tutorial
                                                                    : StoryParam::FromScene::MemoryMember;
  // At service end the story is told which gender's tab it was picked from; otherwise the
  // parameter keeps its default.
  if (App::DateTimeUtil::IsInTermServiceEnd()) param->gender = _tabIdxGender;
  Game::AppliSceneManager::instance().ChangePageScene(StoryParam::kPageName, param);
}

}  // namespace Velmo::Pages::Memory
