// The member memory page's widgets: the carousel's member picture, and the
// member's name, level and experience gauge.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "masterdata/records/chara.h"
#include "player/records/chara.h"

namespace Velmo::Pages::Memory {

// The level row of a member: the last concierge memory row of the member's
// current level; an empty row when there is none.
::DTO::DTOCharaConciergeMemory LevelRowOf(const Logic::Chara& chara);

class MemoryMemberItem : public Engine::ComponentBase<MemoryMemberItem> {
 public:
  static void RegisterLayoutType();
  // The picture of the member's level row.
  void SetData(const Logic::Chara& chara);
  std::int32_t charaId() const { return _charaId; }
  void RemapReferences(const Engine::ReferenceMap& map) override { _memberImage.Remap(map); }

 private:
  Engine::Handle<Engine::Image> _memberImage;
  std::int32_t _charaId = 0;
};

class MemoryMemberLevelGauge : public Engine::ComponentBase<MemoryMemberLevelGauge> {
 public:
  static void RegisterLayoutType();
  // The experience inside the current level over the level's span; "-"
  // and a full gauge at the highest level.
  void SetData(const Logic::Chara& chara);
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _expGuage.Remap(map);
    _exp.Remap(map);
    _expNext.Remap(map);
  }

 private:
  Engine::Handle<Engine::Slider> _expGuage;
  Engine::Handle<Engine::Text> _exp;
  Engine::Handle<Engine::Text> _expNext;
};

class MemoryMemberLevel : public Engine::ComponentBase<MemoryMemberLevel> {
 public:
  static void RegisterLayoutType();
  void Show(const Logic::Chara& chara);
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _nameText.Remap(map);
    _levelText.Remap(map);
    _expGauge.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<MemoryMemberLevelGauge> _expGauge;
};

}  // namespace Velmo::Pages::Memory
