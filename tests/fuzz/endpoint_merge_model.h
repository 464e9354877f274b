// A plain reference model of the answer merges that the endpoint merge
// target drives: the same rules as the store applies them, written the
// simplest way (a walk per incoming entry), on a copy of the player record.
// The target merges an answer into the store and into the model and
// compares the two records whole.
//
// The rules: a list merged by id replaces the first stored entry of each
// incoming id, in incoming order, or appends the entry; an item granted by
// item id replaces the first stored item of that item id, is appended when
// there is none and removes it when its number is below 1; a recovery item
// changes only the stored item of its row id, removing it below 1; a draw's
// consumed tickets leave by row id after its rewards; the other fields the
// answers carry are stored as they come.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "net/endpoints/account_link/link_requests.h"
#include "net/endpoints/friend/friend_requests.h"
#include "net/endpoints/gacha/gacha_requests.h"
#include "net/endpoints/item/item_requests.h"
#include "net/endpoints/lesson/lesson_requests.h"
#include "net/endpoints/memory/memory_requests.h"
#include "net/endpoints/present/present_requests.h"
#include "net/endpoints/reward_response.h"
#include "net/endpoints/user_login_request.h"
#include "player/records/user.h"

namespace Velmo::Fuzz::MergeModel {

namespace API = Velmo::API;
using Player::User;

template <class T, class U>
void UpsertById(std::vector<T>& stored, const std::vector<U>& incoming) {
  for (const U& entry : incoming) {
    auto held = std::find_if(stored.begin(), stored.end(), [&](const T& s) { return s.id == entry.id; });
    if (held == stored.end()) {
      stored.push_back(entry);
    } else {
      *held = entry;
    }
  }
}

inline void GrantItem(User& user, const Player::UserItem& item) {
  auto held = std::find_if(user.Item.begin(), user.Item.end(),
                           [&](const Player::UserItem& s) { return s.itemId == item.itemId; });
  if (item.number < 1) {
    if (held != user.Item.end()) user.Item.erase(held);
  } else if (held == user.Item.end()) {
    user.Item.push_back(item);
  } else {
    held->id = item.id;
    held->number = item.number;
  }
}

inline void Rewards(User& user, const API::RewardResponse::User& rewards) {
  for (const Player::UserItem& item : rewards.Item) GrantItem(user, item);
  UpsertById(user.Ticket, rewards.Ticket);
  UpsertById(user.Currency, rewards.Currency);
  UpsertById(user.Card, rewards.Card);
  UpsertById(user.Costume, rewards.Costume);
  UpsertById(user.Emblem, rewards.Emblem);
  UpsertById(user.Memory.Movie, rewards.Memory.Movie);
  UpsertById(user.Memory.Voice, rewards.Memory.Voice);
  UpsertById(user.Memory.Card, rewards.Memory.Card);
  UpsertById(user.Memory.Story.Card, rewards.Memory.Story.Card);
  UpsertById(user.Memory.Story.Chara, rewards.Memory.Story.Chara);
  UpsertById(user.Memory.Story.Main, rewards.Memory.Story.Main);
}

template <class Answer>
void Stocks(User& user, const Answer& answer) {
  user.lpStock = answer.lpStock;
  user.lpRecoveryAt = answer.lpRecoveryAt;
  user.apStock = answer.apStock;
  user.apRecoveryAt = answer.apRecoveryAt;
}

inline void MainStart(User& user, const API::Lesson::MainStartResponse& answer) {
  UpsertById(user.Lesson.Main, answer.User.Lesson.Main);
  UpsertById(user.Lesson.Status, answer.User.Lesson.Status);
  Stocks(user, answer.User);
}

inline void MainResult(User& user, const API::Lesson::MainResultResponse& answer) {
  UpsertById(user.Lesson.Main, answer.User.Lesson.Main);
  UpsertById(user.Chara, answer.User.Chara);
  UpsertById(user.Lesson.Status, answer.User.Lesson.Status);
  UpsertById(user.Lesson.Talk.Main, answer.User.Lesson.Talk.Main);
  user.experience = answer.User.experience;
  Stocks(user, answer.User);
  Rewards(user, answer.User);
}

inline void DailyResult(User& user, const API::Lesson::DailyResultResponse& answer) {
  UpsertById(user.Lesson.Daily, answer.User.Lesson.Daily);
  UpsertById(user.Chara, answer.User.Chara);
  UpsertById(user.Lesson.Status, answer.User.Lesson.Status);
  UpsertById(user.Lesson.Talk.Daily, answer.User.Lesson.Talk.Daily);
  Stocks(user, answer.User);
  user.experience = answer.User.experience;
  Rewards(user, answer.User);
}

inline void Retire(User& user, const API::Lesson::RetireResponse& answer) {
  UpsertById(user.Lesson.Status, answer.User.Lesson.Status);
}

inline void Draw(User& user, const API::Gacha::DrawResponse& answer) {
  Rewards(user, answer.User);
  if (answer.User.Gacha) UpsertById(user.Gacha.Count, answer.User.Gacha->Count);
  if (!answer.DeletedUserTicketIds) return;
  const std::vector<std::int32_t>& deleted = *answer.DeletedUserTicketIds;
  std::vector<Player::UserTicket> kept;
  for (const Player::UserTicket& ticket : user.Ticket)
    if (std::find(deleted.begin(), deleted.end(), ticket.id) == deleted.end()) kept.push_back(ticket);
  user.Ticket = kept;
}

inline void Recovery(User& user, const API::Item::RecoveryResponse& answer) {
  for (const Player::UserItem& incoming : answer.User.Item) {
    for (std::size_t i = 0; i < user.Item.size(); ++i) {
      if (user.Item[i].id != incoming.id) continue;
      if (incoming.number < 1) {
        user.Item.erase(user.Item.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        user.Item[i].number = incoming.number;
      }
      break;
    }
  }
  user.lpRecoveryAt = answer.User.lpRecoveryAt;
  user.apRecoveryAt = answer.User.apRecoveryAt;
  user.lpStock = answer.User.lpStock;
  user.apStock = answer.User.apStock;
}

// Every profile scalar as the answer has it, then its items by item id.
inline void GiftReceive(User& user, const API::Friends::GiftReceiveResponse& answer) {
  static_cast<Player::UserScalars&>(user) = answer.User;
  for (const Player::UserItem& item : answer.User.Item) GrantItem(user, item);
}

inline void MemoryReward(User& user, const API::Memory::UserResponse& answer) { Rewards(user, answer.User); }

inline void PresentReceive(User& user, const API::Presents::ReceiveResponse& answer) { Rewards(user, answer.User); }

inline void ReplaceCodes(User& user, const API::Link::UserResponse& answer) { user.Link.Code = answer.User.Link.Code; }

inline void UpsertSocial(User& user, const API::Link::PlainUserResponse& answer) {
  UpsertById(user.Link.Social, answer.User.Link.Social);
}

inline void Login(User& user, const API::UserLogin::Response& answer) { user.Link = answer.User.Link; }

}  // namespace Velmo::Fuzz::MergeModel
