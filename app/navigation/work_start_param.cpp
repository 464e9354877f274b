/*
 * Copies the stage fields one by one; isSpecial, campaignId and stoppedBgmId stay behind, and the
 * record's other fields keep their values.
 */
#include "app/navigation/work_start_param.h"

namespace Velmo::App {

void SetStageInfo(WorkPlayData& data, const WorkStartParam& param) {
  data.deckNo = param.deckNo;
  data.isEncore = param.isEncore;
  data.eventId = param.eventId;
  data.workId = param.workId;
  data.usedAp = param.usedAp;
  data.level = param.level;
  data.attribute = param.attribute;
  data.boost = param.boost;
  data.skip = param.skip;
}

}  // namespace Velmo::App
