// Where the link button of a mission takes the player: a page path and the
// parameter record that page is opened with. The mission tables write the
// target as a text, "path" or "path&parameter"; the page that shows the
// button hands the target to the navigator, which opens the path with
// history.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "player/logic/lesson_type.h"

namespace Velmo::Logic {

// The parameter records of the pages a mission can link to, with the fields
// a link sets.
struct MemoryMemberParam {
  std::int32_t charaId = 0;
};
struct GachaTopParam {
  std::int32_t initialGachaId = 0;
};
struct LessonListParam {
  EnumList::LessonType lessonType = EnumList::LessonType::MAIN;  // the kind the list opens on
};
struct DeckParam {
  enum class DeckType : std::int32_t { Lesson = 0, Work = 1 };
  std::int32_t hideSceneType = 1;  // DISABLE: the page underneath stays, not usable
  DeckType deckType = DeckType::Lesson;
};
struct FriendParam {
  enum class Page : std::int32_t { REQUEST = 1, ACCEPT = 2, LIST = 3, SEARCH = 4, HISTORY = 5 };
  Page PageType = Page::REQUEST;
};
struct EventTopParam {
  std::int32_t eventId = 0;  // 0: the event top takes the current event
};

using ChallengeSceneParam =
    std::variant<MemoryMemberParam, GachaTopParam, LessonListParam, DeckParam, FriendParam, EventTopParam>;

struct ChallengeTransition {
  std::string path;
  std::optional<ChallengeSceneParam> param;  // none: the page's own defaults
};

// The page parameter of a target; none for a path it does not know, for a
// parameter that does not fit the page, and for a member or gacha parameter
// that is not a decimal integer.
std::optional<ChallengeSceneParam> CreateSceneChangeParam(std::string_view path,
                                                          const std::optional<std::string>& param);

// The target of a transition text: lower-cased, split at "&", the path
// first; the parameter (second part) with every `conditionPlaceholder`
// replaced by `condition`. None for an empty text.
std::optional<ChallengeTransition> ParseTransition(std::string_view transition, std::string_view conditionPlaceholder,
                                                   std::string_view condition);

// The text with every occurrence of `from` replaced by `to`; an empty `from`
// changes nothing.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// A whole decimal 32-bit integer, optionally signed; none otherwise.
std::optional<std::int32_t> ParseDecimal(std::string_view text);

}  // namespace Velmo::Logic
