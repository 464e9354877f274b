/*
 * Runs the form that founds a guild or changes one. Typing and toggling both end in
 * OnValueChanged, which enables the execute button from Validate; toggling first turns the ticked
 * toggles into a mask and its display text. A click goes either to BuildGuild, which asks twice in
 * popups, sends, and opens the guild page, or to EditGuild, which sends at once, updates the
 * stored guild and goes back. Initialize has to come first: it hooks up the listeners and makes
 * the toggles that SetPolicy ticks.
 */
#include "pages/event/guild/event_tvr_guild_build_component.h"

#include <algorithm>
#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_tvr_guild_params.h"
#include "app/settings/appli_save_data.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/event/generated/event_tables_tvr.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/shared/event_tvr_guild_rules.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Guild {

using ::DTO::Accessor::MessageMasterAccessor;
namespace Rules = Event::GuildRules;

namespace {

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

}  // namespace

void EventTvrGuildBuildGuildComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventTvrGuildBuildGuildComponent>("EventTvrGuildBuildGuildComponent")
      .Field("_guildNameInput", &EventTvrGuildBuildGuildComponent::_guildNameInput)
      .Field("_commentInput", &EventTvrGuildBuildGuildComponent::_commentInput)
      .Field("_executeButton", &EventTvrGuildBuildGuildComponent::_executeButton)
      .Field("_policyText", &EventTvrGuildBuildGuildComponent::_policyText)
      .Field("_policyContainer", &EventTvrGuildBuildGuildComponent::_policyContainer)
      .Field("_policyItemTemplate", &EventTvrGuildBuildGuildComponent::_policyItemTemplate);
}

void EventTvrGuildBuildGuildComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _guildNameInput.Remap(map);
  _commentInput.Remap(map);
  _executeButton.Remap(map);
  _policyText.Remap(map);
  _policyContainer.Remap(map);
  _policyItemTemplate.Remap(map);
  // These toggles are made at run time and are no layout fields, but their handles need the same
  // remapping; the ids are table ids and stay.
  for (auto& [id, toggle] : _policyToggles) toggle.Remap(map);
}

// Fills the form from data already held and calls done before it returns; nothing is sent. The
// toggles are built before SetPolicy, which can tick only those that exist.
void EventTvrGuildBuildGuildComponent::Initialize(std::int32_t eventId, std::int32_t guildId,
                                                  std::function<void()> done) {
  _eventId = eventId;
  _guildId = guildId;
  const Engine::Handle<EventTvrGuildBuildGuildComponent> self(this);
  const auto changed = [self](const std::string&) {
    if (auto* form = self.get()) form->OnValueChanged();
  };
  if (auto* name = _guildNameInput.get()) {
    name->characterLimit = static_cast<int>(Rules::kMaxGuildNameLength);
    name->onValueChanged.AddListener(changed);
  }
  if (auto* comment = _commentInput.get()) {
    comment->characterLimit = static_cast<int>(Rules::kMaxCommentLength);
    comment->onValueChanged.AddListener(changed);
  }
  if (auto* execute = _executeButton.get()) {
    execute->onClick.AddListener([self] {
      if (auto* form = self.get()) form->OnClickedBuild();
    });
  }
  BuildPolicyToggles();
  const Logic::EventGuild guild = Player::UserData::Event().GetGuild(eventId);
  const auto found = std::find_if(guild.Info.begin(), guild.Info.end(),
                                  [guildId](const Logic::EventGuildInfo& info) { return info.id == guildId; });
  // _isLeader is settled before SetPolicy, which reads it to lock the toggles. A member who is not
  // the leader sees the guild's policies but can neither type nor send. When no guild is found,
  // for instance with guildId 0, the form starts with no policy ticked.
  if (guildId > 0 && found != guild.Info.end()) {
    _isLeader = found->leaderPlayerId == Game::VelmoSaveData::playerID();
    if (auto* execute = _executeButton.get()) execute->gameObject()->SetActive(_isLeader);
    if (auto* name = _guildNameInput.get()) name->interactable = _isLeader;
    if (auto* comment = _commentInput.get()) comment->interactable = _isLeader;
    SetPolicy(found->policy);
  } else {
    SetPolicy(0);
  }
  // SetPolicy ticks the toggles silently, so the button's first state has to be worked out here.
  OnValueChanged();
  if (done) done();
}

