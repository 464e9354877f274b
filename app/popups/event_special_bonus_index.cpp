/*
 * Turns an event's card and costume rows into ordered lists of ids and titles, then answers by
 * arithmetic which cell stands at a list position. The constructor fills the lists once;
 * afterwards only SetFilter changes state. CellAt is the way in: it applies the filter and hands
 * card positions to CardCellAt, which works on unfiltered positions. The row queries scan the
 * stored rows again on each call and keep table order.
 */
#include "app/popups/event_special_bonus_index.h"

#include <algorithm>
#include <utility>

namespace Velmo::App {

namespace {

using ::DTO::DTOEventPrdSpecialCard;
using ::DTO::DTOEventPvrSpecialCostume;

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

template <class T>
const T& At(const std::vector<T>& list, int index) {
  // An index out of range yields a static default value, 0 or an empty string, so the returned
  // reference never points at a temporary.
  static const T none{};
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : none;
}

template <class Row, class Pred>
std::vector<Row> Where(const std::vector<Row>& rows, Pred pred) {
  std::vector<Row> out;
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(out), pred);
  return out;
}

}  // namespace

EventPvrSpecialBonusIndex::EventPvrSpecialBonusIndex(std::vector<DTOEventPrdSpecialCard> cards,
                                                     std::vector<DTOEventPvrSpecialCostume> costumes, Started started)
    : _cards(std::move(cards)), _costumes(std::move(costumes)), _started(std::move(started)) {
  bool neither = false;
  for (const DTOEventPrdSpecialCard& card : _cards) {
    if (card.cardSeriesId >= 1) AddOnce(_seriesIds, card.cardSeriesId);
    if (card.cardSeriesId == 0 && card.gachaId == 0) neither = true;
  }
  for (const DTOEventPrdSpecialCard& card : _cards) {
    if (card.gachaId >= 1) AddOnce(_gachaIds, card.gachaId);
  }
  // Gacha 0 goes last wherever its row stood: rows (series 0, gacha 0), (3, 0), (0, 7) give series
  // {3} and gachas {7, 0}.
  if (neither) _gachaIds.push_back(0);
  for (const DTOEventPvrSpecialCostume& costume : _costumes) AddOnce(_costumeTitles, std::string(costume.title));
}

int EventPvrSpecialBonusIndex::NumberOfCells(bool cardTab) const {
  if (!cardTab) return static_cast<int>(_costumeTitles.size()) + 1;
  // With 2 series and 3 gachas the card tab has 5 groups plus header and filter, 7 cells; filtered
  // it has 3.
  if (_isFiltered) return DefaultNumberOfCells(true) + 1;
  return static_cast<int>(_seriesIds.size() + _gachaIds.size()) + DefaultNumberOfCells(true);
}

void EventPvrSpecialBonusIndex::SetFilter(int optionIndex) {
  _isFiltered = optionIndex > 0;
  // Stores an unfiltered position: with 2 series, option 4 becomes 4 + 2 - 1 = 5, the second
  // gacha. Option 0 leaves the old position in place, so it counts only while isFiltered is true.
  if (_isFiltered) _filteredIndex = optionIndex + DefaultNumberOfCells(true) - 1;
}

bool EventPvrSpecialBonusIndex::IsCardSeriesIndex(int dataIndex) const {
  const int first = DefaultNumberOfCells(true);
  return dataIndex >= first && dataIndex < first + static_cast<int>(_seriesIds.size());
}

std::int32_t EventPvrSpecialBonusIndex::GetCardSeriesId(int dataIndex) const {
  return At(_seriesIds, std::max(0, dataIndex - DefaultNumberOfCells(true)));
}

std::int32_t EventPvrSpecialBonusIndex::GetCardGachaId(int dataIndex) const {
  return At(_gachaIds, std::max(0, dataIndex - static_cast<int>(_seriesIds.size()) - DefaultNumberOfCells(true)));
}

