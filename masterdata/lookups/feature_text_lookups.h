// The texts that six features keep in tables of their own (voting
// campaigns, the characters' comments, the daily and main lesson talks, the
// memory pages, the tutorial), looked up by message name in the UI language.
//
//   std::string line = Lookups::TutorialMessage::GetMessage("tutorial_talk_1");
//
// Every table answers alike: the first row in file order whose messageId
// equals the name (exactly, case-sensitive) gives its `message` (Japanese)
// or `messageKo` (Korean); a name without a row, or whose first row has an
// id below 1, gives the name itself. The tables differ in whether a Korean
// text passes through the particle fix-up. Pages ask these per frame and per
// list row, so each table is indexed by name on its first lookup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "masterdata/composite_format.h"

namespace Velmo::MasterData::Lookups {

namespace CampaignVotingMessage {
std::string GetMessage(std::string_view messageId);
// The text with {0}, {1}, ... replaced by the arguments; the empty text for
// a name that is not in the table.
std::string GetFormatMessage(std::string_view messageId, const std::vector<FormatArg>& args);
}  // namespace CampaignVotingMessage

namespace CharaConciergeMessage {
// With the particle fix-up for Korean.
std::string GetMessage(std::string_view messageId);
// The same text without the fix-up.
std::string GetOriginMessage(std::string_view messageId);
}  // namespace CharaConciergeMessage

namespace LessonDailyTalkMessage {
std::string GetMessage(std::string_view messageId);  // with the fix-up
}  // namespace LessonDailyTalkMessage

namespace LessonMainTalkMessage {
std::string GetMessage(std::string_view messageId);  // with the fix-up
}  // namespace LessonMainTalkMessage

namespace MemoryMessage {
std::string GetMessage(std::string_view messageId);  // with the fix-up
}  // namespace MemoryMessage

namespace TutorialMessage {
std::string GetMessage(std::string_view messageId);
}  // namespace TutorialMessage

}  // namespace Velmo::MasterData::Lookups
