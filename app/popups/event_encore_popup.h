// The encore offer after an event work: a title of the encore's kind
// (normal, extra or loop), the question and, for an encore with a member,
// the member's cut-in and name pictures, loaded while the popup shows. The
// caller's two actions answer it (give up, take it); closing the popup is
// theirs too. A bundle popup ("initial/popup/event/pvr/eventpvrencorepopup").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"

namespace Velmo::App {

struct EventPvrEncorePopupParam {
  std::string cutInCharImage;     // the cut-in's picture name, from the encore row
  std::int32_t cutInCharaId = 0;  // 0: no member
  std::string encoreType;         // "normal", "extra" or "loop"
};

class EventPvrEncorePopup : public Engine::ComponentBase<EventPvrEncorePopup, UI::PopupBase<EventPvrEncorePopupParam>> {
 public:
  using Param = EventPvrEncorePopupParam;
  enum class EncoreType { normal = 0, extra = 1, loop = 2 };
  static constexpr const char* kMemberBundleFolder = "partial/textures/zemra/member/";
  static constexpr const char* kUniversalBundle = "initial/textures/page/zemra/event/universal";

  static void RegisterLayoutType();
  void Initialize(Param param) override;

  // The two bundles of the cut-in; none without a member, or when the
  // picture name is empty or not a plain file name (a name from the tables
  // never reaches the asset store unchecked).
  static std::optional<std::vector<std::string>> CutInBundleNames(std::int32_t charaId, std::string_view image);
  // The name picture of a member in the universal bundle.
  static std::string CharaNameSpriteName(std::int32_t charaId);

  bool isCutInLoading() const { return _isLoading; }
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void LoadCutIn();

  Engine::Handle<Engine::Image> _charaCutInImage;
  Engine::Handle<Engine::Image> _charaNameCutInImage;
  Engine::Handle<Engine::Text> _messageText;
  Engine::Handle<Engine::GameObject> _normalTitle;
  Engine::Handle<Engine::GameObject> _extraTitle;
  Engine::Handle<Engine::GameObject> _loopTitle;
  Param _param;
  bool _isLoading = false;
};

// Both actions are the caller's, unchanged: neither closes the popup.
// True when the popup opened (and so answers through one of them).
bool OpenEventPvrEncorePopup(EventPvrEncorePopup::Param param, UI::Action onClickedNegative,
                             UI::Action onClickedPositive);

void RegisterEventEncorePopupType();

}  // namespace Velmo::App
