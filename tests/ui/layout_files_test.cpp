#include <gtest/gtest.h>

#include "engine/ui/layout_reader.h"

#include <fstream>
#include <iterator>
#include "engine/ui/text.h"
#include "tools/layout_pack.h"
#include "ui_test_support.h"

namespace {

using Velmo::Engine::LayoutFiles;
using Velmo::Engine::LayoutReader;

class LayoutFilesTest : public Velmo::UI::Testing::UITest {};

TEST_F(LayoutFilesTest, EveryLayoutFileReadsAndInstantiates) {
  Velmo::Tools::LayoutPack::RegisterLayoutTypes();
  size_t count = 0;
  for (const char* folder : {"resources", "bundles"}) {
    const auto base = LayoutFiles::SourceFolder() / folder;
    for (const std::string& name : LayoutFiles::List(base)) {
      SCOPED_TRACE(name);
      auto result = LayoutFiles::ReadFile(base / (name + ".json"));
      ASSERT_TRUE(result) << result.error;
      auto* copy = harness.runtime().Instantiate(*result.root, nullptr);
      ASSERT_NE(copy, nullptr);
      harness.Step(1);
      harness.runtime().Destroy(copy);
      ++count;
    }
  }
  harness.Step(1);
  EXPECT_GE(count, 13u);
  EXPECT_EQ(harness.ErrorCount(), 0u);
}

TEST_F(LayoutFilesTest, PackCopiesReadableLayoutsAndNamesBrokenOnes) {
  const auto source = root / "src";
  std::filesystem::create_directories(source / "resources" / "popup");
  std::filesystem::copy(LayoutFiles::SourceFolder(), source,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::ofstream(source / "resources" / "popup" / "Broken.json") << "{\"name\": 1}";
  std::vector<std::string> errors;
  const size_t packed = Velmo::Tools::LayoutPack::Pack(source, root / "out", &errors);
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
  struct Case {
    const char* text;
    const char* error;
  };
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
      {"{\"name\": \"a\", \"components\": [{\"type\": \"PopupButtonRoot\", \"_options\": [{\"type\": 0, \"x\": 1}]}]}",
       "unknown field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = LayoutReader::Read(c.text);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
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
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  const char alphabet[] = "{}[]\":,0123456789-.eEtrufalsn \\/#\x80\xff";
  int failures = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string text = original;
    const int edits = 1 + static_cast<int>(next() % 4);
    for (int e = 0; e < edits; ++e) {
      const size_t at = next() % text.size();
      switch (next() % 3) {
        case 0: text[at] = alphabet[next() % (sizeof alphabet - 1)]; break;
        case 1: text.erase(at, 1 + next() % 8); break;
        default: text.insert(at, 1, alphabet[next() % (sizeof alphabet - 1)]); break;
      }
      if (text.empty()) text = "{";
    }
    auto r = LayoutReader::Read(text);
    if (!r) {
      ++failures;
      EXPECT_FALSE(r.error.empty());
    }
  }
  EXPECT_GT(failures, 0);
}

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