void EventTvrGuildBuildGuildComponent::BuildPolicyToggles() {
  Engine::Toggle* tmpl = _policyItemTemplate.get();
  if (!tmpl) return;
  tmpl->gameObject()->SetActive(false);
  const Engine::Handle<EventTvrGuildBuildGuildComponent> self(this);
  for (const ::DTO::DTOEventTvrTeamPlaystyle& row : Events().TeamPlaystyleAll(_eventId)) {
    Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*tmpl->gameObject(), _policyContainer.get());
    auto* toggle = made ? made->GetComponent<Engine::Toggle>() : nullptr;
    if (!toggle) continue;
    made->SetName("Policy" + std::to_string(row.id));
    made->SetActive(true);
    if (auto* label = made->GetComponentInChildren<Engine::Text>(true))
      label->text = Events().GetMessage(_eventId, row.description);
    toggle->onValueChanged.AddListener([self](bool) {
      if (auto* form = self.get()) form->OnPolicyToggled();
    });
    _policyToggles.emplace_back(row.id, Engine::Handle<Engine::Toggle>(toggle));
  }
}

// Works in two passes, because the toggles that are on have to be counted before any can be
// locked. With three of five on, the other two are locked; switching one off leaves two, and all
// five can change again. For anyone but the leader all stay locked.
void EventTvrGuildBuildGuildComponent::OnPolicyToggled() {
  std::vector<std::int32_t> on;
  for (auto& [id, handle] : _policyToggles) {
    if (Engine::Toggle* toggle = handle.get(); toggle && toggle->isOn) on.push_back(id);
  }
  // With three chosen, only the chosen ones can change.
  const bool full = static_cast<int>(on.size()) >= Rules::kMaxPolicy;
  for (auto& [id, handle] : _policyToggles) {
    if (Engine::Toggle* toggle = handle.get()) toggle->interactable = _isLeader && (!full || toggle->isOn);
  }
  _policyIds = Rules::PolicyMask(on);
  // Written before OnValueChanged, because Validate judges the policy by the shown text and not by
  // the mask.
  if (Engine::Text* text = _policyText.get()) text->text = Events().GetPolicyText(_eventId, _policyIds);
  OnValueChanged();
}

// Shows a given mask without the toggle listeners running; if they ran, OnPolicyToggled would
// store masks built from toggles still half set. An id in the mask that has no toggle stays in
// _policyIds and counts towards the limit until the player toggles something.
void EventTvrGuildBuildGuildComponent::SetPolicy(std::int64_t mask) {
  if (Engine::Text* text = _policyText.get()) text->text = Events().GetPolicyText(_eventId, mask);
  _policyIds = mask;
  const std::vector<std::int32_t> ids = Rules::PolicyIds(mask);
  for (auto& [id, handle] : _policyToggles) {
    if (Engine::Toggle* toggle = handle.get())
      toggle->SetIsOn(std::find(ids.begin(), ids.end(), id) != ids.end(), false);
  }
  const bool full = static_cast<int>(ids.size()) >= Rules::kMaxPolicy;
  for (auto& [id, handle] : _policyToggles) {
    if (Engine::Toggle* toggle = handle.get()) toggle->interactable = _isLeader && (!full || toggle->isOn);
  }
}

// A missing input reads as empty text, so callers need no null check of their own.
std::string EventTvrGuildBuildGuildComponent::GuildName() const {
  return _guildNameInput.get() ? _guildNameInput->text() : std::string();
}
std::string EventTvrGuildBuildGuildComponent::Comment() const {
  return _commentInput.get() ? _commentInput->text() : std::string();
}
void EventTvrGuildBuildGuildComponent::SetGuildName(const std::string& text) {
  if (auto* input = _guildNameInput.get()) input->SetText(text);
}
void EventTvrGuildBuildGuildComponent::SetComment(const std::string& text) {
  if (auto* input = _commentInput.get()) input->SetText(text);
}

