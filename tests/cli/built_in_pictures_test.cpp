// Every sprite a layout names has a built-in picture in the share folder,
// so the browser view draws it: a layout that names a new sprite fails here
// until tools/content/generate.py has drawn it.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "cli/play/web_sprites.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// Matches in any letter case and anywhere in the key, so "sprite", "iconSprite" and "SpriteNames"
// all count. The cast to unsigned char is needed because tolower is undefined for negative values.
bool NamesSprites(std::string_view key) {
  std::string lower(key);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("sprite") != std::string::npos;
}

// Walks arrays and objects to any depth; other values end the recursion. The set keeps a name used
// by several layouts once.
void Collect(const json::value& node, std::set<std::string>& names) {
  if (const json::array* list = node.if_array()) {
    for (const json::value& v : *list) Collect(v, names);
    return;
  }
  const json::object* object = node.if_object();
  if (!object) return;
  for (const auto& [key, value] : *object) {
    if (NamesSprites(key)) {
      // Values that aren't strings, or that IsPlainName turns down, are passed over without
      // failing the test.
      const auto add = [&names](const json::value& v) {
        if (v.is_string() && Velmo::Cli::Play::WebSprites::IsPlainName(std::string(v.as_string())))
          names.insert(std::string(v.as_string()));
      };
      if (const json::array* list = value.if_array())
        for (const json::value& v : *list) add(v);
      else
        add(value);
    }
    // Runs for sprite keys too, so objects nested under one are searched as well.
    Collect(value, names);
  }
}

TEST(BuiltInPicturesTest, EverySpriteALayoutNamesIsDrawn) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELMO_SOURCE_DIR) / "layouts")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code ec;
    const json::value layout = json::parse(text.str(), ec);
    ASSERT_FALSE(ec) << entry.path();
    Collect(layout, names);
  }
  // Guards against an empty pass: if the walk found few or no names, the loop below would prove
  // nothing.
  ASSERT_GT(names.size(), 100u);
  const fs::path pictures = fs::path(VELMO_SHARE_DIR) / "resources" / "pictures";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::ifstream png(pictures / (name + ".png"), std::ios::binary);
    // Filled with zeros, so a file that is missing or shorter than eight bytes can't match the
    // signature; no separate check for opening is needed.
    char signature[8] = {};
    png.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature, sizeof signature), std::string("\x89PNG\r\n\x1a\n", 8))
        << "no built-in picture: run tools/content/generate.py";
  }
}

}  // namespace
