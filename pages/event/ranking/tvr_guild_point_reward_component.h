// The guild point-reward tab of a guild event's ranking page: the event's
// team point rewards, locked until the guild's points unlock them in id
// order, received by the player one by one (a row's button) or all at once
// (the receive-all button) between the close of the guild term and the end
// of the event. Unlocked rewards still to receive come first, then the
// locked ones, then those received.
#pragma once

#include <cstdint>
#include <vector>

#include "pages/event/ranking/pvr_point_reward_component.h"
#include "player/event/event_records.h"

namespace Velmo::Pages::Event {

// The group (from 1) and bit (0..59) of a team point reward id: sixty ids
// a group, id 60 the last bit of group 1.
struct GuildRewardBit {
  std::int32_t group = 0;
  std::int32_t bit = 0;
};
GuildRewardBit GuildRewardBitOf(std::int32_t rewardId);
// Whether the player's received lists mark the reward.
bool IsGuildRewardReceived(const std::vector<Logic::EventGuildReward>& received, std::int32_t rewardId);
// Unlocked and still to receive first, then locked, each by id; the
// received rows last in their order.
void SortGuildTotalPointLst(PointRewardRows& rows);
// Whether guild point rewards of the event can be received now: between
// the close of its guild term and its end.
bool InGuildRewardWindow(std::int32_t eventId);

class TvrGuildPointRewardComponent
    : public Engine::ComponentBase<TvrGuildPointRewardComponent, PvrPointRewardComponent> {
 public:
  static constexpr std::int32_t MAX_GROUP_POINT_REWARD_ID_PER_GROUP = 60;

  void CreateDataList() override;
  void CallGuildPointRewardContentApi();
  // The rewards the guild has unlocked and the player has received.
  void ApplyGuildState(const std::vector<Logic::EventGuildReward>& guild,
                       const std::vector<Logic::EventGuildReward>& received);
  void OnClickReceiveAllButton();
  void CallReceiveRewardLumpApi();

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  void UpdateReceiveAllButton();
  void ResortAtTop();

  Engine::Handle<UI::ButtonBase> _receiveAllButton;
  bool _receiveAllBound = false;
};

}  // namespace Velmo::Pages::Event
