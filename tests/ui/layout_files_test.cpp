/*
 * Reads layout files into prototypes, instantiates and packs them, and checks the errors given for
 * bad ones. Component types must be registered before a read, since a type the registry does not
 * know is itself an error. A read result tests true and holds the root, or tests false and carries
 * an error text. The fixture tests go over the layout files in the source folder, while most of
 * the plain reader tests use short texts written in place.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_reader.h"

#include <boost/json.hpp>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include "engine/ui/component_registry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tools/layout_pack.h"
#include "ui/popup_button_root.h"
#include "ui_test_support.h"

namespace {

using Velmo::Engine::LayoutFiles;
using Velmo::Engine::LayoutReader;

// Adds nothing of its own; the tests use the harness and the temporary root folder of UITest.
class LayoutFilesTest : public Velmo::UI::Testing::UITest {};

// Takes each layout through its whole life: read, instantiate, run one frame, destroy. Running a
// frame matters, because a component may fail only when it first updates, and that shows in the
// harness's error count.
TEST_F(LayoutFilesTest, EveryLayoutFileReadsAndInstantiates) {
  Velmo::Tools::LayoutPack::RegisterLayoutTypes();
  size_t count = 0;
  for (const char* folder : {"resources", "bundles"}) {
    const auto base = LayoutFiles::SourceFolder() / folder;
    for (const std::string& name : LayoutFiles::List(base)) {
      SCOPED_TRACE(name);
      // List gives names without their extension, so it is added back here.
      auto result = LayoutFiles::ReadFile(base / (name + ".json"));
      ASSERT_TRUE(result) << result.error;
      auto* copy = harness.runtime().Instantiate(*result.root, nullptr);
      ASSERT_NE(copy, nullptr);
      harness.Step(1);
      harness.runtime().Destroy(copy);
      ++count;
    }
  }
  // Lets the last destroyed copy go through a frame before the errors are counted.
  harness.Step(1);
  // A wrong or empty source folder would leave the loops with nothing to do and the test green;
  // the lower bound rules that out.
  EXPECT_GE(count, 13u);
  EXPECT_EQ(harness.ErrorCount(), 0u);
}

// A layout file states only what differs from a new component: the
// generator leaves out every value a field starts with.
TEST_F(LayoutFilesTest, EveryLayoutStatesOnlyValuesThatDifferFromANewComponent) {
  using Velmo::Engine::Component;
  using Velmo::Engine::ComponentRegistry;
  using Velmo::Engine::GameObject;
  // The JSON is walked next to the object tree built from it. The tree alone cannot tell whether a
  // value was stated or just left at its start, and the JSON alone does not know the start values.
  Velmo::Tools::LayoutPack::RegisterLayoutTypes();
  auto scratch = GameObject::CreatePrototype("scratch");
  // One untouched component per type, made on the scratch prototype when the type first occurs,
  // gives the start values for all files.
  std::map<std::string, const Component*> fresh;
  std::vector<std::string> stated;
  // A std::function, because the lambda calls itself for the children. It returns void, as
  // ASSERT_LT needs, and a failed assertion leaves only the current call: the walk goes on with
  // the next sibling.
  std::function<void(const boost::json::object&, const GameObject&, const GameObject&, const std::string&)> walk =
      [&](const boost::json::object& node, const GameObject& object, const GameObject& root, const std::string& where) {
        // Index of the first component not yet matched. It only moves forward, so two entries of
        // the same type pair with two different components.
        size_t next = 0;
        // A named empty array lets both branches of the conditional below be references to an
        // existing array, with no copy and no temporary.
        static const boost::json::array kNone;
        const auto* components = node.if_contains("components");
        for (const auto& entry : components ? components->as_array() : kNone) {
          const auto& json = entry.as_object();
          const std::string type(json.at("type").as_string());
          // The object may hold components the file does not list. For entries A, C against
          // components A, B, C the loop passes over B and pairs C with index 2.
          while (next < object.componentCount() && !ComponentRegistry::IsOfType(*object.GetComponentAt(next), type))
            ++next;
          ASSERT_LT(next, object.componentCount()) << where << ": no " << type;
          const Component& component = *object.GetComponentAt(next++);
          const ComponentRegistry::Type* registered = ComponentRegistry::Find(type);
          // A reference to the map's slot: operator[] puts a null pointer there for a new type,
          // and the assignment below fills the map itself.
          const Component*& initial = fresh[type];
          if (!initial) initial = registered->add(*scratch);
          for (const auto& property : json) {
            // A key without a registered field has no start value to compare with and is passed
            // over.
            auto field = registered->fields.find(property.key());
            if (field == registered->fields.end()) continue;
            // Both values are read by the same registered function, each with the root of its own
            // tree, and compared in the form it returns.
            if (field->second(component, &root) == field->second(*initial, scratch.get()))
              stated.push_back(where + " " + type + "." + std::string(property.key()));
          }
        }
        if (const auto* children = node.if_contains("children"))
          for (size_t i = 0; i < children->as_array().size(); ++i) {
            // JSON children and object children are paired by index, which relies on the reader
            // creating them in file order.
            const auto& child = children->as_array()[i].as_object();
            walk(child, *object.GetChild(i), root, where + "/" + std::string(child.at("name").as_string()));
          }
      };
  for (const char* folder : {"resources", "bundles"}) {
    const auto base = LayoutFiles::SourceFolder() / folder;
    for (const std::string& name : LayoutFiles::List(base)) {
      std::ifstream in(base / (name + ".json"));
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      auto result = LayoutReader::Read(text);
      ASSERT_TRUE(result) << name << ": " << result.error;
      walk(boost::json::parse(text).as_object(), *result.root, *result.root, name);
    }
  }
  std::string list;
  // All places are gathered and reported in one failure, so a single run names every value to take
  // out.
  for (const std::string& place : stated) list += "\n  " + place;
  EXPECT_TRUE(stated.empty()) << stated.size() << " values equal to a new component's:" << list;
}

// Packs a copy of the source folder with one broken file added, so the real folder is never
// written to. One bad layout must not stop the others from being packed.
TEST_F(LayoutFilesTest, PackCopiesReadableLayoutsAndNamesBrokenOnes) {
  const auto source = root / "src";
  std::filesystem::create_directories(source / "resources" / "popup");
  std::filesystem::copy(LayoutFiles::SourceFolder(), source,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The name is a number where a text is required, which makes the file valid JSON but not a valid
  // layout. The temporary stream closes at the end of the statement, before Pack reads the file.
  std::ofstream(source / "resources" / "popup" / "Broken.json") << "{\"name\": 1}";
  std::vector<std::string> errors;
  const size_t packed = Velmo::Tools::LayoutPack::Pack(source, root / "out", &errors);
  // The expected count comes from the original folder, which lacks the broken file, so that file
  // must not be counted as packed.
  EXPECT_EQ(packed, LayoutFiles::List(LayoutFiles::SourceFolder() / "resources").size() +
                        LayoutFiles::List(LayoutFiles::SourceFolder() / "bundles").size());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("resources/popup/Broken"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(root / "out" / "resources" / "popup" / "common" / "MessageSmallPopupKr.json"));
  EXPECT_TRUE(std::filesystem::exists(root / "out" / "bundles" / "initial" / "popup" / "common" / "inputpopup.json"));
  EXPECT_FALSE(std::filesystem::exists(root / "out" / "resources" / "popup" / "Broken.json"));
}

TEST(LayoutReaderTest, BadLayoutsGiveAnErrorWithThePlace) {
  Velmo::UI::RegisterUIComponentTypes();
  // The error is only a part of the expected message, enough to pin the place and the reason.
  struct Case {
    const char* text;
    const char* error;
  };
  // The cases go from text that is no layout at all to faults inside one property. The size 1e30
  // is a valid JSON number but far outside any whole number type used for a font size, so it must
  // be refused, not converted.
  const Case cases[] = {
      {"", "not a layout file"},
      {"[1, 2]", "expected an object"},
      {"{\"name\": 3}", "name: expected a text"},
      {"{\"name\": \"a\", \"colour\": 1}", "a: unknown key \"colour\""},
      {"{\"name\": \"a\", \"components\": [{\"type\": \"Nope\"}]}", "a: unknown component type \"Nope\""},
      {"{\"name\": \"a\", \"components\": [{\"type\": \"Text\", \"size\": 1}]}", "Text: unknown property \"size\""},
      {"{\"name\": \"a\", \"components\": [{\"type\": \"Text\", \"fontSize\": \"big\"}]}",
       "Text.fontSize: expected a whole number"},
      {"{\"name\": \"a\", \"components\": [{\"type\": \"Text\", \"fontSize\": 1e30}]}", "expected a whole number"},
      {"{\"name\": \"a\", \"components\": [{\"type\": \"Image\", \"color\": \"#12\"}]}", "expected a colour"},
      {"{\"name\": \"a\", \"components\": [{\"type\": \"InputField\", \"textComponent\": \"B\"}]}",
       "no object at \"B\""},
      {"{\"name\": \"a\", \"components\": [{\"type\": \"InputField\", \"textComponent\": \"\"}]}",
       "lacks the referenced component"},
      {"{\"name\": \"a\", \"layer\": \"Sky\"}", "unknown layer"},
      {"{\"name\": \"a\", \"position\": [1, 2]}", "position: expected a list of 3 numbers"},
      {"{\"name\": \"a\", \"components\": [{\"type\": \"PopupButtonRoot\", \"_options\": [{\"type\": \"Negative\", "
       "\"x\": 1}]}]}",
       "unknown field"},
      // Enumerations read by name only, with the names in the error.
      {"{\"name\": \"a\", \"components\": [{\"type\": \"Text\", \"alignment\": 4}]}",
       "Text.alignment: expected one of \"UpperLeft\", \"UpperCenter\""},
      {"{\"name\": \"a\", \"components\": [{\"type\": \"Text\", \"alignment\": \"middleCenter\"}]}",
       "Text.alignment: expected one of"},
      {"{\"name\": \"a\", \"components\": [{\"type\": \"PopupButtonRoot\", \"_options\": [{\"type\": 1}]}]}",
       "_options: [0]: type: expected one of \"Negative\", \"Positive\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = LayoutReader::Read(c.text);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
  // 200 objects, each opened inside the children list of the one before and none of them closed.
  // The reader must come back with a failure however deep the text goes.
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += "{\"name\": \"n\", \"children\": [";
  EXPECT_FALSE(LayoutReader::Read(deep));
}

// Until the fuzz suite exists: a fixed-seed run of byte mutations over a
// real layout file, each of which must read or fail with an error text.
TEST(LayoutReaderTest, MutatedLayoutsNeverCrash) {
  Velmo::UI::RegisterUIComponentTypes();
  std::ifstream in(LayoutFiles::SourceFolder() / "resources/popup/common/MessageSmallPopup.json");
  const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(original.empty());
  // A fixed seed gives the same 2000 texts in every run, so a failure can be repeated.
  uint32_t seed = 12345;
  // The arithmetic is unsigned and wraps around at 32 bits, which is well defined in C++.
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  // JSON punctuation, digits, letters of the JSON keywords and two bytes above the ASCII range, so
  // that many edits hit the grammar itself. The draws below use sizeof less 1 to leave out the
  // closing zero byte.
  const char alphabet[] = "{}[]\":,0123456789-.eEtrufalsn \\/#\x80\xff";
  int failures = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string text = original;
    // One to four edits on a fresh copy of the original, so damage does not build up from round to
    // round.
    const int edits = 1 + static_cast<int>(next() % 4);
    for (int e = 0; e < edits; ++e) {
      const size_t at = next() % text.size();
      switch (next() % 3) {
        case 0: text[at] = alphabet[next() % (sizeof alphabet - 1)]; break;
        // Takes out 1 to 8 bytes; near the end of the text erase stops at the end by itself.
        case 1: text.erase(at, 1 + next() % 8); break;
        default: text.insert(at, 1, alphabet[next() % (sizeof alphabet - 1)]); break;
      }
      // The next edit takes a position modulo the size, which would divide by zero for an empty
      // text.
      if (text.empty()) text = "{";
    }
    auto r = LayoutReader::Read(text);
    // Some edits leave a valid layout, such as a changed letter inside a text, so success is
    // accepted; a failure must say why.
    if (!r) {
      ++failures;
      EXPECT_FALSE(r.error.empty());
    }
  }
  // Shows that the edits did break something; 2000 successes would mean the run had tested
  // nothing.
  EXPECT_GT(failures, 0);
}

// The same reading by name must work for a plain property and for a field of a record within a
// list, as in _options.
TEST(LayoutReaderTest, EnumerationsReadByTheirNamesAlsoInListsAndRecords) {
  Velmo::UI::RegisterUIComponentTypes();
  auto r = LayoutReader::Read(R"({"name": "Root", "components": [
      {"type": "Text", "alignment": "MiddleCenter"}, {"type": "InputField", "contentType": "Password"},
      {"type": "PopupButtonRoot", "_options": [{"type": "Positive", "messageId": "message_ok"}]}]})");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.root->GetComponent<Velmo::Engine::Text>()->alignment, Velmo::Engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(r.root->GetComponent<Velmo::Engine::InputField>()->contentType, Velmo::Engine::InputContentType::Password);
  const auto& options = r.root->GetComponent<Velmo::UI::PopupButtonRoot>()->_options;
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0].type, Velmo::UI::PopupButtonRoot::Type::Positive);
}

// Two copies of one prototype are made. Each input field must point at the label in its own copy;
// a reference left on the prototype or shared between copies would make one popup write into
// another's text.
TEST(LayoutReaderTest, ReferencesPointIntoTheCopy) {
  Velmo::UI::RegisterUIComponentTypes();
  Velmo::Engine::Testing::FrameHarness h;
  auto r = LayoutReader::Read(R"({"name": "Root", "components": [{"type": "InputField", "textComponent": "Box/Label"}],
      "children": [{"name": "Box", "children": [{"name": "Label", "components": [{"type": "Text", "text": "hi"}]}]}]})");
  ASSERT_TRUE(r) << r.error;
  auto* a = h.runtime().Instantiate(*r.root, nullptr);
  auto* b = h.runtime().Instantiate(*r.root, nullptr);
  auto* fa = a->GetComponent<Velmo::Engine::InputField>();
  auto* fb = b->GetComponent<Velmo::Engine::InputField>();
  EXPECT_EQ(fa->textComponent.get(), a->Find("Box/Label")->GetComponent<Velmo::Engine::Text>());
  EXPECT_NE(fa->textComponent.get(), fb->textComponent.get());
  EXPECT_EQ(fa->textComponent->text, "hi");
}

}  // namespace
