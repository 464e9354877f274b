// The swap carousel driven by drags with frames stepped between their
// moves: flicks against slow drags, the ends of a wrapping and of a
// non-wrapping list, vertical drags handed to the enclosing list, the
// arrows, the automatic advance and the switch sound.
#include "ui/swap_object_constroller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/canvas_screen.h"
#include "tests/ui/ui_test_support.h"

namespace Velmo::UI::Testing {
namespace {

using Engine::GameObject;
using Engine::PointerEventData;
using Engine::UIDriver;
using Engine::Vector2;
using Direction = SwapObjectConstroller::Direction;

// An enclosing vertical list: it records the drags it is handed.
class ListProbe : public Engine::ComponentBase<ListProbe>,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnEndDrag(PointerEventData&) override { ++ends; }
  int begins = 0;
  int drags = 0;
  int ends = 0;
};

// Build makes a new tree and points the fixture's fields at it, but it does not clear the recorded
// ids and sounds. A test that builds twice destroys the old list first and clears what it wants to
// compare.
class SwapCarouselTest : public UITest {
 protected:
  // Pages 200 units apart; the carousel's own rectangle measures pointers.
  void Build(std::vector<int> ids, bool loop = false, int initialIndex = 0) {
    list = GameObject::Create("List");
    listProbe = list->AddComponent<ListProbe>();
    GameObject* root = GameObject::Create("Carousel", list);
    carousel = root->AddComponent<SwapObjectConstroller>();
    GameObject::Create("Center", root);
    GameObject* left = GameObject::Create("Left", root);
    // The distance from Center to Left is the page width of 200, so half-way is 100.
    left->transform().localPosition = {-200, 0, 0};
    page0 = GameObject::Create("Page0", root);
    page1 = GameObject::Create("Page1", root);
    GameObject* touch = GameObject::Create("Touch", root);
    auto* delegate = touch->AddComponent<SwapObjectDelegate>();
    // Vertical drags that start on the touch area are handed on to this object, where the probe
    // counts them.
    delegate->SetParent(list);
    carousel->_centerPos = Engine::Handle<GameObject>(root->Find("Center"));
    carousel->_leftPos = Engine::Handle<GameObject>(left);
    carousel->_scrollObject0 = Engine::Handle<GameObject>(page0);
    carousel->_scrollObject1 = Engine::Handle<GameObject>(page1);
    carousel->_parentSceneObject = Engine::Handle<GameObject>(root);
    carousel->_swapObjectDelegate = {Engine::Handle<SwapObjectDelegate>(delegate)};
    carousel->isLoop = loop;
    carousel->updateCurrentMember = [this](int id, GameObject*) { shown.push_back(id); };
    carousel->updateSideMember = [this](int id, GameObject*) { sides.push_back(id); };
    carousel->initMembers = [this](int cur, int side, GameObject*, GameObject*) {
      shown.push_back(cur);
      sides.push_back(side);
    };
    // Comes after the callbacks are set, because it reports the first ids through initMembers at
    // once: after Build({5}) the side list already holds 5.
    carousel->Initialize(std::move(ids), initialIndex);
    UISettings::SetSEPlayer([this](int se) { sounds.push_back(se); });
  }

