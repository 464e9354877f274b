/*
 * Creates message and input popups from their layouts and checks the buttons, labels, rectangles
 * and input rules that result. The message tests read a popup back straight after its creation,
 * without pushing it on the stack. The input tests need layouts that come from bundles, so their
 * fixture installs a loader, recreates the factory and steps frames until the manager reports
 * ready. After that they enter text through the driver or the field itself and watch the positive
 * button follow.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "ui/input_popup.h"
#include "ui_test_support.h"

namespace {

using Velmo::Engine::UIDriver;
using Velmo::UI::InputPopup;
using Velmo::UI::MessagePopup;
using Velmo::UI::PopupManager;

class MessagePopupTest : public Velmo::UI::Testing::UITest {};

TEST_F(MessagePopupTest, ButtonsShownByTheirTitles) {
  // Param takes title, message, negative, positive, middle in that order, so the "Maybe" in fifth
  // place labels the middle button.
  struct Case {
    const char* name;
    MessagePopup::Param param;
    bool negative, middle, positive;
  };
  // The positive button falls back to the layout's own only when no button title is given: three
  // empty titles show it, while "No" alone hides it.
  const Case cases[] = {
      {"no titles: the layout's positive button alone", {"t", "m", "", "", ""}, false, false, true},
      {"negative only", {"t", "m", "No", "", ""}, true, false, false},
      {"both", {"t", "m", "No", "Yes", ""}, true, false, true},
      {"all three", {"t", "m", "No", "Yes", "Maybe"}, true, true, true},
      {"positive only", {"t", "m", "", "Yes", ""}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessagePopup* p = Popups().CreateMessagePopup(MessagePopup::Size::Small, c.param);
    EXPECT_EQ(p->GetNegativeButton()->gameObject()->activeSelf(), c.negative);
    EXPECT_EQ(p->GetMiddleButton()->gameObject()->activeSelf(), c.middle);
    EXPECT_EQ(p->GetPositiveButton()->gameObject()->activeSelf(), c.positive);
  }
  MessagePopup* labelled = Popups().CreateMessagePopup(MessagePopup::Size::Large, {"t", "m", "No", "Yes", ""});
  EXPECT_EQ(labelled->GetNegativeButton()->textObject->textComponent()->text, "No");
  EXPECT_EQ(labelled->GetPositiveButton()->textObject->textComponent()->text, "Yes");
}

TEST_F(MessagePopupTest, MessageWithoutTitleIsRecentred) {
  MessagePopup* titled = Popups().CreateMessagePopup(MessagePopup::Size::Small, {"Title", "m", "", "", ""});
  auto* titledRect = titled->_messageText->GetComponent<Velmo::Engine::RectTransform>();
  // The top inset is -offsetMax().y and the bottom one offsetMin().y. They must differ in the
  // layout, or the equality checked below for the untitled popup would hold without any
  // recentring.
  EXPECT_NE(-titledRect->offsetMax().y, titledRect->offsetMin().y) << "the layout's insets differ";
  EXPECT_TRUE(titled->_titleLine->gameObject()->activeSelf());

  MessagePopup* bare = Popups().CreateMessagePopup(MessagePopup::Size::Small, {"", "m", "", "", ""});
  auto* rect = bare->_messageText->GetComponent<Velmo::Engine::RectTransform>();
  EXPECT_FLOAT_EQ(-rect->offsetMax().y, rect->offsetMin().y) << "top inset equals bottom inset";
  EXPECT_FALSE(bare->_titleLine->gameObject()->activeSelf());

  // The same layout with the flag set keeps its rectangle.
  auto layout = Popups().localFactory().TemplateFor("MessageSmallPopup");
  auto* proto = layout->GetComponent<MessagePopup>();
  // Centring has already happened when CreateMessagePopup returns, so the flag goes on the
  // template, from which the next popup takes it.
  const_cast<MessagePopup*>(proto)->_ignoreCenteringMessage = true;
  MessagePopup* kept = Popups().CreateMessagePopup(MessagePopup::Size::Small, {"", "m", "", "", ""});
  auto* keptRect = kept->_messageText->GetComponent<Velmo::Engine::RectTransform>();
  EXPECT_FLOAT_EQ(keptRect->offsetMax().y, titledRect->offsetMax().y);
  // Popups created from this template would go on skipping the centring if the flag stayed set.
  // EXPECT does not end the test, so this line runs even after a failed comparison.
  const_cast<MessagePopup*>(proto)->_ignoreCenteringMessage = false;
}

class InputPopupTest : public Velmo::UI::Testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The loader must be in place before Initialize, which starts the bundle loads through it.
    // Readiness arrives in a later frame, hence the stepping; if it does not come, the fatal
    // assertion in SetUp keeps the test body from running.
    Velmo::UI::PopupFactory::SetLoader(std::make_shared<Velmo::UI::Testing::StandInBundles>(
        root / "bundles", Velmo::Engine::LayoutFiles::SourceFolder() / "bundles"));
    Popups().RecreateFactory();
    bool ready = false;
    Popups().Initialize([&] { ready = true; });
    ASSERT_TRUE(harness.RunUntil([&] { return ready; }, 5));
  }
  // Gives null both for an empty stack and for a top popup of another type, so callers check it
  // before use.
  InputPopup* Top() { return dynamic_cast<InputPopup*>(PopupManager::instance().currentPopup()); }
};

TEST_F(InputPopupTest, OkIsEnabledOnlyForAcceptableInput) {
  std::string received;
  // Takes the stack count from inside the callback: 1 means the popup was still on the stack when
  // the action ran.
  int popsBefore = 0;
  Popups().OpenInputPopup("ID", 10, Velmo::Engine::InputContentType::Standard, [&](const std::string& value) {
    received = value;
    popsBefore = Popups().OpenedPopupCount();
  });
  InputPopup* popup = Top();
  ASSERT_NE(popup, nullptr);
  // The "ID" passed in is put in front of fixed text in both the title and the description.
  EXPECT_EQ(popup->_title->text, "IDを検索");
  EXPECT_EQ(popup->_description->text, "IDを入力してください");
  EXPECT_FALSE(popup->GetPositiveButton()->IsEnable());
  ASSERT_TRUE(harness.RunUntil([&] { return !popup->isDoingAnimation(); }, 10));

  const std::string field = TopPath("InputArea/Input");
  // With a limit of 10 the accepted lengths are 1 to 10: the button is on at 10 characters and off
  // at 0 and 11. SetText updates the button within the call, just as typing does.
  ASSERT_TRUE(UIDriver::Type(field, "0123456789"));
  EXPECT_TRUE(popup->GetPositiveButton()->IsEnable()) << "10 characters of 10";
  popup->_inputField->SetText("");
  EXPECT_FALSE(popup->GetPositiveButton()->IsEnable()) << "empty";
  popup->_inputField->SetText("01234567890");
  EXPECT_FALSE(popup->GetPositiveButton()->IsEnable()) << "11 characters of 10";
  // Emptied first, so that the result is "abc" whether typing appends to the text or replaces it.
  popup->_inputField->SetText("");
  UIDriver::Type(field, "abc");
  harness.StepSeconds(0.3);
  UIDriver::Tap(TopPath("ButtonRoot/Positive"));
  EXPECT_EQ(received, "abc");
  EXPECT_EQ(popsBefore, 1) << "the action runs before the popup is popped";
  harness.StepSeconds(0.5);
  EXPECT_EQ(Popups().OpenedPopupCount(), 0);
}

TEST_F(InputPopupTest, NoLimitTakesAnyNonEmptyText) {
  Popups().OpenInputPopup("名前", [](const std::string&) {});
  InputPopup* popup = Top();
  ASSERT_NE(popup, nullptr);
  // Without a limit argument just the empty text is refused; 300 characters stand for any length a
  // limit might have cut off.
  popup->_inputField->SetText(std::string(300, 'x'));
  EXPECT_TRUE(popup->GetPositiveButton()->IsEnable());
}

TEST_F(InputPopupTest, KoreanDescriptionPassesTheParticleFixUp) {
  // Language 2 is Korean. The object particle depends on the name's last sound: 닉네임 ends in a
  // consonant and takes 을, where a name ending in a vowel would take 를.
  Velmo::UI::UISettings::SetUILanguage(2);
  Popups().OpenInputPopup("닉네임", [](const std::string&) {});
  EXPECT_EQ(Top()->_description->text, "닉네임을 입력하세요");
}

}  // namespace
