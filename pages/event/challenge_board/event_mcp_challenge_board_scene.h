// The challenge board page "event/challenge_board/index" of a board event,
// opened with history from the event's top content: the event's key
// visual, logo and background, the end date, and the boards in a carousel
// of two board objects moved by swipes and the next and back buttons, with
// a dot per board. The page asks the server for the player's event state
// first and opens on the first board not completely received.
//
// When the state does not come (the error policy has told the player), the
// page goes back once the policy's popup is closed; pictures that do not
// load leave the layout's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/navigation/event_mcp_challenge_board_param.h"
#include "app/widgets/slider_dot.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "ui/button_base.h"
#include "ui/swap_object_constroller.h"

namespace Velmo::Pages::EventChallengeBoard {

class EventMcpChallengeBoard;

class EventMcpChallengeBoardScene
    : public Engine::ComponentBase<EventMcpChallengeBoardScene, Game::PageSceneRoot<App::EventMcpChallengeBoardParam>> {
 public:
  static constexpr const char* BG_IMAGE = "event_bg";
  static constexpr const char* KV_IMAGE = "event_top_kv";
  static constexpr const char* LOGO_IMAGE = "event_top_logo";

  // Set by the layout.
  Engine::Handle<UI::SwapObjectConstroller> _swapController;
  Engine::Handle<Engine::Image> _bgImage;
  Engine::Handle<Engine::Image> _kvImage;
  Engine::Handle<Engine::Image> _logoImage;
  Engine::Handle<Engine::Text> _expiredDateText;
  Engine::Handle<App::SliderDot> _sliderDots;
  Engine::Handle<UI::ButtonBase> _nextButton;
  Engine::Handle<UI::ButtonBase> _backButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  using Game::PageSceneRoot<App::EventMcpChallengeBoardParam>::Create;
  void Create(std::shared_ptr<App::EventMcpChallengeBoardParam> param) override;

  void OnClickedNext();
  void OnClickedBack();
  const std::vector<int>& boardIds() const { return _boardIdList; }
  // The board the carousel shows now; none before the set-up.
  EventMcpChallengeBoard* currentBoard() const;
  // The state did not come and the page is leaving (or has left).
  bool failed() const { return _failed; }

 protected:
  void Update() override;

 private:
  void OnInfo();
  void LoadPictures();
  void SetUpBoards();
  void UpdateEndAt();
  void UpdateCurrentMember(int id, Engine::GameObject* object);
  void UpdateSideMember(int id, Engine::GameObject* object);

  ::DTO::DTOEventManager _eventData;
  std::vector<int> _boardIdList;
  bool _failed = false;
  bool _leaving = false;
};

}  // namespace Velmo::Pages::EventChallengeBoard
