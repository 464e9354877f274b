/*
 * Fills one row from a reward, passing over the icon, name or count when its handle gives no
 * object.
 */
#include "ui/receive_rewards_result_list_item.h"

#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/icon_maker.h"
#include "ui/reward_icon.h"

namespace Velmo::UI {

void ReceiveRewardsResultListItem::Initialize(const Logic::Reward& reward) {
  if (Engine::GameObject* icon = _icon.get())
    if (auto* view = icon->GetComponent<IRewardIcon>()) view->CreateRewardIcon(reward.type, reward.masterId, 0);
  // The name lookup also takes relationId, which the icon does not get, so two rewards with the
  // same icon can differ in name.
  if (Engine::Text* name = _nameText.get())
    name->text =
        IconMaker::GetItemName(static_cast<::EnumList::RewardType>(reward.type), reward.masterId, reward.relationId);
  if (Engine::Text* count = _countText.get())
    count->text =
        ::DTO::Accessor::MessageMasterAccessor::GetFormatMessage(MessageDefine::form_count_2, {reward.number});
}

}  // namespace Velmo::UI
