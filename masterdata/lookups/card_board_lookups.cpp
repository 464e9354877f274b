/*
 * Finds charm board rows by rarity and attribute, resolves the piece ids of a board into piece
 * rows, and adds up the cost slots of a piece. The piece list is built from the single-place
 * lookup, so both share one mapping from place to column. Results are copies, independent of the
 * tables.
 */
#include "masterdata/lookups/card_board_lookups.h"

#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::MasterData::Lookups {

std::map<int, ::DTO::DTOCardCharmBoard> CardCharmBoard::GetBoardMap(int rarity, int attribute) {
  std::map<int, ::DTO::DTOCardCharmBoard> boards;
  // try_emplace leaves an existing depth alone, and the map iterates by ascending depth whatever
  // the file order.
  for (const ::DTO::DTOCardCharmBoard& row : TableRows(Game::MasterDataAccessor::cardCharmBoard()))
    if (row.attribute == attribute && row.rarity == rarity) boards.try_emplace(row.depth, row);
  return boards;
}

}  // namespace Velmo::MasterData::Lookups

namespace DTO {

std::optional<DTOCardCharmPiece> GetPiece(const DTOCardCharmBoard& board, EnumList::PotentialPosition position,
                                          std::string* error) {
  int pieceId = 0;
  switch (position) {
    case EnumList::PotentialPosition::LEFT: pieceId = board.pieceId1; break;
    case EnumList::PotentialPosition::TOP: pieceId = board.pieceId2; break;
    case EnumList::PotentialPosition::RIGHT: pieceId = board.pieceId3; break;
    case EnumList::PotentialPosition::BOTTOM: pieceId = board.pieceId4; break;
    case EnumList::PotentialPosition::CENTER: pieceId = board.pieceId5; break;
    default:
      // The error text is written only on this path; a successful call leaves the caller's string
      // as it was.
      if (error) *error = "Out of range exception. position=" + std::to_string(static_cast<int>(position));
      return std::nullopt;
  }
  // A filled optional means only that the position was valid; an id without a row still arrives
  // here as an empty record.
  return Velmo::Game::MasterDataAccessor::cardCharmPiece().Find(pieceId);
}

std::vector<DTOCardCharmPiece> GetPieceList(const DTOCardCharmBoard& board) {
  std::vector<DTOCardCharmPiece> pieces;
  // The places run over the enum values 1 to 5, so the list has five entries, and its index is the
  // place minus one.
  for (int place = 1; place <= 5; ++place)
    pieces.push_back(GetPiece(board, static_cast<EnumList::PotentialPosition>(place)).value_or(DTOCardCharmPiece{}));
  return pieces;
}

std::vector<std::pair<int, int>> CostItemAmountMap(const DTOCardCharmPiece& piece) {
  std::vector<std::pair<int, int>> costs;
  // Slots (7, 1), (8, 2), (7, 3) give (7, 4), (8, 2). No slot is skipped, so one with item id 0
  // also yields an entry.
  for (auto [itemId, amount] : {std::pair{piece.itemId1, piece.amount1}, std::pair{piece.itemId2, piece.amount2},
                                std::pair{piece.itemId3, piece.amount3}}) {
    bool merged = false;
    for (auto& entry : costs)
      if (entry.first == itemId) {
        entry.second += amount;
        merged = true;
      }
    if (!merged) costs.emplace_back(itemId, amount);
  }
  return costs;
}

}  // namespace DTO
