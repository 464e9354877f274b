/*
 * Fills the rows of the guild lists and of the member list. Each row takes its texts from one
 * record and keeps the id of the guild or player it shows. A member row also decides whether its
 * single button dismisses the member, lets the player leave or is hidden, from who is looking,
 * whose row it is and whether the guild term is on.
 */
#include "pages/event/guild/event_tvr_guild_list_item.h"

#include "pages/event/guild/event_tvr_guild_component.h"

#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Guild {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}

constexpr int kMemberLimitConstant = 49;

// Looked up on each call and kept as text, ready for the message format.
std::string MemberLimitText() { return Game::MasterDataAccessor::constant().Find(kMemberLimitConstant).value; }

}  // namespace

void EventTvrGuildGuildListItem::RegisterLayoutType() {
  auto r = Engine::ComponentRegistry::Register<EventTvrGuildGuildListItem>("EventTvrGuildGuildListItem");
  RegisterButtons(r)
      .Field("_guildName", &EventTvrGuildGuildListItem::_guildName)
      .Field("_nickName", &EventTvrGuildGuildListItem::_nickName)
      .Field("_memberCount", &EventTvrGuildGuildListItem::_memberCount)
      .Field("_policy", &EventTvrGuildGuildListItem::_policy);
}

// The base remaps the handles it declares; this adds the row's own texts.
void EventTvrGuildGuildListItem::RemapReferences(const Engine::ReferenceMap& map) {
  EventTvrGuildListItem<std::int32_t>::RemapReferences(map);
  _guildName.Remap(map);
  _nickName.Remap(map);
  _memberCount.Remap(map);
  _policy.Remap(map);
}

// Sets every text on each call, so a reused row keeps nothing of the guild it showed before.
void EventTvrGuildGuildListItem::Initialize(std::int32_t eventId, const Logic::EventGuildInfo& info) {
  _guildId = info.id;
  SetText(_guildName, info.guildName);
  SetText(_nickName, info.nickName);
  SetText(_memberCount, MessageMasterAccessor::GetFormatMessage(MessageDefine::event_group_member_number_text,
                                                                {info.memberCount, MemberLimitText()}));
  // The policy is stored as a number, and the event id is needed to turn it into text.
  SetText(_policy, Game::MasterDataAccessor::eventManager().GetPolicyText(eventId, info.policy));
}

void EventTvrGuildPlayerListItem::RegisterLayoutType() {
  auto r = Engine::ComponentRegistry::Register<EventTvrGuildPlayerListItem>("EventTvrGuildPlayerListItem");
  RegisterButtons(r)
      .Field("_name", &EventTvrGuildPlayerListItem::_name)
      .Field("_point", &EventTvrGuildPlayerListItem::_point)
      .Field("_comment", &EventTvrGuildPlayerListItem::_comment)
      .Field("_leaderBadge", &EventTvrGuildPlayerListItem::_leaderBadge)
      .Field("_dismissButton", &EventTvrGuildPlayerListItem::_dismissButton);
}

void EventTvrGuildPlayerListItem::RemapReferences(const Engine::ReferenceMap& map) {
  EventTvrGuildListItem<std::string>::RemapReferences(map);
  _name.Remap(map);
  _point.Remap(map);
  _comment.Remap(map);
  _leaderBadge.Remap(map);
  _dismissButton.Remap(map);
}

// isLeaderRow tells whether this row shows the leader, viewerLeads whether the player looking is
// the leader. At most one of the two callbacks is bound; the other is dropped.
void EventTvrGuildPlayerListItem::Initialize(std::int32_t eventId, const Logic::EventGuildUser& user, bool isLeaderRow,
                                             bool viewerLeads, Callback dismiss, Callback leave) {
  _playerId = user.playerId;
  SetText(_name, user.nickName);
  SetText(_point, std::to_string(user.point));
  // A member without an introduction gets the default text in place of an empty line.
  SetText(_comment, user.introduction.empty() ? MessageMasterAccessor::GetMessage(MessageDefine::self_introduce_default)
                                              : user.introduction);
  if (Engine::GameObject* badge = _leaderBadge.get()) badge->SetActive(isLeaderRow);
  UI::ButtonBase* button = _dismissButton.get();
  // The texts and the badge are already set, so a row without a button is complete here.
  if (!button) return;
  const bool self = user.playerId == Game::VelmoSaveData::playerID();
  const bool inTerm = Game::MasterDataAccessor::eventManager().CanBuildGuild(eventId);
  // In the term, a leader sees dismiss on each other member's row and no button on their own. A
  // plain member sees leave on their own row and nothing on the others. Outside the term the
  // button is hidden for everyone.
  if (!self && viewerLeads && inTerm) {
    button->gameObject()->SetActive(true);
    SetButtonLabel(*button, MessageMasterAccessor::GetMessage(MessageDefine::group_exclude));
    Bind(_dismissButton, std::move(dismiss));
  } else if (self && !isLeaderRow && inTerm) {
    button->gameObject()->SetActive(true);
    SetButtonLabel(*button, MessageMasterAccessor::GetMessage(MessageDefine::group_withdrawal));
    Bind(_dismissButton, std::move(leave));
  } else {
    // Hidden explicitly, because the same row may have shown the button for another member before.
    button->gameObject()->SetActive(false);
  }
}

}  // namespace Velmo::Pages::Guild
