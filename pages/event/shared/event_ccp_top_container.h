// The campaign content of the event top page (and the base of the term
// ranking content): the term block with the player's event point, the key
// visual of the current term (one laid-out object per term, or the term's
// picture "event_top_kv_<term>" of the event's universal textures), the
// counters of the two campaign tickets, and the links to the current voting
// or freebie campaign and to the encore information. `ClockAnimation` is
// the clock face these layouts carry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pages/event/shared/event_dvr_top_container.h"

namespace Velmo::Pages::Event {

class EventCcpTopContainer : public Engine::ComponentBase<EventCcpTopContainer, EventTermTopContainer> {
 public:
  static constexpr const char* KV_IMG_BUNDLE_PATH = "partial/textures/zemra/event/{0}/{1}/universal";
  static constexpr const char* KV_IMG_NAME = "event_top_kv_{0}";
  static constexpr const char* kCampaignTopPage = "campaign/top/index";

  // Set by the layout.
  Engine::Handle<Engine::Image> _eventTopKv;
  std::vector<Engine::Handle<Engine::GameObject>> _termKvWithSchedule;
  Engine::Handle<Engine::Text> _getTicketQtyTxt;
  Engine::Handle<Engine::Text> _chanceTicketQtyTxt;
  std::int32_t _getTicketItemId = 4044;
  std::int32_t _chanceItemId = 4045;
  Engine::Handle<UI::ButtonBase> _votingButton;
  Engine::Handle<UI::ButtonBase> _encoreInfoConfirmButton;

  static void RegisterLayoutType();
  template <class Registration>
  static Registration& RegisterCcpFields(Registration& registration);
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, const std::function<void()>& done) override;
  void OnClickGoToVotingPage();
  void OnClickGoToEncoreInfoConfirm();

  static std::string KeyVisualName(std::int32_t termId);

 private:
  void UpdateKeyVisual();
  void UpdateTicketQty();
};

template <class Registration>
Registration& EventCcpTopContainer::RegisterCcpFields(Registration& registration) {
  return RegisterTermFields(registration)
      .Field("_eventTopKv", &EventCcpTopContainer::_eventTopKv)
      .Field("_termKvWithSchedule", &EventCcpTopContainer::_termKvWithSchedule)
      .Field("_getTicketQtyTxt", &EventCcpTopContainer::_getTicketQtyTxt)
      .Field("_chanceTicketQtyTxt", &EventCcpTopContainer::_chanceTicketQtyTxt)
      .Field("_getTicketItemId", &EventCcpTopContainer::_getTicketItemId)
      .Field("_chanceItemId", &EventCcpTopContainer::_chanceItemId)
      .Field("_votingButton", &EventCcpTopContainer::_votingButton)
      .Field("_encoreInfoConfirmButton", &EventCcpTopContainer::_encoreInfoConfirmButton);
}

// A clock face whose two hands are angles of the picture's material: the
// clock runs `_perSecond` clock seconds a real second from 0.
class ClockAnimation : public Engine::ComponentBase<ClockAnimation> {
 public:
  static constexpr const char* kLongHandAngle = "_LongHandAngle";
  static constexpr const char* kShortHandAngle = "_ShortHandAngle";

  // Set by the layout.
  std::string _clockMaterial;  // the shader of the clock material
  Engine::Handle<Engine::Image> _image;
  float _perSecond = 5.0F;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { _image.Remap(map); }
  float seconds() const { return _seconds; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void UpdateAngle();
  float _seconds = 0;
};

}  // namespace Velmo::Pages::Event
