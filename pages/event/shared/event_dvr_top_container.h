// The contents of the event top page for the kinds with schedule terms.
// `EventTermTopContainer` holds what they share: the term block (shown
// while the current term is displayed, its countdown, the point title and
// the point of the term) and the point rewards of the current term. The
// duel content `EventDvrTopContainer` adds the lottery-ticket counters,
// each `EventDvrLotteryItemContainer` naming the tickets held and opening
// the lottery's result once it is confirmed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "masterdata/event/generated/event_tables_dvr.h"
#include "pages/event/shared/event_pvr_top_container.h"

namespace Velmo::Pages::Event {

class EventTermTopContainer : public EventPvrTopContainer {
 public:
  // Set by the layout.
  Engine::Handle<Engine::GameObject> _scheduleObject;
  Engine::Handle<Engine::Text> _scheduleLabelText;
  Engine::Handle<Engine::Text> _scheduleText;
  Engine::Handle<Engine::Text> _pointTitleText;
  Engine::Handle<Engine::Text> _schedulePointText;

  void RemapReferences(const Engine::ReferenceMap& map) override;
  template <class Registration>
  static Registration& RegisterTermFields(Registration& registration);

  // The rewards of the current term.
  std::vector<::DTO::DTOEventPvrPointReward> PointRewards() const override;
  Engine::Text* PointTitleText() const { return _pointTitleText.get(); }

 protected:
  // The term block; `point` is what the term's point line shows.
  void UpdateSchedule(std::int64_t point);
  ::DTO::DTOEventDvrSchedule CurrentTerm() const;
  // The term's name text from the event's message table.
  std::string TermName(const ::DTO::DTOEventDvrSchedule& term) const;
};

template <class Registration>
Registration& EventTermTopContainer::RegisterTermFields(Registration& registration) {
  return RegisterPvrFields(registration)
      .Field("_scheduleObject", &EventTermTopContainer::_scheduleObject)
      .Field("_scheduleLabelText", &EventTermTopContainer::_scheduleLabelText)
      .Field("_scheduleText", &EventTermTopContainer::_scheduleText)
      .Field("_pointTitleText", &EventTermTopContainer::_pointTitleText)
      .Field("_schedulePointText", &EventTermTopContainer::_schedulePointText);
}

// One lottery-ticket counter.
class EventDvrLotteryItemContainer : public Engine::ComponentBase<EventDvrLotteryItemContainer> {
 public:
  static constexpr const char* kLotteryAnimationPage = "event/lottery_animation/index";

  // Set by the layout.
  Engine::Handle<Engine::Text> _possessionText;
  Engine::Handle<UI::ButtonBase> _resultButton;
  Engine::Handle<Engine::Image> _itemImage;
  std::int32_t _lotteryId = 0;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, std::int32_t lotteryId);
  void OnClickedResult();

 private:
  bool connected_ = false;
};

class EventDvrTopContainer : public Engine::ComponentBase<EventDvrTopContainer, EventTermTopContainer> {
 public:
  // Set by the layout.
  std::vector<Engine::Handle<EventDvrLotteryItemContainer>> _lotteryItemList;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, const std::function<void()>& done) override;

 private:
  void UpdateLotteryDetail();
};

}  // namespace Velmo::Pages::Event
