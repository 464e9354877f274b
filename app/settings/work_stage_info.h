// The saved work play's side of the work game's parameter: the copy of the
// parameter's stage fields into the saved play, and the saved play as text
// for the logs.
#pragma once

#include <string>

#include "app/navigation/work_start_param.h"
#include "app/settings/saved_play_records.h"

namespace Velmo::Pages::Work {

// Copies deckNo, isEncore, eventId, workId, usedAp, level, attribute, boost
// and skip from the parameter.
void SetStageInfo(App::WorkPlayData& data, const WorkStartParam& param);
// "ID=1/LV=2/DECK=1/AP=1/ATTR=1/BOOST=1/SKIP=False/TURN=0/STATE=Ready/EVENT=0/ENCORE=False"
std::string PrintData(const App::WorkPlayData& data);
// The name of a state ("Ready"); "None" for a value outside the list.
const char* StateName(App::WorkState state);

}  // namespace Velmo::Pages::Work
