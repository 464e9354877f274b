// Where each card and costume group of the special-bonus popup lies in its
// list. The card tab lists a header, the filter (when the event's cards
// have a series), one group per series, then one per gacha (gacha 0: the
// cards of neither series nor gacha); the costume tab a header and one
// group per costume title. Series, gachas and titles keep the order of
// their first row. While a filter entry is chosen the card tab shows the
// header, the filter and that one group. Built once from the event's rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/event/generated/event_tables_pvr.h"

namespace Velmo::App {

class EventPvrSpecialBonusIndex {
 public:
  enum class CellKind { CardHeader, Filter, Series, Card, Unknown, CostumeHeader, Costume, None };
  struct Cell {
    CellKind kind = CellKind::None;
    std::int32_t id = 0;  // the series or gacha id
    std::string title;    // the costume title
  };
  using Started = std::function<bool(std::int32_t gachaId)>;

  EventPvrSpecialBonusIndex() = default;
  // `started` tells whether a gacha (id of at least 1) has begun.
  EventPvrSpecialBonusIndex(std::vector<::DTO::DTOEventPrdSpecialCard> cards,
                            std::vector<::DTO::DTOEventPvrSpecialCostume> costumes, Started started);

  const std::vector<std::int32_t>& seriesIds() const { return _seriesIds; }
  const std::vector<std::int32_t>& gachaIds() const { return _gachaIds; }
  const std::vector<std::string>& costumeTitles() const { return _costumeTitles; }
  bool HasCostumes() const { return !_costumeTitles.empty(); }

  bool IsNeedShowFilter(bool cardTab) const { return cardTab && !_seriesIds.empty(); }
  int DefaultNumberOfCells(bool cardTab) const { return IsNeedShowFilter(cardTab) ? 2 : 1; }
  int NumberOfCells(bool cardTab) const;

  // Drop-down entry 0 is "all"; entry i names the i-th series or gacha.
  void SetFilter(int optionIndex);
  bool isFiltered() const { return _isFiltered; }
  int filteredIndex() const { return _filteredIndex; }

  // The cell at a data index of the tab, with the filter applied.
  Cell CellAt(bool cardTab, int dataIndex) const;
  bool IsCardSeriesIndex(int dataIndex) const;
  bool IsCommonCardIndex(int dataIndex) const;
  bool IsFilteredItemIndex(int dataIndex) const { return _isFiltered && dataIndex == 2; }
  std::int32_t GetCardSeriesId(int dataIndex) const;
  std::int32_t GetCardGachaId(int dataIndex) const;
  std::string GetCostumeTitle(int dataIndex) const;

  // The rows a group shows, in table order.
  std::vector<::DTO::DTOEventPrdSpecialCard> CardsOfSeries(std::int32_t seriesId) const;
  // Without series, of that gacha.
  std::vector<::DTO::DTOEventPrdSpecialCard> CommonCardsOfGacha(std::int32_t gachaId) const;
  // Every card of the gacha, with or without series (the placeholders).
  std::vector<::DTO::DTOEventPrdSpecialCard> AllCardsOfGacha(std::int32_t gachaId) const;
  std::vector<::DTO::DTOEventPvrSpecialCostume> CostumesOf(std::string_view title) const;
  // How many icons the cell shows.
  std::size_t IconCount(const Cell& cell) const;

 private:
  Cell CardCellAt(int dataIndex) const;

  std::vector<::DTO::DTOEventPrdSpecialCard> _cards;
  std::vector<::DTO::DTOEventPvrSpecialCostume> _costumes;
  Started _started;
  std::vector<std::int32_t> _seriesIds;
  std::vector<std::int32_t> _gachaIds;
  std::vector<std::string> _costumeTitles;
  bool _isFiltered = false;
  int _filteredIndex = 0;
};

}  // namespace Velmo::App
