// The form inputs as their layouts place them, driven by path: what the
// character checks refuse, the tap guard of the text field, and the
// end-of-edit validation with its colours, warning and callbacks.
#include <gtest/gtest.h>

#include <string>

#include "app/widgets/input_field_validation.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_reader.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_driver.h"
#include "tests/boot/booted_app.h"

namespace Velmo::App {
namespace {

using Engine::GameObject;
using Engine::UIDriver;

// Each test places a widget or reads a small form from JSON, then works on it by path through
// UIDriver, as a user would. Place returns the path that the other helpers take, and they look the
// field up anew on each call.
class InputFieldsTest : public ::Velmo::Testing::BootedUITest {
 protected:
  // The widget's layout under a root named `name`; its path.
  std::string Place(const std::string& layout, const std::string& name) {
    // A layout that does not load is reported here and gives an empty path, as a fatal assertion
    // is not possible in a function returning a string. Callers check the path or the field they
    // find with it.
    Engine::Prototype prototype = Engine::Resources::Load("components/widgets/" + layout);
    EXPECT_TRUE(prototype) << layout;
    if (!prototype) return {};
    harness.runtime().Instantiate(*prototype, GameObject::Create(name));
    harness.Step();
    // The instance carries the layout's own name below the new root, for example
    // "Name/InputFieldBase".
    return name + "/" + layout;
  }
  static std::string TextOf(const std::string& path) {
    GameObject* o = UIDriver::Find(path);
    auto* field = o ? o->GetComponent<Engine::InputField>() : nullptr;
    // This text keeps a missing field from passing as one whose input was refused and is therefore
    // empty.
    return field ? field->text() : "<no field>";
  }
  static Engine::InputField* Field(const std::string& path) {
    GameObject* o = UIDriver::Find(path);
    return o ? o->GetComponent<Engine::InputField>() : nullptr;
  }
};

TEST_F(InputFieldsTest, TheCharacterChecksRefuseWhatTheyMust) {
  const std::string name = Place("InputFieldBase", "Name");
  const std::string kana = Place("FuriganaInputField", "Kana");
  ASSERT_FALSE(name.empty());
  ASSERT_FALSE(kana.empty());
  struct Case {
    const char* field;
    const char* typed;
    // What the field holds after typing: refused characters are dropped one by one while the rest
    // stays, as in "ab" around the emoji.
    const char* kept;
  };
  // The literal split before "b" is needed: a hex escape takes in every hex digit that follows, so
  // an unsplit b would become part of the escape.
  const Case cases[] = {
      {"Name", "\xF0\x9F\x98\x80", ""},          // U+1F600, beyond the plane
      {"Name", "\xE2\x98\x86", "\xE2\x98\x86"},  // the white star U+2606 stays
      {"Name",
       "a\xF0\x9F\x8D\xA3"
       "b",
       "ab"},                                                            // U+1F363 between letters
      {"Name", "\xE6\xBC\xA2\xE3\x82\xA2", "\xE6\xBC\xA2\xE3\x82\xA2"},  // kanji and katakana
      {"Kana", "\xE3\x81\x82", "\xE3\x81\x82"},                          // あ
      {"Kana", "\xE3\x82\xA2", ""},                                      // ア
      {"Kana", "\xE3\x83\xBC", ""},                                      // ー, the prolonged sound mark
      {"Kana", " ", ""},
      {"Kana", "a1", ""},
      {"Kana", "\xE3\x82\x9F\xE3\x82\xA0", "\xE3\x82\x9F"},  // ゟ is the block's last, ゠ lies past it
      {"Kana", "\xF0\x9F\x98\x80", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.typed);
    const std::string& path = std::string(c.field) == "Name" ? name : kana;
    // Each case starts from an empty field, as typing would otherwise add to the text kept by the
    // case before. No change callback runs for this reset.
    Field(path)->SetTextWithoutNotify("");
    // Typing succeeds even if every character is refused, so only the text read back tells what
    // the check did.
    ASSERT_TRUE(UIDriver::Type(path, c.typed));
    EXPECT_EQ(TextOf(path), c.kept);
  }
}

TEST_F(InputFieldsTest, TheFuriganaCheckReplacesEarlierChecksAndTheEmojiCheckAddsToThem) {
  // The furigana check drops what the field had; the emoji check, placed
  // after it, keeps it and adds its own.
  auto read = Engine::LayoutReader::Read(R"({"name": "Form", "children": [
      {"name": "Kana", "components": [{"type": "InputFieldBase"}, {"type": "ValidateFuriganaInputField"},
        {"type": "AvoidEmojiInput"}]},
      {"name": "Off", "components": [{"type": "InputFieldBase"}, {"type": "AvoidEmojiInput", "_useEmojiValidation": false}]}]})");
  ASSERT_TRUE(read) << read.error;
  harness.runtime().Instantiate(*read.root, nullptr);
  harness.Step();
  Engine::InputField* kana = Field("Form/Kana");
  ASSERT_NE(kana, nullptr);
  // Katakana passes the emoji check, as the Name cases above show, so the missing ア proves that
  // the furigana check survived the check placed after it. Swapping the two components would drop
  // the emoji check instead.
  ASSERT_TRUE(UIDriver::Type("Form/Kana", "\xE3\x81\x82\xE3\x82\xA2\xF0\x9F\x98\x80"));
  EXPECT_EQ(TextOf("Form/Kana"), "\xE3\x81\x82") << "both checks stay in force";
  // The emoji staying here also shows that the field component alone does not refuse it.
  ASSERT_TRUE(UIDriver::Type("Form/Off", "\xF0\x9F\x98\x80"));
  EXPECT_EQ(TextOf("Form/Off"), "\xF0\x9F\x98\x80") << "a check switched off in the layout is never installed";
}

