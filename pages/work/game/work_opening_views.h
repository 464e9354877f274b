// The views that open and close a play. The ready view turns the work
// team's cards face up (the lines slide in, every filled slot flips) and
// bounces the start emblem in; it reports 1 s after the emblem is in. It
// waits for the cards' pictures first, but a picture that fails counts as
// in, and the wait ends after kPictureWaitSeconds whatever is missing, so
// a play never stalls on a download. The finish view reports 1 s after it
// starts; what it shows is its layout's own animation.
#pragma once

#include <memory>
#include <vector>

#include "app/widgets/large_card.h"
#include "engine/ui/image.h"
#include "pages/work/game/work_base_component.h"
#include "player/records/deck.h"

namespace Velmo::Pages::Work {

class WorkReadyComponent : public Engine::ComponentBase<WorkReadyComponent, WorkBaseComponent> {
 public:
  static constexpr int kSlots = 12;
  static constexpr double kPictureWaitSeconds = 10.0;
  static constexpr double kFinishDelay = 1.0;

  void Initialize(Done onFinish, const std::shared_ptr<Player::WorkDeck>& deck);

  bool loadComplete() const { return _loadComplete; }
  int loadMaxCardCount() const { return _loadMaxCardCount; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void Update() override;

 private:
  void StartEffect();
  void FlipCards();

  Engine::Handle<Engine::GameObject> _startEffect;
  Engine::Handle<Engine::GameObject> _topLineDestination;
  Engine::Handle<Engine::GameObject> _topLine;
  Engine::Handle<Engine::GameObject> _bottomLineDestination;
  Engine::Handle<Engine::GameObject> _bottomLine;
  std::vector<Engine::Handle<App::LargeCard>> _deckCards;
  std::vector<Engine::Handle<Engine::Image>> _backImages;
  float _duration = 0.5f;
  float _delay = 0.5f;

  Done _onFinish;
  bool _loadComplete = false;
  int _loadMaxCardCount = 0;
  int _loadedCardCount = 0;
  double _waited = 0;
  std::vector<Player::Card> _cardList;
};

class WorkFinishComponent : public Engine::ComponentBase<WorkFinishComponent, WorkBaseComponent> {
 public:
  static constexpr double kFinishDelay = 1.0;
  void Initialize(Done onFinish);
  static void RegisterLayoutType();

 private:
  Done _onFinish;
};

}  // namespace Velmo::Pages::Work
