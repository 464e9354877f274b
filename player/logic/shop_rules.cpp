/*
 * Turns a row of a shop table into a ShopItem that a page can show. Create and CreateList both go
 * through Build, which stores the ids, lets one Fill function per entry type read the tables and
 * the player's data, and then asks the installed seen check. The result is a snapshot: `remaining`
 * is worked out while building and does not follow later changes of the player's data.
 * CanPurchase, Name and Description work from the stored fields, but read the clock or the message
 * tables at the time of the call.
 */
#include "player/logic/shop_rules.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"
#include "player/logic/currency.h"
#include "player/logic/key_order.h"
#include "player/logic/reward_groups.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;

constexpr std::int32_t kRewardTypeCostume = 6;
constexpr std::int32_t kRewardTypeInventory = 9;

// Holds the one check shared by all entries. Being a function-local static, it is constructed on
// the first call, so SetSeenCheck works even during static initialisation.
ShopItem::SeenCheck& Seen() {
  static ShopItem::SeenCheck check;
  return check;
}

// An id without a row gives a default Reward instead of an error, and the entry is still built.
Reward RewardOf(std::int32_t rewardId) {
  Reward reward;
  if (const ::DTO::DTOReward* row = MasterData::FindRow(MasterDataAccessor::reward(), rewardId)) {
    reward.type = row->rewardTypeId;
    reward.masterId = row->masterId;
    reward.number = row->quantity;
  }
  return reward;
}

// The numbers the player owns, by item id: the first owned record of each
// id, as a lookup by item id finds it. Built once for a batch of entries, so
// a list of entries walks the owned items once, not once per entry.
class OwnedItems {
 public:
  // Stores pairs of item id and list position. Owned ids 7, 3, 7 become (3,1), (7,0), (7,2) after
  // the sort. The positions are only good while the owned list keeps its order, so an index serves
  // one batch and is not kept.
  OwnedItems() {
    const std::vector<Player::UserItem>& items = Player::UserData::data().Item;
    _byId.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) _byId.emplace_back(items[i].itemId, i);
    // Equal ids keep their list order, so the first record of an id leads.
    StableSortByKey(_byId);
  }
  // The binary search lands on the first pair of the id, which the stable sort made the earliest
  // owned record. The count itself is read from the live list.
  std::int64_t Number(std::int32_t itemId) const {
    auto it = std::lower_bound(_byId.begin(), _byId.end(), itemId,
                               [](const auto& entry, std::int32_t id) { return entry.first < id; });
    if (it == _byId.end() || it->first != itemId) return 0;
    return Player::UserData::data().Item[it->second].number;
  }

 private:
  std::vector<std::pair<std::int32_t, size_t>> _byId;
};

// The number the player owns of one item; 0 when none.
std::int64_t OwnedNumber(std::int32_t itemId, const OwnedItems* owned) {
  // Both routes must give the same answer, the first record of the id, or Create and CreateList
  // would disagree.
  if (owned) return owned->Number(itemId);
  for (const Player::UserItem& item : Player::UserData::data().Item)
    if (item.itemId == itemId) return item.number;
  return 0;
}

// The common fields of a shop row (moved out of a row that is a copy).
template <class Row>
void Describe(ShopItem& item, Row&& row) {
  // Each forward moves at most the one member it names, so the later lines may still read the rest
  // of the row. A const row is copied from.
  item.name = std::forward<Row>(row).name;
  item.description = std::forward<Row>(row).description;
  item.price = row.price;
  item.startAt = std::forward<Row>(row).startAt;
  item.endAt = std::forward<Row>(row).endAt;
  item.sort = row.sort;
}

void FillNormal(ShopItem& item, const OwnedItems* owned) {
  // Stands in for a shop row that is not found. It is static so that the reference bound to it
  // below stays valid.
  static const ::DTO::DTOShopItem kNoRow;
  const ::DTO::DTOShopItem* found = MasterData::FindRow(MasterDataAccessor::shopItem(), item.masterId);
  const ::DTO::DTOShopItem& row = found ? *found : kNoRow;
  Describe(item, row);
  Reward reward = RewardOf(row.rewardId);
  item.imageName = IconImageName(reward.type, reward.masterId);
  const ::DTO::DTOItem* itemRow = MasterData::FindRow(MasterDataAccessor::item(), reward.masterId);
  const std::int64_t upperLimit = itemRow ? itemRow->upperLimit : 0;
  // Subtracts in 64 bits and stops at zero before narrowing: a limit of 99 with 120 owned gives
  // -21, stored as 0. A reward without an item row has limit 0 and so cannot be bought.
  item.remaining =
      static_cast<std::int32_t>(std::max<std::int64_t>(0, upperLimit - OwnedNumber(reward.masterId, owned)));
  item.showRemaining = false;
  item.rewardList.push_back(reward);
}

void FillInventory(ShopItem& item) {
  // Two lookups in a row: the shop row gives price and quantity, and its masterId leads to the
  // inventory row that holds the limit.
  const ::DTO::DTOShopInventory row = MasterDataAccessor::shopInventory().Find(item.masterId);
  Describe(item, row);
  const ::DTO::DTOInventory inventory = MasterDataAccessor::inventory().Find(row.masterId);
  Reward reward;
  reward.type = kRewardTypeInventory;
  reward.masterId = inventory.id;
  item.imageName = IconImageName(kRewardTypeInventory, inventory.id);
  // Extensions left before the box reaches its limit; a quantity of 0 sells
  // nothing.
  const std::int64_t room = static_cast<std::int64_t>(inventory.upperLimit) - Player::UserData::data().card;
  // Whole purchases only: room for 25 at 10 per purchase leaves 2. The test for 0 also keeps the
  // division defined.
  item.remaining = row.quantity == 0 ? 0 : static_cast<std::int32_t>(room / row.quantity);
  item.showRemaining = true;
  item.rewardList.push_back(reward);
}

