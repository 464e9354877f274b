// The rules of one piece of a card's potential board, read from the card
// and the master tables: which piece comes before it, whether it is open,
// openable next or locked, what it costs and what it adds. The board page
// and its popups both show these; the server decides every opening.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "masterdata/records/card.h"
#include "player/records/card.h"

namespace Velmo::Pages::Cards {

using Player::PotentialPosition;

// The memory kinds a centre piece may carry.
namespace RewardKind {
inline constexpr std::int32_t kMovie = 7;
inline constexpr std::int32_t kVoice = 8;
inline constexpr std::int32_t kStoryCard = 12;
}  // namespace RewardKind

struct PieceAt {
  std::int32_t depth = 1;
  PotentialPosition position = PotentialPosition::LEFT;
  friend bool operator==(const PieceAt&, const PieceAt&) = default;
};

// The piece that must be open first: LEFT after the previous board's RIGHT
// (none on the first board), TOP and BOTTOM after LEFT, RIGHT after TOP,
// CENTER after BOTTOM. A position outside the five has none.
std::optional<PieceAt> PrevPieceOf(PieceAt piece);
// The pieces this one leads to, on a card of `boards` boards.
std::vector<PieceAt> NextPiecesOf(PieceAt piece, std::int32_t boards);

// A constant row's text value read as a number; 0 when it does not read.
float ConstantNumber(int constantId);

class PotentialPieceRules {
 public:
  PotentialPieceRules() = default;
  PotentialPieceRules(const Player::Card& card, PieceAt at);

  const ::DTO::DTOCardCharmPiece& Master() const { return _piece; }
  std::int32_t Attribute() const { return _piece.attribute; }
  const Player::Card& Card() const { return _card; }
  PieceAt At() const { return _at; }
  std::int32_t Depth() const { return _at.depth; }
  PotentialPosition Position() const { return _at.position; }
  // Set for the centre piece only.
  std::int32_t RewardType() const { return _rewardType; }
  std::int32_t RewardMasterId() const { return _rewardMasterId; }
  std::int32_t CharaId() const { return _master.charaId; }

  bool IsOpened() const;
  bool IsNew() const;
  bool IsLocked() const;
  bool IsEnabled() const { return IsOpened() || IsNew(); }
  bool IsNotEnoughItems() const;
  // Why it cannot be opened with items, as a message id (0 when it can):
  // not next, then too few items, then a locked board.
  bool CanOpen(std::int32_t* errorMessage = nullptr) const;
  bool CanOpenByCurrency() const;
  // The increase shown for an attribute; the server's answer carries the
  // card's new values.
  std::int32_t GetIncreaseValue(Player::AttributeType attribute) const;

 private:
  Player::Card _card;
  ::DTO::DTOCard _master;
  PieceAt _at;
  ::DTO::DTOCardCharmPiece _piece;
  std::int32_t _boardCount = 0;
  std::int32_t _rewardType = 0;
  std::int32_t _rewardMasterId = 0;
};

}  // namespace Velmo::Pages::Cards
