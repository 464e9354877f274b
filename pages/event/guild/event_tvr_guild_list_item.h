// The rows of the guild page's lists: a guild (name, leader, members,
// policies) or a player (name, points, comment), each with the action
// buttons its tab's row layout holds; a button calls its callback with the
// row's id, and a button whose callback is unset does nothing. Names,
// comments and nicknames are set as plain text.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "player/event/event_records.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Guild {

template <class T>
class EventTvrGuildListItem : public Engine::ComponentBase<EventTvrGuildListItem<T>, Engine::ListViewCell> {
 public:
  using Callback = std::function<void(const T&)>;
  Engine::Handle<UI::ButtonBase> _applyButton;
  Engine::Handle<UI::ButtonBase> _cancelButton;
  Engine::Handle<UI::ButtonBase> _acceptButton;
  Engine::Handle<UI::ButtonBase> _denyButton;

  void SetApplyCallback(Callback c) { Bind(_applyButton, std::move(c)); }
  void SetCancelCallback(Callback c) { Bind(_cancelButton, std::move(c)); }
  void SetAcceptCallback(Callback c) { Bind(_acceptButton, std::move(c)); }
  void SetDenyCallback(Callback c) { Bind(_denyButton, std::move(c)); }
  // The row's guild or player id (the object id is the engine's).
  virtual T RowId() const { return T(); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _applyButton.Remap(map);
    _cancelButton.Remap(map);
    _acceptButton.Remap(map);
    _denyButton.Remap(map);
  }

 protected:
  // A recycled row's buttons are bound again: the listeners are replaced.
  void Bind(const Engine::Handle<UI::ButtonBase>& handle, Callback callback) {
    UI::ButtonBase* button = handle.get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    const Engine::Handle<EventTvrGuildListItem<T>> self(this);
    button->onClick.AddListener([self, callback] {
      if (auto* row = self.get(); row && callback) callback(row->RowId());
    });
  }
  template <class Registration>
  static Registration& RegisterButtons(Registration& r) {
    return r.Field("_applyButton", &EventTvrGuildListItem<T>::_applyButton)
        .Field("_cancelButton", &EventTvrGuildListItem<T>::_cancelButton)
        .Field("_acceptButton", &EventTvrGuildListItem<T>::_acceptButton)
        .Field("_denyButton", &EventTvrGuildListItem<T>::_denyButton);
  }
};

class EventTvrGuildGuildListItem
    : public Engine::ComponentBase<EventTvrGuildGuildListItem, EventTvrGuildListItem<std::int32_t>> {
 public:
  Engine::Handle<Engine::Text> _guildName;
  Engine::Handle<Engine::Text> _nickName;
  Engine::Handle<Engine::Text> _memberCount;
  Engine::Handle<Engine::Text> _policy;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t eventId, const Logic::EventGuildInfo& info);
  std::int32_t RowId() const override { return _guildId; }

 private:
  std::int32_t _guildId = 0;
};

class EventTvrGuildPlayerListItem
    : public Engine::ComponentBase<EventTvrGuildPlayerListItem, EventTvrGuildListItem<std::string>> {
 public:
  Engine::Handle<Engine::Text> _name;
  Engine::Handle<Engine::Text> _point;
  Engine::Handle<Engine::Text> _comment;
  Engine::Handle<Engine::GameObject> _leaderBadge;
  Engine::Handle<UI::ButtonBase> _dismissButton;  // dismiss another member, or leave for oneself

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  // `isLeaderRow`: the row's player leads a guild of the list.
  void Initialize(std::int32_t eventId, const Logic::EventGuildUser& user, bool isLeaderRow, bool viewerLeads,
                  Callback dismiss, Callback leave);
  std::string RowId() const override { return _playerId; }

 private:
  std::string _playerId;
};

}  // namespace Velmo::Pages::Guild