  // A drag along `moves` from the touch area, one frame of 0.1 s after
  // each move; the toolkit begins it with the first move.
  void DragPath(const std::vector<Vector2>& moves) {
    GameObject* touch = UIDriver::Find("List/Carousel/Touch");
    // A failed ASSERT leaves just this helper and not the test that called it, so later
    // expectations still run and may fail as well.
    ASSERT_TRUE(touch);
    GameObject* target = Engine::EventSystem::GetEventHandler<Engine::IDragHandler>(touch);
    ASSERT_TRUE(target);
    PointerEventData data;
    data.position = Engine::WorldToScreenPoint(Engine::RootCanvasOf(touch), touch->position());
    data.pressPosition = data.position;
    data.dragging = true;
    for (size_t i = 0; i < moves.size(); ++i) {
      data.delta = moves[i];
      data.position = {data.position.x + moves[i].x, data.position.y + moves[i].y};
      // The drag begins with the first move already applied to the position while the press
      // position stays put, so the handler can tell sideways from vertical right away.
      if (i == 0)
        Engine::EventSystem::ExecuteHierarchy<Engine::IBeginDragHandler>(
            target, [&](Engine::IBeginDragHandler& h) { h.OnBeginDrag(data); });
      Engine::EventSystem::Execute<Engine::IDragHandler>(target, [&](Engine::IDragHandler& h) { h.OnDrag(data); });
      harness.Step();
    }
    // Sent after the last frame, so a path of n moves lasts n * 0.1 s: two moves make a flick of
    // 0.2 s and five a drag of 0.5 s.
    Engine::EventSystem::ExecuteHierarchy<Engine::IEndDragHandler>(
        target, [&](Engine::IEndDragHandler& h) { h.OnEndDrag(data); });
  }

  void Settle() {
    harness.StepSeconds(0.5);
    ASSERT_FALSE(carousel->isScrolling());
  }

