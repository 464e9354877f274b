// The reward list of one work: a row per stage level with its condition,
// its first reward and whether it is cleared; the levels still to clear
// first, then the cleared ones, each part in table order. A complete work
// counts every level as cleared. Opened from the work detail page.
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/icon.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "masterdata/records/work.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Work {

struct WorkRewardListParam {
  std::int32_t workId = 0;
  std::int32_t eventId = 0;  // 0 for a plain work
  bool isEncore = false;
};

// The rows in the order the popup lists them, and the level counted as
// cleared.
struct WorkRewardRows {
  std::vector<::DTO::DTOWorkStage> rows;
  std::int32_t clearedLevel = 0;
};
WorkRewardRows OrderRewardRows(const std::vector<::DTO::DTOWorkStage>& stages, std::int32_t nextLevel, bool isComplete);

class WorkRewardListPopupItem : public Engine::ComponentBase<WorkRewardListPopupItem, Engine::ListViewCell> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Text> _condition;
  Engine::Handle<Engine::GameObject> _acquiredMask;
  Engine::Handle<App::Icon> _rewardIcon;
  Engine::Handle<Engine::Text> _progress;
  Engine::Handle<Engine::Slider> _progressBar;

  static void RegisterLayoutType();
  void Initialize(const ::DTO::DTOWorkStage& row, std::int32_t clearedLevel);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _condition.Remap(map);
    _acquiredMask.Remap(map);
    _rewardIcon.Remap(map);
    _progress.Remap(map);
    _progressBar.Remap(map);
  }
};

class WorkRewardListPopup : public Engine::ComponentBase<WorkRewardListPopup, UI::PopupBase<WorkRewardListParam>>,
                            public Engine::IListViewDataSource {
 public:
  static constexpr float kRowHeight = 110;

  // Set by the layout.
  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<WorkRewardListPopupItem> _itemTemplate;

  static void RegisterLayoutType();
  void Initialize(WorkRewardListParam param) override;

  const std::vector<::DTO::DTOWorkStage>& dataList() const { return _dataList; }
  std::int32_t clearedLevel() const { return _clearedLevel; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scroller.Remap(map);
    _itemTemplate.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  std::vector<::DTO::DTOWorkStage> _dataList;
  std::int32_t _clearedLevel = 0;
};

// Opens the reward list over the pages; nothing while the popup templates
// are not loaded yet.
void OpenWorkRewardListPopup(std::int32_t workId, std::int32_t eventId, bool isEncore);

}  // namespace Velmo::Pages::Work
