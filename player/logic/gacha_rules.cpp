/*
 * Turns gacha master rows into the entries a player can draw, and works out how each is paid and
 * how many draws are left. CreateList picks the detail table by gacha type, copies its rows into
 * entries and then drops the used-up ones by asking the player's draw counts. ConsumeType is the
 * one place that decides the payment; the reward kind and the affordability test both follow from
 * it, so they agree as long as the player's data does not change in between.
 */
#include "player/logic/gacha_rules.h"

#include <algorithm>

#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;
namespace DateTimeUtil = MasterData::DateTimeUtil;

// Retweet campaigns also carry a type id; only those of this type refer to a gacha through
// referenceId.
constexpr std::int32_t kRetweetTypeGacha = 2;

}  // namespace

// The first record matching both ids decides, and no record means no draws yet.
std::int32_t GetGachaDrawedCount(std::int32_t gachaId, std::int32_t gachaDetailId, bool isDaily) {
  for (const Player::UserGachaCount& count : Player::UserData::data().Gacha.Count) {
    if (count.masterId != gachaId || count.gachaDetailId != gachaDetailId) continue;
    if (!isDaily) return count.drawCount;
    std::optional<Engine::DateTime> updatedAt = DateTimeUtil::ParseTime(count.updatedAt);
    // The stored count is not cleared at the reset, so a daily count last updated before it is
    // read as 0. An update at the exact moment of the reset belongs to the new day and counts.
    if (updatedAt && *updatedAt < DateTimeUtil::LastResetDateTime()) return 0;
    return count.drawCount;
  }
  return 0;
}

std::optional<Player::CampaignResponse::UserRetweet> GetGachaRetweetObject(std::int32_t gachaMasterId) {
  for (const auto& retweet : Player::UserData::data().RetweetInfo)
    if (DateTimeUtil::IsInTerm(retweet.startAt, retweet.endAt) && retweet.typeId == kRetweetTypeGacha &&
        retweet.referenceId == gachaMasterId)
      return retweet;
  return std::nullopt;
}

bool GachaHasReTweetCampaign(std::int32_t gachaMasterId) { return GetGachaRetweetObject(gachaMasterId).has_value(); }

bool AlreadyGetGachaRetweet(std::int32_t gachaMasterId) {
  // Asks for the running campaign first, because rewards taken are stored by campaign id and not
  // by gacha id.
  std::optional<Player::CampaignResponse::UserRetweet> running = GetGachaRetweetObject(gachaMasterId);
  if (!running) return true;
  for (const auto& taken : Player::UserData::data().Campaign.Retweet)
    if (taken.retweetId == static_cast<std::int64_t>(running->id)) return true;
  return false;
}

Engine::DateTime GetBeginnerGachaExpiredAt() {
  const Player::Text& completedAt = Player::UserData::data().tutorialCompletedAt;
  std::optional<Engine::DateTime> completed = completedAt ? DateTimeUtil::ParseTime(*completedAt) : std::nullopt;
  if (!completed) return Engine::DateTime();
  // Without a readable constant the span is 0 days, and the gacha ends at the moment the tutorial
  // was completed.
  const int days = DateTimeUtil::ConstantInt(kBeginnerGachaDaysConstantId).value_or(0);
  return *completed + Engine::TimeSpan::FromDays(days);
}

Engine::DateTime ExpiredDate(const ::DTO::DTOGacha& gacha) {
  if (::DTO::GachaType(gacha) == EnumList::GachaType::Beginner) return GetBeginnerGachaExpiredAt();
  return DateTimeUtil::ParseTime(gacha.endAt).value_or(Engine::DateTime());
}

EnumList::GachaConsumeType Gacha::ConsumeType() const {
  if (type == EnumList::GachaType::Friend) return EnumList::GachaConsumeType::FriendPoint;
  // An entry with a price falls back to diamonds when no ticket is held, while one without a price
  // stays a ticket draw. With ticket 7 and price 300, a player without the ticket pays diamonds;
  // with price 0 the type stays Ticket and CanDraw is false until a ticket is held.
  if (ticketId >= 1 && (price == 0 || GetTicketNumBy(ticketId) >= 1)) return EnumList::GachaConsumeType::Ticket;
  return isPaidOnly ? EnumList::GachaConsumeType::PaidCurrency : EnumList::GachaConsumeType::Currency;
}

std::int32_t Gacha::ConsumeRewardType() const {
  switch (ConsumeType()) {
    case EnumList::GachaConsumeType::Ticket: return kRewardTypeTicket;
    case EnumList::GachaConsumeType::FriendPoint: return kRewardTypeItem;
    default: return kRewardTypeCurrency;
  }
}