bool EventPvrSpecialBonusIndex::IsCommonCardIndex(int dataIndex) const {
  if (dataIndex < DefaultNumberOfCells(true) || IsCardSeriesIndex(dataIndex)) return false;
  // An index past the end reads id 0 here and would pass as common, so CardCellAt checks the range
  // first.
  const std::int32_t gachaId = GetCardGachaId(dataIndex);
  // Without a Started function each gacha counts as begun; gacha 0 has no start to ask for.
  return gachaId == 0 || !_started || _started(gachaId);
}

std::string EventPvrSpecialBonusIndex::GetCostumeTitle(int dataIndex) const {
  return At(_costumeTitles, std::max(0, dataIndex - 1));
}

EventPvrSpecialBonusIndex::Cell EventPvrSpecialBonusIndex::CardCellAt(int dataIndex) const {
  const int cells = static_cast<int>(_seriesIds.size() + _gachaIds.size()) + DefaultNumberOfCells(true);
  if (dataIndex < 0 || dataIndex >= cells) return {};
  if (dataIndex == 0) return {CellKind::CardHeader};
  if (dataIndex == 1 && IsNeedShowFilter(true)) return {CellKind::Filter};
  if (IsCardSeriesIndex(dataIndex)) return {CellKind::Series, GetCardSeriesId(dataIndex)};
  return {IsCommonCardIndex(dataIndex) ? CellKind::Card : CellKind::Unknown, GetCardGachaId(dataIndex)};
}

EventPvrSpecialBonusIndex::Cell EventPvrSpecialBonusIndex::CellAt(bool cardTab, int dataIndex) const {
  if (!cardTab) {
    if (dataIndex == 0) return {CellKind::CostumeHeader};
    if (dataIndex < 0 || dataIndex > static_cast<int>(_costumeTitles.size())) return {};
    return {CellKind::Costume, 0, GetCostumeTitle(dataIndex)};
  }
  // Position 2 stands for the chosen group; 0 and 1 fall through to the header and the filter, so
  // the choice can still be changed.
  if (IsFilteredItemIndex(dataIndex)) return CardCellAt(_filteredIndex);
  if (_isFiltered && dataIndex > 2) return {};
  return CardCellAt(dataIndex);
}

std::vector<DTOEventPrdSpecialCard> EventPvrSpecialBonusIndex::CardsOfSeries(std::int32_t seriesId) const {
  return Where(_cards, [seriesId](const DTOEventPrdSpecialCard& c) { return c.cardSeriesId == seriesId; });
}

std::vector<DTOEventPrdSpecialCard> EventPvrSpecialBonusIndex::CommonCardsOfGacha(std::int32_t gachaId) const {
  // Cards with a series are left out, as their series group already lists them.
  return Where(_cards,
               [gachaId](const DTOEventPrdSpecialCard& c) { return c.cardSeriesId == 0 && c.gachaId == gachaId; });
}

std::vector<DTOEventPrdSpecialCard> EventPvrSpecialBonusIndex::AllCardsOfGacha(std::int32_t gachaId) const {
  return Where(_cards, [gachaId](const DTOEventPrdSpecialCard& c) { return c.gachaId == gachaId; });
}

std::vector<DTOEventPvrSpecialCostume> EventPvrSpecialBonusIndex::CostumesOf(std::string_view title) const {
  return Where(_costumes, [title](const DTOEventPvrSpecialCostume& c) { return std::string_view(c.title) == title; });
}

// Has to count the same rows the popup later hands to the cell, or the reserved height would not
// fit the icons.
std::size_t EventPvrSpecialBonusIndex::IconCount(const Cell& cell) const {
  switch (cell.kind) {
    case CellKind::Series: return CardsOfSeries(cell.id).size();
    case CellKind::Card: return CommonCardsOfGacha(cell.id).size();
    case CellKind::Unknown: return AllCardsOfGacha(cell.id).size();
    case CellKind::Costume: return CostumesOf(cell.title).size();
    default: return 0;
  }
}

}  // namespace Velmo::App
