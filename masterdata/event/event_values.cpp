// Single values of an event's kind tables: messages, encounter passes,
// special bonuses, shop items, combo bonuses and guild policy texts. Each
// finds the event's kind, reads one row of that kind's table and answers with
// one column, or with its fixed answer for a kind without the table.
#include "masterdata/event/event_services.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/master_data_accessor.h"

namespace DTO::Accessor {

using EnumList::EventType;
using Velmo::Game::MasterDataAccessor;

namespace {

// The first row whose `key` column equals value, or the empty record.
template <class TRow, class TKey>
TRow FirstWhere(const std::vector<TRow>& rows, TKey TRow::*column, int value) {
  for (const TRow& row : rows)
    if (row.*column == value) return row;
  return TRow{};
}

// The work row of a work id in any kind but Mcp; the encore table is never
// read for the pass.
struct WorkPass {
  int itemId = 0;
  std::string messageId;
  bool found = false;
};

template <class TAccessor>
WorkPass PassOf(TAccessor& accessor, int eventId, int workId) {
  auto row = accessor.Find(eventId, workId);
  return WorkPass{row.encountPassId, std::string(row.encountPassMessage), true};
}

WorkPass FindWorkPass(EventType type, int eventId, int workId) {
  switch (type) {
    case EventType::Pvr: return PassOf(MasterDataAccessor::eventPvrWork(), eventId, workId);
    case EventType::Tvr: return PassOf(MasterDataAccessor::eventTvrWork(), eventId, workId);
    case EventType::Prd: return PassOf(MasterDataAccessor::eventPrdWork(), eventId, workId);
    case EventType::Dvr: return PassOf(MasterDataAccessor::eventDvrWork(), eventId, workId);
    case EventType::Ccp: return PassOf(MasterDataAccessor::eventCcpWork(), eventId, workId);
    case EventType::Bds: return PassOf(MasterDataAccessor::eventBdsWork(), eventId, workId);
    case EventType::Ssp: return PassOf(MasterDataAccessor::eventSspWork(), eventId, workId);
    default: return WorkPass{};
  }
}

// Read in place: the shop asks these of every entry it builds.
template <class TAccessor>
std::pair<std::string, int> ShopItemOf(TAccessor& accessor, int eventId, int shopItemId) {
  auto container = accessor.Container(eventId);
  const auto* row = container ? container->Item(shopItemId) : nullptr;
  if (!row) return {};
  return {std::string(row->imageName), row->upperLimit};
}

std::pair<std::string, int> ShopItemValues(EventType type, int eventId, int shopItemId) {
  switch (type) {
    case EventType::Pvr: return ShopItemOf(MasterDataAccessor::eventPvrShopItem(), eventId, shopItemId);
    case EventType::Tvr: return ShopItemOf(MasterDataAccessor::eventTvrShopItem(), eventId, shopItemId);
    case EventType::Prd: return ShopItemOf(MasterDataAccessor::eventPrdShopItem(), eventId, shopItemId);
    case EventType::Dvr: return ShopItemOf(MasterDataAccessor::eventDvrShopItem(), eventId, shopItemId);
    case EventType::Ccp: return ShopItemOf(MasterDataAccessor::eventCcpShopItem(), eventId, shopItemId);
    case EventType::Bds: return ShopItemOf(MasterDataAccessor::eventBdsShopItem(), eventId, shopItemId);
    case EventType::Ssp: return ShopItemOf(MasterDataAccessor::eventSspShopItem(), eventId, shopItemId);
    default: return {};
  }
}

// The shop row of that id in the shop-item shape, found by key and converted
// alone, so a shop of n entries costs n lookups, not n conversions of it.
template <class TAccessor>
std::optional<DTOShopItem> ShopRowOf(TAccessor& accessor, int eventId, int shopItemId) {
  auto container = accessor.Container(eventId);
  const auto* row = container ? container->Item(shopItemId) : nullptr;
  if (!row) return std::nullopt;
  return TAccessor::AsItem(*row);
}

// The combo bonus columns of a stage row, in the order of the hand types.
template <class TRow>
int ComboColumn(const TRow& row, WorkConfig::AppealChanceType type) {
  switch (type) {
    case WorkConfig::AppealChanceType::Normal: return row.noPairBonus;
    case WorkConfig::AppealChanceType::Straight: return row.straightBonus;
    case WorkConfig::AppealChanceType::Flush: return row.flushBonus;
    case WorkConfig::AppealChanceType::StraightFlush: return row.straightFlushBonus;
  }
  return 0;
}

template <class TEncore, class TWork>
int ComboOf(TEncore& encore, TWork& work, bool isEncore, int eventId, int workId, int stageId,
            WorkConfig::AppealChanceType type) {
  return isEncore ? ComboColumn(encore.Find(eventId, workId, stageId), type)
                  : ComboColumn(work.Find(eventId, workId, stageId), type);
}

}  // namespace

std::string EventManagerMasterAccessor::GetMessage(int eventId, std::string_view messageId) {
  switch (GetType(eventId)) {
    case EventType::Pvr: return MasterDataAccessor::eventPvrMessage().GetMessage(eventId, messageId);
    case EventType::Tvr: return MasterDataAccessor::eventTvrMessage().GetMessage(eventId, messageId);
    case EventType::Mcp: return MasterDataAccessor::eventMcpMessage().GetMessage(eventId, messageId);
    case EventType::Prd: return MasterDataAccessor::eventPrdMessage().GetMessage(eventId, messageId);
    case EventType::Dvr: return MasterDataAccessor::eventDvrMessage().GetMessage(eventId, messageId);
    case EventType::Ccp: return MasterDataAccessor::eventCcpMessage().GetMessage(eventId, messageId);
    case EventType::Bds: return MasterDataAccessor::eventBdsMessage().GetMessage(eventId, messageId);
    case EventType::Ssp: return MasterDataAccessor::eventSspMessage().GetMessage(eventId, messageId);
    default: return std::string(messageId);
  }
}

int EventManagerMasterAccessor::GetEncountPassItemId(int eventId, int workId) {
  return FindWorkPass(GetType(eventId), eventId, workId).itemId;
}

std::string EventManagerMasterAccessor::GetEncountPassMessage(int eventId, int workId) {
  WorkPass pass = FindWorkPass(GetType(eventId), eventId, workId);
  return pass.found ? GetMessage(eventId, pass.messageId) : std::string();
}

int EventManagerMasterAccessor::GetSpecialCardValue(int eventId, int cardId, int exceed) {
  // A limit-break count outside 0 to 4 names no column: no bonus.
  if (exceed < 0 || exceed > 4) return 0;
  std::vector<DTOEventPrdSpecialCard> cards = SpecialCardAll(eventId);
  DTOEventPrdSpecialCard row = FirstWhere(cards, &DTOEventPrdSpecialCard::cardId, cardId);
  if (row.id < 1) return 0;
  const int values[] = {row.value0, row.value1, row.value2, row.value3, row.value4};
  return values[exceed];
}

int EventManagerMasterAccessor::GetSpecialCostumeValue(int eventId, int costumeId) {
  std::vector<DTOEventPvrSpecialCostume> costumes = SpecialCostumeAll(eventId);
  return FirstWhere(costumes, &DTOEventPvrSpecialCostume::masterId, costumeId).value;
}

int EventManagerMasterAccessor::CalculateSpecialCostumeValueTotal(int eventId) {
  int total = 0;
  for (int costumeId : Velmo::MasterData::EventServices::OwnedCostumeIds())
    total += GetSpecialCostumeValue(eventId, costumeId);
  return total;
}

std::string EventManagerMasterAccessor::GetShopItemImageName(int eventId, int shopItemId) {
  return ShopItemValues(GetType(eventId), eventId, shopItemId).first;
}

std::optional<DTOShopItem> EventManagerMasterAccessor::FindShopItem(int eventId, int shopItemId) {
  switch (GetType(eventId)) {
    case EventType::Pvr: return ShopRowOf(MasterDataAccessor::eventPvrShopItem(), eventId, shopItemId);
    case EventType::Tvr: return ShopRowOf(MasterDataAccessor::eventTvrShopItem(), eventId, shopItemId);
    case EventType::Prd: return ShopRowOf(MasterDataAccessor::eventPrdShopItem(), eventId, shopItemId);
    case EventType::Dvr: return ShopRowOf(MasterDataAccessor::eventDvrShopItem(), eventId, shopItemId);
    case EventType::Ccp: return ShopRowOf(MasterDataAccessor::eventCcpShopItem(), eventId, shopItemId);
    case EventType::Bds: return ShopRowOf(MasterDataAccessor::eventBdsShopItem(), eventId, shopItemId);
    case EventType::Ssp: return ShopRowOf(MasterDataAccessor::eventSspShopItem(), eventId, shopItemId);
    default: return std::nullopt;
  }
}

int EventManagerMasterAccessor::GetShopItemUpperLimit(int eventId, int shopItemId) {
  return ShopItemValues(GetType(eventId), eventId, shopItemId).second;
}

int EventManagerMasterAccessor::GetWorkComboBonus(int eventId, bool isEncore, int workId, int stageId,
                                                  WorkConfig::AppealChanceType type) {
  if (static_cast<int32_t>(type) < 0 || static_cast<int32_t>(type) > 3) return 0;
  switch (GetType(eventId)) {
    case EventType::Tvr:
      return ComboOf(MasterDataAccessor::eventTvrEncoreStage(), MasterDataAccessor::eventTvrWorkStage(), isEncore,
                     eventId, workId, stageId, type);
    case EventType::Prd:
      return ComboOf(MasterDataAccessor::eventPrdEncoreStage(), MasterDataAccessor::eventPrdWorkStage(), isEncore,
                     eventId, workId, stageId, type);
    case EventType::Ccp:
      return ComboOf(MasterDataAccessor::eventCcpEncoreStage(), MasterDataAccessor::eventCcpWorkStage(), isEncore,
                     eventId, workId, stageId, type);
    case EventType::Bds:
      return ComboOf(MasterDataAccessor::eventBdsEncoreStage(), MasterDataAccessor::eventBdsWorkStage(), isEncore,
                     eventId, workId, stageId, type);
    case EventType::Ssp:
      return ComboOf(MasterDataAccessor::eventSspEncoreStage(), MasterDataAccessor::eventSspWorkStage(), isEncore,
                     eventId, workId, stageId, type);
    default: return 0;
  }
}

std::string EventManagerMasterAccessor::GetPolicyText(int eventId, int64_t policyIds) {
  std::string text;
  for (const DTOEventTvrTeamPlaystyle& row : TeamPlaystyleAll(eventId)) {
    // Policy n is bit n - 1 of the 64-bit mask (ids below 1 count as bit 0);
    // an id past the mask's width stands for no bit rather than wrapping.
    int bit = row.id > 1 ? row.id - 1 : 0;
    if (bit >= 64) continue;
    if ((static_cast<uint64_t>(policyIds) >> bit & 1u) == 0) continue;
    if (!text.empty()) text += "・";
    text += GetMessage(eventId, row.description);
  }
  return text;
}

}  // namespace DTO::Accessor
