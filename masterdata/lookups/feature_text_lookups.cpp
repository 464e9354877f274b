/*
 * Turns a message name into its text for six feature tables. Each public function names its
 * accessor and whether Korean particles get fixed, and most hand over to Lookup, which finds the
 * row through FindByName and picks the language column through TextOf. GetFormatMessage skips
 * Lookup because it must tell a missing name from a found text before it formats. The only state
 * kept between calls is the index inside FindByName.
 */
#include "masterdata/lookups/feature_text_lookups.h"

#include <optional>

#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_services.h"

namespace Velmo::MasterData::Lookups {

namespace {

using Game::MasterDataAccessor;

// The row that counts as the name's: the first of that name, if its id is 1
// or more. The index keys are views of the rows' own names, which live as
// long as the table the index was built from.
template <class Accessor>
const typename Accessor::ValueType* FindByName(Accessor& accessor, std::string_view messageId) {
  using Row = typename Accessor::ValueType;
  // A static in a function template exists once per accessor type, so each type gets its own
  // index. Find compares containers before it reads the keys, and a rebuild clears them first, so
  // views into a dropped table are never compared.
  static FirstMatchIndex<Accessor, std::string_view> byName(
      [](const Row& row) { return std::optional<std::string_view>(row.messageId); });
  const Row* row = byName.Find(accessor, messageId);
  // Only the first row of a name is judged: if rows with ids 0 and 5 share a name, the result is
  // nullptr and the second row is not tried.
  return row && row->id >= 1 ? row : nullptr;
}

template <class Row>
std::string TextOf(const Row& row, bool fixParticles) {
  // Every language other than Korean reads message, and fixParticles has no effect there.
  if (MessageServices::UILanguage() != ::DTO::Accessor::MessageMasterAccessor::LANGUAGE_KOREAN) return row.message;
  return fixParticles ? MessageServices::FixParticles(row.messageKo) : row.messageKo;
}

template <class Accessor>
std::string Lookup(Accessor& accessor, std::string_view messageId, bool fixParticles) {
  const auto* row = FindByName(accessor, messageId);
  return row ? TextOf(*row, fixParticles) : std::string(messageId);
}

}  // namespace

std::string CampaignVotingMessage::GetMessage(std::string_view messageId) {
  return Lookup(MasterDataAccessor::campaignVotingMessage(), messageId, false);
}

std::string CampaignVotingMessage::GetFormatMessage(std::string_view messageId, const std::vector<FormatArg>& args) {
  const auto* row = FindByName(MasterDataAccessor::campaignVotingMessage(), messageId);
  return row ? CompositeFormat::Format(TextOf(*row, false), args) : std::string();
}

std::string CharaConciergeMessage::GetMessage(std::string_view messageId) {
  return Lookup(MasterDataAccessor::charaConciergeMessage(), messageId, true);
}

std::string CharaConciergeMessage::GetOriginMessage(std::string_view messageId) {
  return Lookup(MasterDataAccessor::charaConciergeMessage(), messageId, false);
}

std::string LessonDailyTalkMessage::GetMessage(std::string_view messageId) {
  return Lookup(MasterDataAccessor::lessonDailyTalkMessage(), messageId, true);
}

std::string LessonMainTalkMessage::GetMessage(std::string_view messageId) {
  return Lookup(MasterDataAccessor::lessonMainTalkMessage(), messageId, true);
}

std::string MemoryMessage::GetMessage(std::string_view messageId) {
  return Lookup(MasterDataAccessor::memoryMessage(), messageId, true);
}

std::string TutorialMessage::GetMessage(std::string_view messageId) {
  return Lookup(MasterDataAccessor::tutorialMessage(), messageId, false);
}

}  // namespace Velmo::MasterData::Lookups
