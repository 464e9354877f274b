/*
 * Plays the part of a person at the UI: each test builds a small tree of GameObjects, sets up
 * widgets on it and mostly acts through UIDriver, which finds its targets by object path. The
 * results are then read from the widgets' own state, from listener calls or from the text of
 * UIDump. The names given to GameObject::Create therefore matter, because paths such as "Tabs/B"
 * are made from them. Listeners capture locals by reference, so those locals have to live as long
 * as events can fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/testing/frame_harness.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"

namespace {

using namespace Velmo::Engine;

class WidgetsTest : public ::testing::Test {
 protected:
  // UIDriver is called through static functions, so what it holds would otherwise carry over into
  // the next test. gtest runs this even after a failed ASSERT, and before h is destroyed.
  void TearDown() override { UIDriver::Reset(); }
  // gtest builds a new fixture for each test, so each one starts with its own harness. No test
  // body names it; it is here for what its construction and destruction do.
  Testing::FrameHarness h;
};

TEST_F(WidgetsTest, InputFieldFiltersTypingThroughTypeLimitAndValidators) {
  auto* field = GameObject::Create("Field")->AddComponent<InputField>();
  std::vector<std::string> changes;
  field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  struct Case {
    const char* name;
    InputContentType type;
    int limit;
    bool upperValidator;
    const char* typed;
    const char* expected;
  };
  // In the integer case the leading minus stays while "a" and the later minus are dropped, so
  // "-1a2-3" gives "-123". In the pin case the refused "x" uses up none of the limit of 4, so
  // "12x345" still reaches "1234". The Hangul case keeps three characters, which are nine bytes in
  // UTF-8.
  const Case cases[] = {
      {"standard", InputContentType::Standard, 0, false, "a b\nc", "a bc"},
      {"limit counts characters", InputContentType::Standard, 3, false, "가나다라", "가나다"},
      {"integer", InputContentType::IntegerNumber, 0, false, "-1a2-3", "-123"},
      {"pin", InputContentType::Pin, 4, false, "12x345", "1234"},
      {"validator chain", InputContentType::Standard, 0, true, "ab1", "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One field serves the whole table, so text, type, limit and validators are all set again for
    // each case; anything left over would change the next result.
    field->SetTextWithoutNotify("");
    field->contentType = c.type;
    // A limit of 0 means no limit: the standard case keeps four characters under it.
    field->characterLimit = c.limit;
    field->ClearValidators();
    if (c.upperValidator) {
      // Returning 0 drops the character. Each validator gets what the one before it let through,
      // so "1" ends here and the letters go on to be raised.
      field->AddValidator(
          [](const std::string&, int, char32_t ch) -> char32_t { return ch >= '0' && ch <= '9' ? 0 : ch; });
      // The ASCII cases lie 32 apart: 'a' is 97 and 'A' is 65.
      field->AddValidator(
          [](const std::string&, int, char32_t ch) -> char32_t { return ch >= 'a' && ch <= 'z' ? ch - 32 : ch; });
    }
    ASSERT_TRUE(UIDriver::Type("Field", c.typed));
    EXPECT_EQ(field->text(), c.expected);
  }
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  UIDriver::EndEdit("Field");
  // "AB" is what the last table case left in the field, so a case added after it changes this
  // value.
  EXPECT_EQ(ended, "AB");
  field->interactable = false;
  // A field that is not interactable refuses typing, and the driver reports that by its return
  // value.
  EXPECT_FALSE(UIDriver::Type("Field", "x"));
}

// Typing over a field is a person's select-all and type: the text becomes
// what was typed (as the field's rules take it), with one change reported
// per character and none for the selection going; typing nothing empties.
TEST_F(WidgetsTest, TypingOverAFieldReplacesItsText) {
  auto* field = GameObject::Create("Field")->AddComponent<InputField>();
  // The first typing fills two of the three places. Replacing has to free them before the new text
  // goes in, or only one more character would fit.
  field->characterLimit = 3;
  std::vector<std::string> changes;
  field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  ASSERT_TRUE(UIDriver::Type("Field", "\xE6\x98\x9F\xE9\x87\x8E"));
  // Forgets the changes from the first typing, so that the list below holds those of TypeOver
  // alone.
  changes.clear();
  // Three characters of three bytes each, then "x". The fourth character is over the limit, so it
  // neither enters the text nor reports a change.
  ASSERT_TRUE(UIDriver::TypeOver("Field", "\xE6\x98\x9F\xE9\x87\x8E\xE5\xAD\x90x"));
  EXPECT_EQ(field->text(), "\xE6\x98\x9F\xE9\x87\x8E\xE5\xAD\x90") << "the limit holds; nothing doubles";
  EXPECT_EQ(changes, (std::vector<std::string>{"\xE6\x98\x9F", "\xE6\x98\x9F\xE9\x87\x8E",
                                               "\xE6\x98\x9F\xE9\x87\x8E\xE5\xAD\x90"}));
  changes.clear();
  ASSERT_TRUE(UIDriver::TypeOver("Field", ""));
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(changes, std::vector<std::string>{""});
  changes.clear();
  ASSERT_TRUE(UIDriver::TypeOver("Field", ""));
  EXPECT_TRUE(changes.empty()) << "an empty field stays as it was";
  field->interactable = false;
  EXPECT_FALSE(UIDriver::TypeOver("Field", "x"));
}

// Typed bytes are read by the client's one UTF-8 rule, the JSON mapper's:
// each maximal ill-formed run is one character, U+FFFD, so the field holds
// well-formed text that saves and loads back unchanged, and counts and
// deletes characters as the rest of the client counts them.
// A password field keeps what was typed and shows one "*" a character, on
// its text and in the UI dump, so a typed password is never on screen.
TEST_F(WidgetsTest, APasswordFieldShowsOnlyStars) {
  GameObject* object = GameObject::Create("Field");
  auto* field = object->AddComponent<InputField>();
  field->contentType = InputContentType::Password;
  field->textComponent = Handle<Text>(GameObject::Create("Text", object)->AddComponent<Text>());
  // Nine bytes but eight characters, since the accented letter takes two bytes; hence eight stars
  // below.
  ASSERT_TRUE(UIDriver::Type("Field", "Se\xC3\xA9ret_9"));
  EXPECT_EQ(field->text(), "Se\xC3\xA9ret_9");
  EXPECT_EQ(field->textComponent->text, "********");
  const std::string dump = UIDump::Dump();
  EXPECT_NE(dump.find("Field  input \"********\""), std::string::npos) << dump;
  // Looks for the plain ASCII tail, so the check does not hang on how a dump would write the
  // accented letter.
  EXPECT_EQ(dump.find("ret_9"), std::string::npos) << dump;
}

TEST_F(WidgetsTest, InputFieldReadsTypedBytesByTheOneUtf8Rule) {
  auto* field = GameObject::Create("Field")->AddComponent<InputField>();
  struct Case {
    const char* name;
    std::string typed;
    std::string expected;
    size_t count;
  };
  const std::string fffd = "\xEF\xBF\xBD";
  // E2 82 is a proper start of a three-byte form, so the two bytes make one U+FFFD. C0 can start
  // nothing, and ED cannot be followed by A0, so there each byte counts alone. Some literals are
  // split because a hex escape takes every hex digit after it: "\xFFb" would be read as one
  // escape.
  const Case cases[] = {
      {"well-formed", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 4},
      {"a stray lead byte",
       "a\xFF"
       "b",
       "a" + fffd + "b", 3},
      {"a cut three-byte sequence is one character",
       "\xE2\x82"
       "b",
       fffd + "b", 2},
      {"an overlong form", "\xC0\xAF", fffd + fffd, 2},
      {"an encoded surrogate", "\xED\xA0\x80", fffd + fffd + fffd, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field->SetTextWithoutNotify("");
    ASSERT_TRUE(UIDriver::Type("Field", c.typed));
    EXPECT_EQ(field->text(), c.expected);
    // The count is taken from the raw typed bytes, not from the repaired text, so CharCount must
    // itself apply the same rule to ill-formed input.
    EXPECT_EQ(InputField::CharCount(c.typed), c.count);
  }
  // A validator that answers a code point UTF-8 cannot carry writes U+FFFD.
  field->SetTextWithoutNotify("");
  field->AddValidator([](const std::string&, int, char32_t) -> char32_t { return 0xD800; });
  ASSERT_TRUE(UIDriver::Type("Field", "x"));
  EXPECT_EQ(field->text(), fffd);
  field->ClearValidators();
  // A text set from outside may hold stray bytes: each is one character to
  // delete, and nothing before it goes with it.
  field->SetTextWithoutNotify("a\x82\x82");
  // Stepping back over continuation bytes until a lead byte turns up would take the "a" as well;
  // here each 0x82 goes alone.
  ASSERT_TRUE(field->Backspace());
  EXPECT_EQ(field->text(), "a\x82");
  ASSERT_TRUE(field->Backspace());
  EXPECT_EQ(field->text(), "a");
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
  GameObject* root = GameObject::Create("Tabs");
  auto* group = root->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (const char* n : {"A", "B", "C"}) {
    auto* t = GameObject::Create(n, root)->AddComponent<Toggle>();
    // Membership comes from this pointer; being a child of the group's object only gives the
    // toggle its path.
    t->group = group;
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  UIDriver::Tap("Tabs/B");
  EXPECT_FALSE(toggles[0]->isOn);
  EXPECT_TRUE(toggles[1]->isOn);
  UIDriver::Tap("Tabs/B");
  EXPECT_TRUE(toggles[1]->isOn) << "the group keeps its one toggle on";
  // With this set, the same tap that was refused just before turns the last toggle off.
  group->allowSwitchOff = true;
  UIDriver::Tap("Tabs/B");
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, DragsReachTheScrollViewAboveTheTouchedCell) {
  GameObject* list = GameObject::Create("List");
  auto* scroll = list->AddComponent<ScrollRect>();
  auto* viewport = GameObject::Create("Viewport", list)->AddComponent<RectTransform>();
  viewport->SetSize(100, 100);
  auto* content = GameObject::Create("Content", viewport->gameObject())->AddComponent<RectTransform>();
  content->SetSize(100, 500);
  scroll->viewport = viewport;
  scroll->content = content;
  auto* cell = GameObject::Create("Cell", content->gameObject())->AddComponent<Button>();
  int clicks = 0;
  cell->onClick.AddListener([&] { ++clicks; });
  // The content is 500 high in a viewport of 100, which leaves 400 to scroll. A drag of 200 is
  // half of that, hence the 0.5.
  ASSERT_TRUE(UIDriver::Drag("List/Viewport/Content/Cell", {0, 200}, 4));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  EXPECT_EQ(clicks, 0) << "a drag is no click";
  // Shows that the listener works and that the drag left the cell able to take clicks, so the zero
  // above means something.
  UIDriver::Tap("List/Viewport/Content/Cell");
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, PathsTellSameNamedSiblingsApartAndSkipInactiveObjects) {
  GameObject* root = GameObject::Create("Row");
  GameObject::Create("Item", root)->AddComponent<Button>();
  GameObject* second = GameObject::Create("Item", root);
  second->AddComponent<Button>();
  // The number counts from zero among siblings of the same name, and the first one goes without
  // it: "Row/Item", then "Row/Item#1".
  EXPECT_EQ(UIDriver::PathOf(second), "Row/Item#1");
  EXPECT_EQ(UIDriver::Find("Row/Item#1"), second);
  second->SetActive(false);
  EXPECT_EQ(UIDriver::Find("Row/Item#1"), nullptr);
  EXPECT_FALSE(UIDriver::Tap("Row/Item#1"));
  // The spaces straight after "Item" matter: a line for "Row/Item#1" would not match, so this
  // finds the first button, which is still active.
  EXPECT_NE(UIDump::Dump().find("Row/Item  button"), std::string::npos);
}

TEST_F(WidgetsTest, RectOffsetsAndValueWidgets) {
  auto* rect = GameObject::Create("R")->AddComponent<RectTransform>();
  rect->sizeDelta = {200, 100};
  rect->anchoredPosition = {10, 20};
  // With the pivot in the middle, the offsets are the position minus and plus half the size: 10 -
  // 100 = -90 and 20 - 50 = -30, then 110 and 70.
  EXPECT_EQ(rect->offsetMin(), (Vector2{-90, -30}));
  EXPECT_EQ(rect->offsetMax(), (Vector2{110, 70}));
  // Moving one corner keeps the opposite one, so size and position both have to change: 50 - (-90)
  // = 140 wide and 50 - (-30) = 80 high.
  rect->SetOffsetMax({50, 50});
  EXPECT_EQ(rect->offsetMin(), (Vector2{-90, -30}));
  EXPECT_EQ(rect->sizeDelta, (Vector2{140, 80}));
  const auto corners = rect->GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[1].y - corners[0].y, 80);

  auto* slider = GameObject::Create("S")->AddComponent<Slider>();
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  // 12.6 is past the maximum, so the slider stops at 10, itself a whole number.
  slider->SetValue(12.6f);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  auto* dropdown = GameObject::Create("D")->AddComponent<Dropdown>();
  dropdown->AddOptions({"a", "b"});
  int chosen = -1;
  dropdown->onValueChanged.AddListener([&](int v) { chosen = v; });
  // There are two options, so 5 is brought down to the last index, 1, and the listener hears that
  // index, not the one asked for. The starting -1 would show that no event came.
  dropdown->SetValue(5);
  EXPECT_EQ(chosen, 1);
}

}  // namespace
