// The point-reward tab of the event ranking page: the rewards of the
// event's point thresholds, those still ahead (and every repeatable one)
// on top by id, those reached below them; the filter button steps through
// all, pickup and card rewards. A reward counts as got once its threshold
// is reached, by the points of the snapshot the page took.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "pages/event/ranking/ranking_component_base.h"
#include "pages/event/ranking/ranking_scene_view_helper.h"
#include "ui/button_base.h"

namespace Velmo::App {
class Icon;
}

namespace Velmo::Pages::Event {

enum class PointRewardType : std::int32_t { PERSONAL_TOTAL_POINT = 0, GUILD_TOTAL_POINT = 1, CHARA_GIFT_POINT = 2 };

class EventRankingPointRewardItemData : public EventRankSceneItemDataBase {
 public:
  explicit EventRankingPointRewardItemData(DTOCommonEventPointReward row) : _pntCommonRewardDto(row) {}
  bool IsPickup() const { return _pntCommonRewardDto.isPickup == 1; }
  bool IsCard() const { return _pntCommonRewardDto.rewardTypeId == 2; }
  const DTOCommonEventPointReward& PntCommonRewardDto() const { return _pntCommonRewardDto; }
  bool HasReceivedReward() const { return _hasReceivedReward; }
  void SetHasReceivedReward(bool value) { _hasReceivedReward = value; }
  bool HasReleaseReward() const { return _hasReleaseReward; }
  void SetHasReleaseReward(bool value) { _hasReleaseReward = value; }
  PointRewardType GetPointRewardType() const { return _pointRewardType; }
  void SetPointRewardType(PointRewardType type) { _pointRewardType = type; }
  std::function<void(EventRankingPointRewardItemData&)> OnClickReceivedGuildPointReward;

 private:
  DTOCommonEventPointReward _pntCommonRewardDto;
  bool _hasReceivedReward = false;
  bool _hasReleaseReward = false;
  PointRewardType _pointRewardType = PointRewardType::PERSONAL_TOTAL_POINT;
};

using PointRewardRows = std::vector<std::shared_ptr<EventRankingPointRewardItemData>>;

// Rows still to come and repeatable rows first, then the rows got, each
// part by id.
void SortPersonalPointReward(PointRewardRows& rows);
// The filter after `filter` in the filter button's cycle.
PointRankingFilterType NextPointRewardFilter(PointRankingFilterType filter);

class EventRankingPointRewardItem : public Engine::ComponentBase<EventRankingPointRewardItem, EventRankingItemBase> {
 public:
  void Initiate(const EventRankSceneItemDataBase& row) override;
  // The row the cell shows next, kept weakly for the receive button: a row
  // gone with its list is not received.
  void SetRow(std::weak_ptr<EventRankingPointRewardItemData> row) { _data = std::move(row); }
  void UpdateRewardGotObj(bool active);
  // The receive button of a guild row.
  void OnClickedReceiveGrpTotalPntReward();
  static std::string FormatCardName(int cardMasterId);

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  Engine::Handle<Engine::GameObject> _rewardGotObj;
  Engine::Handle<UI::TextBase> _rewardNameTxt;
  Engine::Handle<UI::TextBase> _rewardNeedPntTxt;
  Engine::Handle<UI::TextBase> _rewardDescriptionTxt;
  Engine::Handle<App::Icon> _rewardIcon;
  Engine::Handle<Engine::Image> _repeatImg;
  Engine::Handle<Engine::Image> _pickupImg;
  Engine::Handle<Engine::GameObject> _isLimitedObj;
  Engine::Handle<UI::ButtonBase> _receiveRewardBtn;
  Engine::Handle<Engine::GameObject> _disabledButtonObject;
  Engine::Color _pickupOrRepeatImageDefaultColor{1, 1, 1, 1};
  Engine::Color _pickupOrRepeatImageDisabledColor{0.5f, 0.5f, 0.5f, 1};
  std::weak_ptr<EventRankingPointRewardItemData> _data;
  bool _receiveBound = false;

  void InitiateGuildTotalPointReward(const EventRankingPointRewardItemData& row);
};

class PvrPointRewardComponent : public Engine::ComponentBase<PvrPointRewardComponent, RankingComponentBase> {
 public:
  void Initialize(const RankingComponentParam& param) override;
  void ReloadData(const std::function<void()>& done) override;
  virtual void CreateDataList();
  virtual std::vector<DTOCommonEventPointReward> GetCommonPointRewardLst();
  virtual void FormatRenderData();
  // The filter button: all → pickup → card → all.
  void OnClickFilterPointReward();

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  PointRankingFilterType CurrentFilterType() const { return _currentFilterType; }
  const PointRewardRows& FilterDataLst() const { return _filterDataLst; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();
  // The layout fields of a point-reward list, for the registrations of the
  // lists derived from it.
  template <class Builder>
  static Builder& AddPointRewardFields(Builder& type) {
    using T = PvrPointRewardComponent;
    return AddBaseFields(type)
        .Field("_normalRewardItem", &T::_normalRewardItem)
        .Field("_pickupRewardItem", &T::_pickupRewardItem)
        .Field("_filterTxt", &T::_filterTxt)
        .Field("_filterButton", &T::_filterButton)
        .Field("_rewardCellSize", &T::_rewardCellSize);
  }

 protected:
  Engine::Handle<EventRankingPointRewardItem> _normalRewardItem;
  Engine::Handle<EventRankingPointRewardItem> _pickupRewardItem;
  Engine::Handle<UI::TextBase> _filterTxt;
  Engine::Handle<UI::ButtonBase> _filterButton;
  float _rewardCellSize = 140;
  PointRewardRows _renderDataLst;
  PointRewardRows _filterDataLst;
  PointRankingFilterType _currentFilterType = PointRankingFilterType::ALL;
  bool _filterBound = false;
};

}  // namespace Velmo::Pages::Event
