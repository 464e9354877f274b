/*
 * Turns the mission records into a flat list of label and mission rows for the selected tab and
 * serves them to the recycling list as its data source. The info response picks the opening tab;
 * SelectTab stores the choice and UpdateUI rebuilds _itemParamList, then reloads the list, which
 * asks back for count, heights and cells. A claim tap in a cell returns to the page, which finds
 * the row again and claims it, and closing the reward popup runs UpdateUI once more.
 * _itemParamList must not change without a reload, since the list addresses it by index.
 */
#include "pages/mission/list/challenge_list_scene.h"

#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/widgets/header.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/challenge/challenge_requests.h"
#include "pages/mission/list/mission_claims.h"
#include "pages/mission/shared/mission_links.h"
#include "ui/footer.h"

namespace Velmo::Pages::Mission {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;

// Reads the row height from the template's own rectangle, so the layout decides it. A missing
// template or rectangle gives 0.
float TemplateHeight(const Engine::Component* prototype) {
  const auto* rect = prototype ? prototype->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.y : 0;
}

}  // namespace

void ChallengeListScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ChallengeListScene>("ChallengeListScene")
      .Field("_challengeListScroller", &ChallengeListScene::_challengeListScroller)
      .Field("_challengeListItemTemplate", &ChallengeListScene::_challengeListItemTemplate)
      .Field("_challengeListLabelItemTemplate", &ChallengeListScene::_challengeListLabelItemTemplate)
      .Field("_receiveAllRewardsButton", &ChallengeListScene::_receiveAllRewardsButton)
      .Field("_remainingTimeBalloon", &ChallengeListScene::_remainingTimeBalloon)
      .Field("_tabCommon", &ChallengeListScene::_tabCommon)
      .Field("_tabDaily", &ChallengeListScene::_tabDaily)
      .Field("_tabEvent", &ChallengeListScene::_tabEvent)
      .Field("_tabEventDaily", &ChallengeListScene::_tabEventDaily)
      .Field("_tabCampaign", &ChallengeListScene::_tabCampaign);
}

void ChallengeListScene::ConnectButtons() {
  // Create may connect only once per page object, or one tap on the claim button would run its
  // action twice.
  if (_connected) return;
  _connected = true;
  const Engine::Handle<ChallengeListScene> self(this);
  const auto connect = [&self](UI::ButtonBase* button, auto action) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (ChallengeListScene* page = self.get()) action(*page);
    });
  };
  connect(_receiveAllRewardsButton.get(), [](ChallengeListScene& page) { page.OnClickedReceiveAllReward(); });
  for (TabType type : {TabType::Common, TabType::Daily, TabType::Event, TabType::EventDaily, TabType::Campaign}) {
    // The type is captured by value, so each listener keeps its own tab. A tab the layout lacks is
    // left out.
    if (App::TabButton* tab = TabOf(type))
      connect(tab->Button(), [type](ChallengeListScene& page) { page.SelectTab(type); });
  }
}

void ChallengeListScene::Create() {
  set_isLoadingFinish(false);
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(App::HeaderType::HomeTitle);
    header.SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::challenge_title));
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  // Both heights are measured before the page becomes the data source, because GetCellViewSize
  // answers from them.
  _challengeListItemHeight = TemplateHeight(_challengeListItemTemplate.get());
  _challengeListLabelItemHeight = TemplateHeight(_challengeListLabelItemTemplate.get());
  if (ChallengeRemainingTimeBalloon* balloon = _remainingTimeBalloon.get()) balloon->Initialize();
  // The list is given a plain pointer to this page, which OnDestroy has to take back.
  if (Engine::RecyclingListView* list = _challengeListScroller.get()) list->SetDataSource(this);
  ConnectButtons();

  const Engine::Handle<ChallengeListScene> self(this);
  auto request = App::AppliAPIManager::CreateRequest<API::ChallengeInfoRequest>();
  // Used for a request that could not be created and for one that failed. Loading ends in both
  // cases, and the page is left once the popups have closed.
  auto failed = [self] {
    if (ChallengeListScene* page = self.get()) {
      page->set_isLoadingFinish(true);
      page->StartRoutine(LeaveWhenPopupsClose());
    }
  };
  if (!request) return failed();
  request->Send(
      [self](const auto&) {
        if (ChallengeListScene* page = self.get()) page->OnInfoReceived();
      },
      [failed](IAPIRequest&, const APIErrorResponseData&) { failed(); });
}

