// The name text of each login provider, shared by both transfer menus.
#pragma once

#include "masterdata/message_define.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Title {

constexpr int SocialNameMessage(Player::TransferTarget target) {
  switch (target) {
    case Player::TransferTarget::FACEBOOK: return MessageDefine::dialogue_data_linkage_account_facebook;
    case Player::TransferTarget::LINE: return MessageDefine::dialogue_data_linkage_account_line;
    case Player::TransferTarget::KAKAO_TALK: return MessageDefine::dialogue_data_linkage_account_kakaotalk;
    case Player::TransferTarget::APPLE: return MessageDefine::dialogue_data_linkage_account_apple;
    case Player::TransferTarget::CODE: break;
  }
  return 0;
}

}  // namespace Velmo::Pages::Title
