// The card an encore's pickup reward brought, shown large after the play
// that earned it. Its button closes it.
#pragma once

#include "app/widgets/large_card.h"
#include "player/records/card.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Work {

struct WorkEncorePickupRewardParam {
  Player::Card card;  // an empty card when not set
};

class WorkEncorePickupRewardPopup
    : public Engine::ComponentBase<WorkEncorePickupRewardPopup, UI::PopupBase<WorkEncorePickupRewardParam>> {
 public:
  using Param = WorkEncorePickupRewardParam;

  static void RegisterLayoutType();
  void Initialize(Param param) override;

  const Param& param() const { return _param; }

  void RemapReferences(const Engine::ReferenceMap& map) override { _card.Remap(map); }

 private:
  Engine::Handle<App::LargeCard> _card;  // set by the layout
  Param _param;
};

// Opens the card large over the pages, pushed without callbacks: the stack
// gives its button the pop. Nothing while the popup templates are not ready.
void OpenEventEncorePickupRewardPopup(const WorkEncorePickupRewardParam& param);

}  // namespace Velmo::Pages::Work
