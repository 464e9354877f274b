// The member memory page "memory_member": a carousel over every member
// with the shown member's picture, name, level, experience and line, the
// member's character stories (MemoryMemberStoryController) and the buttons
// of the member's sub-pages (profile, card stories, cards, voices, movies),
// which are added on top of this page. Opened with history from the member
// top page, a mission's link and the story page when a story read from here
// ends; every member's picture is downloaded before the page fades in.
//
// A member the character table lacks, a member without a picture for its
// level, or a picture download that does not end within kLoadWaitSeconds
// end the page: an error message, then back in the history.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/navigation/memory_params.h"
#include "app/widgets/badge.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "pages/memory/memory_member/memory_member_story_controller.h"
#include "pages/memory/memory_member/memory_member_widgets.h"
#include "player/records/chara.h"
#include "ui/button_base.h"
#include "ui/swap_object_constroller.h"

namespace Velmo::Pages::Memory {

class MemoryMemberController
    : public Engine::ComponentBase<MemoryMemberController, Game::PageSceneRoot<App::MemoryMemberParam>>,
      public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = App::MemoryMemberParam::kPageName;
  // How long the page waits for the members' pictures.
  static constexpr double kLoadWaitSeconds = 30.0;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  using Game::PageSceneRoot<App::MemoryMemberParam>::Create;
  void Create(std::shared_ptr<App::MemoryMemberParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  // Bound to the layout's buttons.
  void OnClickProfile();
  void OnClickCardStoryList();
  void OnClickCardList();
  void OnClickVoiceList();
  void OnClickMovieList();
  void OnClickNextButton();
  void OnClickPrevButton();

  void UpdateView(int index);
  void ForceUpdateView();
  void SetBadges();
  // The bundles of every member's picture, in character-table order.
  std::vector<std::string> AllMemberImage() const;

  std::int32_t charaId() const { return _charaId; }
  int selectedIndex() const { return _selectedIndex; }
  MemoryMemberStoryController* storyController() const { return _memberStoryController.get(); }
  // Why the page gave up; empty while it has not.
  const std::string& failure() const { return _failure; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ConnectButtons();
  void SetCharaStory();
  void SetCharaExp();
  void SetName();
  Logic::Chara UserChara() const;
  Engine::Routine WaitForPictures(std::shared_ptr<bool> done);
  void Fail(const std::string& why, std::int32_t message);
  template <class Param>
  void AddSubPage();

  Engine::Handle<MemoryMemberLevel> _memberLevel;
  Engine::Handle<Engine::Text> _name;
  Engine::Handle<Engine::Text> _serif;
  Engine::Handle<App::Badge> _storyBadge;
  Engine::Handle<App::Badge> _voiceBadge;
  Engine::Handle<App::Badge> _movieBadge;
  Engine::Handle<App::Badge> _cardBadge;
  Engine::Handle<MemoryMemberStoryController> _memberStoryController;
  Engine::Handle<UI::SwapObjectConstroller> _swapConstroller;
  Engine::Handle<UI::ButtonBase> _profileButton;
  Engine::Handle<UI::ButtonBase> _cardStoryButton;
  Engine::Handle<UI::ButtonBase> _cardListButton;
  Engine::Handle<UI::ButtonBase> _voiceListButton;
  Engine::Handle<UI::ButtonBase> _movieListButton;
  Engine::Handle<UI::ButtonBase> _nextButton;
  Engine::Handle<UI::ButtonBase> _prevButton;

  std::shared_ptr<App::MemoryMemberParam> _param;
  std::vector<Logic::Chara> _charaList;
  std::vector<int> _memberList;
  bool _firestView = true;
  int _selectedIndex = 0;
  std::int32_t _charaId = 0;
  bool _connected = false;
  bool _ready = false;  // the page has passed its checks and built its views
  std::string _failure;
  std::int32_t _failureMessage = 0;
  bool _failurePending = false;
  bool _errorShown = false;
  bool _leaving = false;
};

}  // namespace Velmo::Pages::Memory