  GameObject* list = nullptr;
  ListProbe* listProbe = nullptr;
  SwapObjectConstroller* carousel = nullptr;
  GameObject* page0 = nullptr;
  GameObject* page1 = nullptr;
  std::vector<int> shown;
  std::vector<int> sides;
  std::vector<int> sounds;
};

// Dragging left goes to the next id and dragging right to the previous one, which from id 1 wraps
// round to 3. Slow drags are judged by distance: 5 * 30 = 150 is past the half-way mark of 100 and
// 4 * 20 = 80 is not. A quick 30 switches although it is far short of 100, but a quick 8 is too
// little even for a flick.
TEST_F(SwapCarouselTest, FlicksSwitchAndSlowDragsSwitchOnlyPastHalfWay) {
  struct Case {
    const char* name;
    std::vector<Vector2> moves;  // one frame (0.1 s) after each
    int expectedId;
  };
  const std::vector<Case> cases = {
      {"quick flick of 30 to the left", {{-15, 0}, {-15, 0}}, 2},
      {"quick flick of 30 to the right", {{15, 0}, {15, 0}}, 3},
      {"quick drag of 8 units", {{-4, 0}, {-4, 0}}, 1},
      {"slow drag past half-way", {{-30, 0}, {-30, 0}, {-30, 0}, {-30, 0}, {-30, 0}}, 2},
      {"slow drag short of half-way", {{-20, 0}, {-20, 0}, {-20, 0}, {-20, 0}}, 1},
      {"slow drag to the right past half-way", {{40, 0}, {40, 0}, {40, 0}, {40, 0}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build({1, 2, 3}, /*loop=*/true);
    // Drops the id reported by Build, so that what follows comes from the drag.
    shown.clear();
    DragPath(c.moves);
    // Holds for the cases that keep their id too: the page slides back to the centre instead of
    // jumping there.
    ASSERT_TRUE(carousel->isScrolling());
    Settle();
    EXPECT_EQ(carousel->currentId(), c.expectedId);
    // Settling back also reports the current id, so the list is not empty even without a switch.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), c.expectedId);
    GameObject* current = carousel->currentScrollObj();
    GameObject* side = carousel->sideScrollObj();
    EXPECT_FLOAT_EQ(current->transform().localPosition.x, 0);
    // The side page may rest on either side, depending on the direction of the drag, but always
    // one page width away.
    EXPECT_FLOAT_EQ(std::abs(side->transform().localPosition.x), 200);
    // DragPath looks the touch area up by its path, and a leftover tree would answer to the same
    // one as the next Build.
    Engine::Runtime::Current().Destroy(list);
    harness.Step();
  }
}

TEST_F(SwapCarouselTest, TheEngineDragIsAFlick) {
  Build({1, 2, 3});
  // 40 units are short of half-way, so it must be the speed of the drag that switches.
  ASSERT_TRUE(UIDriver::Drag("List/Carousel/Touch", {-40, 0}, 4));
  Settle();
  EXPECT_EQ(carousel->currentId(), 2);
  // The two page objects trade roles at a switch: the former side page is now the current one.
  EXPECT_EQ(carousel->currentScrollObj(), page1);
}

TEST_F(SwapCarouselTest, ANonWrappingListStopsAtItsEndsAndAWrappingOneGoesRound) {
  Build({1, 2, 3}, /*loop=*/false, /*initialIndex=*/2);
  carousel->set_playSwitchSEId(7);
  carousel->autoMove = true;
  carousel->autoMoveTime = 1;
  DragPath({{-15, 0}, {-15, 0}});
  Settle();
  EXPECT_EQ(carousel->currentId(), 3) << "settles back";
  EXPECT_FLOAT_EQ(carousel->currentScrollObj()->transform().localPosition.x, 0);
  EXPECT_TRUE(sounds.empty());
  // Twice the automatic interval passes. A switch would have scheduled a step, but settling back
  // at the end of the list is not a switch.
  harness.StepSeconds(2);
  EXPECT_EQ(carousel->currentId(), 3) << "no automatic step was scheduled";

  DragPath({{15, 0}, {15, 0}});
  // Half a second is less than the automatic interval of 1 s, so the step scheduled by this switch
  // cannot change the id before the checks.
  Settle();
  EXPECT_EQ(carousel->currentId(), 2);
  EXPECT_EQ(sounds, std::vector<int>{7});
  Engine::Runtime::Current().Destroy(list);
  harness.Step();

  Build({1, 2, 3}, /*loop=*/true, /*initialIndex=*/2);
  DragPath({{-15, 0}, {-15, 0}});
  Settle();
  EXPECT_EQ(carousel->currentId(), 1);
}

TEST_F(SwapCarouselTest, AMostlyVerticalDragScrollsTheEnclosingList) {
  Build({1, 2, 3});
  // Every move is far longer in y than in x. The carousel takes no part in such a drag: its page
  // stays at 0 and there is nothing to settle, while the list receives all three moves.
  DragPath({{2, -20}, {3, -20}, {1, -20}});
  EXPECT_EQ(listProbe->begins, 1);
  EXPECT_EQ(listProbe->drags, 3);
  EXPECT_EQ(listProbe->ends, 1);
  EXPECT_FALSE(carousel->isScrolling());
  EXPECT_EQ(carousel->currentId(), 1);
  EXPECT_FLOAT_EQ(page0->transform().localPosition.x, 0);
  // The next sideways drag is the carousel's again.
  DragPath({{-15, 0}, {-15, 0}});
  Settle();
  EXPECT_EQ(carousel->currentId(), 2);
  // Still the one begin from the vertical drag, which shows that the choice is made anew for every
  // drag.
  EXPECT_EQ(listProbe->begins, 1);
}

TEST_F(SwapCarouselTest, ArrowsStepOnceAndInputWaitsForTheSettle) {
  Build({1, 2, 3});
  // LEFT goes forward like a drag to the left. Had the second click been queued or obeyed, the id
  // after the settle would be 3.
  carousel->OnClickButtonMove(Direction::LEFT);
  carousel->OnClickButtonMove(Direction::LEFT);  // still settling: ignored
  Settle();
  EXPECT_EQ(carousel->currentId(), 2);
  carousel->OnClickButtonMove(Direction::RIGHT);
  Settle();
  EXPECT_EQ(carousel->currentId(), 1);
  carousel->OnClickButtonMove(Direction::RIGHT);  // the first id, no wrap
  harness.Step();
  EXPECT_FALSE(carousel->isScrolling());
  EXPECT_EQ(carousel->currentId(), 1);
}

TEST_F(SwapCarouselTest, AutomaticAdvanceRunsOnGameTimeAndADragPostponesIt) {
  Build({1, 2, 3}, /*loop=*/true);
  carousel->autoMove = true;
  carousel->autoMoveTime = 2;
  carousel->StartAutoMove();
  harness.StepSeconds(1.9);
  EXPECT_EQ(carousel->currentId(), 1);
  // Brings the total to 2.1 s, just past the interval of 2 s.
  harness.StepSeconds(0.2);
  EXPECT_EQ(carousel->currentId(), 2);
  // Paused game time holds it.
  Settle();
  // The settle above has finished, so nothing is in motion when the clock stops. Five seconds of
  // frames would otherwise be enough for two steps.
  Engine::Time::SetTimeScale(0);
  harness.StepSeconds(5);
  EXPECT_EQ(carousel->currentId(), 2);
  Engine::Time::SetTimeScale(1);
  // A drag cancels the pending step; its switch schedules the next.
  harness.StepSeconds(1);
  // At this point about 1.1 s and the settle's 0.5 s have passed since the automatic step, so the
  // pending one would fall due during this drag or the settle after it. It must be cancelled for
  // the id to remain 1.
  DragPath({{15, 0}, {15, 0}});
  Settle();
  EXPECT_EQ(carousel->currentId(), 1);
  // Makes 0.5 + 1.2 = 1.7 s since the release, still under the interval; the 0.5 s that follow
  // bring it to 2.2 s.
  harness.StepSeconds(1.2);
  EXPECT_EQ(carousel->currentId(), 1);
  harness.StepSeconds(0.5);
  EXPECT_EQ(carousel->currentId(), 2);
}

TEST_F(SwapCarouselTest, OneIdDoesNotMoveAndNoIdsLeaveItUninitialised) {
  Build({5});
  EXPECT_FALSE(carousel->isMove());
  // With a single id the side page is given the same one.
  EXPECT_EQ(sides, std::vector<int>{5});
  DragPath({{-15, 0}, {-15, 0}});
  carousel->OnClickButtonMove(Direction::LEFT);
  EXPECT_FALSE(carousel->isScrolling());
  EXPECT_FLOAT_EQ(page0->transform().localPosition.x, 0);
  Engine::Runtime::Current().Destroy(list);
  harness.Step();

  shown.clear();
  Build({});
  EXPECT_FALSE(carousel->isInitialize());
  int enabled = 0;
  carousel->updateEnabled = [&enabled](int, GameObject*) { ++enabled; };
  carousel->gameObject()->SetActive(false);
  // Switching an object off and on reports the current id when there is one; an uninitialised
  // carousel has none, so the callback must stay silent.
  carousel->gameObject()->SetActive(true);
  EXPECT_EQ(enabled, 0);
  EXPECT_TRUE(shown.empty());
}

TEST_F(SwapCarouselTest, EnablingAgainReportsTheCurrentIdAndSelectIdJumps) {
  Build({1, 2, 3, 4});
  std::vector<int> enabled;
  carousel->updateEnabled = [&enabled](int id, GameObject*) { enabled.push_back(id); };
  carousel->SelectId(3);
  // No frame is stepped after SelectId: the id and its report change within the call, without a
  // slide.
  EXPECT_EQ(shown.back(), 3);
  EXPECT_EQ(carousel->currentId(), 3);
  carousel->gameObject()->SetActive(false);
  carousel->gameObject()->SetActive(true);
  // A single entry means that the report came from the enabling and that SelectId, called with the
  // callback already set, made none.
  EXPECT_EQ(enabled, std::vector<int>{3});
  // The index counts from 0, so id 4 is at 3, and an id that is not in the list gives -1.
  EXPECT_EQ(carousel->GetIdIndex(4), 3);
  EXPECT_EQ(carousel->GetIdIndex(9), -1);
}

}  // namespace
}  // namespace Velmo::UI::Testing
