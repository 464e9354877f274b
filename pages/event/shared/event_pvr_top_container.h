// The content of the standard point event (and the base of every kind's
// content but the campaign's): the player's total points and rank, the
// next and the pickup point reward, and the lesson, work, encore, reward,
// ranking and special-bonus buttons. The work and encore buttons offer to
// resume or give up an event work the server still runs
// (event_work_resume.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/shell/icon.h"
#include "masterdata/event/generated/event_tables_pvr.h"
#include "pages/event/shared/event_pvr_work_button.h"
#include "pages/event/shared/event_top_container.h"
#include "player/records/work.h"

namespace Velmo::Pages::Event {

// Derived kinds reuse the refreshes and click handlers and adjust them through the virtual
// methods. Handles set by the layout can be empty, and the refreshes check each one before using
// it.
class EventPvrTopContainer : public Engine::ComponentBase<EventPvrTopContainer, EventTopContainer> {
 public:
  // Page names passed to the scene manager; they must match the names the pages are known by.
  static constexpr const char* kLessonListPage = "lesson_list";
  static constexpr const char* kEncoreInfoPage = "work/encore_info/index";
  static constexpr const char* kWorkDetailPage = "work/detail/index";

  // Set by the layout.
  Engine::Handle<Engine::Text> _totalPointText;
  // Next-reward slot: points still missing, reward icon and completed mark. UpdateRewards writes
  // the three together.
  Engine::Handle<Engine::Text> _nextRewardPointText;
  Engine::Handle<App::Icon> _nextRewardIcon;
  Engine::Handle<Engine::GameObject> _nextRewardCompletedImage;
  // Pickup slot, built the same way from the same rows, but with the pickup flag set.
  Engine::Handle<Engine::Text> _pickupRewardPointText;
  Engine::Handle<App::Icon> _pickupRewardIcon;
  Engine::Handle<Engine::GameObject> _pickupRewardCompletedImage;
  Engine::Handle<Engine::Text> _rankText;
  Engine::Handle<EventPvrWorkButton> _workButton;
  // Covers over the lesson and work buttons, hidden by UpdatePvrButtons while the event can be
  // played.
  Engine::Handle<Engine::GameObject> _lessonButtonExpired;
  Engine::Handle<Engine::GameObject> _workButtonExpired;
  // Shown for rankings that have a picture. This container, `_rankText` and `_rankProgressingText`
  // exclude each other; UpdatePoint shows at most one of them.
  Engine::Handle<Engine::GameObject> _topRankContainer;
  Engine::Handle<Engine::Text> _topRankText;
  Engine::Handle<Engine::Image> _topRankImage;
  // Sprite names in rank order, the first entry for rank 1. The length also tells RankViewOf how
  // many top ranks have a picture, so adding an entry changes the rule as well as the look.
  std::vector<std::string> _topRankSpriteList;
  Engine::Handle<Engine::Text> _rankProgressingText;
  Engine::Handle<UI::ButtonBase> _lessonButton;
  Engine::Handle<UI::ButtonBase> _encoreInfoButton;
  Engine::Handle<UI::ButtonBase> _rewardButton;
  Engine::Handle<UI::ButtonBase> _rankingButton;
  Engine::Handle<UI::ButtonBase> _specialButton;
  // Shown with its pickup counterpart when the event can no longer be played and no process is
  // progressing.
  Engine::Handle<Engine::GameObject> _nextRewardExpiredObject;
  Engine::Handle<Engine::GameObject> _pickupRewardExpiredObject;

  // Registers this type under its own name. A derived kind registers its own type and hands that
  // registration to RegisterPvrFields, so inherited fields are bound too.
  static void RegisterLayoutType();
  // Registers the base's and this content's fields for the layout type of
  // a kind content derived from it.
  template <class Registration>
  static Registration& RegisterPvrFields(Registration& registration);
  // Overrides must call this version, or the handles declared here keep pointing at the objects
  // they were copied from.
  void RemapReferences(const Engine::ReferenceMap& map) override;

