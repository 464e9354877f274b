/*
 * Fills the guild strip from one guild record, putting the rank, points and member count through
 * message formats and writing the name and id as they are.
 */
#include "pages/event/guild/event_tvr_guild_header.h"

#include <string>

#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Guild {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// Key of the constant that is shown as the member limit; the guild list rows use the same key.
constexpr int kMemberLimitConstant = 49;

// A text that the layout left out is skipped, so the other fields are still filled.
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}

}  // namespace

void EventTvrGuildHeader::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventTvrGuildHeader>("EventTvrGuildHeader")
      .Field("_guildName", &EventTvrGuildHeader::_guildName)
      .Field("_ranking", &EventTvrGuildHeader::_ranking)
      .Field("_point", &EventTvrGuildHeader::_point)
      .Field("_memberCount", &EventTvrGuildHeader::_memberCount)
      .Field("_groupIdText", &EventTvrGuildHeader::_groupIdText);
}

void EventTvrGuildHeader::RemapReferences(const Engine::ReferenceMap& map) {
  _guildName.Remap(map);
  _ranking.Remap(map);
  _point.Remap(map);
  _memberCount.Remap(map);
  _groupIdText.Remap(map);
}

// Can be called again with a newer record, since every text is overwritten. The event id is not
// used.
void EventTvrGuildHeader::Initialize(std::int32_t, const Logic::EventGuildInfo& info) {
  SetText(_guildName, info.guildName);
  // Ranks start at 1: a ranking of 3 is shown as 3, while 0 or less becomes "-". Both branches
  // build a FormatArg so that the number and the text share one type.
  const MasterData::FormatArg rank =
      info.ranking >= 1 ? MasterData::FormatArg(info.ranking) : MasterData::FormatArg("-");
  SetText(_ranking, MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {rank}));
  SetText(_point, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_point, {info.point}));
  // The limit goes into the format as the constant stores it, with no check against the count.
  SetText(_memberCount, MessageMasterAccessor::GetFormatMessage(
                            MessageDefine::event_group_member_number_text,
                            {info.memberCount, Game::MasterDataAccessor::constant().Find(kMemberLimitConstant).value}));
  SetText(_groupIdText, std::to_string(info.id));
}

}  // namespace Velmo::Pages::Guild
