// The message ids of the potential board page and its popups.
#pragma once

#include <cstdint>

namespace Velmo::Pages::Cards::PotentialMessages {

// Ids for looking up message texts. None of them may be 0, because PotentialPieceRules::CanOpen
// uses 0 for no error and the reward popups take 0 as no message.
inline constexpr std::int32_t kTitle = 291;
inline constexpr std::int32_t kRewardMovie = 308;
inline constexpr std::int32_t kPriceInDiamonds = 473;
// This and the next two are the reasons CanOpen can report.
inline constexpr std::int32_t kNotNext = 848;
inline constexpr std::int32_t kNotEnoughItems = 849;
inline constexpr std::int32_t kLocked = 850;
inline constexpr std::int32_t kIncrease = 851;
inline constexpr std::int32_t kAlreadyOpened = 997;
inline constexpr std::int32_t kRewardVoice = 1363;
inline constexpr std::int32_t kRewardStoryCard = 1364;
inline constexpr std::int32_t kPlayMovie = 1365;
inline constexpr std::int32_t kPlayVoice = 1366;
inline constexpr std::int32_t kPlayStoryCard = 1367;

}  // namespace Velmo::Pages::Cards::PotentialMessages
