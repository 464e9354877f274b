/*
 * Works out whether a potential piece is open or can be opened, and what it adds, from a copy of
 * the card and the master tables. The constructor gathers the piece's row, the board count and a
 * centre piece's reward; the queries build on these, CanOpen on IsNew and IsNew on IsOpened. The
 * card's flags stay as they were at construction, while items, diamonds and unlocked memories are
 * asked for at each call, so a changed card needs a new object.
 */
#include "pages/cards/potential/potential_piece_rules.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/shell/math_util.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/lookups/card_board_lookups.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "pages/cards/potential/potential_messages.h"
#include "player/logic/currency.h"
#include "player/logic/memory_marks.h"

namespace Velmo::Pages::Cards {

namespace {

// These five are ids of constant rows, not the values, which are looked up when needed.
constexpr int kMaxTalent = 3;
constexpr int kRateTypeAll = 30;
constexpr int kRateTypeAttribute = 31;
constexpr int kRateSameAttribute = 32;
constexpr int kRateOtherAttribute = 33;
constexpr std::int32_t kBitsPerDepth = 4;
constexpr std::int32_t kBoardBits = 64;

// Each board takes four bits, counted from bit 0: the position numbered 2 at depth 3 is bit 2 - 1
// + 4 * 2 = 9. A depth below 1 or a bit outside 0 to 63 reads as not open, which also keeps the
// shift within the width of the value.
bool BitSet(const Player::Card& card, PieceAt at) {
  const std::int32_t bit = static_cast<std::int32_t>(at.position) - 1 + kBitsPerDepth * (at.depth - 1);
  if (at.depth < 1 || bit < 0 || bit >= kBoardBits) return false;
  return ((static_cast<std::uint64_t>(card.flagCharmBoard) >> bit) & 1U) != 0;
}

// The reward pair N of a card's reward row (N = the depth); 0, 0 past the
// eight pairs.
std::pair<std::int32_t, std::int32_t> RewardPair(const ::DTO::DTOCardCharmReward& row, std::int32_t depth) {
  switch (depth) {
    case 1: return {row.rewardType1, row.masterId1};
    case 2: return {row.rewardType2, row.masterId2};
    case 3: return {row.rewardType3, row.masterId3};
    case 4: return {row.rewardType4, row.masterId4};
    case 5: return {row.rewardType5, row.masterId5};
    case 6: return {row.rewardType6, row.masterId6};
    case 7: return {row.rewardType7, row.masterId7};
    case 8: return {row.rewardType8, row.masterId8};
    default: return {0, 0};
  }
}

}  // namespace

// Followed step by step from CENTER of board 2 this gives BOTTOM and LEFT of board 2, then RIGHT,
// TOP and LEFT of board 1, then nothing.
std::optional<PieceAt> PrevPieceOf(PieceAt piece) {
  switch (piece.position) {
    case PotentialPosition::LEFT:
      if (piece.depth <= 1) return std::nullopt;
      return PieceAt{piece.depth - 1, PotentialPosition::RIGHT};
    case PotentialPosition::TOP:
    case PotentialPosition::BOTTOM: return PieceAt{piece.depth, PotentialPosition::LEFT};
    case PotentialPosition::RIGHT: return PieceAt{piece.depth, PotentialPosition::TOP};
    case PotentialPosition::CENTER: return PieceAt{piece.depth, PotentialPosition::BOTTOM};
  }
  return std::nullopt;
}

// The reverse of PrevPieceOf, so a change to the order has to be made in both.
std::vector<PieceAt> NextPiecesOf(PieceAt piece, std::int32_t boards) {
  switch (piece.position) {
    case PotentialPosition::LEFT:
      return {{piece.depth, PotentialPosition::TOP}, {piece.depth, PotentialPosition::BOTTOM}};
    case PotentialPosition::TOP: return {{piece.depth, PotentialPosition::RIGHT}};
    case PotentialPosition::RIGHT:
      if (piece.depth >= boards) return {};
      return {{piece.depth + 1, PotentialPosition::LEFT}};
    case PotentialPosition::BOTTOM: return {{piece.depth, PotentialPosition::CENTER}};
    case PotentialPosition::CENTER: return {};
  }
  return {};
}

float ConstantNumber(int constantId) {
  const std::string value = Game::MasterDataAccessor::constant().Find(constantId).value;
  if (value.empty()) return 0.0f;
  char* end = nullptr;
  const float number = std::strtof(value.c_str(), &end);
  // Text without a leading number leaves end at the start. Trailing text is accepted, so "12abc"
  // reads as 12, while infinity and NaN become 0.
  if (end == value.c_str() || !std::isfinite(number)) return 0.0f;
  return number;
}

PotentialPieceRules::PotentialPieceRules(const Player::Card& card, PieceAt at)
    : _card(card), _master(card.Master()), _at(at) {
  const auto boards = card.BoardMap();
  _boardCount = static_cast<std::int32_t>(boards.size());
  // A depth without a board leaves _piece at its defaults.
  if (const auto board = boards.find(at.depth); board != boards.end()) {
    const auto piece = ::DTO::GetPiece(board->second, static_cast<EnumList::PotentialPosition>(at.position));
    if (piece) _piece = *piece;
  }
  if (at.position != PotentialPosition::CENTER) return;
  for (const auto& row : Game::MasterDataAccessor::cardCharmReward().All()) {
    if (row.cardId != card.masterId) continue;
    std::tie(_rewardType, _rewardMasterId) = RewardPair(row, at.depth);
    break;
  }
}

// For a movie, voice or card story the unlocked memory decides, whatever the board flag says. The
// flag decides for the rest.
bool PotentialPieceRules::IsOpened() const {
  if (_rewardMasterId > 0) {
    switch (_rewardType) {
      case RewardKind::kMovie: return Logic::IsUnlockMemoryMovie(_master.charaId, _rewardMasterId);
      case RewardKind::kVoice: return Logic::IsUnlockMemoryVoice(_master.charaId, _rewardMasterId);
      case RewardKind::kStoryCard: return Logic::IsUnlockMemoryCardStory(_master.charaId, _rewardMasterId);
      default: break;
    }
  }
  return BitSet(_card, _at);
}

bool PotentialPieceRules::IsNew() const {
  if (IsOpened()) return false;
  const std::optional<PieceAt> prev = PrevPieceOf(_at);
  // The flag is enough here: PrevPieceOf never returns a CENTER piece, and only those carry a
  // memory.
  return !prev || BitSet(_card, *prev);
}

bool PotentialPieceRules::IsLocked() const {
  const int maxTalent = MasterData::DateTimeUtil::ConstantInt(kMaxTalent).value_or(0);
  // With 5 boards, a constant of 4 and an exceed of 1, the limit is 1 + 5 - 4 = 2, so board 3 and
  // those after it are locked.
  return _at.depth > _card.exceed + _boardCount - maxTalent;
}

bool PotentialPieceRules::IsNotEnoughItems() const {
  for (const auto& [itemId, amount] : ::DTO::CostItemAmountMap(_piece)) {
    if (amount >= 1 && Logic::GetItemById(itemId).number < amount) return true;
  }
  return false;
}

bool PotentialPieceRules::CanOpen(std::int32_t* errorMessage) const {
  std::int32_t error = 0;
  // A piece that is already open is not new either and gives this same message.
  if (!IsNew()) {
    error = PotentialMessages::kNotNext;
  } else if (IsNotEnoughItems()) {
    error = PotentialMessages::kNotEnoughItems;
  } else if (IsLocked()) {
    error = PotentialMessages::kLocked;
  }
  if (errorMessage) *errorMessage = error;
  return error == 0;
}

// Compares the price alone; whether the piece is next and its board unlocked has to be asked
// separately.
bool PotentialPieceRules::CanOpenByCurrency() const { return Logic::TotalDiamond() >= _piece.price; }

std::int32_t PotentialPieceRules::GetIncreaseValue(Player::AttributeType attribute) const {
  const float typeRate = ConstantNumber(_piece.attribute != 0 ? kRateTypeAttribute : kRateTypeAll);
  const float sameRate =
      ConstantNumber(static_cast<int>(attribute) == _master.attribute ? kRateSameAttribute : kRateOtherAttribute);
  // Rates of 0.1, 1.5 and 2 with an extraParam of 1000 give 300. A constant that does not read
  // counts as 0 and makes the whole increase 0.
  const float value = ((_piece.extendRate * static_cast<float>(_master.extraParam)) * typeRate) * sameRate;
  // A rate that does not read as a number never reaches the conversion.
  if (!std::isfinite(value)) return 0;
  return App::MathUtil::RoundToInt(value);
}

}  // namespace Velmo::Pages::Cards
