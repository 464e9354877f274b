// What the popup kit's rows ask of a reward icon. The icon itself loads
// pictures through the asset facade and lives with the app shell
// (app/shell/icon.h); a row finds it on its icon object.
#pragma once

namespace Velmo::UI {

class IRewardIcon {
 public:
  virtual ~IRewardIcon() = default;
  // A reward of a type (`EnumList::RewardType`), master id and count.
  virtual void CreateRewardIcon(int rewardType, int masterId, int rewardCount) = 0;
};

}  // namespace Velmo::UI
