// The mission list page "challenge/list": the player's missions in five
// tabs (common, daily, the running events' common and daily missions, the
// campaign's), opened with history by the mission buttons once the beginner
// missions are cleared. It asks the server for the mission records once, at
// entry, then opens on the first tab the records call for; a claim (one row,
// or every claimable row of the tab) sends one request per event or
// campaign, shows the rewards in one popup, and on its closing rebuilds the
// tab from the records the claims merged. A failed info request leaves the
// page the way it came once the error has been read.
#pragma once

#include <vector>

#include "app/widgets/tab_button.h"
#include "engine/ui/recycling_list_view.h"
#include "framework/scene/scene_root.h"
#include "pages/mission/list/challenge_list_items.h"
#include "pages/mission/list/mission_list_rows.h"

namespace Velmo::Pages::Mission {

class ChallengeListScene : public Engine::ComponentBase<ChallengeListScene, Game::PageSceneRoot<>>,
                           public Engine::IListViewDataSource {
 public:
  static constexpr const char* kPageName = "challenge/list";

  static void RegisterLayoutType();

  using Game::PageSceneRoot<>::Create;
  void Create() override;

  TabType selectedType() const { return _selectedType; }
  const std::vector<ItemParam>& rows() const { return _itemParamList; }
  void SelectTab(TabType type);
  void UpdateUI();
  void OnClickedReceiveAllReward();
  void OnClickedReceiveReward(const Logic::Challenge& challenge);

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _challengeListScroller.Remap(map);
    _challengeListItemTemplate.Remap(map);
    _challengeListLabelItemTemplate.Remap(map);
    _receiveAllRewardsButton.Remap(map);
    _remainingTimeBalloon.Remap(map);
    _tabCommon.Remap(map);
    _tabDaily.Remap(map);
    _tabEvent.Remap(map);
    _tabEventDaily.Remap(map);
    _tabCampaign.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  void ConnectButtons();
  void OnInfoReceived();
  void UpdateTabButton(TabType type);
  App::TabButton* TabOf(TabType type) const;
  // Claims the rows' missions: the campaign claim on the campaign tab.
  void Claim(const std::vector<ItemParam>& rows);

  Engine::Handle<Engine::RecyclingListView> _challengeListScroller;
  Engine::Handle<ChallengeListItem> _challengeListItemTemplate;
  Engine::Handle<ChallengeListLabelItem> _challengeListLabelItemTemplate;
  Engine::Handle<UI::ButtonBase> _receiveAllRewardsButton;
  Engine::Handle<ChallengeRemainingTimeBalloon> _remainingTimeBalloon;
  Engine::Handle<App::TabButton> _tabCommon;
  Engine::Handle<App::TabButton> _tabDaily;
  Engine::Handle<App::TabButton> _tabEvent;
  Engine::Handle<App::TabButton> _tabEventDaily;
  Engine::Handle<App::TabButton> _tabCampaign;

  float _challengeListItemHeight = 0;
  float _challengeListLabelItemHeight = 0;
  std::vector<ItemParam> _itemParamList;
  TabType _selectedType = TabType::Common;
  bool _connected = false;
  bool _claiming = false;
};

}  // namespace Velmo::Pages::Mission
