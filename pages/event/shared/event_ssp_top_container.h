// The term-ranking content of the event top page: the campaign content
// with the player's rank in every term (one `EventTopRankingSetting` per
// schedule term, in table order), the point of the current term, and the
// rank popup of each ended term the player took part in, shown once per
// event and term on this device (the settings record keeps which).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "pages/event/shared/event_ccp_top_container.h"
#include "player/event/event_records.h"

namespace Velmo::Pages::Event {

class EventTopRankingSetting : public Engine::ComponentBase<EventTopRankingSetting> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Text> _rankProgressingText;
  Engine::Handle<Engine::GameObject> _topRankContainer;
  Engine::Handle<Engine::Text> _rankText;
  std::vector<std::string> _topRankSpriteList;
  Engine::Handle<Engine::Text> _topRankText;
  Engine::Handle<Engine::Image> _topRankImage;
  Engine::Handle<Engine::Text> _totalPointText;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void UpdateRanking(const ::DTO::DTOEventManager& row, const Logic::EventRankingScore& score);
};

class EventSspTopContainer : public Engine::ComponentBase<EventSspTopContainer, EventCcpTopContainer> {
 public:
  static constexpr const char* kRankingTitleMessage = "event_ssp_ranking_result_title";

  // Set by the layout.
  std::vector<Engine::Handle<EventTopRankingSetting>> _rankingSetting;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, const std::function<void()>& done) override;
  bool rankPopupsDone() const { return _rankPopupsDone; }

 private:
  void UpdateEventRanking();
  void UpdateTotalPoint();
  Engine::Routine ShowEndScheduleRankPopup();
  bool _rankPopupsDone = false;
};

}  // namespace Velmo::Pages::Event
