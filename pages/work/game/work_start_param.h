// The work game's names for its page parameter (one class, with the other
// page parameters in app/navigation) and the debug line of a saved play.
#pragma once

#include <string>

#include "app/navigation/work_start_param.h"
#include "app/settings/saved_play_records.h"

namespace Velmo::Pages::Work {

using App::SetStageInfo;
using App::WorkStartParam;

// "ID=1/LV=2/DECK=1/AP=1/ATTR=1/BOOST=1/SKIP=False/TURN=0/STATE=Ready/EVENT=0/ENCORE=False"
std::string PrintData(const App::WorkPlayData& data);
// The name of a state ("Ready"); "None" for a value outside the list.
const char* StateName(App::WorkState state);

}  // namespace Velmo::Pages::Work
