/*
 * Turns a mission's link text into a page path and a typed parameter for that page.
 * ParseTransition lower-cases and splits the text, fills in the condition and passes the second
 * part to CreateSceneChangeParam, which picks the record type by path. Text that cannot be read
 * gives no parameter or a page default, never an exception of its own.
 */
#include "player/logic/challenge_transition.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace Velmo::Logic {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative char values
  // other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Accepts a name in any letter case or a number from 0 to 4; for anything else the caller falls
// back to MAIN.
std::optional<EnumList::LessonType> LessonTypeOf(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  struct Name {
    std::string_view name;
    EnumList::LessonType type;
  };
  static constexpr Name kNames[] = {{"NONE", EnumList::LessonType::NONE},
                                    {"MAIN", EnumList::LessonType::MAIN},
                                    {"DAILY", EnumList::LessonType::DAILY},
                                    {"TUTORIAL", EnumList::LessonType::TUTORIAL},
                                    {"EVENT", EnumList::LessonType::EVENT}};
  for (const Name& name : kNames)
    if (name.name == upper) return name.type;
  if (std::optional<std::int32_t> number = ParseDecimal(text); number && *number >= 0 && *number <= 4)
    return static_cast<EnumList::LessonType>(*number);
  return std::nullopt;
}

}  // namespace

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" by "aa" in "aba" gives "aabaa"
  // and ends. An empty from would match at every position and loop forever, hence the early
  // return.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
  // std::from_chars reads a minus sign but no plus sign, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  // Requiring stop == end rejects "12a", and the error code rejects 2147483648, which overflows.
  if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<ChallengeSceneParam> CreateSceneChangeParam(std::string_view path,
                                                          const std::optional<std::string>& param) {
  // A missing parameter is treated like an empty one.
  const std::string_view text = param ? std::string_view(*param) : std::string_view();
  if (path == "memory_member") {
    if (std::optional<std::int32_t> id = ParseDecimal(text)) return MemoryMemberParam{*id};
    return std::nullopt;
  }
  if (path == "gacha_top") {
    if (std::optional<std::int32_t> id = ParseDecimal(text)) return GachaTopParam{*id};
    return std::nullopt;
  }
  if (path == "lesson_list") {
    if (text.empty()) return LessonListParam{EnumList::LessonType::MAIN};
    return LessonListParam{LessonTypeOf(text).value_or(EnumList::LessonType::MAIN)};
  }
  if (path == "deck") {
    if (text == "lesson") return DeckParam{1, DeckParam::DeckType::Lesson};
    if (text == "work") return DeckParam{1, DeckParam::DeckType::Work};
    return std::nullopt;
  }
  if (path == "friend") {
    static constexpr std::string_view kPages[] = {"request", "accept", "list", "search", "history"};
    // The order of kPages must follow FriendParam::Page, whose values start at 1: "search" at
    // index 3 becomes 4, SEARCH.
    for (size_t i = 0; i < std::size(kPages); ++i)
      if (text == kPages[i]) return FriendParam{static_cast<FriendParam::Page>(i + 1)};
    return std::nullopt;
  }
  if (path == "event/top/index") return EventTopParam{ParseDecimal(text).value_or(0)};
  return std::nullopt;
}

std::optional<ChallengeTransition> ParseTransition(std::string_view transition, std::string_view conditionPlaceholder,
                                                   std::string_view condition) {
  if (transition.empty()) return std::nullopt;
  // The parts are views into this string, so it must live until they have been used.
  const std::string lower = Lower(transition);
  std::vector<std::string_view> parts;
  std::string_view rest = lower;
  for (size_t cut = rest.find('&'); cut != std::string_view::npos; cut = rest.find('&')) {
    parts.push_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
  }
  parts.push_back(rest);
  ChallengeTransition target;
  target.path = std::string(parts[0]);
  if (parts.size() >= 2) {
    // The replacement comes after the lower-casing, so a placeholder with capitals would not
    // match, while the condition keeps its case. With placeholder "{0}" and condition "12",
    // "Gacha_Top&{0}" gives path "gacha_top" and gacha id 12. Parts after the second are ignored.
    std::string param = ReplaceAll(std::string(parts[1]), conditionPlaceholder, condition);
    target.param = CreateSceneChangeParam(target.path, param);
  }
  return target;
}

}  // namespace Velmo::Logic
