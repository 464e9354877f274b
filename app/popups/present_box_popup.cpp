/*
 * Shows a list of presents as recycled rows and takes out those the server reports as received.
 * Initialize wires the buttons, stores the list and calls SetUI, which makes the popup the data
 * source of the list view; GetCellView then fills each row and gives it a callback into
 * ReceivePresentOne. Both receive requests leave the list alone when sent, and their answers meet
 * in OnReceived, which opens the result popup, erases the received ids and calls SetUI again. The
 * rows, the empty note and the positive button all depend on _presentList, so a change to it must
 * be followed by SetUI.
 */
#include "app/popups/present_box_popup.h"

#include <algorithm>

#include "app/api/appli_api_manager.h"
#include "app/popups/present_box_openers.h"
#include "app/popups/present_texts.h"
#include "engine/ui/component_registry.h"
#include "framework/game/game_date_time.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/present/present_requests.h"
#include "ui/icon_maker.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// Skips a handle that resolves to nothing, so a layout without one of the texts still works.
void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.get()) t->text = value;
}

}  // namespace

// The row -------------------------------------------------------------------------

void PresentBoxListItem::RegisterLayoutType() {
  // The strings are separate from the member names and the compiler does not compare the two; a
  // changed string has to be changed in the layout as well.
  Engine::ComponentRegistry::Register<PresentBoxListItem>("PresentBoxListItem")
      .Field("iconItem", &PresentBoxListItem::iconItem)
      .Field("presentName", &PresentBoxListItem::presentName)
      .Field("presentComment", &PresentBoxListItem::presentComment)
      .Field("presentRecieveDay", &PresentBoxListItem::presentRecieveDay)
      .Field("presentEndDay", &PresentBoxListItem::presentEndDay)
      .Field("_limitDateArea", &PresentBoxListItem::_limitDateArea)
      .Field("_receiveButton", &PresentBoxListItem::_receiveButton);
}

void PresentBoxListItem::Awake() {
  // Once per view: a recycled row keeps its listener and reads its own id.
  if (UI::ButtonBase* button = _receiveButton.get()) {
    // The listener holds a handle, not this, so a click that arrives after the row is gone does
    // nothing.
    Engine::Handle<PresentBoxListItem> self(this);
    button->onClick.AddListener([self] {
      if (auto* row = self.get()) row->ReceivePresent();
    });
  }
}

// Runs each time the row is filled. Id and action are replaced together, so the single listener
// added in Awake acts on the present shown now and not on an earlier one.
void PresentBoxListItem::Create(const Logic::Present& present, bool isHistory, ReceiveAction action) {
  _presentId = present.id;
  receiveAction = std::move(action);
  MakeItem(present, isHistory);
}

void PresentBoxListItem::MakeItem(const Logic::Present& present, bool isHistory) {
  SetText(presentName, UI::IconMaker::GetItemName(static_cast<::EnumList::RewardType>(present.rewardTypeId),
                                                  present.masterId, present.eventId));
  SetText(presentComment, PresentTexts::ReasonText(present));
  SetText(presentRecieveDay, PresentTexts::DisplayDate(present.rewardAddedAt));
  // There is no value in two cases: a history row, which shows no expiry, and an expiry date that
  // cannot be read.
  const std::optional<int> daysLeft =
      isHistory ? std::nullopt : PresentTexts::DaysLeft(present.expiredAt, Game::GameDateTime::Now());
  // Set in both directions, because a recycled row may still carry the state of the present it
  // showed before. The receive button below is treated the same way.
  if (Engine::GameObject* area = _limitDateArea.get()) area->SetActive(daysLeft.has_value());
  if (daysLeft)
    SetText(presentEndDay,
            MessageMasterAccessor::GetFormatMessage(MessageDefine::present_receive_time_left, {*daysLeft}));
  if (UI::ButtonBase* button = _receiveButton.get()) button->gameObject()->SetActive(!isHistory);
  if (Icon* icon = iconItem.get())
    icon->Create(present.rewardTypeId, present.masterId, isHistory ? 0 : present.rewardNumber);
}

void PresentBoxListItem::ReceivePresent() {
  // A row that was filled without an action ignores the click.
  if (receiveAction) receiveAction(_presentId);
}

// The box -------------------------------------------------------------------------

void PresentBoxPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PresentBoxPopup>("PresentBoxPopup")
      .Field("OrderButton", &PresentBoxPopup::_orderButton)
      .Field("HistoryButton", &PresentBoxPopup::_historyButton)
      .Field("OrderText", &PresentBoxPopup::_orderText)
      .Field("NothingToPresentText", &PresentBoxPopup::_nothingToPresentText)
      .Field("scroller", &PresentBoxPopup::_scroller)
      .Field("rowTemplate", &PresentBoxPopup::_rowTemplate);
}

// Meant to run once per popup, from Initialize. Listeners add up, so a second run would make one
// click call ShowOrderBy twice and leave the order as it was.
void PresentBoxPopup::ConnectButtons() {
  Engine::Handle<PresentBoxPopup> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (PresentBoxPopup::*action)()) {
    if (!button) return;
    // The outer lambda borrows self only during this method, while each listener keeps its own
    // copy of the handle.
    button->onClick.AddListener([self, action] {
      if (auto* popup = self.get()) (popup->*action)();
    });
  };
  connect(_orderButton.get(), &PresentBoxPopup::ShowOrderBy);
  connect(_historyButton.get(), &PresentBoxPopup::ShowHistory);
}

void PresentBoxPopup::Initialize(std::vector<Logic::Present> list) {
  ConnectButtons();
  // This label belongs to _isAsc being false, the initial state. The list is not sorted here but
  // shown in the order it came.
  SetText(_orderText, MessageMasterAccessor::GetMessage(MessageDefine::present_sort_new));
  _presentList = std::move(list);
  SetUI();
}

// Brings the view in line with _presentList. The button and the note are updated first, so they
// are right even when the layout has no scroller.
void PresentBoxPopup::SetUI() {
  const bool any = !_presentList.empty();
  if (UI::ButtonBase* positive = GetPositiveButton()) positive->SetEnable(any);
  if (Engine::GameObject* nothing = _nothingToPresentText.get()) nothing->SetActive(!any);
  Engine::RecyclingListView* list = _scroller.get();
  if (!list) return;
  // The source is set on the first pass only; later passes just reload from the start of the list.
  if (list->dataSource() != this) list->SetDataSource(this);
  list->ReloadData(0);
}

void PresentBoxPopup::OnDelayOpen() {
  // With one present or none there is nothing to scroll, so the jump is left out.
  if (_presentList.size() > 1)
    if (Engine::RecyclingListView* list = _scroller.get()) list->JumpToDataIndex(0);
}

int PresentBoxPopup::GetNumberOfCells(Engine::RecyclingListView&) { return static_cast<int>(_presentList.size()); }

float PresentBoxPopup::GetCellViewSize(Engine::RecyclingListView&, int) { return kRowSize; }

Engine::ListViewCell* PresentBoxPopup::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const PresentBoxListItem* templateRow = _rowTemplate.get();
  // With 3 presents the indices 0 to 2 give a row; -1 and 3 give null. The size is cast to int so
  // that a negative index compares correctly.
  if (!templateRow || dataIndex < 0 || dataIndex >= static_cast<int>(_presentList.size())) return nullptr;
  // The view hands out its general cell type, so the cast confirms that the template really
  // produced a present row.
  auto* row = dynamic_cast<PresentBoxListItem*>(list.GetCellView(*templateRow));
  if (!row) return nullptr;
  Engine::Handle<PresentBoxPopup> self(this);
  // The callback gets the present's id and not its index, because reversing the list or erasing
  // from it moves the indices.
  row->Create(_presentList[static_cast<std::size_t>(dataIndex)], false, [self](int presentId) {
    if (auto* popup = self.get()) popup->ReceivePresentOne(presentId);
  });
  return row;
}

void PresentBoxPopup::ShowOrderBy() {
  // The label is chosen from the old _isAsc, so the flip has to come after it. On the first click
  // false selects present_sort_old, then _isAsc becomes true and the ids 1, 2, 3 turn into 3, 2,
  // 1; the second click restores both.
  SetText(_orderText, MessageMasterAccessor::GetMessage(_isAsc ? MessageDefine::present_sort_new
                                                               : MessageDefine::present_sort_old));
  _isAsc = !_isAsc;
  // No dates are compared. The reversal relies on the order the list came in, which erasing
  // presents does not disturb.
  std::reverse(_presentList.begin(), _presentList.end());
  SetUI();
}