TEST_F(InputFieldsTest, ASecondTapWithinTheLockDoesNothingAndADragNeverOpensTheField) {
  const std::string name = Place("InputFieldBase", "Name");
  Engine::InputField* field = Field(name);
  ASSERT_NE(field, nullptr);
  int opened = 0;
  field->onSelect.AddListener([&] { ++opened; });

  ASSERT_TRUE(UIDriver::Tap(name));
  EXPECT_EQ(opened, 1);
  // Editing ends before the next tap, so an unchanged count is due to the lock and not to a field
  // that is still selected.
  field->EndEdit();
  harness.Step();  // 0.1 s later
  ASSERT_TRUE(UIDriver::Tap(name));
  EXPECT_EQ(opened, 1) << "taps are locked for 0.2 s after one began";
  harness.Step(2);  // 0.3 s after the first
  ASSERT_TRUE(UIDriver::Tap(name));
  EXPECT_EQ(opened, 2);

  field->EndEdit();
  // Three steps of 0.1 s outlast the 0.2 s lock. Without them the drag could leave the count at 2
  // merely because taps were locked.
  harness.Step(3);
  // On a form that scrolls, a drag that starts on the field moves the form.
  auto* scroll = UIDriver::Find("Name")->AddComponent<Engine::ScrollRect>();
  scroll->vertical = true;
  ASSERT_TRUE(UIDriver::Drag(name, {0, 40}));
  EXPECT_EQ(opened, 2) << "a drag is no tap";
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldsTest, AnEmptyFieldShowsItsWarningUntilItIsSelectedAgain) {
  const std::string name = Place("InputFieldBase", "Name");
  ASSERT_NE(UIDriver::Find(name), nullptr);
  auto* validation = UIDriver::Find(name)->GetComponent<InputFieldValidation>();
  int valid = 0;
  int invalid = 0;
  validation->set_ValidCallback([&] { ++valid; });
  validation->set_InValidCallback([&] { ++invalid; });
  GameObject* warning = UIDriver::Find(name)->Find("Warning");
  // Both lambdas read the current state on each call, so the same check works before and after a
  // tap or an edit.
  const auto warningShown = [warning] { return warning->activeSelf(); };
  const auto background = [&] { return UIDriver::Find(name)->GetComponent<Engine::Image>()->color; };
  // The float divisor matters: 200 / 255 in integers would be 0. The comparison with the field's
  // colour is exact.
  const Engine::Color invalidColor{1, 200 / 255.0f, 200 / 255.0f, 1};

  ASSERT_TRUE(UIDriver::EndEdit(name));
  EXPECT_TRUE(warningShown()) << "the warning is shown exactly when the text is invalid";
  EXPECT_EQ(background(), invalidColor);
  EXPECT_EQ(invalid, 1);

  // Selecting the field only resets the display. It runs no validation, which is why the valid
  // count is still 1 after the next edit.
  ASSERT_TRUE(UIDriver::Tap(name));
  EXPECT_FALSE(warningShown());
  EXPECT_EQ(background(), Engine::Color::White());

  ASSERT_TRUE(UIDriver::Type(name, " "));
  ASSERT_TRUE(UIDriver::EndEdit(name));
  EXPECT_FALSE(warningShown()) << "spaces count as content";
  EXPECT_EQ(background(), Engine::Color::White());
  EXPECT_EQ(valid, 1);
  // Not a plain getter: it validates again, so the valid count goes from 1 to 2.
  EXPECT_TRUE(validation->GetValidationResult());
  EXPECT_EQ(valid, 2) << "asking for the result checks with the same display and callbacks";
}