void FillCostume(ShopItem& item) {
  const ::DTO::DTOShopCostume row = MasterDataAccessor::shopCostume().Find(item.masterId);
  Describe(item, row);
  Reward reward = RewardOf(row.rewardId);
  item.imageName = IconImageName(kRewardTypeCostume, reward.masterId);
  const auto& owned = Player::UserData::data().Costume;
  const bool has = std::any_of(owned.begin(), owned.end(),
                               [&](const Player::UserCostume& costume) { return costume.masterId == reward.masterId; });
  // One owned costume of that master id uses up the entry, whatever the row's limit is.
  item.remaining = has ? 0 : row.upperLimit;
  item.showRemaining = true;
  item.rewardList.push_back(reward);
}

void FillEvent(ShopItem& item) {
  const IEventMasterRules& events = EventMasterRules::Get();
  std::optional<::DTO::DTOShopItem> row = events.FindShopItem(item.eventId, item.masterId);
  // An unknown event row goes on as a default row, so the code below needs no separate path.
  if (!row) row.emplace();
  // The id and the rewards are taken before Describe moves the strings out, so nothing reads the
  // row after that. The span only views the reward ids and does not own them.
  const std::int32_t rowId = row->id;
  const std::span<const std::int32_t> rewards = RewardGroupRewardIds(row->rewardId);
  Describe(item, std::move(*row));
  item.rewardList.reserve(rewards.size());
  for (std::int32_t rewardId : rewards) {
    Reward reward = RewardOf(rewardId);
    // Ties the reward to its event; the other Fill functions leave this field alone.
    reward.relationId = item.eventId;
    item.rewardList.push_back(reward);
  }
  item.imageName = events.GetShopItemImageName(item.eventId, rowId);
  item.remaining = Player::UserData::Event().GetShopItemRemaining(item.eventId, rowId);
  item.showRemaining = item.remaining != ShopItem::kUnlimited;
}

}  // namespace

std::string IconImageName(std::int32_t rewardTypeId, std::int32_t masterId) {
  if (rewardTypeId >= 10 && rewardTypeId <= 12) return "10001";
  if (rewardTypeId == 8) return "8001";
  if (rewardTypeId == 7) return "7001";
  // Type 6 with master id 42 gives "42", while type 11 gives "10001" for any master id.
  return std::to_string(masterId);
}

namespace {

// The ids must be set before the switch, because the Fill functions read them from the item. A
// type without a case keeps `remaining` at 0, which CanPurchase refuses.
ShopItem Build(EnumList::ShopItemType type, std::int32_t masterId, std::int32_t eventId, const OwnedItems* owned) {
  ShopItem item;
  item.type = type;
  item.masterId = masterId;
  item.eventId = eventId;
  switch (type) {
    case EnumList::ShopItemType::Normal: FillNormal(item, owned); break;
    case EnumList::ShopItemType::Inventory: FillInventory(item); break;
    case EnumList::ShopItemType::Costume: FillCostume(item); break;
    case EnumList::ShopItemType::Event: FillEvent(item); break;
    default: break;
  }
  // Calling an empty std::function throws, hence the test first. The check gets the master id
  // alone, so it cannot tell apart entries of different types with equal ids.
  item.hasRead = Seen() && Seen()(masterId);
  return item;
}

}  // namespace

ShopItem ShopItem::Create(EnumList::ShopItemType type, std::int32_t masterId, std::int32_t eventId) {
  return Build(type, masterId, eventId, nullptr);
}

std::vector<ShopItem> ShopItem::CreateList(EnumList::ShopItemType type, const std::vector<std::int32_t>& masterIds,
                                           std::int32_t eventId) {
  // Only FillNormal reads the index, so other types skip building it. It lives until the list is
  // complete, which keeps the pointer given to Build valid.
  std::optional<OwnedItems> owned;
  if (type == EnumList::ShopItemType::Normal) owned.emplace();
  std::vector<ShopItem> items;
  items.reserve(masterIds.size());
  // The result follows the order of `masterIds`, and an id given twice yields two entries.
  for (std::int32_t masterId : masterIds) items.push_back(Build(type, masterId, eventId, owned ? &*owned : nullptr));
  return items;
}

bool ShopItem::CanPurchase() const {
  if (remaining <= 0) return false;
  // Read once, so that both ends of the period are judged at the same moment.
  const Engine::DateTime now = MasterData::DateTimeUtil::Now();
  if (std::optional<Engine::DateTime> start = MasterData::DateTimeUtil::ParseTime(startAt); start && now < *start)
    return false;
  if (std::optional<Engine::DateTime> end = MasterData::DateTimeUtil::ParseTime(endAt); end && now > *end) return false;
  return true;
}

std::string ShopItem::Name() const {
  // The event id decides, not the type: an entry of any type built with an event id of 1 or more
  // takes its text from the event.
  if (eventId < 1) return ::DTO::Accessor::MessageMasterAccessor::GetMessage(std::string_view(name), "");
  return EventMasterRules::Get().GetMessage(eventId, name);
}

std::string ShopItem::Description() const {
  if (eventId < 1) return ::DTO::Accessor::MessageMasterAccessor::GetMessage(std::string_view(description), "");
  return EventMasterRules::Get().GetMessage(eventId, description);
}

// Replaces the earlier check. Entries already built keep their `hasRead`, and an empty function
// turns the check off.
void ShopItem::SetSeenCheck(SeenCheck check) { Seen() = std::move(check); }

}  // namespace Velmo::Logic
