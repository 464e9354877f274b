// The personal ranking tab of the event ranking page: the stretch around
// the player's own rank (filter 0) or every rank of one ranking-reward
// range (filter n, the range row's id), as the server ranks them. A player
// who has not joined opens on the first range; the filter popup picks
// another. The list jumps so that the own row shows second from the top.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "pages/event/ranking/event_ranking_rank_item.h"
#include "pages/event/ranking/ranking_component_base.h"
#include "player/event/event_state.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Event {

class PvrRankingComponent : public Engine::ComponentBase<PvrRankingComponent, RankingComponentBase>,
                            public IWaitAsyncProcessWhenInit {
 public:
  void Initialize(const RankingComponentParam& param) override;
  void ReloadData(const std::function<void()>& done) override;

  bool HasFinishAsyncProcess() const override { return _hasFinishAsyncProcess; }
  bool HasFailedAsyncProcess() const override { return _hasFailedAsyncProcess; }
  virtual bool PersonalHasJoinEvent() const { return EventRankingScore().isJoin; }
  // Asks for the list of a filter and shows it when it comes.
  virtual void FilterRankingApiCall(std::int32_t filter);
  // The rows of a ranking answer, replacing the ones shown.
  virtual void CreateRankingList(const Logic::Event& event);
  // The filter button: the rank filter popup, whose pick goes to FilterAction.
  virtual void OnClickFilterRankingRange();
  virtual void UpdateEmptyTextObject();
  // The filter popup's pick: the list of that filter.
  void FilterAction(std::int32_t filter);
  // The request of a filter's list, answered into CreateRankingList;
  // `scheduleId` is the term of a term tab.
  void SendRankingRequest(std::int32_t filter, std::int32_t scheduleId);
  void JumpToMyRankIndex();
  void UpdateRankingFilterButton(std::int32_t metaId);

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  std::int32_t CurrentFilter() const { return _currentFilter; }
  const std::vector<std::shared_ptr<EventRankSceneItemDataBase>>& RenderDataList() const { return _renderDataList; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();
  // The layout fields of a ranking list, for the registrations of the
  // lists derived from it.
  template <class Builder>
  static Builder& AddRankingFields(Builder& type) {
    using T = PvrRankingComponent;
    return AddBaseFields(type)
        .Field("_emptyTextObj", &T::_emptyTextObj)
        .Field("_emptyTextObjectTxt", &T::_emptyTextObjectTxt)
        .Field("_emblemRankingObject", &T::_emblemRankingObject)
        .Field("_normalRankingObject", &T::_normalRankingObject)
        .Field("_filterBtn", &T::_filterBtn)
        .Field("_filterBtnText", &T::_filterBtnText)
        .Field("_emblemRankingCellSize", &T::_emblemRankingCellSize)
        .Field("_rankingCellSize", &T::_rankingCellSize);
  }

 protected:
  // The list of an answer and the end of the first wait.
  void OnListReceived(const std::shared_ptr<Logic::Event>& event);
  // Shows `rows` in place of the rows shown, with the filter label of the
  // ranges of `metaId`.
  void ShowRankRows(std::vector<std::shared_ptr<EventRankSceneItemDataBase>> rows, std::int32_t metaId);
  void OnListFailed();
  // The rank filter popup over the ranges of `metaId` (a term's).
  void OpenFilterPopup(std::int32_t metaId);
  bool HasEmblems(const EventRankSceneItemDataBase& row) const;

  Engine::Handle<Engine::GameObject> _emptyTextObj;
  Engine::Handle<UI::TextBase> _emptyTextObjectTxt;
  Engine::Handle<EventRankingItemBase> _emblemRankingObject;
  Engine::Handle<EventRankingItemBase> _normalRankingObject;
  Engine::Handle<UI::ButtonBase> _filterBtn;
  Engine::Handle<UI::TextBase> _filterBtnText;
  float _emblemRankingCellSize = 235;
  float _rankingCellSize = 150;
  std::int32_t _currentFilter = 0;
  std::vector<std::shared_ptr<EventRankSceneItemDataBase>> _renderDataList;
  bool _hasFinishAsyncProcess = false;
  bool _hasFailedAsyncProcess = false;
  bool _filterBound = false;
};

}  // namespace Velmo::Pages::Event
