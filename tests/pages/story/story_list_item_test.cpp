// The memory lists' story cell as its layout builds it: what an open, a new
// and a locked story show, and that a tap reaches the list only from an
// open cell, with the story's master id.
#include "pages/story/story/story_list_item.h"

#include <gtest/gtest.h>

#include <vector>

#include "boot/page_types.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_driver.h"
#include "tests/boot/booted_app.h"

namespace Velmo::Pages::Story {
namespace {

using Engine::UIDriver;

class StoryListItemTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    Engine::Prototype prototype = Engine::Resources::Load("components/widgets/StoryListItem");
    ASSERT_TRUE(prototype);
    harness.runtime().Instantiate(*prototype, Engine::GameObject::Create("List"));
    harness.Step();
    cell = UIDriver::Find("List/StoryListItem")->GetComponent<StoryListItem>();
    ASSERT_NE(cell, nullptr);
    cell->onClickDelegate = [this](std::int32_t id) { clicked.push_back(id); };
  }

  StoryListItem* cell = nullptr;
  std::vector<std::int32_t> clicked;
};

TEST_F(StoryListItemTest, ACellShowsItsStoryAndTakesTapsOnlyWhenOpen) {
  struct Case {
    const char* what;
    bool isLock;
    bool isNew;
    UI::ButtonBase::animationList press;
    std::vector<std::int32_t> clicked;
  };
  // The handles name the layout's parts (a missing one fails here, once).
  ASSERT_TRUE(cell->_newIcon && cell->_lockedView && cell->_titleText && cell->_lockText && cell->_clickable);
  const Case cases[] = {
      {"open", false, false, UI::ButtonBase::animationList::scale, {2013}},
      {"open and new", false, true, UI::ButtonBase::animationList::scale, {2013}},
      {"locked", true, false, UI::ButtonBase::animationList::none, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicked.clear();
    App::MemoryListItem item;
    item.charaId = 1;
    item.masterId = 2013;
    item.storyType = 2;
    item.isLock = c.isLock;
    item.isNew = c.isNew;
    item.title = "ひかりの物語 第3話";
    item.lockText = "レベル10で解放";
    cell->SetStoryItem(item);
    harness.Step();
    EXPECT_EQ(cell->storyId(), 2013);
    EXPECT_EQ(cell->_newIcon->activeSelf(), c.isNew);
    EXPECT_EQ(cell->_lockedView->activeSelf(), c.isLock);
    EXPECT_EQ(cell->_titleText->text, "ひかりの物語 第3話");
    EXPECT_EQ(cell->_lockText->text, "レベル10で解放");
    EXPECT_EQ(cell->_clickable->animationParam, c.press);
    // Outside a tutorial step the cell carries no focus mark.
    EXPECT_EQ(cell->tutorialFocusTag(), "");
    ASSERT_TRUE(UIDriver::Tap("List/StoryListItem"));
    // Past the button's own pause between taps.
    harness.Step(5);
    EXPECT_EQ(clicked, c.clicked);
  }
}

TEST_F(StoryListItemTest, WithoutACallbackATapDoesNothingAndTheFocusMarkNamesTheMemberTwice) {
  cell->onClickDelegate = nullptr;
  cell->SetStoryItem(App::MemoryListItem{});
  ASSERT_TRUE(UIDriver::Tap("List/StoryListItem"));
  harness.Step();
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(StoryListItem::TutorialFocusTag(7), "member07_member_story_list_07");
  EXPECT_EQ(StoryListItem::TutorialFocusTag(12), "member12_member_story_list_12");
}

}  // namespace
}  // namespace Velmo::Pages::Story
