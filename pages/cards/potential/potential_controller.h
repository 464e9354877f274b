// The potential board page "potential/index", added on top of the card
// detail page: the card's boards side by side in a horizontal scroll, its
// parameters and the share of the board that is open. A tap on a piece
// opens the open-piece popup; the opening, paid with items or diamonds, is
// the server's, and its merge updates the stored card in place, so the page
// takes the card again by id and redraws every board. A centre piece's
// memory can be played from the reward popup. An answer that arrives after
// the page went does nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/potential_param.h"
#include "app/widgets/large_card.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "pages/cards/potential/potential_board.h"

namespace Velmo::Pages::Cards {

using App::PotentialParam;

class PotentialController : public Engine::ComponentBase<PotentialController, Game::PageSceneRoot<PotentialParam>>,
                            public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = "potential/index";
  static constexpr const char* kStoryPage = "story";
  static constexpr const char* kMoviePage = "movie";

  using Game::PageSceneRoot<PotentialParam>::Create;
  void Create(std::shared_ptr<PotentialParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  PotentialBoard* GetBoard(std::int32_t depth) const;
  PotentialBoard* GetPrevBoard(std::int32_t depth) const { return GetBoard(depth - 1); }
  PotentialBoard* GetNextBoard(std::int32_t depth) const { return GetBoard(depth + 1); }
  std::int32_t GetCurrentDepth() const;
  float GetBoardWidth() const;
  std::vector<PotentialPiece*> GetAllPieceList() const;

  void OnClickedPiece(const PotentialPieceRules& piece);
  void OpenPiece(const PotentialPieceRules& piece);
  void OpenPieceByCurrency(const PotentialPieceRules& piece);
  void OnOpenedPiece(PieceAt at);
  void PlayReward(const PotentialPieceRules& piece);

  const Player::Card& card() const { return _card; }
  std::size_t boardCount() const { return _boardList.size(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void OnDestroy() override;

 private:
  template <class... Args>
  auto Guarded(void (PotentialController::*action)(Args...)) {
    Engine::Handle<PotentialController> self(this);
    return [self, action](Args... args) {
      if (PotentialController* page = self.get()) (page->*action)(args...);
    };
  }
  void SetBoard();
  void SetUI();
  void InitializeBoards();
  void SetScrollInitialPosition();
  Engine::Routine StartAnimation();
  void ReloadCard();
  void ShowInputMask(bool shown);
  template <class Request>
  void SendOpen(const PotentialPieceRules& piece);

  // Set by the layout.
  Engine::Handle<App::LargeCard> _largeCard;
  Engine::Handle<PotentialBoard> _boardTemplate;
  Engine::Handle<Engine::GameObject> _scrollView;
  Engine::Handle<Engine::GameObject> _scrollContent;
  Engine::Handle<Engine::GameObject> _viewport;
  Engine::Handle<Engine::Text> _mentalityText;
  Engine::Handle<Engine::Text> _beautyText;
  Engine::Handle<Engine::Text> _vitalityText;
  Engine::Handle<Engine::Text> _openRateText;
  Engine::Handle<PotentialPieceImage> _rewardImageTemplate;
  Engine::Handle<Engine::GameObject> _rewardImageContainer;
  Engine::Handle<Engine::GameObject> _rewardRoot;
  Engine::Handle<Engine::GameObject> _statusRoot;
  Engine::Handle<Engine::GameObject> _rewardBackground;
  Engine::Handle<Engine::GameObject> _statusBackground;
  Engine::Handle<Engine::GameObject> _inputMask;

  Player::Card _card;
  std::vector<Engine::Handle<PotentialBoard>> _boardList;
};

}  // namespace Velmo::Pages::Cards