TEST_F(InputFieldsTest, EqualToOtherComparesTrimmedTexts) {
  // Confirm names Mail as the field to compare with and sets its own invalid colour, while Alone
  // names no field at all. The Image on Confirm is what takes the colour.
  auto read = Engine::LayoutReader::Read(R"({"name": "Form", "children": [
      {"name": "Mail", "components": [{"type": "InputFieldBase"}]},
      {"name": "Confirm", "components": [{"type": "Image"}, {"type": "InputFieldBase"},
        {"type": "InputFieldValidation", "_inputFieldValidateType": "EQUAL_TO_OTHER", "_isAutoValidate": true,
         "_equalToOtherInputField": "Mail", "_isUseValidateColor": true, "_invalidColor": "#FF0000FF"}]},
      {"name": "Alone", "components": [{"type": "InputFieldBase"},
        {"type": "InputFieldValidation", "_inputFieldValidateType": "EQUAL_TO_OTHER"}]}]})");
  ASSERT_TRUE(read) << read.error;
  harness.runtime().Instantiate(*read.root, nullptr);
  harness.Step();
  auto* confirm = UIDriver::Find("Form/Confirm")->GetComponent<InputFieldValidation>();
  int invalid = 0;
  confirm->set_InValidCallback([&] { ++invalid; });
  struct Case {
    const char* mail;
    const char* confirm;
    bool valid;
  };
  for (const Case& c : {Case{" a@b.jp", "a@b.jp ", true}, Case{"a@b.jp", "a@c.jp", false}, Case{"", "", true},
                        Case{"a b", "ab", false}}) {
    SCOPED_TRACE(std::string(c.mail) + " / " + c.confirm);
    Field("Form/Mail")->SetText(c.mail);
    Field("Form/Confirm")->SetText(c.confirm);
    EXPECT_EQ(confirm->GetValidationResult(), c.valid);
  }
  // Two of the four cases are invalid and each is told once, so setting the texts raised no extra
  // callback.
  EXPECT_EQ(invalid, 2);
  EXPECT_EQ(UIDriver::Find("Form/Confirm")->GetComponent<Engine::Image>()->color, (Engine::Color{1, 0, 0, 1}));

  auto* lone = UIDriver::Find("Form/Alone")->GetComponent<InputFieldValidation>();
  int told = 0;
  // One counter serves both callbacks, since neither may run.
  lone->set_InValidCallback([&] { ++told; });
  lone->set_ValidCallback([&] { ++told; });
  Field("Form/Alone")->SetText("anything");
  EXPECT_TRUE(lone->GetValidationResult()) << "with no other field the check passes";
  EXPECT_EQ(told, 0) << "and tells nobody";
}

}  // namespace
}  // namespace Velmo::App
