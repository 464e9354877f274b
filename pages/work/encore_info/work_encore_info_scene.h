// The encore info page "work/encore_info/index", opened by the event pages
// with the event id: the event's encores of kind `extra` and `loop` (and
// those of no kind), running or coming ones first, each cell with its name
// plate, picture, next level, pickup reward balloon and reward term.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/navigation/work_encore_info_param.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "masterdata/records/work.h"
#include "pages/work/shared/encore_widgets.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Work {

struct WorkEncoreInfoCellCardParam {
  ::DTO::DTOWork row;
  std::int32_t eventId = 0;
};

// The encores the page lists, in its order.
std::vector<::DTO::DTOWork> ListedEncores(std::vector<::DTO::DTOWork> encores);

class WorkEncoreInfoCellCardComponent
    : public Engine::ComponentBase<WorkEncoreInfoCellCardComponent, Engine::ListViewCell> {
 public:
  // Set by the layout.
  Engine::Handle<WorkIconNameComponent> _workIconNameComponent;
  Engine::Handle<Engine::Image> _cardImg;
  Engine::Handle<Engine::Text> _lvlText;
  Engine::Handle<EncoreRewardInfoBalloonComponent> _rewardInfoBalloon;
  Engine::Handle<Engine::GameObject> _expiredCoverObject;
  Engine::Handle<Engine::Text> _normalDateTimeTxt;
  Engine::Handle<Engine::Text> _specialDateTimeTxt;

  static void RegisterLayoutType();
  void Initialize(const WorkEncoreInfoCellCardParam& param);
  std::int32_t encoreId() const { return _encoreId; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _workIconNameComponent.Remap(map);
    _cardImg.Remap(map);
    _lvlText.Remap(map);
    _rewardInfoBalloon.Remap(map);
    _expiredCoverObject.Remap(map);
    _normalDateTimeTxt.Remap(map);
    _specialDateTimeTxt.Remap(map);
  }

 private:
  std::int32_t _encoreId = 0;
};

class WorkEncoreInfoController
    : public Engine::ComponentBase<WorkEncoreInfoController, Game::PageSceneRoot<WorkEncoreInfoSceneParam>>,
      public Engine::IListViewDataSource,
      public Game::IPageSceneInAnimationFinishEventHandler {
 public:
  static constexpr const char* kPageName = "work/encore_info/index";
  static constexpr float kCellSize = 350;

  // Set by the layout.
  Engine::Handle<Engine::Image> _bg;
  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<WorkEncoreInfoCellCardComponent> _cellTemplate;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<WorkEncoreInfoSceneParam>::Create;
  void Create(std::shared_ptr<WorkEncoreInfoSceneParam> param) override;
  void OnInAnimationFinish(const Game::HandlerParam& param) override;

  const std::vector<WorkEncoreInfoCellCardParam>& dataList() const { return _dataList; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _bg.Remap(map);
    _scroller.Remap(map);
    _cellTemplate.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<WorkEncoreInfoSceneParam> _param;
  std::vector<WorkEncoreInfoCellCardParam> _dataList;
};

}  // namespace Velmo::Pages::Work
