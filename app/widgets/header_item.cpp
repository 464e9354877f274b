/*
 * Picks the header types under which a part shows, and fills the diamond and level parts with
 * values read afresh on each call. Nothing is cached here, and an unset text, slider or image is
 * skipped without stopping the rest.
 */
#include "app/widgets/header_item.h"

#include <algorithm>
#include <string>

#include "masterdata/lookups/time_lookups.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/currency.h"
#include "player/logic/level_rules.h"
#include "player/store/user_data.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;

// A part with an empty type list is active under no type.
bool HeaderItem::IsActive(HeaderType type) const {
  return std::find(_activeHeaderTypes.begin(), _activeHeaderTypes.end(), type) != _activeHeaderTypes.end();
}

void HeaderDiamond::InitializeUI() {
  if (Engine::Text* t = _text.get()) t->text = std::to_string(Logic::TotalDiamond());
}

void HeaderLevel::InitializeUI() {
  // Without the constant table the part keeps what it shows.
  const std::optional<int> maxLevel = MasterData::DateTimeUtil::ConstantInt(kMaxLevelConstantId);
  if (!maxLevel) return;
  const int level = Logic::Level();
  const int exp = Player::UserData::experience();
  const int total = Logic::TotalExp();
  const int next = Logic::NextLevelExp();
  const bool atMax = level >= *maxLevel;
  // With level thresholds 100 and 250 and 160 experience, span is 150 and progress 60, so the
  // gauge stands at 0.4. At the maximum level the text shows span over span and the gauge stays at
  // 1.
  const int span = next - total;
  const int progress = atMax ? span : exp - total;
  float gauge = 1.0f;
  // A level whose next threshold equals its own would divide by zero.
  if (!atMax) gauge = span != 0 ? static_cast<float>(progress) / static_cast<float>(span) : 0.0f;
  if (Engine::Text* t = _levelText.get()) t->text = std::to_string(level);
  if (Engine::Text* t = _expText.get())
    t->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction, {progress, span});
  if (Engine::Slider* s = _expGuage.get()) s->SetValue(gauge, false);
  if (Engine::Image* i = _lvMaxImage.get()) i->gameObject()->SetActive(atMax);
}

}  // namespace Velmo::App
