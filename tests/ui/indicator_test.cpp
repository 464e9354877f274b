/*
 * Checks when the connecting and loading indicators show, how the download gauge fills, and how
 * long a toast lives. The tests act through the IndicatorManager singleton and read the result
 * from the indicator objects it holds. Changes made by the manager show at once, while dots, gauge
 * and toast need harness frames to move.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "ui/simple_message.h"
#include "ui_test_support.h"

namespace {

using Velmo::UI::IndicatorManager;
using Velmo::UI::LoadingIndicator;
using Velmo::UI::SimpleMessage;

class IndicatorTest : public Velmo::UI::Testing::UITest {
 protected:
  // Dereferences the manager's pointer unchecked, so the indicator must already exist when a test
  // calls this.
  Velmo::UI::Indicator& Ind() { return *IndicatorManager::instance().indicator(); }
  bool ConnectingShown() { return Ind()._connecting->gameObject()->activeSelf(); }
  bool BackgroundShown() { return Ind()._connecting->_bg->activeSelf(); }
};

// There are two kinds of show. A plain hide after an explicit show still clears isApiConnecting,
// but the picture stays until the explicit hide, so the flag and the visible state can differ.
TEST_F(IndicatorTest, ConnectingStartsShownAndExplicitShowsIgnorePlainHides) {
  auto& m = IndicatorManager::instance();
  ASSERT_NE(m.indicator(), nullptr);
  EXPECT_TRUE(m.isApiConnecting);
  EXPECT_TRUE(ConnectingShown());
  m.HideConnecting();
  EXPECT_FALSE(m.isApiConnecting);
  EXPECT_FALSE(ConnectingShown());

  m.ShowConnectingExplicitly();
  m.HideConnecting();
  EXPECT_FALSE(m.isApiConnecting);
  EXPECT_TRUE(ConnectingShown());
  m.HideConnectingExplicitly();
  EXPECT_FALSE(ConnectingShown());
}

// Connecting alone brings its own background; over a shown loading screen it leaves it off.
// Connecting is hidden in between so that the second show decides afresh.
TEST_F(IndicatorTest, BackgroundOnlyWhenLoadingIsNotShown) {
  auto& m = IndicatorManager::instance();
  m.ShowConnecting();
  EXPECT_TRUE(BackgroundShown());
  m.HideConnecting();
  m.ShowLoading();
  m.ShowConnecting();
  EXPECT_TRUE(ConnectingShown());
  EXPECT_FALSE(BackgroundShown());
}

TEST_F(IndicatorTest, DotsCycleAndTheGaugeFillsAsTheQueueDrains) {
  int pending = 0;
  // The counter reads the local variable by reference, so each later assignment to pending is the
  // queue length the next frame sees.
  LoadingIndicator::SetPendingDownloadCounter([&] { return pending; });
  auto& m = IndicatorManager::instance();
  m.ShowLoading();
  LoadingIndicator& loading = *Ind()._loading;
  auto lit = [&] {
    int n = 0;
    for (auto& d : loading._dots) n += d->activeSelf() ? 1 : 0;
    return n;
  };
  std::vector<int> seen;
  // Two frames of 0.1 s make one dot step. The count climbs to all three dots, drops to none and
  // starts over.
  for (int i = 0; i < 5; ++i) {
    harness.Step(2);  // 0.2 s per dot step
    seen.push_back(lit());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));

  auto* gauge = loading._gauge.get();
  EXPECT_FALSE(gauge->gameObject()->activeSelf()) << "no downloads: no gauge";
  auto* bar = gauge->_bar->GetComponent<Velmo::Engine::RectTransform>();
  // The background's width is the length of a full gauge, which the bar widths below are measured
  // against.
  const float track = gauge->_bg->GetComponent<Velmo::Engine::RectTransform>()->sizeDelta.x;
  // The first queue length seen, 10, becomes the total. With 6 left, 4 of 10 are done and the bar
  // is 0.4 of the track; 12 exceeds the total, which becomes 12 with nothing done yet.
  pending = 10;
  harness.Step(1);
  EXPECT_TRUE(gauge->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, 0);
  pending = 6;
  harness.Step(1);
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, track * 0.4f);
  pending = 12;
  harness.Step(1);
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, 0) << "a larger queue raises the total";
  // Rates are held between 0 and 1: 1.7 fills the track exactly and -1 empties it.
  gauge->SetRate(1.7f);
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, track);
  gauge->SetRate(-1);
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, 0);
}

// Follows one toast through rise, fade and removal, with frames of 1/30 s instead of the fixture's
// 0.1 s so that the phase ends are hit closely.
TEST_F(IndicatorTest, ToastRisesFadesAndGoesAfterAboutOnePointSixSeconds) {
  harness.SetFrameTime(1.0 / 30);
  SimpleMessage* toast = SimpleMessage::Create("Copied");
  ASSERT_NE(toast, nullptr);
  // The handle turns empty once the toast is destroyed. It is tested before each later use of the
  // raw pointer, which cannot tell by itself that the object is gone.
  Velmo::Engine::Handle<SimpleMessage> handle(toast);
  EXPECT_EQ(toast->textComment->text, "Copied");
  EXPECT_TRUE(toast->commentArea->gameObject()->activeSelf());
  harness.StepSeconds(0.45);
  ASSERT_TRUE(handle);
  EXPECT_TRUE(toast->isFadeIn());
  EXPECT_FLOAT_EQ(toast->commentArea->gameObject()->transform().localPosition.y, 50);
  EXPECT_GT(toast->textComment->color.a, 0.9f) << "exponential-in keeps it readable";
  harness.StepSeconds(1.0);
  ASSERT_TRUE(handle) << "still fading at 1.45 s";
  // One frame for the routine to see each phase end, one for the fade-out
  // tweens to take their first step, one for the end-of-frame removal.
  harness.StepSeconds(0.15 + 4.0 / 30);
  EXPECT_FALSE(handle) << "gone about 1.6 s after Create";
}

}  // namespace
