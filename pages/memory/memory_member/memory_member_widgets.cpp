/*
 * Fills the member page's picture, name, level and experience gauge from one member's record. The
 * picture depends on the member's current level through the concierge memory row, while the texts
 * and gauge come from the record itself. The level widget passes the same record on to its gauge,
 * so the two agree. Widgets register their handle fields by name for the layout, and a handle the
 * layout leaves empty is skipped.
 */
#include "pages/memory/memory_member/memory_member_widgets.h"

#include <string>

#include "app/shell/sprite_utils.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Memory {

::DTO::DTOCharaConciergeMemory LevelRowOf(const Logic::Chara& chara) {
  ::DTO::DTOCharaConciergeMemory found;
  // The level is read once, before the loop, and compared with each row of the member.
  const std::int32_t level = chara.Level();
  for (const auto& row : Game::MasterDataAccessor::charaConciergeMemory().All(chara.masterId)) {
    // No break here: a later row of the same level replaces an earlier one, so the table's order
    // decides.
    if (row.charaLevel == level) found = row;
  }
  return found;
}

void MemoryMemberItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MemoryMemberItem>("MemoryMemberItem")
      .Field("_memberImage", &MemoryMemberItem::_memberImage);
}

void MemoryMemberItem::SetData(const Logic::Chara& chara) {
  _charaId = chara.masterId;
  // Without a matching level row, the image id passed on is that of a default-built row.
  if (Engine::Image* image = _memberImage.get())
    App::SpriteUtils::SetMemberSprite(chara.masterId, LevelRowOf(chara).charaImgId, image, nullptr);
}

void MemoryMemberLevelGauge::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MemoryMemberLevelGauge>("MemoryMemberLevelGauge")
      .Field("_expGuage", &MemoryMemberLevelGauge::_expGuage)
      .Field("_exp", &MemoryMemberLevelGauge::_exp)
      .Field("_expNext", &MemoryMemberLevelGauge::_expNext);
}

void MemoryMemberLevelGauge::SetData(const Logic::Chara& chara) {
  // The three parts are filled together or not at all, so a partly set layout shows no
  // half-updated gauge.
  if (!_expGuage || !_exp || !_expNext) return;
  // The highest level returns before the span is computed, so NextLevelExp is not asked for there.
  if (chara.IsAtLevelMax()) {
    _exp->text = "-";
    _expNext->text = "-";
    _expGuage->SetValue(1, false);
    return;
  }
  // With experience 250, TotalExp 200 and NextLevelExp 300, the texts read "50" and "100" and the
  // gauge stands at 0.5.
  const std::int32_t inLevel = chara.experience - chara.TotalExp();
  const std::int32_t span = chara.NextLevelExp() - chara.TotalExp();
  _exp->text = std::to_string(inLevel);
  _expNext->text = std::to_string(span);
  // A level table without a span gives an empty gauge, never a division by 0.
  _expGuage->SetValue(span > 0 ? static_cast<float>(inLevel) / static_cast<float>(span) : 0.0f, false);
}

void MemoryMemberLevel::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MemoryMemberLevel>("MemoryMemberLevel")
      .Field("_nameText", &MemoryMemberLevel::_nameText)
      .Field("_levelText", &MemoryMemberLevel::_levelText)
      .Field("_expGauge", &MemoryMemberLevel::_expGauge);
}

void MemoryMemberLevel::Show(const Logic::Chara& chara) {
  if (MemoryMemberLevelGauge* gauge = _expGauge.get()) gauge->SetData(chara);
  if (Engine::Text* name = _nameText.get())
    name->text = ::DTO::Accessor::MessageMasterAccessor::GetMessage(std::string_view(chara.Master().name));
  if (Engine::Text* level = _levelText.get()) level->text = std::to_string(chara.Level());
}

}  // namespace Velmo::Pages::Memory
