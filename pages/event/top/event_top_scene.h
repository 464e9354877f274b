// The event top page "event/top/index", the hub of one event: it picks the
// event (the parameter's, or the first one shown now), joins the player to
// it (the start request, then the opening story) or closes it for the
// player once play is over (the end request, then the ending story), then
// loads the content of the event's kind from the event's content bundle
// under `_container`, plays the event's music and shows the entry popups.
// Everything on the page but the header and footer is the content's.
//
// No wait is left open: an entry request that fails, a content bundle that
// does not load and a content that never reports ready all end, once the
// popups of the error policy are closed or the page's bound has passed
// (`entryTimeOutSeconds`), with a message and a step back in the history.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/navigation/event_top_param.h"
#include "engine/core/routine.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "pages/event/shared/event_top_container.h"
#include "player/records/progress.h"

namespace Velmo::Pages::Event {

class EventTopScene : public Engine::ComponentBase<EventTopScene, Game::PageSceneRoot<App::EventTopParam>>,
                      public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = "event/top/index";
  static constexpr const char* EVENT_CONTAINER_PATH_FORMAT = "partial/page/event/top/container/{0}";
  static constexpr const char* kStoryPage = "story";
  static constexpr const char* kTipsKey = "EventTop";
  static constexpr std::int32_t kOpeningStory = 1;
  static constexpr std::int32_t kEndingStory = 2;
  // Seconds without an open popup that the entry may take before the page
  // gives up; the requests' and bundles' own bounds lie below it.
  static constexpr double kDefaultEntryTimeOutSeconds = 30.0;
  static double entryTimeOutSeconds;

  // Set by the layout.
  Engine::Handle<Engine::GameObject> _container;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { _container.Remap(map); }

  using Game::PageSceneRoot<App::EventTopParam>::Create;
  void Create(std::shared_ptr<App::EventTopParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  static std::string ContainerBundleName(const ::DTO::DTOEventManager& row);

  const ::DTO::DTOEventManager& eventData() const { return _eventData; }
  EventTopContainer* topContainer() const { return _topContainer.get(); }
  bool hasGivenUp() const { return _givenUp; }
  bool popupsShown() const { return _popupsShown; }

 protected:
  void Update() override;

 private:
  template <class Request, class OnSuccess>
  void SendEntryRequest(OnSuccess onSuccess);
  void SendRequests(const std::function<void()>& done);
  void SendStart(const std::function<void()>& done);
  void SendEnd(const std::function<void()>& done);
  void SendItemGet(const std::function<void()>& done);
  void LoadContainer();
  void ShowContainer(const std::string& layoutText);
  void OnContainerReady();
  void EventTopBGM();
  Engine::Routine ShowPopups();
  bool IsJoinedGuild() const;
  // The first story row of the kind; none without one.
  bool OpenStory(std::int32_t typeId, bool ending);
  // The entry stops here: the page fades in, and once no popup is open it
  // goes back in the history; with `tell` a message says so first.
  void GiveUp(bool tell);
  // A request of the entry failed: the error policy has shown its popup.
  void OnRequestFailed();

  std::shared_ptr<App::EventTopParam> _param;
  ::DTO::DTOEventManager _eventData;
  std::vector<Logic::Reward> _rewardList;
  std::int64_t _benefitPoint = 0;
  bool _isTipsFirst = false;
  bool _showGuildRankingRewards = false;
  bool _showBenefitResult = false;
  Engine::Handle<EventTopContainer> _topContainer;
  bool _givenUp = false;
  bool _leaving = false;
  bool _detoured = false;
  bool _popupsShown = false;
  double _waited = 0;
};

}  // namespace Velmo::Pages::Event
