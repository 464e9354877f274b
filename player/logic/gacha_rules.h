// The player's side of the gachas: draws made per draw option (per game day
// for daily options), the retweet campaigns of gachas, the end of the
// beginner gacha, and the drawable entries of a gacha with how each is paid.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "masterdata/lookups/gacha_lookups.h"
#include "masterdata/records/gacha.h"
#include "player/records/campaign.h"

namespace EnumList {

enum class GachaConsumeType : int { PaidCurrency = 0, Currency = 1, FriendPoint = 2, Ticket = 3 };

}  // namespace EnumList

namespace Velmo::Logic {

// The constants row of the days the beginner gacha stays open after the
// tutorial.
inline constexpr int kBeginnerGachaDaysConstantId = 34;

// Reward kinds a draw is paid with.
inline constexpr std::int32_t kRewardTypeCurrency = 1;
inline constexpr std::int32_t kRewardTypeItem = 4;
inline constexpr std::int32_t kRewardTypeTicket = 5;

// Draws of one draw option; a daily option's count counts only from the last
// daily reset on (an unreadable update time counts).
std::int32_t GetGachaDrawedCount(std::int32_t gachaId, std::int32_t gachaDetailId, bool isDaily);

// The first retweet campaign on offer that is in term, of a gacha (type 2)
// and of this gacha; none when there is none.
std::optional<Player::CampaignResponse::UserRetweet> GetGachaRetweetObject(std::int32_t gachaMasterId);
bool GachaHasReTweetCampaign(std::int32_t gachaMasterId);
// True when nothing is left to take: no running campaign, or its reward
// already taken.
bool AlreadyGetGachaRetweet(std::int32_t gachaMasterId);

// The tutorial's completion plus the beginner days; the minimum date when
// the completion time does not read.
Engine::DateTime GetBeginnerGachaExpiredAt();
// When a gacha ends for the player: the beginner end for a beginner gacha,
// else its `endAt` (the minimum date when that does not read).
Engine::DateTime ExpiredDate(const ::DTO::DTOGacha& gacha);

// One drawable entry of a gacha, built for the gacha page.
struct Gacha {
  std::int32_t masterId = 0;  // the draw option (sent as the gacha detail id)
  std::int32_t groupId = 0;
  std::int32_t gachaMasterId = 0;
  std::string description;  // message name of the entry's label
  std::int32_t times = 0;
  std::int32_t bundleId = 0;
  std::int32_t specialBundleId = 0;
  bool isPaidOnly = false;
  std::int32_t price = 0;  // friend points for a friend gacha
  std::int32_t ticketId = 0;
  std::int32_t addGachaPoint = 0;
  bool isDaily = false;
  std::int32_t numberLimit = 0;  // 0 or less: no limit
  std::int32_t step = 0;
  std::string startAt;
  std::string endAt;
  EnumList::GachaType type = EnumList::GachaType::Beginner;
  std::int32_t animationType = 0;

  // A friend gacha pays in friend points; an owned ticket beats diamonds; a
  // ticket draw with no price needs the ticket; otherwise diamonds, paid
  // ones only when the entry says so.
  EnumList::GachaConsumeType ConsumeType() const;
  // The reward kind sent with the draw: ticket 5, item 4 (friend points),
  // currency 1.
  std::int32_t ConsumeRewardType() const;
  bool CanDraw() const;
  // Draws left under the number limit, at least 0.
  std::int32_t DrawableCount() const;

  // The drawable entries of a gacha: one per draw option of the gacha's
  // kind, a step gacha without the steps already drawn (its last step always
  // stays), and without entries whose number limit is used up.
  static std::vector<Gacha> CreateList(std::int32_t gachaMasterId);
};

}  // namespace Velmo::Logic
