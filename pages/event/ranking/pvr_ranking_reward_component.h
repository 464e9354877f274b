// The ranking-reward tab of the event ranking page: one row per reward
// range of the event's ranking, with the range and its rewards, five to a
// line (at most ten shown); a row grows by one line height for each line
// past the first.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "pages/event/ranking/ranking_component_base.h"
#include "pages/event/ranking/ranking_scene_view_helper.h"

namespace Velmo::App {
class Icon;
}

namespace Velmo::Pages::Event {

struct RewardInfo {
  std::int32_t rewardQty = 0;
  std::int32_t rewardTypeId = 0;
  std::int32_t rewardMasterId = 0;
};

class EventRankingRankRewardItemData : public EventRankSceneItemDataBase {
 public:
  explicit EventRankingRankRewardItemData(DTOEventCommonReward range) : _rankingRewardDto(range) {}
  const DTOEventCommonReward& RankingRewardDto() const { return _rankingRewardDto; }
  std::vector<RewardInfo>& RewardInfos() { return _rewardInfos; }
  const std::vector<RewardInfo>& RewardInfos() const { return _rewardInfos; }

 private:
  DTOEventCommonReward _rankingRewardDto;
  std::vector<RewardInfo> _rewardInfos;
};

// One reward slot of a row.
struct RankingRewardItem {
  Engine::Handle<App::Icon> _rewardIcon;
  Engine::Handle<UI::TextBase> _rewardName;
};
BOOST_DESCRIBE_STRUCT(RankingRewardItem, (), (_rewardIcon, _rewardName))

class EventRankingRankRewardItem : public Engine::ComponentBase<EventRankingRankRewardItem, EventRankingItemBase> {
 public:
  static constexpr int MAX_REWARD = 10;

  void Initiate(const EventRankSceneItemDataBase& row) override;

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  Engine::Handle<UI::TextBase> _rankRangeTxt;
  std::vector<RankingRewardItem> _rewardItem;
  std::vector<Engine::Handle<Engine::GameObject>> _rewardItemContainer;
};

class PvrRankingRewardComponent : public Engine::ComponentBase<PvrRankingRewardComponent, RankingComponentBase> {
 public:
  static constexpr float RANKING_REWARD_CELL_SIZE = 205.0f;
  static constexpr int MAX_REWARD_PER_ROW = 5;
  static constexpr float HEIGHT_PER_ROW = 140.0f;

  // 205 for up to five rewards, one line height more for each further five.
  static float RowHeight(std::size_t rewards);

  void Initialize(const RankingComponentParam& param) override;
  void ReloadData(const std::function<void()>& done) override;
  virtual void InitRankingRewardDataList();
  std::shared_ptr<EventRankingRankRewardItemData> CreateRankingRewardData(const DTOEventCommonReward& range) const;

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  const std::vector<std::shared_ptr<EventRankingRankRewardItemData>>& RenderList() const { return _renderList; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  Engine::Handle<EventRankingRankRewardItem> _rewardCellView;
  std::vector<std::shared_ptr<EventRankingRankRewardItemData>> _renderList;
};

}  // namespace Velmo::Pages::Event
