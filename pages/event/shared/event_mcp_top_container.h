// The content of a challenge-board event (kind mcp) on the event top page:
// beside the base's end date and buttons, the deadline note of the
// challenges while the event can be played, a text under each of the
// challenge, shop and gacha buttons while that button is off, the challenge
// button opening the event's challenge boards, and buttons to the ordinary
// lesson and work lists, whose plays count on the boards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pages/event/shared/event_top_container.h"

namespace Velmo::Pages::Event {

class EventMcpTopContainer : public Engine::ComponentBase<EventMcpTopContainer, EventTopContainer> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::GameObject> _challengeExpiredText;
  Engine::Handle<Engine::GameObject> _shopExpiredText;
  Engine::Handle<Engine::GameObject> _gachaExpiedText;
  Engine::Handle<Engine::GameObject> _challengeAttentionObject;
  Engine::Handle<Engine::Text> _challengeAttentionText;
  Engine::Handle<UI::ButtonBase> _lessonButton;
  Engine::Handle<UI::ButtonBase> _workButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, const std::function<void()>& done) override;
  void OnClickedChallenge() override;
  void OnClickedLesson();
  void OnClickedWork();

  // The end of the event as the deadline note writes it ("M/d HH:mm"); a
  // text that is no time reads as 1 January, 00:00.
  static std::string DeadlineText(const std::string& endAt);

 private:
  void ShowNotes();
};

}  // namespace Velmo::Pages::Event
