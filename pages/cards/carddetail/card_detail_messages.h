// The message ids of the card detail page and its popups.
#pragma once

#include <cstdint>

namespace Velmo::Pages::Cards::CardDetailMessages {

// Only ids live here; the texts come from the message master, and where a comment below names
// arguments, their order is fixed by the calling code.
inline constexpr std::int32_t kSellTitle = 260;
inline constexpr std::int32_t kSkillLabel = 277;
inline constexpr std::int32_t kTitle = 285;
inline constexpr std::int32_t kLevelUpTitle = 287;
inline constexpr std::int32_t kLimitBreakLabel = 288;
inline constexpr std::int32_t kLevelUpLabel = 309;
inline constexpr std::int32_t kEnhanceDescription = 310;
inline constexpr std::int32_t kFraction = 470;
inline constexpr std::int32_t kLocked = 642;
inline constexpr std::int32_t kUnlocked = 643;
inline constexpr std::int32_t kMypageShown = 644;
inline constexpr std::int32_t kProfileShown = 645;
inline constexpr std::int32_t kNextExpAfter = 656;
// Formatted with the level first and the cap second.
inline constexpr std::int32_t kPopupLevel = 731;
// Formatted with the card's series, then its name.
inline constexpr std::int32_t kCardName = 732;
inline constexpr std::int32_t kPercentage = 746;
inline constexpr std::int32_t kLevelForm = 747;
inline constexpr std::int32_t kLevelCap = 750;
inline constexpr std::int32_t kExceedAtMost = 972;
inline constexpr std::int32_t kLevelAtCap = 973;
// Takes one argument, the limit-break count at which the reward's board opens.
inline constexpr std::int32_t kCharmCondition = 996;
// Fetched without arguments; the popup appends the missing experience as digits.
inline constexpr std::int32_t kNextExpBefore = 1449;

}  // namespace Velmo::Pages::Cards::CardDetailMessages
