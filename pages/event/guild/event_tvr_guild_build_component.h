// The guild form: a guild's name, comment and one to three policies (the
// event's play styles, one toggle each, a fourth locked while three are
// chosen). A player without a guild builds with it after two
// confirmations; on the guild's detail page it shows the guild to every
// member and lets the leader change it. The texts are shown as typed,
// never read as markup.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "pages/event/guild/event_tvr_guild_component.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Guild {

class EventTvrGuildBuildGuildComponent
    : public Engine::ComponentBase<EventTvrGuildBuildGuildComponent, EventTvrGuildComponent> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::InputField> _guildNameInput;
  Engine::Handle<Engine::InputField> _commentInput;
  Engine::Handle<UI::ButtonBase> _executeButton;
  Engine::Handle<Engine::Text> _policyText;
  Engine::Handle<Engine::GameObject> _policyContainer;
  Engine::Handle<Engine::Toggle> _policyItemTemplate;  // a toggle with a Label child

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, std::int32_t guildId, std::function<void()> done) override;
  void ReloadData(std::function<void()> done) override {
    if (done) done();
  }
  void SetEdit() { _isEdit = true; }
  bool Validate() const;
  void OnValueChanged();
  void OnClickedBuild();

  std::int64_t Policy() const { return _policyIds; }
  void SetPolicy(std::int64_t mask);
  std::string GuildName() const;
  std::string Comment() const;
  void SetGuildName(const std::string& text);
  void SetComment(const std::string& text);
  bool isEdit() const { return _isEdit; }

 private:
  void BuildPolicyToggles();
  void OnPolicyToggled();
  void BuildGuild();
  void EditGuild();

  bool _isEdit = false;
  bool _isLeader = true;
  std::int64_t _policyIds = 0;
  std::vector<std::pair<std::int32_t, Engine::Handle<Engine::Toggle>>> _policyToggles;
};

}  // namespace Velmo::Pages::Guild
