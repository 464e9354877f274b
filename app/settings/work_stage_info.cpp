/*
 * Copies a work's start parameter into the saved play and turns the saved play into one line of
 * text for the logs. The copy covers the stage fields alone; the turn count and state that the
 * text also shows are taken from the play as it stands.
 */
#include "app/settings/work_stage_info.h"

#include <array>
#include <sstream>

namespace Velmo::Pages::Work {

// turnCount and state are left as they were, so filling a used play does not reset its progress.
void SetStageInfo(App::WorkPlayData& data, const WorkStartParam& param) {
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

const char* StateName(App::WorkState state) {
  // Indexed by the state's numeric value, so the names must keep the enum's order: 2 gives
  // "Ready". A new state needs its name at the same position and a larger array size.
  static constexpr std::array<const char*, 14> kNames = {"None",
                                                         "Create",
                                                         "Ready",
                                                         "Skip",
                                                         "InitTurn",
                                                         "PassiveSkill",
                                                         "SpecialEffectCard",
                                                         "AppealChance",
                                                         "SelectAppealMember",
                                                         "Running",
                                                         "ActiveSkill",
                                                         "EndTurn",
                                                         "Finish",
                                                         "Destroy"};
  // A negative state would turn into a huge index here, so the one upper-bound check rejects it
  // too.
  const auto index = static_cast<std::size_t>(state);
  return index < kNames.size() ? kNames[index] : "None";
}

std::string PrintData(const App::WorkPlayData& data) {
  const auto flag = [](bool value) { return value ? "True" : "False"; };
  std::ostringstream text;
  text << "ID=" << data.workId << "/LV=" << data.level << "/DECK=" << data.deckNo << "/AP=" << data.usedAp
       << "/ATTR=" << data.attribute << "/BOOST=" << data.boost << "/SKIP=" << flag(data.skip)
       << "/TURN=" << data.turnCount << "/STATE=" << StateName(data.state) << "/EVENT=" << data.eventId
       << "/ENCORE=" << flag(data.isEncore);
  return text.str();
}

}  // namespace Velmo::Pages::Work
