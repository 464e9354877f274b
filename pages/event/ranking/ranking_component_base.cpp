/*
 * Holds the state the tabs share: the bound list view, the parameter and the player's own score
 * texts, all reached through handles that may be empty.
 */
#include "pages/event/ranking/ranking_component_base.h"

#include "pages/event/ranking/ranking_scene_view_helper.h"

namespace Velmo::Pages::Event {

namespace {

// Has static lifetime because Snapshot returns a reference to it when the parameter carries no
// scene.
const App::EventPvrRankingParam::SceneTabLocalParam kNoSnapshot{};

}  // namespace

Logic::EventRankingScore RankingComponentBase::EventRankingScore() const { return Snapshot().myRanking.MyselfScore(0); }

void RankingComponentBase::SetRankingText(bool isGuild) {
  Logic::EventRankingScore score;
  if (isGuild) {
    const Logic::EventGuildInfo& guild = Snapshot().myGuildInfo;
    score.point = guild.point;
    score.ranking = guild.ranking;
    // A guild counts as joined only with points above zero; at 0 points its rank shows as "-".
    score.isJoin = guild.point > 0;
  } else {
    // A virtual call, so a tab can supply another score.
    score = EventRankingScore();
  }
  RankingSceneViewHelper::SetPointText(score, _rankingTxt.get(), _pointTxt.get());
}

void RankingComponentBase::Bind(const RankingComponentParam& param) {
  if (Engine::RecyclingListView* list = _scroller.get()) list->SetDataSource(this);
  _componentParam = param;
}

const App::EventPvrRankingParam::SceneTabLocalParam& RankingComponentBase::Snapshot() const {
  return _componentParam.RankingSceneParam ? _componentParam.RankingSceneParam->sceneLocalParam : kNoSnapshot;
}

void RankingComponentBase::OnDestroy() {
  if (Engine::RecyclingListView* list = _scroller.get()) {
    // Detaches only itself; a data source set later by another component stays.
    if (list->dataSource() == this) list->SetDataSource(nullptr);
  }
}

}  // namespace Velmo::Pages::Event
