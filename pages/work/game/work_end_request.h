// The end of a played work: the post built from the saved turns (one turn
// per pick, its sets in pick order with their card and type), sent as the
// regular, event or encore end by the play's kind, or as tutorial step 5
// while the tutorial runs. The requests' own handlers keep the answer in
// the saved play; the tutorial's answer is copied here.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/settings/saved_play_records.h"
#include "net/endpoints/work/work_response.h"
#include "pages/work/game/work_start_param.h"

namespace Velmo::Pages::Work {

std::vector<API::WorkTurn> BuildEndTurns(const App::WorkPlayData& data);

// Sends the end; `onSuccess` runs once the answer is in. A failure is left
// to the common error handling of the API client.
// The tutorial's answer is copied into `data`.
void SendWorkEnd(const WorkStartParam& param, const std::shared_ptr<App::WorkPlayData>& data,
                 std::function<void()> onSuccess);

}  // namespace Velmo::Pages::Work
