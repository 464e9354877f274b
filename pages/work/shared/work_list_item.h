// One cell of the work list, also the banner at the top of the work detail
// page: the work's picture, name, next level, the countdown of its current
// run, the lock and the campaign balloon. The tap action is attached once
// per cell object and reports the work the cell shows at the moment of the
// tap, so a recycled cell reports its current work.
#pragma once

#include <cstdint>
#include <functional>

#include "app/widgets/count_down_time_text.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "masterdata/records/work.h"
#include "pages/work/shared/encore_widgets.h"
#include "ui/button_base.h"
#include "ui/decorative_widgets.h"

namespace Velmo::Pages::Work {

class WorkListItem : public Engine::ComponentBase<WorkListItem, Engine::ListViewCell> {
 public:
  // The work pages' common pictures; they hold the work pictures too.
  static constexpr const char* kCommonBundle = "initial/textures/page/zemra/ingame_work/universal";

  struct Param {
    ::DTO::DTOWork dtoWork;
    bool showRemainingTime = true;
    bool isButton = true;
    std::int32_t eventId = 0;
    bool isEncore = false;
    bool isListView = true;  // in a list the campaign frame shows too
  };

  // Set by the layout.
  Engine::Handle<Engine::Image> _workImage;
  Engine::Handle<Engine::Text> _workName;
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::GameObject> _remainingTimeArea;
  Engine::Handle<App::CountDownTimeText> _remainingTimeText;
  Engine::Handle<Engine::GameObject> _lockedView;
  Engine::Handle<Engine::Text> _lockedMessage;
  Engine::Handle<Engine::GameObject> _levelView;
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::Image> _campaignFrame;
  Engine::Handle<UI::CommonCampaignBalloon> _campaignBalloon;
  Engine::Handle<EncoreRewardInfoBalloonComponent> _encoreRewardInfoBalloon;
  Engine::Handle<WorkIconNameComponent> _workIconNameComponent;  // replaces the name for encores

  static void RegisterLayoutType();

  void SetData(const Param& param);
  // Attaches `action` the first time only; it is called with the work id
  // the cell shows when tapped.
  void AddOnClickEventOnce(std::function<void(std::int32_t)> action);

  std::int32_t workId() const { return _workId; }
  const Param& param() const { return _param; }
  bool isLocked() const { return _locked; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void SetName(const Param& param);
  void SetCountdown(const Param& param);
  void InitializeCampaign(bool isListView);
  void SetLock(const Param& param);

  std::int32_t _workId = 0;
  bool _addedOnClickEvent = false;
  bool _locked = false;
  Param _param;
};

}  // namespace Velmo::Pages::Work
