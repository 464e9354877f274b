// The end of a played work: the post built from the saved turns (one turn
// per pick, its sets in pick order with their card and type), sent as the
// regular, event or encore end by the play's kind, or as tutorial step 5
// while the tutorial runs. The requests' own handlers keep the answer in
// the saved play; the tutorial's answer is copied here.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/navigation/work_start_param.h"
#include "app/settings/saved_play_records.h"
#include "net/api/api_request_interfaces.h"
#include "net/endpoints/work/work_response.h"

namespace Velmo::Pages::Work {

std::vector<API::WorkTurn> BuildEndTurns(const App::WorkPlayData& data);

// Runs when a send of the end came back without its answer, after the
// common error handling of the API client took the error; the request
// (none when none could be made) may still be resent by that handling.
using WorkEndFailed = std::function<void(std::weak_ptr<Networking::API::IAPIRequest> request)>;

// Sends the end; `onSuccess` runs once the answer is in, `onFailed` after
// each send that failed. The tutorial's answer is copied into `data`.
void SendWorkEnd(const WorkStartParam& param, const std::shared_ptr<App::WorkPlayData>& data,
                 std::function<void()> onSuccess, const WorkEndFailed& onFailed = nullptr);

}  // namespace Velmo::Pages::Work
