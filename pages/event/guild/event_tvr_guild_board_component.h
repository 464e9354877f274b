// The guild's board tab: the guild's messages oldest first with the newest
// at the bottom, the viewer's own, other members' and the notices each in
// their own cell; a row of the event's chat lines to post; newer messages
// on the refresh button and older ones when the list is pulled past its
// top, both held back by a cooldown of at least a second, with one older
// fetch in flight at a time. The newest message shown is remembered, which
// clears the tab's badge.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "pages/event/guild/event_tvr_guild_component.h"
#include "pages/event/guild/event_tvr_guild_header.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Guild {

class EventTvrGuildBoardListPlayerMessageItem
    : public Engine::ComponentBase<EventTvrGuildBoardListPlayerMessageItem, Engine::ListViewCell> {
 public:
  Engine::Handle<Engine::Text> _nickName;
  Engine::Handle<Engine::Text> _messageText;
  Engine::Handle<Engine::Text> _postAt;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t eventId, const Logic::EventGuildBoard& board);
};

class EventTvrGuildBoardComponent : public Engine::ComponentBase<EventTvrGuildBoardComponent, EventTvrGuildComponent>,
                                    public Engine::IListViewDataSource {
 public:
  enum class MessageType { Self = 0, Other = 1, System = 2 };
  struct MessageInfo {
    MessageType type = MessageType::System;
    std::int32_t lineSeparatorCount = 0;
    Logic::EventGuildBoard board;
  };
  static constexpr float MIN_POSITION_Y_TO_GET_OLDER = -50.0F;
  static constexpr int kRefreshConstant = 50;

  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<EventTvrGuildHeader> _header;
  Engine::Handle<EventTvrGuildBoardListPlayerMessageItem> _selfPlayerMessageItemPrefab;
  Engine::Handle<EventTvrGuildBoardListPlayerMessageItem> _playerMessageItemPrefab;
  Engine::Handle<EventTvrGuildBoardListPlayerMessageItem> _systemMessageItemPrefab;
  Engine::Handle<UI::ButtonBase> _refreshButton;
  Engine::Handle<Engine::GameObject> _postContainer;
  Engine::Handle<UI::ButtonBase> _postItemTemplate;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, std::int32_t guildId, std::function<void()> done) override;
  void ReloadData(std::function<void()> done) override;
  void OnClickedRefresh();
  void Post(std::int32_t messageId);

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  const std::vector<MessageInfo>& messages() const { return _messageInfoList; }
  double cooldownLeft() const { return _intervalCounterToRefresh; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void BuildPostButtons();
  void UpdateMessageInfoList();
  void UpdateMessages(bool jumpToLast);
  void InitializeHeader();
  using HasMessages = std::function<void(EventTvrGuildBoardComponent&, bool)>;
  void SendLatestAPI(const HasMessages& done);
  void SendGetNewerAPI(const HasMessages& done);
  void SendGetOlderAPI(const HasMessages& done);

  std::vector<MessageInfo> _messageInfoList;
  float _playerMessageItemHeight = 0;
  float _systemMessageItemHeight = 0;
  double _minIntervalTimeToRefresh = 1;
  double _intervalCounterToRefresh = 0;
  bool _olderInFlight = false;
};

}  // namespace Velmo::Pages::Guild