void ChallengeListScene::OnInfoReceived() {
  set_isLoadingFinish(true);
  const FirstTab first = ChooseFirstTab(ReadMissionState());
  for (TabType type : {TabType::Event, TabType::EventDaily}) {
    // The event tabs are only switched off here and otherwise keep their state, while the campaign
    // tab below is set either way.
    if (App::TabButton* tab = TabOf(type); tab && !first.showEventTabs) tab->gameObject()->SetActive(false);
  }
  if (App::TabButton* tab = TabOf(TabType::Campaign)) tab->gameObject()->SetActive(first.showCampaignTab);
  // Comes last, because it draws the rows and badges from the records that have just arrived.
  SelectTab(first.tab);
}

void ChallengeListScene::OnDestroy() {
  if (Engine::RecyclingListView* list = _challengeListScroller.get()) {
    // Lets go only if the list still points here, so a data source set by someone else in the
    // meantime is kept. Without this the list could call into a destroyed page.
    if (list->dataSource() == this) list->SetDataSource(nullptr);
  }
}

App::TabButton* ChallengeListScene::TabOf(TabType type) const {
  switch (type) {
    case TabType::Common: return _tabCommon.get();
    case TabType::Daily: return _tabDaily.get();
    case TabType::Event: return _tabEvent.get();
    case TabType::EventDaily: return _tabEventDaily.get();
    case TabType::Campaign: return _tabCampaign.get();
  }
  return nullptr;
}

void ChallengeListScene::SelectTab(TabType type) {
  // The order matters: this stores the type in _selectedType, which UpdateUI reads to choose the
  // rows.
  UpdateTabButton(type);
  UpdateUI();
}

void ChallengeListScene::UpdateTabButton(TabType type) {
  for (TabType each : {TabType::Common, TabType::Daily, TabType::Event, TabType::EventDaily, TabType::Campaign}) {
    if (App::TabButton* tab = TabOf(each)) tab->SetIsSelected(each == type);
  }
  _selectedType = type;
}

// Rebuilds everything that depends on the records or the selected tab. It sends no request, so it
// shows what the info response and later claims have left in the records.
void ChallengeListScene::UpdateUI() {
  ChallengeRemainingTimeBalloon* balloon = _remainingTimeBalloon.get();
  // The daily tab always shows the time until the next reset.
  if (balloon && _selectedType == TabType::Daily) balloon->Initialize();
  TabRows built = BuildTabRows(_selectedType);
  // Runs after the reset time was set above, so a time delivered with the rows replaces it.
  if (balloon && built.balloon) balloon->SetText(*built.balloon);
  // The rows are moved out, so built.rows must not be read below; the other members of built
  // remain usable.
  _itemParamList = std::move(built.rows);
  if (UI::ButtonBase* all = _receiveAllRewardsButton.get()) all->SetEnable(built.anyClaimable);
  if (balloon)
    balloon->gameObject()->SetActive(_selectedType == TabType::Daily || _selectedType == TabType::EventDaily);
  // The badges of all tabs are worked out again, not just the selected one's, from the records as
  // they are now.
  const std::array<bool, kTabCount> badges = Badges(ReadMissionState());
  for (int i = 0; i < kTabCount; ++i) {
    // The loop index serves as tab type and as badge index, so the TabType values have to run from
    // 0 to kTabCount - 1 in the order Badges uses.
    App::TabButton* tab = TabOf(static_cast<TabType>(i));
    App::Badge* badge = tab ? tab->Badge() : nullptr;
    if (!badge) continue;
    badge->ShowExclamation();
    badge->gameObject()->SetActive(badges[static_cast<std::size_t>(i)]);
  }
  // Reloading has to follow the replacement of _itemParamList, or the list would keep cells and a
  // count from the old rows.
  if (Engine::RecyclingListView* list = _challengeListScroller.get()) list->ReloadData(0);
}

