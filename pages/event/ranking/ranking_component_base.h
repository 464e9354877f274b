// What every tab of the event ranking page shares: the parameter the
// container hands each tab component, the base of the tab components (the
// own rank and points texts and the list view's data source), the mark of
// a tab that waits for its first server list, the base of the row records
// and the base of the row cells.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/navigation/event_pvr_ranking_param.h"
#include "engine/ui/recycling_list_view.h"
#include "masterdata/event/event_type.h"
#include "player/event/event_records.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Event {

// Made by the container for each tab component.
struct RankingComponentParam {
  std::int32_t eventId = 0;
  std::shared_ptr<App::EventPvrRankingParam> RankingSceneParam;
  std::function<void()> completeInitCallback;
};

// A tab component that fetches its first content from the server.
class IWaitAsyncProcessWhenInit {
 public:
  virtual ~IWaitAsyncProcessWhenInit() = default;
  // True from the first list received on.
  virtual bool HasFinishAsyncProcess() const = 0;
  // True once the first request failed: the page stops waiting for it.
  virtual bool HasFailedAsyncProcess() const = 0;
};

// The base of every row record of the tab lists.
class EventRankSceneItemDataBase {
 public:
  virtual ~EventRankSceneItemDataBase() = default;
  ::EnumList::EventType GameEventType() const { return _gameEventType; }
  void SetGameEventType(::EnumList::EventType type) { _gameEventType = type; }
  bool IsPersonalRank() const { return _isPersonalRank; }
  void SetIsPersonalRank(bool value) { _isPersonalRank = value; }
  // The page's event: the cells name event items and guilds by it rather
  // than by whichever event is current.
  std::int32_t EventId() const { return _eventId; }
  void SetEventId(std::int32_t eventId) { _eventId = eventId; }

 private:
  std::int32_t _eventId = 0;
  ::EnumList::EventType _gameEventType = ::EnumList::EventType::None;
  bool _isPersonalRank = false;
};

// A cell of a tab's list view; filled each time it is handed out for a row.
class EventRankingItemBase : public Engine::ComponentBase<EventRankingItemBase, Engine::ListViewCell> {
 public:
  virtual void Initiate(const EventRankSceneItemDataBase& /*row*/) {}
};

// Abstract: each tab class derives from it through Engine::ComponentBase.
class RankingComponentBase : public Engine::Component, public Engine::IListViewDataSource {
 public:
  // The player's own score shown in the rank and point texts: the score of
  // schedule id 0 of the page's snapshot.
  virtual Logic::EventRankingScore EventRankingScore() const;
  virtual void Initialize(const RankingComponentParam& param) = 0;
  // Each time the component's tab is switched to; `done` at its end.
  virtual void ReloadData(const std::function<void()>& done) = 0;

  // Fills the own rank and points texts: the snapshot guild's with
  // `isGuild`, else `EventRankingScore`.
  void SetRankingText(bool isGuild);

  Engine::RecyclingListView* Scroller() const { return _scroller.get(); }
  UI::TextBase* RankingTxt() const { return _rankingTxt.get(); }
  UI::TextBase* PointTxt() const { return _pointTxt.get(); }
  const RankingComponentParam& ComponentParam() const { return _componentParam; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scroller.Remap(map);
    _rankingTxt.Remap(map);
    _pointTxt.Remap(map);
  }
  // The layout fields every tab component has, for the registrations of
  // the tab classes.
  template <class Builder>
  static Builder& AddBaseFields(Builder& type) {
    using T = RankingComponentBase;
    return type.Field("_scroller", &T::_scroller)
        .Field("_rankingTxt", &T::_rankingTxt)
        .Field("_pointTxt", &T::_pointTxt);
  }

  // Makes the component the data source of its list view and keeps the
  // parameter (the first step of every Initialize).
  void Bind(const RankingComponentParam& param);

 protected:
  // The snapshot the page took when it opened.
  const App::EventPvrRankingParam::SceneTabLocalParam& Snapshot() const;
  void OnDestroy() override;

  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<UI::TextBase> _rankingTxt;
  Engine::Handle<UI::TextBase> _pointTxt;
  RankingComponentParam _componentParam;
};

}  // namespace Velmo::Pages::Event
