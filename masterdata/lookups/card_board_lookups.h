// A card's potential board: the board rows of a rarity and attribute by
// depth, the charm piece at each of a board's five places, and what opening
// a piece costs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/records/card.h"

namespace EnumList {

// The five places of a charm board, in the order of the columns pieceId1 to
// pieceId5.
enum class PotentialPosition : int { LEFT = 1, TOP = 2, RIGHT = 3, BOTTOM = 4, CENTER = 5 };

}  // namespace EnumList

namespace Velmo::MasterData::Lookups::CardCharmBoard {

// Depth -> board row for the rows with that rarity and attribute (rarity
// first). Of two rows at one depth the first in file order is kept.
std::map<int, ::DTO::DTOCardCharmBoard> GetBoardMap(int rarity, int attribute);

}  // namespace Velmo::MasterData::Lookups::CardCharmBoard

namespace DTO {

// The piece at one of the five places: the piece row named by the place's
// column, the empty record when that id has no row. A position that is not
// one of the five gives none, with "Out of range exception. position=" and
// the position in `error`.
std::optional<DTOCardCharmPiece> GetPiece(const DTOCardCharmBoard& board, EnumList::PotentialPosition position,
                                          std::string* error = nullptr);
// The pieces of LEFT, TOP, RIGHT, BOTTOM and CENTER, in this order.
std::vector<DTOCardCharmPiece> GetPieceList(const DTOCardCharmBoard& board);

// Item id -> amount of the three cost slots, in slot order. A slot naming
// the item of an earlier slot adds its amount to that entry, so the cost of
// each item is whole.
std::vector<std::pair<int, int>> CostItemAmountMap(const DTOCardCharmPiece& piece);

}  // namespace DTO
