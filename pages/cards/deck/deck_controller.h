// The deck page "deck": the lesson, work and special work decks under three
// tabs, each kind in a swipe carousel of its own (drag, flick or arrows to
// the other decks). A slot opens the card list over this page to pick its
// card; the name (and for work decks the attribute) and the recommended
// deck are edited here, and the card view switch cycles what the slots
// show. All edits stay on copies until the page is left for any page but
// the card list: then the changed decks are saved and the page change
// waits for the answer.
#pragma once

#include <memory>
#include <vector>

#include "app/navigation/deck_param.h"
#include "app/widgets/deck_parts_scroller.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "framework/scene/transition_stopper.h"
#include "pages/cards/deck/deck_edit_session.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Cards {

class DeckController : public Engine::ComponentBase<DeckController, Game::PageSceneRoot<App::DeckParam>>,
                       public Game::IChangeSceneRequestStopper,
                       public Game::ITransitionPageSceneRequestEventHandler,
                       public Game::IPageSceneInAnimationBeginEventHandler,
                       public App::IDeckParamReceiver {
 public:
  static constexpr const char* kPageName = App::DeckParam::kPageName;
  // The card list page, opened over this page to pick a slot's card.
  static constexpr const char* kCardListPageName = App::DeckPartsScroller::kCardListPageName;
  // The longest the first entry waits on the special-work event's answers.
  static constexpr double kEventFetchWaitSeconds = 15.0;

  using Game::PageSceneRoot<App::DeckParam>::Create;
  void Create(std::shared_ptr<App::DeckParam> param) override;
  // The card list page, closing back onto this page, names the kind and
  // deck to show when it shows again.
  void SettingParam(std::shared_ptr<App::DeckParam> param) override {
    if (param) _param = std::move(param);
  }

  // A save started by a page change is still running.
  bool isStopEnable() const override { return _isStop; }
  void OnTransitionSceneRequest(const Game::HandlerParam& param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  void OnClickedLessonTabButton() { OnClickedTabButton(DeckType::Lesson); }
  void OnClickedWorkTabButton() { OnClickedTabButton(DeckType::Work); }
  void OnClickedSpecialWorkTabButton() { OnClickedTabButton(DeckType::SpecialWork); }
  void OpenTeamNameEditPopup();
  void OpenRecommendedPopup();
  void OpenSkillPopup();
  void OnClickedProfile();
  void ViewChange();

  DeckType currentKind() const { return _kind; }
  // The carousel of the kind shown (the lesson one for any other kind).
  App::DeckPartsScroller* GetCurrentDeckParts() const { return DeckParts(_kind); }
  App::DeckPartsScroller* DeckParts(DeckType kind) const;
  const std::shared_ptr<DeckEditSession>& session() const { return _session; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void OnDestroy() override;

 private:
  void Enter(bool firstEntry);
  void SaveRenamed(DeckType kind);
  void RedrawCarousels();
  void ConnectButtons();
  void BuildCarousels();
  void DownloadCardPictures();
  void OnClickedTabButton(DeckType kind);
  void UpdateUI();
  void UpdateActiveDeckRoot();
  void UpdateProfileButton();
  void OnSaveDone(bool saved);

  // Set by the layout, in this order.
  Engine::Handle<UI::ButtonBase> _lessonTab;
  Engine::Handle<UI::ButtonBase> _workTab;
  Engine::Handle<UI::ButtonBase> _specialTab;
  Engine::Handle<Engine::Text> _descriptionText;
  Engine::Handle<UI::ButtonBase> _viewChangeButton;
  Engine::Handle<UI::ButtonBase> _skillButton;
  Engine::Handle<UI::ButtonBase> _profileButton;
  Engine::Handle<Engine::Text> _profileLabel;
  Engine::Handle<Engine::GameObject> _lessonRoot;
  Engine::Handle<Engine::GameObject> _workRoot;
  Engine::Handle<Engine::GameObject> _specialWorkRoot;
  Engine::Handle<App::DeckPartsScroller> _lessonDeckParts;
  Engine::Handle<App::DeckPartsScroller> _workDeckParts;
  Engine::Handle<App::DeckPartsScroller> _specialWorkDeckParts;

  std::shared_ptr<App::DeckParam> _param;
  std::shared_ptr<DeckEditSession> _session;
  DeckType _kind = DeckType::Lesson;
  bool _isFirstView = true;
  bool _isStop = false;
  // The first entry waits on the special-work event's requests.
  bool _isFetchingEvent = false;
  // The special-work event the page edits a deck of, 0 without one.
  std::int32_t _eventId = 0;
};

}  // namespace Velmo::Pages::Cards