void ChallengeListScene::OnClickedReceiveReward(const Logic::Challenge& challenge) {
  for (const ItemParam& row : _itemParamList) {
    // Both ids are compared because a detail id alone may not be unique: detail 3 of event 10 and
    // detail 3 of event 11 are different rows. If no row matches, nothing is claimed.
    if (row.challenge && row.challenge->detailId == challenge.detailId && row.challenge->eventId == challenge.eventId)
      return Claim({row});
  }
}

void ChallengeListScene::OnClickedReceiveAllReward() {
  std::vector<ItemParam> claimable;
  for (const ItemParam& row : _itemParamList) {
    // Label rows carry no mission and are passed over. With a label, a claimable mission and an
    // unfinished one, only the second row is collected.
    if (row.challenge && row.challenge->CanReceiveReward()) claimable.push_back(row);
  }
  if (!claimable.empty()) Claim(claimable);
}

// Both claim paths end here, so one lock covers the single claim and the claim of the whole tab.
void ChallengeListScene::Claim(const std::vector<ItemParam>& rows) {
  if (_claiming) return;
  // Taken before sending, so the kind of claim stays the same if the player changes tabs while
  // requests are running.
  const bool campaigns = _selectedType == TabType::Campaign;
  std::vector<ClaimBatch> batches = ClaimBatches(rows, campaigns);
  // Must come before the lock is set: with nothing to send, no callback would run to release it.
  if (batches.empty()) return;
  _claiming = true;
  const Engine::Handle<ChallengeListScene> self(this);
  SendClaims(
      std::move(batches), campaigns,
      [self](std::vector<Logic::Reward> rewards) {
        ChallengeListScene* page = self.get();
        if (!page) return;
        // The lock is released as soon as the claims are answered, but the rows are rebuilt only
        // when the popup closes.
        page->_claiming = false;
        OpenMissionRewards(std::move(rewards), MessageDefine::challenge_reward_status_receive, [self] {
          if (ChallengeListScene* shown = self.get()) shown->UpdateUI();
        });
      },
      [self] {
        // Releases the lock so the player can claim again; the rows are left as they were.
        if (ChallengeListScene* page = self.get()) page->_claiming = false;
      });
}

int ChallengeListScene::GetNumberOfCells(Engine::RecyclingListView&) { return static_cast<int>(_itemParamList.size()); }

float ChallengeListScene::GetCellViewSize(Engine::RecyclingListView&, int dataIndex) {
  // An index outside the rows gets the mission height instead of reading past the end. For a label
  // followed by two missions, the answers are one label height and two mission heights.
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_itemParamList.size())) return _challengeListItemHeight;
  return _itemParamList[static_cast<std::size_t>(dataIndex)].IsLabel() ? _challengeListLabelItemHeight
                                                                       : _challengeListItemHeight;
}

Engine::ListViewCell* ChallengeListScene::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_itemParamList.size())) return nullptr;
  const ItemParam& row = _itemParamList[static_cast<std::size_t>(dataIndex)];
  if (row.IsLabel()) {
    const ChallengeListLabelItem* prototype = _challengeListLabelItemTemplate.get();
    // The template decides which kind of cell the list hands out, and the cast checks that it
    // really is one. A missing template or another type gives null.
    auto* cell = prototype ? dynamic_cast<ChallengeListLabelItem*>(list.GetCellView(*prototype)) : nullptr;
    if (cell) cell->Initialize(row.title, row.endAt);
    return cell;
  }
  const ChallengeListItem* prototype = _challengeListItemTemplate.get();
  auto* cell = prototype ? dynamic_cast<ChallengeListItem*>(list.GetCellView(*prototype)) : nullptr;
  // Also covers a row without a mission, whose cell is returned unfilled, because the optional
  // must not be read when empty.
  if (!cell || !row.challenge) return cell;
  cell->Initialize(*row.challenge);
  const Engine::Handle<ChallengeListScene> self(this);
  // The callbacks are set each time a cell is filled, replacing the earlier ones. Following a link
  // needs nothing from the page, so this one captures nothing, while the claim callback resolves a
  // handle to it.
  cell->SetClickedTransitionCallback([](const Logic::Challenge& challenge) { FollowMissionLink(challenge); });
  cell->SetClickedReceiveCallback([self](const Logic::Challenge& challenge) {
    if (ChallengeListScene* page = self.get()) page->OnClickedReceiveReward(challenge);
  });
  return cell;
}

}  // namespace Velmo::Pages::Mission
