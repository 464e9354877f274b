/*
 * Gathers a work's stage rows, orders them and serves them to a recycling list inside a popup.
 * Initialize reads the player's progress and the stage table, OrderRewardRows splits the rows and
 * settles the cleared level, and the popup then acts as the list's data source, filling an item
 * each time the list asks for a cell. The items compare their own level with the one cleared level
 * the popup keeps.
 */
#include "pages/work/shared/work_reward_list_popup.h"

#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/work_rules.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Work {

using ::DTO::Accessor::MessageMasterAccessor;

// With next level 3 the cleared level is 2, so rows of levels 1, 2, 3, 4 come out as 3, 4, 1, 2.
WorkRewardRows OrderRewardRows(const std::vector<::DTO::DTOWorkStage>& stages, std::int32_t nextLevel,
                               bool isComplete) {
  WorkRewardRows out;
  out.clearedLevel = nextLevel - 1;
  std::vector<::DTO::DTOWorkStage> cleared;
  for (const ::DTO::DTOWorkStage& row : stages) {
    // Raised before the row is sorted in, so every row of a complete work lands in `cleared` and
    // the table order stays. With next level 4 and rows 1 to 4, the cleared level ends at 4.
    if (isComplete && out.clearedLevel < row.level) out.clearedLevel = row.level;
    (out.clearedLevel < row.level ? out.rows : cleared).push_back(row);
  }
  out.rows.insert(out.rows.end(), cleared.begin(), cleared.end());
  return out;
}

void WorkRewardListPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkRewardListPopupItem>("WorkRewardListPopupItem")
      .Field("_condition", &WorkRewardListPopupItem::_condition)
      .Field("_acquiredMask", &WorkRewardListPopupItem::_acquiredMask)
      .Field("_rewardIcon", &WorkRewardListPopupItem::_rewardIcon)
      .Field("_progress", &WorkRewardListPopupItem::_progress)
      .Field("_progressBar", &WorkRewardListPopupItem::_progressBar);
}

void WorkRewardListPopupItem::Initialize(const ::DTO::DTOWorkStage& row, std::int32_t clearedLevel) {
  if (Engine::Text* condition = _condition.get()) {
    condition->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::clear_level_objective, {row.level});
  }
  const bool achieved = clearedLevel >= row.level;
  if (Engine::GameObject* mask = _acquiredMask.get()) mask->SetActive(achieved);
  if (Engine::Text* progress = _progress.get()) {
    // A level is either cleared or not, so the fraction is 0 or 1 out of 1 and the bar below is
    // empty or full.
    progress->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction, {achieved ? 1 : 0, 1});
  }
  if (Engine::Slider* bar = _progressBar.get()) bar->SetValue(achieved ? 1.0f : 0.0f, false);
  // Only the first reward of the group is shown.
  for (const auto& group : Game::MasterDataAccessor::rewardGroup().All()) {
    if (group.groupId != row.rewardGroupId) continue;
    const ::DTO::DTOReward reward = Game::MasterDataAccessor::reward().Find(group.rewardId);
    if (App::Icon* icon = _rewardIcon.get()) icon->Create(reward.rewardTypeId, reward.masterId, reward.quantity);
    break;
  }
}

void WorkRewardListPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkRewardListPopup>("WorkRewardListPopup")
      .Field("_scroller", &WorkRewardListPopup::_scroller)
      .Field("_itemTemplate", &WorkRewardListPopup::_itemTemplate);
}

void WorkRewardListPopup::Initialize(WorkRewardListParam param) {
  const Logic::BaseWorkStage* stage = Logic::GetWorkStage(param.workId, param.eventId, param.isEncore);
  // Plain works have their rows in the stage table; those of an event come through the event
  // manager, which also needs to know whether the encore is meant.
  const std::vector<::DTO::DTOWorkStage> stages =
      param.eventId < 1
          ? Game::MasterDataAccessor::workStage().All(param.workId)
          : Game::MasterDataAccessor::eventManager().WorkStageAll(param.eventId, param.workId, param.isEncore);
  // A work without a stage record counts as not complete.
  const WorkRewardRows ordered = OrderRewardRows(
      stages, Logic::GetNextWorkLevel(param.workId, param.eventId, param.isEncore), stage && stage->isComplete == 1);
  // Rows and cleared level must be stored before the reload below, because the cell callbacks read
  // both.
  _dataList = ordered.rows;
  _clearedLevel = ordered.clearedLevel;
  if (Engine::RecyclingListView* list = _scroller.get()) {
    list->SetDataSource(this);
    list->ReloadData(0);
  }
}

void WorkRewardListPopup::OnDestroy() {
  if (Engine::RecyclingListView* list = _scroller.get()) {
    // The list refers to this popup by pointer, so the popup takes itself out before it goes. A
    // source set by someone else in the meantime is left in place.
    if (list->dataSource() == this) list->SetDataSource(nullptr);
  }
}

int WorkRewardListPopup::GetNumberOfCells(Engine::RecyclingListView&) { return static_cast<int>(_dataList.size()); }

// Every row has the template's height; kRowHeight steps in when the template or its transform is
// missing or the height is not above 0.
float WorkRewardListPopup::GetCellViewSize(Engine::RecyclingListView&, int) {
  const WorkRewardListPopupItem* item = _itemTemplate.get();
  const auto* rect = item ? item->GetComponent<Engine::RectTransform>() : nullptr;
  return rect && rect->sizeDelta.y > 0 ? rect->sizeDelta.y : kRowHeight;
}

Engine::ListViewCell* WorkRewardListPopup::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const WorkRewardListPopupItem* prototype = _itemTemplate.get();
  if (!prototype || dataIndex < 0 || dataIndex >= static_cast<int>(_dataList.size())) return nullptr;
  // The list supplies the cell, which may have shown another row before, so it is filled again on
  // each request. A cell of another type gives null.
  auto* row = dynamic_cast<WorkRewardListPopupItem*>(list.GetCellView(*prototype));
  if (row) row->Initialize(_dataList[static_cast<std::size_t>(dataIndex)], _clearedLevel);
  return row;
}

void OpenWorkRewardListPopup(std::int32_t workId, std::int32_t eventId, bool isEncore) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!popups.IsReady()) return;
  auto* popup = popups.factory().Create<WorkRewardListPopup>("WorkRewardListPopup", popups.gameObject(),
                                                             WorkRewardListParam{workId, eventId, isEncore});
  if (!popup) return;
  // Set before the push, so the popup already has its way to close when it reaches the stack.
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); });
  popups.Push(popup);
}

}  // namespace Velmo::Pages::Work
