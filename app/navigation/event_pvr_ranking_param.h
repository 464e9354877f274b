// The parameter of the event ranking page "event/ranking/index": the tab the
// caller wants first, the event, and the snapshot the page takes of the
// player's guild and ranking records when it opens.
#pragma once

#include <cstdint>

#include "player/event/event_records.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

enum class RankingPageType : std::int32_t {
  PointReward = 1,
  RankingReward = 2,
  Ranking = 3,
  GuildRankingReward = 4,
  GuildRanking = 5,
  GuildPointReward = 6,
  CharaPointReward = 7,
};

class EventPvrRankingParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "event/ranking/index";

  // Filled by the page when it is created, replacing what the caller put
  // there: the own-rank texts and reached marks read these copies, so they
  // stay as they were while the page is open.
  struct SceneTabLocalParam {
    Logic::EventGuildInfo myGuildInfo;
    Logic::EventRanking myRanking;
  };

  RankingPageType pageType = RankingPageType::PointReward;
  std::int32_t eventId = 0;
  SceneTabLocalParam sceneLocalParam;
};

}  // namespace Velmo::App
