/*
 * Fills one work cell from a Param and wires its tap. SetData is the entry point and may run many
 * times on the same cell, so the optional parts are switched back to their hidden state before the
 * new work decides whether they show. The tap listener is kept apart from the data: it is attached
 * once and looks at the cell's state when it fires. Widgets the layout leaves out are skipped.
 */
#include "pages/work/shared/work_list_item.h"

#include <string>

#include "app/shell/date_time_util.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/lookups/campaign_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "pages/work/shared/work_bundle.h"
#include "player/logic/work_rules.h"

namespace Velmo::Pages::Work {

using ::DTO::Accessor::MessageMasterAccessor;

void WorkListItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkListItem>("WorkListItem")
      .Field("_workImage", &WorkListItem::_workImage)
      .Field("_workName", &WorkListItem::_workName)
      .Field("_levelText", &WorkListItem::_levelText)
      .Field("_remainingTimeArea", &WorkListItem::_remainingTimeArea)
      .Field("_remainingTimeText", &WorkListItem::_remainingTimeText)
      .Field("_lockedView", &WorkListItem::_lockedView)
      .Field("_lockedMessage", &WorkListItem::_lockedMessage)
      .Field("_levelView", &WorkListItem::_levelView)
      .Field("_button", &WorkListItem::_button)
      .Field("_campaignFrame", &WorkListItem::_campaignFrame)
      .Field("_campaignBalloon", &WorkListItem::_campaignBalloon)
      .Field("_encoreRewardInfoBalloon", &WorkListItem::_encoreRewardInfoBalloon)
      .Field("_workIconNameComponent", &WorkListItem::_workIconNameComponent);
}

// Covers the same handles as RegisterLayoutType; a handle added there needs its line here too.
void WorkListItem::RemapReferences(const Engine::ReferenceMap& map) {
  _workImage.Remap(map);
  _workName.Remap(map);
  _levelText.Remap(map);
  _remainingTimeArea.Remap(map);
  _remainingTimeText.Remap(map);
  _lockedView.Remap(map);
  _lockedMessage.Remap(map);
  _levelView.Remap(map);
  _button.Remap(map);
  _campaignFrame.Remap(map);
  _campaignBalloon.Remap(map);
  _encoreRewardInfoBalloon.Remap(map);
  _workIconNameComponent.Remap(map);
}

void WorkListItem::SetData(const Param& param) {
  _param = param;
  // Set before the helpers run, because the countdown, the campaign and the lock look the work up
  // by _workId, not by the param.
  _workId = param.dtoWork.id;
  ShowWorkSprite(kCommonBundle, param.dtoWork.icon, _workImage);
  SetName(param);
  // SetCountdown only ever turns this area on, so without this a reused cell would keep the area
  // of its last work.
  SetShown(_remainingTimeArea, false);
  if (Engine::Text* level = _levelText.get()) {
    level->text = std::to_string(Logic::GetNextWorkLevel(_workId, param.eventId, param.isEncore));
  }
  SetCountdown(param);
  InitializeCampaign(param.isListView);
  SetLock(param);
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(param.isButton);
  if (EncoreRewardInfoBalloonComponent* balloon = _encoreRewardInfoBalloon.get()) {
    balloon->SetUp(param.eventId, param.dtoWork, param.isEncore);
  }
}

void WorkListItem::SetName(const Param& param) {
  Engine::Text* name = _workName.get();
  // The plate goes off and the plain name on before the cases below, so a cell that last showed an
  // encore returns to text.
  if (WorkIconNameComponent* plate = _workIconNameComponent.get()) plate->gameObject()->SetActive(false);
  if (!name) return;
  name->gameObject()->SetActive(true);
  // Event id 3 with isEncore shows the plate in place of the text, event id 3 without it takes the
  // name from the event manager, and event id 0 takes it from the message master, even when
  // isEncore is set.
  if (param.eventId >= 1 && param.isEncore) {
    name->gameObject()->SetActive(false);
    if (WorkIconNameComponent* plate = _workIconNameComponent.get()) {
      plate->gameObject()->SetActive(true);
      plate->SetUp(param.dtoWork);
    }
  } else if (param.eventId < 1) {
    name->text = MessageMasterAccessor::GetMessage(std::string_view(param.dtoWork.name));
  } else {
    name->text = Game::MasterDataAccessor::eventManager().GetMessage(param.eventId, param.dtoWork.name);
  }
}

void WorkListItem::SetCountdown(const Param& param) {
  const Logic::BaseWorkScore* score = Logic::GetWorkScore(_workId, param.eventId, param.isEncore);
  if (!score || !param.showRemainingTime) return;
  const Engine::TimeSpan remaining = App::DateTimeUtil::GetRemainingTime(score->expireAt);
  // A run that has just ended or is past its end leaves the area hidden, as does a work without a
  // score record.
  if (remaining.TotalSeconds() <= 0) return;
  SetShown(_remainingTimeArea, true);
  if (App::CountDownTimeText* countdown = _remainingTimeText.get()) {
    countdown->SetTime(static_cast<int>(remaining.TotalSeconds()), nullptr);
  }
}

void WorkListItem::InitializeCampaign(bool isListView) {
  SetShown(_campaignBalloon, false);
  SetShown(_campaignFrame, false);
  const ::DTO::DTOCampaignWorkExtend campaign =
      MasterData::Lookups::CampaignWorkExtend::FindInTermCampaignWithWorkId(_workId);
  // An id of 0 counts as no running campaign, and both parts stay hidden.
  if (campaign.id == 0) return;
  SetShown(_campaignBalloon, true);
  const auto message = Game::MasterDataAccessor::campaignWorkMessage().Find(campaign.messageMasterId);
  if (UI::CommonCampaignBalloon* balloon = _campaignBalloon.get()) {
    balloon->Initialize(message.chapterMessageId, message.chapterValueMessageId);
  }
  SetShown(_campaignFrame, isListView);
}

void WorkListItem::SetLock(const Param& param) {
  // Only a plain work, event id 0, can be locked; for an event work the unlock rule is not asked.
  _locked = param.eventId == 0 && !Logic::IsUnlockedWork(_workId);
  SetShown(_lockedView, _locked);
  SetShown(_levelView, !_locked);
  if (UI::ButtonBase* button = _button.get()) {
    // The lock only takes the press animation away. Whether the button is enabled follows isButton
    // in SetData.
    button->animationParam = _locked ? UI::ButtonBase::animationList::none : UI::ButtonBase::animationList::scale;
  }
}

void WorkListItem::AddOnClickEventOnce(std::function<void(std::int32_t)> action) {
  if (_addedOnClickEvent) return;
  UI::ButtonBase* button = _button.get();
  if (!button) return;
  // Set only after a button was found, so a call that found none can be repeated. Once set, later
  // actions are ignored, even different ones.
  _addedOnClickEvent = true;
  // The listener keeps a handle instead of a bare pointer and checks it at the tap. The id is read
  // then too: a cell wired while showing work 5 and refilled with work 9 reports 9.
  const Engine::Handle<WorkListItem> self(this);
  button->onClick.AddListener([self, action = std::move(action)] {
    if (const WorkListItem* cell = self.get()) action(cell->_workId);
  });
}

}  // namespace Velmo::Pages::Work
