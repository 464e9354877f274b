// The result page's parameter, built when a play ends: the stage of the
// saved play, the figures of the end answer it keeps (scores, points,
// experience, rewards, the members and stories it reports) and the
// leading member of the played team, read from the player record before
// the result page merges the answer into it.
#pragma once

#include <memory>

#include "app/navigation/work_result_param.h"
#include "app/settings/saved_play_records.h"

namespace Velmo::Pages::Work {

std::shared_ptr<WorkResultParam> MakeWorkResultParam(const App::WorkPlayData& data);

}  // namespace Velmo::Pages::Work
