// One member's button on the member top page: the member's picture from
// the language's collection bundle, and a "!" badge while the member has
// unread memory content (never after the end of the service).
#pragma once

#include <cstdint>
#include <string>

#include "app/widgets/badge.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "masterdata/records/chara.h"

namespace Velmo::Pages::Memory {

class MemoryMemberTopItem : public Engine::ComponentBase<MemoryMemberTopItem> {
 public:
  static constexpr const char* kCollectionBundle = "initial/textures/page/zemra/collection";

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _chara.Remap(map);
    _badge.Remap(map);
  }

  // The bundle of the UI language (2 Korean, else Japanese) and the sprite
  // of a member ("collection_btn_member_" and the id in two digits at least).
  static std::string BundleName(std::int32_t uiLanguage);
  static std::string SpriteName(std::int32_t charaId);
  // Whether the member's badge shows.
  static bool HasUnread(std::int32_t charaId);

  void Setup(const ::DTO::DTOChara& row);
  std::int32_t charaId() const { return _charaId; }
  App::Badge* badge() const { return _badge.get(); }

 private:
  Engine::Handle<Engine::Image> _chara;
  Engine::Handle<App::Badge> _badge;
  std::int32_t _charaId = 0;
};

}  // namespace Velmo::Pages::Memory
