/*
 * Adds a key visual for the current term, ticket counts and two buttons to the event top content,
 * and turns the hands of a clock. Initialize connects the buttons, lets the base class set up, and
 * fills in the rest from its callback, since those steps read the event's data. The key visual is
 * either one of several laid-out objects or a sprite loaded from the event's bundle.
 * ClockAnimation works apart from the container, advancing its own time each frame and passing two
 * angles to its material.
 */
#include "pages/event/shared/event_ccp_top_container.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/campaign_page_params.h"
#include "app/shell/math_util.h"
#include "app/shell/path_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/time.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/material.h"
#include "masterdata/lookups/campaign_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "pages/event/shared/event_dvr_term_rules.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Event {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

namespace {

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}

}  // namespace

void EventCcpTopContainer::RegisterLayoutType() {
  auto registration = Engine::ComponentRegistry::Register<EventCcpTopContainer>("EventCcpTopContainer");
  RegisterCcpFields(registration);
  // The clock is registered here as well, so registering this container is enough for a layout
  // that uses both.
  ClockAnimation::RegisterLayoutType();
}

void EventCcpTopContainer::RemapReferences(const Engine::ReferenceMap& map) {
  // The base class remaps its own handles; without this call the inherited fields would keep
  // pointing at the objects of the source layout.
  EventTermTopContainer::RemapReferences(map);
  _eventTopKv.Remap(map);
  for (auto& kv : _termKvWithSchedule) kv.Remap(map);
  _getTicketQtyTxt.Remap(map);
  _chanceTicketQtyTxt.Remap(map);
  _votingButton.Remap(map);
  _encoreInfoConfirmButton.Remap(map);
}

// Puts the term id in place of the first "{0}": a template "kv_{0}" with term 3 would give "kv_3".
// KV_IMG_NAME must contain the mark, because replace throws when find returns npos.
std::string EventCcpTopContainer::KeyVisualName(std::int32_t termId) {
  std::string name = KV_IMG_NAME;
  return name.replace(name.find("{0}"), 3, std::to_string(termId));
}

void EventCcpTopContainer::Initialize(std::int32_t eventId, const std::function<void()>& done) {
  Connect(this, _votingButton, &EventCcpTopContainer::OnClickGoToVotingPage);
  Connect(this, _encoreInfoConfirmButton, &EventCcpTopContainer::OnClickGoToEncoreInfoConfirm);
  const Engine::Handle<EventCcpTopContainer> self(this);
  // If the content is gone when the base class calls back, nothing is updated and done is not
  // called. Otherwise done comes last, after the schedule, key visual and ticket counts are set.
  EventPvrTopContainer::Initialize(eventId, [self, done] {
    EventCcpTopContainer* content = self.get();
    if (!content) return;
    content->UpdateSchedule(Player::UserData::Event().GetUserPoint(content->_eventData.id, 0));
    content->UpdateKeyVisual();
    content->UpdateTicketQty();
    if (done) done();
  });
}

void EventCcpTopContainer::UpdateKeyVisual() {
  const std::int32_t term = CurrentTerm().id;
  // A layout with a list of objects is served by switching them, and no picture is loaded.
  // Unchanged leaves them as they are, ShowOne leaves one active, and any other choice hides them
  // all. With three objects, ShowOne and index 1, only the second is active.
  if (!_termKvWithSchedule.empty()) {
    const KeyVisual kv = KeyVisualOf(term, _termKvWithSchedule.size());
    if (kv.choice == KeyVisualChoice::Unchanged) return;
    for (std::size_t i = 0; i < _termKvWithSchedule.size(); ++i) {
      if (Engine::GameObject* object = _termKvWithSchedule[i].get())
        object->SetActive(kv.choice == KeyVisualChoice::ShowOne && i == kv.index);
    }
    return;
  }
  if (!_eventTopKv) return;
  const std::string bundle = App::PathUtils::GetEventUniversalAssetsBundlePath(_eventData.type, _eventData.moduleName);
  // A bundle unknown to the download manager is not requested, and the laid-out picture stays.
  if (!DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) return;
  const std::string name = KeyVisualName(term);
  const Engine::Handle<EventCcpTopContainer> self(this);
  // A picture that does not load leaves the key visual as laid out.
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [self, name](const LoadBundleData& data) {
        // The content may have closed during the download, so the image is looked up again through
        // the handle. The sprite changes only if the bundle holds an asset of that name.
        EventCcpTopContainer* content = self.get();
        Engine::Image* image = content ? content->_eventTopKv.get() : nullptr;
        if (auto loader = data.assetBundleLoader(); image && loader) {
          if (auto sprite = loader->LoadAsset<Engine::SpriteAsset>(name)) image->sprite = sprite->name();
        }
      },
      Networking::DownloadAsset::TextErrorCallback([](const std::string&) {}));
}

void EventCcpTopContainer::UpdateTicketQty() {
  SetText(_getTicketQtyTxt, std::to_string(Logic::GetItemById(_getTicketItemId).number));
  SetText(_chanceTicketQtyTxt, std::to_string(Logic::GetItemById(_chanceItemId).number));
}

// A voting campaign comes first and a freebie campaign is the fallback; an id below 1 means there
// is none. With voting 0 and freebie 7 the page opens with id 7 and type "freebie". With neither,
// the tap does nothing.
void EventCcpTopContainer::OnClickGoToVotingPage() {
  namespace Lookups = MasterData::Lookups;
  std::int32_t managerId = Lookups::CampaignVotingManager::GetCurrentShowCampaignId();
  std::string type = "voting";
  if (managerId < 1) {
    managerId = Lookups::CampaignFreebieManager::GetCurrentShowCampaignId();
    type = "freebie";
  }
  if (managerId < 1) return;
  auto param = std::make_shared<App::CampaignTopSceneParam>();
  param->managerId = managerId;
  param->campaignType = type;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kCampaignTopPage, param);
}

void EventCcpTopContainer::OnClickGoToEncoreInfoConfirm() { OnClickEncoreInfo(); }

// The clock ------------------------------------------------------------------------

void ClockAnimation::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ClockAnimation>("ClockAnimation")
      .Field("_clockMaterial", &ClockAnimation::_clockMaterial)
      .Field("_image", &ClockAnimation::_image)
      .Field("_perSecond", &ClockAnimation::_perSecond);
}

void ClockAnimation::Start() {
  // Time restarts at 0, and the material is copied before the first UpdateAngle so that the angles
  // go to the copy.
  _seconds = 0;
  // A copy of its own, so that other clocks keep their hands.
  if (Engine::Image* image = _image.get()) image->material = std::make_shared<Engine::Material>(_clockMaterial);
  UpdateAngle();
}

void ClockAnimation::Update() {
  // Scaled by the frame time, so the speed does not depend on the frame rate: with _perSecond at
  // 60, a frame of 0.5 seconds adds 30.
  _seconds += _perSecond * static_cast<float>(Engine::Time::deltaTime());
  UpdateAngle();
}

// Both hands are worked out from the same _seconds, which keeps them in step with each other.
void ClockAnimation::UpdateAngle() {
  Engine::Image* image = _image.get();
  if (!image) return;
  image->SetMaterialFloat(kLongHandAngle, App::MathUtil::CalcMinutesAngle(_seconds));
  image->SetMaterialFloat(kShortHandAngle, App::MathUtil::CalcHourAngle(_seconds));
}

}  // namespace Velmo::Pages::Event
