// The card pages' entry animation, from its layout file, with the frames
// stepped: the blocks jump aside, slide back and fade in, and the page's
// callback runs once at the end.
#include "ui/page_start_animation.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace Velmo::UI {
namespace {

using Engine::GameObject;

class PageStartAnimationTest : public Testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    const Engine::Prototype layout = Engine::Resources::Load("components/page/PageStartAnimation");
    ASSERT_TRUE(layout);
    page = harness.runtime().Instantiate(*layout, nullptr);
    ASSERT_NE(page, nullptr);
    animation = page->GetComponent<PageStartAnimation>();
    ASSERT_NE(animation, nullptr);
    for (const char* name : {"Top", "Left", "Buttom", "Center"}) {
      GameObject* block = page->Find(name);
      ASSERT_NE(block, nullptr) << name;
      block->transform().localPosition.x = 100;
    }
  }
  float X(const char* block) const { return page->Find(block)->transform().localPosition.x; }
  float Alpha(const char* path) const {
    GameObject* o = page->Find(path);
    if (auto* text = o->GetComponent<Engine::Text>()) return text->color.a;
    return o->GetComponent<Engine::Image>()->color.a;
  }

  GameObject* page = nullptr;
  PageStartAnimation* animation = nullptr;
};

TEST_F(PageStartAnimationTest, CardListHidesTheContentThenSlidesEveryBlockIn) {
  int ended = 0;
  animation->Show([&] { ++ended; });
  harness.Step(1);  // 0.1 s: every block placed aside, the faded ones clear
  EXPECT_FALSE(page->Find("Center")->activeSelf());
  EXPECT_FLOAT_EQ(X("Top"), 130);
  EXPECT_FLOAT_EQ(X("Left"), 130);
  EXPECT_FLOAT_EQ(X("Buttom"), 130);
  EXPECT_FLOAT_EQ(X("Center"), 900);
  EXPECT_FLOAT_EQ(Alpha("Top"), 0);
  EXPECT_FLOAT_EQ(Alpha("Top/Title"), 0);
  EXPECT_FLOAT_EQ(Alpha("Center/Card"), 0);
  EXPECT_FLOAT_EQ(Alpha("Left"), 1) << "the side blocks do not fade";

  harness.StepSeconds(0.3);  // into the second phase: the top comes back
  EXPECT_TRUE(page->Find("Center")->activeSelf());
  EXPECT_LT(X("Top"), 130);
  EXPECT_GT(X("Top"), 100);
  EXPECT_GT(Alpha("Top/Title"), 0);
  EXPECT_FLOAT_EQ(X("Center"), 900) << "the content waits for the top";
  EXPECT_FLOAT_EQ(Alpha("Center/Card"), 0);

  harness.StepSeconds(0.3);  // the content slides in from the right
  EXPECT_FLOAT_EQ(X("Top"), 100);
  EXPECT_FLOAT_EQ(Alpha("Top"), 1);
  EXPECT_LT(X("Center"), 900);
  EXPECT_GT(X("Center"), 100);
  EXPECT_EQ(ended, 0);

  ASSERT_TRUE(harness.RunUntil([&] { return ended > 0; }, 5));
  EXPECT_FLOAT_EQ(X("Center"), 100);
  EXPECT_FLOAT_EQ(Alpha("Center/Card"), 1);
  harness.StepSeconds(1);
  EXPECT_EQ(ended, 1);
}

TEST_F(PageStartAnimationTest, CardDetailJumpsOutwardsAndSlidesBack) {
  animation->page = PageStartAnimation::PAGE_TYPE::CARD_Detail;
  // The card detail page has a right block and passes no callback.
  GameObject* right = GameObject::Create("Right", page);
  right->transform().localPosition.x = 500;
  animation->Right = right;
  animation->Show(nullptr);
  harness.Step(1);
  EXPECT_FLOAT_EQ(X("Left"), 70);
  EXPECT_FLOAT_EQ(right->transform().localPosition.x, 530);
  EXPECT_FLOAT_EQ(X("Top"), 100) << "only the side blocks move";
  harness.StepSeconds(1);
  EXPECT_FLOAT_EQ(X("Left"), 100);
  EXPECT_FLOAT_EQ(right->transform().localPosition.x, 500);
  EXPECT_EQ(harness.ErrorCount(), 0u);
}

TEST_F(PageStartAnimationTest, NoAnimationNeverCallsBack) {
  animation->page = PageStartAnimation::PAGE_TYPE::NOME;
  int ended = 0;
  animation->Show([&] { ++ended; });
  harness.StepSeconds(2);
  EXPECT_EQ(ended, 0);
  EXPECT_FLOAT_EQ(X("Center"), 100);
  EXPECT_TRUE(page->Find("Center")->activeSelf());
}

}  // namespace
}  // namespace Velmo::UI
