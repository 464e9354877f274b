/*
 * Plays the view that opens a play and the one that closes it. WorkReadyComponent starts the card
 * pictures in Initialize, counts them in through callbacks and polls that count in Update; then
 * StartEffect slides the lines, FlipCards turns the cards, and the emblem grows before the finish
 * callback is reported. Each step schedules the next, so dropping one means the report never
 * comes. WorkFinishComponent only waits and reports.
 */
#include "pages/work/game/work_opening_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/ease.h"
#include "engine/anim/tweens.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Work {

namespace {

using Engine::Ease;
using Engine::Tweens;

// Transforms carry no rotation: a turn about the vertical axis shows as the
// width it leaves, cos(angle), from `from` to `to` degrees.
Engine::TweenHandle Turn(Engine::GameObject* object, float from, float to, double seconds) {
  // The object is looked up again on each step because it may be destroyed while the tween runs.
  // At 60 degrees half the width is left, at 90 practically none.
  Engine::Handle<Engine::GameObject> target(object);
  return Tweens::Value(
      from, to, seconds,
      [target](float degrees) {
        if (Engine::GameObject* o = target.get()) {
          o->transform().localScale.x = std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
        }
      },
      object);
}

}  // namespace

void WorkReadyComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkReadyComponent>("WorkReadyComponent")
      .Field("_startEffect", &WorkReadyComponent::_startEffect)
      .Field("_topLineDestination", &WorkReadyComponent::_topLineDestination)
      .Field("_topLine", &WorkReadyComponent::_topLine)
      .Field("_bottomLineDestination", &WorkReadyComponent::_bottomLineDestination)
      .Field("_bottomLine", &WorkReadyComponent::_bottomLine)
      .Field("_deckCards", &WorkReadyComponent::_deckCards)
      .Field("_backImages", &WorkReadyComponent::_backImages)
      .Field("_duration", &WorkReadyComponent::_duration)
      .Field("_delay", &WorkReadyComponent::_delay);
}

// A copied view has to point at its own children, so a handle added to the class needs a line here
// too.
void WorkReadyComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _startEffect.Remap(map);
  _topLineDestination.Remap(map);
  _topLine.Remap(map);
  _bottomLineDestination.Remap(map);
  _bottomLine.Remap(map);
  for (auto& card : _deckCards) card.Remap(map);
  for (auto& back : _backImages) back.Remap(map);
}

void WorkReadyComponent::Initialize(Done onFinish, const std::shared_ptr<Player::WorkDeck>& deck) {
  _onFinish = std::move(onFinish);
  _loadComplete = false;
  _loadedCardCount = 0;
  _waited = 0;
  _cardList.clear();
  if (deck) {
    const std::vector<const Player::Card*> cards = deck->CardList();
    for (std::size_t i = 0; i < std::min<std::size_t>(kSlots, cards.size()); ++i) {
      // An empty slot keeps a blank card, so an index in _cardList still matches the same slot in
      // _deckCards and _backImages.
      _cardList.push_back(cards[i] ? *cards[i] : Player::Card{});
    }
  }
  // Blank slots load nothing and must not be waited for: ids 11, 0, 12 give a target of 2.
  _loadMaxCardCount = static_cast<int>(
      std::count_if(_cardList.begin(), _cardList.end(), [](const Player::Card& c) { return c.id > 0; }));
  // A picture may arrive after the view is gone, so the callback goes through a handle and not
  // through `this`.
  Engine::Handle<WorkReadyComponent> self(this);
  const auto loaded = [self] {
    if (auto* view = self.get()) ++view->_loadedCardCount;
  };
  for (std::size_t i = 0; i < _cardList.size(); ++i) {
    if (_cardList[i].id <= 0 || i >= _deckCards.size()) continue;
    if (App::LargeCard* card = _deckCards[i].get()) {
      // A picture that fails is counted as in: the effect runs with what
      // came, rather than waiting for a picture that will never load.
      card->Initialize(_cardList[i], loaded, [loaded](const std::string&) { loaded(); });
    } else {
      // No widget will report for this card, so it is counted in here; otherwise the target would
      // be reached only by the timeout.
      loaded();
    }
  }
}