// Wants the name, comment and policy texts to pass the form rule and the event to allow building.
// A form without _policyText counts as having no policy chosen.
bool EventTvrGuildBuildGuildComponent::Validate() const {
  const std::string policy = _policyText.get() ? _policyText->text : std::string();
  return Rules::IsFormFilled(GuildName(), Comment(), policy) && Events().CanBuildGuild(_eventId);
}

void EventTvrGuildBuildGuildComponent::OnValueChanged() {
  if (auto* execute = _executeButton.get()) execute->SetEnable(Validate());
}

// Checked again because the button's state dates from the last change, while the event's answer
// may differ by now.
void EventTvrGuildBuildGuildComponent::OnClickedBuild() {
  if (!Validate()) return;
  if (_isEdit) {
    EditGuild();
  } else {
    BuildGuild();
  }
}

void EventTvrGuildBuildGuildComponent::BuildGuild() {
  // The confirmation names what will be built; its OK leads to the caution,
  // whose OK sends.
  const std::string summary = GuildName() + "\n" + Comment() + "\n" + Events().GetPolicyText(_eventId, _policyIds);
  const Engine::Handle<EventTvrGuildBuildGuildComponent> self(this);
  UI::PopupManager& popups = UI::PopupManager::instance();
  const std::string closeAt = Events().Find(_eventId).guildCloseAt;
  // Cancel on the confirmation closes all popups, while cancel on the caution pops just the top
  // one.
  popups.OpenMessagePopup(
      Message(MessageDefine::event_group), summary, [] { UI::PopupManager::instance().Clear(); },
      [self, closeAt] {
        UI::PopupManager::instance().OpenMessagePopup(
            "", MessageMasterAccessor::GetFormatMessage(MessageDefine::event_group_edit_close_alert, {closeAt}),
            [] { UI::PopupManager::instance().Pop(); },
            [self] {
              // The form may be gone by the time the second popup is answered. Its values are read
              // again here, not taken from the summary.
              EventTvrGuildBuildGuildComponent* form = self.get();
              if (!form) return;
              API::EventGuildRegisterPost post;
              post.guildName = form->GuildName();
              post.comment = form->Comment();
              post.policy = form->_policyIds;
              Send<API::EventGuildRegisterRequest>(form, post, [](EventTvrGuildBuildGuildComponent& built) {
                // A new guild has its own board, so the id the board tab remembers as last seen
                // starts over at 0.
                App::AppliSaveData::set_lastBoardId(0);
                // Copied for the popup's callback, so that the page change does not depend on the
                // form still being there.
                const std::int32_t eventId = built.eventId();
                UI::MessagePopup::Param param;
                param.message = Message(MessageDefine::event_group_create_message);
                param.positiveButtonTitle = Message(MessageDefine::message_ok);
                UI::PopupManager::instance().OpenMessagePopup(param, [eventId] {
                  auto next = std::make_shared<App::EventTvrGuildParam>();
                  next->eventId = eventId;
                  Game::AppliSceneManager::instance().ChangePageScene(App::EventTvrGuildParam::kPageName, next);
                });
              });
            });
      });
}

void EventTvrGuildBuildGuildComponent::EditGuild() {
  API::EventGuildRegisterPost post;
  post.guildName = GuildName();
  post.comment = Comment();
  post.policy = _policyIds;
  Send<API::EventGuildModifyRequest>(this, post, [](EventTvrGuildBuildGuildComponent& form) {
    // The stored guild is changed by hand, so that code reading it shows the edit without another
    // request. With no stored guild this step is skipped and the popup still opens.
    if (Logic::EventGuild* stored = API::EventMerge::StoredGuild(form.eventId())) {
      for (Logic::EventGuildInfo& info : stored->Info) {
        if (info.id != form.guildId()) continue;
        info.guildName = form.GuildName();
        info.comment = form.Comment();
        info.policy = form.Policy();
      }
    }
    UI::MessagePopup::Param param;
    param.message = Message(MessageDefine::event_group_edit_message);
    param.positiveButtonTitle = Message(MessageDefine::message_ok);
    // The page goes back when this popup is answered, not as soon as the server has replied.
    UI::PopupManager::instance().OpenMessagePopup(param,
                                                  [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); });
  });
}

}  // namespace Velmo::Pages::Guild
