// The encore name plate and the pickup reward balloons, shown by the
// encore info page's cells and by the work cell when it stands for an
// encore. Encore kinds come from the row's `encoreType` text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/ui/text.h"
#include "masterdata/records/work.h"

namespace Velmo::Pages::Work {

enum class EncoreType : std::int32_t { normal = 0, extra = 1, loop = 2 };
// The kind a row's `encoreType` names; none for an empty or unknown text.
std::optional<EncoreType> ParseEncoreType(std::string_view text);

// The plate: the character's name for an `extra` encore, else a label.
class WorkIconNameComponent : public Engine::ComponentBase<WorkIconNameComponent> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::GameObject> _nameWithCharaId;
  Engine::Handle<Engine::Text> _characterName;
  Engine::Handle<Engine::GameObject> _nameWithoutCharaId;
  Engine::Handle<Engine::Text> _titleName;

  static void RegisterLayoutType();
  void SetUp(const ::DTO::DTOWork& row);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _nameWithCharaId.Remap(map);
    _characterName.Remap(map);
    _nameWithoutCharaId.Remap(map);
    _titleName.Remap(map);
  }
};

// The two balloons: the clears left to the sure pickup reward (or the tip
// of a `normal` encore), and the mark that it was received.
class EncoreRewardInfoBalloonComponent : public Engine::ComponentBase<EncoreRewardInfoBalloonComponent> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::GameObject> _nextXTimeToGetPickUpRewardBalloon;
  Engine::Handle<Engine::Text> _remainText;
  Engine::Handle<Engine::GameObject> _alreadyGetPickupRewardBalloon;

  static void RegisterLayoutType();
  void SetUp(std::int32_t eventId, const ::DTO::DTOWork& row, bool isEncore);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _nextXTimeToGetPickUpRewardBalloon.Remap(map);
    _remainText.Remap(map);
    _alreadyGetPickupRewardBalloon.Remap(map);
  }
};

}  // namespace Velmo::Pages::Work