void PresentBoxPopup::ShowHistory() {
  if (UI::PopupManager::exists()) App::OpenPresentHistoryPopup();
}

// Compares the counts and not the ids: 5 requested and 3 received gives false, two empty lists
// give true.
bool PresentBoxPopup::IsAllRecieved(const std::vector<int>& requestedIds, const std::vector<Logic::Present>& received) {
  return received.size() == requestedIds.size();
}

void PresentBoxPopup::GetPresentBoxCount(const std::function<void(int count)>& action) const {
  // The action runs before this method returns; an empty one is skipped.
  if (action) action(static_cast<int>(_presentList.size()));
}

// A failed receive goes to the app's error policy and leaves the box as it
// was; the box waits for nothing meanwhile.
void PresentBoxPopup::ReceivePresentOne(int presentId) {
  auto request = AppliAPIManager::CreateRequest<API::PresentReceiveOneRequest>();
  if (!request) return;
  request->SetData(API::Presents::ReceiveOnePost{presentId});
  Engine::Handle<PresentBoxPopup> self(this);
  request->Send(
      [self](const std::shared_ptr<API::Presents::ReceiveResponse>& response) {
        // The box may have been closed while the request was under way; the answer is then
        // dropped.
        PresentBoxPopup* popup = self.get();
        if (!popup || !response) return;
        const std::vector<Logic::Present>& received = response->User.Present;
        // A missing reward list becomes an empty one, which ShowReceivePopup answers with the
        // capacity message. One id was asked for, so exactly one present back means all of it
        // arrived.
        popup->OnReceived(received, response->Reward.value_or(std::vector<Logic::Reward>()), received.size() == 1);
      },
      nullptr);
}

void PresentBoxPopup::ReceivePresentAll() {
  auto request = AppliAPIManager::CreateRequest<API::PresentReceiveAllRequest>();
  if (!request) return;
  request->SetData(Networking::API::NullPost{});
  Engine::Handle<PresentBoxPopup> self(this);
  request->Send(
      [self](const std::shared_ptr<API::Presents::ReceiveResponse>& response) {
        PresentBoxPopup* popup = self.get();
        if (!popup || !response) return;
        std::vector<int> requested;
        for (const Logic::Present& present : popup->_presentList) requested.push_back(present.id);
        const std::vector<Logic::Present>& received = response->User.Present;
        popup->OnReceived(received, response->Reward.value_or(std::vector<Logic::Reward>()),
                          IsAllRecieved(requested, received));
      },
      nullptr);
}

// Erases by id, so presents the server did not return stay listed in their order: with 4, 7, 9 in
// the box and 7 received, 4 and 9 remain. Both references point into the response and not into
// _presentList, so erasing does not touch them.
void PresentBoxPopup::OnReceived(const std::vector<Logic::Present>& received, const std::vector<Logic::Reward>& rewards,
                                 bool isAllReceived) {
  ShowReceivePopup(rewards, isAllReceived);
  std::erase_if(_presentList, [&](const Logic::Present& present) {
    return std::any_of(received.begin(), received.end(), [&](const Logic::Present& r) { return r.id == present.id; });
  });
  SetUI();
}

// There are three outcomes: no rewards opens a plain message with the capacity text, some rewards
// open the result popup with that text as its alert, and a full receipt opens it with an empty
// alert.
void PresentBoxPopup::ShowReceivePopup(const std::vector<Logic::Reward>& rewards, bool isAllReceived) {
  if (!UI::PopupManager::exists()) return;
  UI::PopupManager& popups = UI::PopupManager::instance();
  const std::string title = MessageMasterAccessor::GetMessage(MessageDefine::dialog_present_received);
  if (rewards.empty()) {
    popups.OpenMessagePopup(title, MessageMasterAccessor::GetMessage(MessageDefine::over_capacity_receive_unable));
    return;
  }
  UI::ReceiveRewardsResultPopup::Param param;
  param.title = title;
  param.description = MessageMasterAccessor::GetMessage(MessageDefine::dialog_present_received_text);
  param.alert =
      isAllReceived ? std::string() : MessageMasterAccessor::GetMessage(MessageDefine::over_capacity_receive_unable);
  param.rewardList = rewards;
  popups.OpenReceiveRewardsResultPopup(std::move(param));
}

}  // namespace Velmo::App