void WorkReadyComponent::Update() {
  if (_loadComplete) return;
  _waited += Engine::Time::deltaTime();
  // A team with no card to show, or pictures that never arrive, starts too.
  if (_loadedCardCount >= _loadMaxCardCount || _waited >= kPictureWaitSeconds) {
    // Set before the effect starts, so later frames return early and the effect runs once per
    // Initialize.
    _loadComplete = true;
    StartEffect();
  }
}

void WorkReadyComponent::StartEffect() {
  const auto slide = [this](Engine::GameObject* line, Engine::GameObject* destination) {
    if (!line) return Engine::TweenHandle();
    // Only x travels; the line keeps its own height and depth, and without a destination it goes
    // to x 0.
    const Engine::Vector3 to{destination ? destination->transform().localPosition.x : 0,
                             line->transform().localPosition.y, line->transform().localPosition.z};
    return Tweens::Move(line, to, _duration).SetEase(Ease::InOutCubic);
  };
  slide(_topLine.get(), _topLineDestination.get());
  Engine::TweenHandle bottom = slide(_bottomLine.get(), _bottomLineDestination.get());
  // The bottom line's slide triggers the flip. When there is no such tween, a wait of the same
  // length keeps the timing unchanged.
  if (bottom.IsActive()) {
    bottom.OnComplete([this] { FlipCards(); });
  } else {
    After(_duration, [this] { FlipCards(); });
  }
}

void WorkReadyComponent::FlipCards() {
  for (std::size_t i = 0; i < _cardList.size(); ++i) {
    if (_cardList[i].id <= 0) continue;
    if (i < _backImages.size()) {
      if (Engine::Image* back = _backImages[i].get()) {
        // The back is hidden once it is edge-on, when its disappearance cannot be seen.
        Engine::Handle<Engine::GameObject> backObject(back->gameObject());
        Turn(back->gameObject(), 0, 90, _duration).OnComplete([backObject] { Show(backObject, false); });
      }
    }
    if (i < _deckCards.size()) {
      if (App::LargeCard* card = _deckCards[i].get()) {
        Engine::GameObject* object = card->gameObject();
        Engine::Handle<Engine::GameObject> cardObject(object);
        const double half = _duration;
        // The card closes and opens again, each half lasting _duration: with 0.5 it is edge-on at
        // 0.5 seconds and full at 1.
        Turn(object, 0, 90, half).OnComplete([cardObject, half] {
          if (cardObject) Turn(cardObject.get(), 90, 0, half);
        });
      }
    }
  }
  // This delay counts from the start of the flips, not their end; a _delay below twice _duration
  // brings the emblem in while cards are still opening.
  After(_delay, [this] {
    Engine::GameObject* emblem = _startEffect.get();
    if (!emblem) {
      // Waits as long as the emblem's growth and pause would have taken, so the view ends at the
      // same moment without it.
      After(_duration + kFinishDelay, [this] { Report(_onFinish); });
      return;
    }
    // Width and height start from nothing so the tween can grow them to 1; the depth scale is left
    // alone.
    emblem->transform().localScale = {0, 0, emblem->transform().localScale.z};
    Tweens::Scale(emblem, {1, 1, emblem->transform().localScale.z}, _duration)
        .SetEase(Ease::OutBack)  // the nearest of our curves to a bounce
        .OnComplete([this] { After(kFinishDelay, [this] { Report(_onFinish); }); });
  });
}

void WorkFinishComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkFinishComponent>("WorkFinishComponent");
}

void WorkFinishComponent::Initialize(Done onFinish) {
  _onFinish = std::move(onFinish);
  // Nothing is loaded or animated here, so this timer alone ends the view.
  After(kFinishDelay, [this] { Report(_onFinish); });
}

}  // namespace Velmo::Pages::Work
