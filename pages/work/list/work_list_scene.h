// The work list page "work/list/index": the plain works whose start has
// come, in the order of the work table, in one horizontal list of recycled
// cells. A tap on an open work opens its detail page, or, while a plain
// work still runs on the server, offers to resume or give it up first; a
// tap on a locked work tells how to open it. The list is built once the
// work pages' common pictures have arrived, or once their load has failed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/navigation/work_list_param.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/recycling_list_view.h"
#include "framework/scene/scene_root.h"
#include "masterdata/records/work.h"
#include "pages/work/shared/work_list_item.h"

namespace Velmo::Pages::Work {

// The opening slide-in of the list area: from 1136 units to the right and
// transparent to its place and opaque.
class WorkListAnimation : public Engine::ComponentBase<WorkListAnimation> {
 public:
  static constexpr float kSlideDistance = 1136;

  // Set by the layout.
  Engine::Handle<Engine::CanvasGroup> _scrollView;
  float _duration = 0.3f;

  static void RegisterLayoutType();
  void PlayStartAnimation();
  bool isPlaying() const { return _elapsed < _duration; }

  void RemapReferences(const Engine::ReferenceMap& map) override { _scrollView.Remap(map); }

 protected:
  void Update() override;

 private:
  void Apply(float t);
  float _elapsed = 1e9f;
  float _startX = 0;
};

class WorkListScene : public Engine::ComponentBase<WorkListScene, Game::PageSceneRoot<WorkListParam>>,
                      public Engine::IListViewDataSource {
 public:
  static constexpr const char* kPageName = "work/list/index";
  static constexpr const char* kDetailPageName = "work/detail/index";
  static constexpr const char* kGamePageName = "work/game/index";
  static constexpr const char* kTipsKey = "WorkStageList";

  // Set by the layout.
  Engine::Handle<Engine::RecyclingListView> _workListScroller;
  Engine::Handle<WorkListItem> _cellTemplate;
  float _workListItemWidth = 280;
  Engine::Handle<WorkListAnimation> _animationComponent;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<WorkListParam>::Create;
  void Create(std::shared_ptr<WorkListParam> param) override;

  // The tap action of every cell.
  void OnClickWorkListItem(std::int32_t workId);

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  const std::vector<::DTO::DTOWork>& workList() const { return _workList; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _workListScroller.Remap(map);
    _cellTemplate.Remap(map);
    _animationComponent.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  void OnCommonBundle();
  void ShowLockPopup(std::int32_t workId);
  void ShowWorkResumePopup(std::int32_t workId);
  void SendRetire(std::int32_t workId);
  static void ResumeRunningWork();

  std::shared_ptr<WorkListParam> _param;
  std::vector<::DTO::DTOWork> _workList;
};

// Whether a plain work runs on the server (never during a tutorial step).
bool IsNormalWorkRunning();
// The works the list shows: the table's rows whose readable start lies
// strictly before `now`; during a tutorial step only the open ones.
std::vector<::DTO::DTOWork> ListedWorks(const std::vector<::DTO::DTOWork>& rows, Engine::DateTime now, bool tutorial);

}  // namespace Velmo::Pages::Work