// A paid-only entry is measured against paid diamonds alone, any other diamond entry against paid
// and free together. A ticket draw needs one ticket whatever its `times` says.
bool Gacha::CanDraw() const {
  switch (ConsumeType()) {
    case EnumList::GachaConsumeType::PaidCurrency: return PaidDiamond() >= price;
    case EnumList::GachaConsumeType::Currency: return TotalDiamond() >= price;
    case EnumList::GachaConsumeType::FriendPoint: return GetFriendPoint() >= price;
    case EnumList::GachaConsumeType::Ticket: return GetTicketNumBy(ticketId) >= 1;
  }
  return false;
}

std::int32_t Gacha::DrawableCount() const {
  // A limit of 3 with 2 draws made leaves 1. An entry without a limit also gives 0 here, so
  // callers must look at numberLimit before reading 0 as used up.
  return std::max(0, numberLimit - GetGachaDrawedCount(gachaMasterId, masterId, isDaily));
}

namespace {

// The fields every draw option shares, friend ones included.
template <class Row>
Gacha FromRow(const Row& row, const ::DTO::DTOGacha& gacha, EnumList::GachaType type) {
  Gacha entry;
  entry.masterId = row.id;
  entry.gachaMasterId = gacha.id;
  entry.groupId = gacha.groupId;
  entry.animationType = gacha.animationType;
  entry.type = type;
  entry.description = row.description;
  entry.times = row.times;
  entry.bundleId = row.bundleId;
  entry.specialBundleId = row.specialBundleId;
  return entry;
}

// A draw option paid in diamonds or tickets.
template <class Row>
Gacha FromOption(const Row& row, const ::DTO::DTOGacha& gacha, EnumList::GachaType type) {
  Gacha entry = FromRow(row, gacha, type);
  entry.price = row.price;
  entry.ticketId = row.ticketId;
  entry.addGachaPoint = row.addGachaPoint;
  entry.numberLimit = row.numberLimit;
  entry.isPaidOnly = row.isPaid == 1;
  entry.isDaily = row.isDaily == 1;
  return entry;
}

// Serves the kinds whose detail rows need no further filtering or fields; step and friend gachas
// have loops of their own.
template <class TAccessor>
void AddOptions(std::vector<Gacha>& list, TAccessor& accessor, const ::DTO::DTOGacha& gacha, EnumList::GachaType type) {
  for (const auto& row : MasterData::TableRows(accessor, gacha.id)) list.push_back(FromOption(row, gacha, type));
}

}  // namespace

std::vector<Gacha> Gacha::CreateList(std::int32_t gachaMasterId) {
  const ::DTO::DTOGacha gacha = MasterDataAccessor::gacha().Find(gachaMasterId);
  // The detail tables are numbered by the asked id, also when the gacha row
  // is missing.
  ::DTO::DTOGacha keyed = gacha;
  keyed.id = gachaMasterId;
  const EnumList::GachaType type = ::DTO::GachaType(gacha);
  std::vector<Gacha> list;
  switch (type) {
    case EnumList::GachaType::Beginner: AddOptions(list, MasterDataAccessor::gachaBeginner(), keyed, type); break;
    case EnumList::GachaType::Common: AddOptions(list, MasterDataAccessor::gachaCommon(), keyed, type); break;
    case EnumList::GachaType::Tutorial: AddOptions(list, MasterDataAccessor::gachaTutorial(), keyed, type); break;
    case EnumList::GachaType::Step: {
      const int maxStep = MasterData::Lookups::GachaStep::GetMaxStep(gachaMasterId);
      for (const auto& row : MasterData::TableRows(MasterDataAccessor::gachaStep(), gachaMasterId)) {
        // With a last step of 3, steps 1 and 2 drop out once drawn and step 3 stays. For a daily
        // step the count falls back to 0 after the reset, so the step returns.
        if (row.step >= 1 && row.step < maxStep && GetGachaDrawedCount(gachaMasterId, row.id, row.isDaily == 1) >= 1)
          continue;
        Gacha entry = FromOption(row, keyed, type);
        entry.step = row.step;
        list.push_back(entry);
      }
      break;
    }
    case EnumList::GachaType::Friend:
      for (const auto& row : MasterData::TableRows(MasterDataAccessor::gachaFriend(), gachaMasterId)) {
        // Friend entries take the shared fields only; their ticket id and number limit stay 0, so
        // the limit filter below leaves them in.
        Gacha entry = FromRow(row, keyed, type);
        entry.price = row.friendPoint;
        list.push_back(entry);
      }
      break;
  }
  // Runs after all kinds are built. The limit test has to come first, because DrawableCount is 0
  // for unlimited entries too and they would all be removed. A last step kept above can still go
  // here when its own limit is used up.
  std::erase_if(list, [](const Gacha& entry) { return entry.numberLimit >= 1 && entry.DrawableCount() == 0; });
  return list;
}

}  // namespace Velmo::Logic
