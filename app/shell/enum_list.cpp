/*
 * Turns a language into its resource code and decides whether a login bonus is of a given kind,
 * both kind tests comparing against the text that `Name` gives.
 */
#include "app/shell/enum_list.h"

#include <algorithm>
#include <cctype>

#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace EnumList {
namespace {

std::string LowerTrimmed(std::string_view text) {
  // The cast matters: `std::isspace`, like `std::tolower` below, is undefined for a negative
  // `char`.
  auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return lowered;
}

}  // namespace

std::string_view Name(LoginBonusType type) {
  switch (type) {
    case LoginBonusType::Daily: return "Daily";
    case LoginBonusType::Beginner: return "Beginner";
    case LoginBonusType::Limited: return "Limited";
    case LoginBonusType::Birthday: return "Birthday";
  }
  // Reached just by a value outside the enumerators, for instance one cast from a number; the name
  // is then empty.
  return {};
}

std::string LanguageExtend::GetVariant(Language language) { return language == Language::KOREAN ? "kr" : "jp"; }

bool LoginBonusExtension::IsBonusOfType(LoginBonusType type, std::int32_t bonusId) {
  ::DTO::DTOLoginBonus row;
  if (!Velmo::Game::MasterDataAccessor::loginBonus().TryGetValue(bonusId, row)) return false;
  // Both sides are normalised alike, so a row text of " DAILY " matches `Daily`, while
  // `IsLoginBonusTypeString` refuses that same text.
  return LowerTrimmed(row.type) == LowerTrimmed(Name(type));
}

bool LoginBonusExtension::IsLoginBonusTypeString(LoginBonusType type, std::string_view text) {
  return text == Name(type);
}

}  // namespace EnumList