  // `done` may be empty. It runs after the first refresh, and not at all if the content has gone
  // by then.
  void Initialize(std::int32_t eventId, const std::function<void()>& done) override;
  // Reward rows for the two slots. EventPrdTopContainer overrides this to supply its own rows.
  virtual std::vector<::DTO::DTOEventPvrPointReward> PointRewards() const;

  // The three refreshes read the stored player data anew on each call, so they can be repeated
  // after a change. `_eventData` must be filled first.
  void UpdateRewards();
  void UpdatePoint();
  void UpdatePvrButtons();
  // Null when the layout sets no total text.
  Engine::Text* TotalPointText() const { return _totalPointText.get(); }

  void OnClickedLesson();
  void OnClickedWork();
  void OnClickedEncore();
  void OnClickEncoreInfo();
  void OnClickedReward();
  void OnClickedRanking();
  void OnClickedSpecial();

  // event_work_resume.cpp: an event work or encore the server still runs.
  bool IsExistWorkStatus() const;
  void ShowWorkResumePopup();
  void ShowEncoreResumePopup();

 private:
  void ShowResumePopup(const Logic::BaseWorkStatus& running, bool encore);
  void SendRetire(bool encore);
  void Resume(const Logic::BaseWorkStatus& running, bool encore);
  // Takes the page type as an integer, which keeps App::RankingPageType out of this header.
  void OpenRanking(std::int32_t pageType);
};

// Defined in the header because each derived kind instantiates it with its own registration type.
template <class Registration>
Registration& EventPvrTopContainer::RegisterPvrFields(Registration& registration) {
  // Base fields come first, and the registration is returned so that a derived kind can append its
  // own. The strings are the keys the layout uses, so renaming one also requires changing the
  // layouts.
  return RegisterBaseFields(registration)
      .Field("_totalPointText", &EventPvrTopContainer::_totalPointText)
      .Field("_nextRewardPointText", &EventPvrTopContainer::_nextRewardPointText)
      .Field("_nextRewardIcon", &EventPvrTopContainer::_nextRewardIcon)
      .Field("_nextRewardCompletedImage", &EventPvrTopContainer::_nextRewardCompletedImage)
      .Field("_pickupRewardPointText", &EventPvrTopContainer::_pickupRewardPointText)
      .Field("_pickupRewardIcon", &EventPvrTopContainer::_pickupRewardIcon)
      .Field("_pickupRewardCompletedImage", &EventPvrTopContainer::_pickupRewardCompletedImage)
      .Field("_rankText", &EventPvrTopContainer::_rankText)
      .Field("_workButton", &EventPvrTopContainer::_workButton)
      .Field("_lessonButtonExpired", &EventPvrTopContainer::_lessonButtonExpired)
      .Field("_workButtonExpired", &EventPvrTopContainer::_workButtonExpired)
      .Field("_topRankContainer", &EventPvrTopContainer::_topRankContainer)
      .Field("_topRankText", &EventPvrTopContainer::_topRankText)
      .Field("_topRankImage", &EventPvrTopContainer::_topRankImage)
      .Field("_topRankSpriteList", &EventPvrTopContainer::_topRankSpriteList)
      .Field("_rankProgressingText", &EventPvrTopContainer::_rankProgressingText)
      .Field("_lessonButton", &EventPvrTopContainer::_lessonButton)
      .Field("_encoreInfoButton", &EventPvrTopContainer::_encoreInfoButton)
      .Field("_rewardButton", &EventPvrTopContainer::_rewardButton)
      .Field("_rankingButton", &EventPvrTopContainer::_rankingButton)
      .Field("_specialButton", &EventPvrTopContainer::_specialButton)
      .Field("_nextRewardExpiredObject", &EventPvrTopContainer::_nextRewardExpiredObject)
      .Field("_pickupRewardExpiredObject", &EventPvrTopContainer::_pickupRewardExpiredObject);
}

}  // namespace Velmo::Pages::Event
