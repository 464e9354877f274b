// The story script as read from its bundle: the rows bound by column name,
// the faults that refuse a script (each named by its row), the picture
// names rewritten into bundle paths, the closing row the steps are built
// with, and the line's markup split off and revealed character by character
// with the shown part well-formed.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "story/play/story_builder.h"
#include "story/script/story_resource_path.h"
#include "story/script/story_script_reader.h"
#include "story/script/story_serif.h"

namespace Velmo::Game::Story {
namespace {

// Columns are found through the header, so their order is free and the unknown "extra" is passed
// over. The quoted cell keeps its comma as text, and a number whose column is absent, such as
// bgEffectFront, reads as 0.
TEST(StoryScriptTest, ColumnsBindByNameInAnyOrderAndMissingOnesStayEmpty) {
  const StoryScript script = ReadStoryScript(
      "message,extra,id,chara1Img,chara1Show\n"
      "こんにちは,x,1,p01_smile.png,3\n"
      "\"a, b\",y,2,,\n");
  ASSERT_TRUE(script.ok()) << script.ErrorText();
  ASSERT_EQ(script.rows.size(), 2u);
  EXPECT_EQ(script.rows[0].id, 1);
  EXPECT_EQ(script.rows[0].message, "こんにちは");
  EXPECT_EQ(script.rows[0].chara1Img, "p01_smile.png");
  EXPECT_EQ(script.rows[0].chara1Show, 3);
  EXPECT_EQ(script.rows[0].bgEffectFront, 0);
  EXPECT_EQ(script.rows[1].message, "a, b");
  // Without a Korean column the getter gives an empty text and does not fall back to the row's
  // "message".
  EXPECT_EQ(script.rows[1].GetMessageByLanguage(kLanguageKorean), "");
}

TEST(StoryScriptTest, MalformedScriptsAreRefusedWithTheirRow) {
  struct Case {
    const char* what;
    const char* text;
    // Matched as a substring, so a case can pin the row, the id and the column without fixing the
    // whole wording.
    const char* expected;  // part of the error text
  };
  // Rows are counted from 1 after the header. In the duplicate case the ids are 1, 2, 1, so the
  // fault falls on row 3 and points back to row 1. The id 2147483647 is refused because the
  // closing row takes the largest id plus one, which would not fit in 32 bits.
  const std::vector<Case> cases = {
      {"empty text", "", "is not a table"},
      {"header only", "id,message\n", "has no rows"},
      {"cell count", "id,message\n1,a,b\n", "is not a table"},
      {"duplicate id", "id,message\n1,a\n2,b\n1,c\n", "row 3 (id 1): the id is already used by row 1"},
      {"member without _", "id,chara2Img\n1,p01smile\n", "row 1 (id 1): chara2Img \"p01smile\" names no character"},
      {"bgShow not a number", "id,bg,bgShow\n1,sky,2\n2,sky,fade\n", "row 2 (id 2): bgShow \"fade\" is not a number"},
      {"unknown box effect", "id,message,boxEffect\n1,a,shake\n2,b,spin\n", "row 2 (id 2): boxEffect \"spin\""},
      {"parent folder", "id,bg\n1,../../initial/master\n", "row 1 (id 1): bg \"../../initial/master\" is not a plain"},
      {"absolute path", "id,frontImg\n1,/etc/passwd\n", "frontImg \"/etc/passwd\" is not a plain"},
      {"no id left for the closing row", "id,message\n2147483647,a\n", "leaves no id"},
      {"sound effect in a folder", "id,se\n1,../se_ok\n", "row 1 (id 1): se \"../se_ok\" is not a plain"},
      {"voice with a path", "id,voice\n1,a/b\n", "voice \"a/b\" is not a plain"},
      {"music with a back slash", "id,bgm\n1,a\\b\n", "bgm \"a\\b\" is not a plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StoryScript script = ReadStoryScript(c.text);
    EXPECT_FALSE(script.ok());
    // A refused script may still hold rows, but then its error list must not be empty.
    EXPECT_TRUE(script.rows.empty() || !script.errors.empty());
    EXPECT_NE(script.ErrorText().find(c.expected), std::string::npos) << script.ErrorText();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the prefix.
    EXPECT_EQ(script.ErrorText().rfind("[StoryScript.Read]", 0), 0u);
  }
}

// Case is ignored but the whole text must match: a shortened name, an extra letter, a leading
// space or a number other than 0 and 1 is refused. An empty cell counts as none, so a row may
// leave the column blank.
TEST(StoryScriptTest, BoxEffectsAreReadByNameInAnyCaseOrByNumber) {
  const std::vector<std::pair<const char*, BoxEffect>> read = {
      {"", BoxEffect::none},       {"none", BoxEffect::none},   {"NONE", BoxEffect::none},   {"0", BoxEffect::none},
      {"shake", BoxEffect::shake}, {"Shake", BoxEffect::shake}, {"SHAKE", BoxEffect::shake}, {"1", BoxEffect::shake},
  };
  for (const auto& [text, effect] : read) {
    SCOPED_TRACE(text);
    BoxEffect out = BoxEffect::none;
    ASSERT_TRUE(MessageBoxEffectStringToInt(text, out));
    EXPECT_EQ(out, effect);
  }
  for (const char* text : {"shakes", "2", "-1", "shak", " shake"}) {
    BoxEffect out = BoxEffect::none;
    EXPECT_FALSE(MessageBoxEffectStringToInt(text, out)) << text;
  }
}

// Reading goes on after a fault. Row 1 gives one entry for bgShow "x"; row 2 gives two, the
// repeated id 1 and the box effect "wobble", which makes three in row order.
TEST(StoryScriptTest, EveryFaultOfAScriptIsNamed) {
  const StoryScript script = ReadStoryScript("id,bgShow,boxEffect\n1,x,\n1,,wobble\n");
  ASSERT_EQ(script.errors.size(), 3u);
  EXPECT_EQ(script.errors[0].row, 1);
  EXPECT_EQ(script.errors[1].row, 2);
  EXPECT_EQ(script.errors[2].row, 2);
}

// The closing id is the largest id plus one, wherever that id stands: 9, 5, 1 gives 10. A search
// for the largest that began at 0 would pass the positive cases but give 1 instead of -2 for -5
// and -3.
TEST(StoryScriptTest, TheClosingRowFollowsTheLargestIdOfAnySign) {
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::vector<std::int32_t> ids;
    std::int32_t closing;
  };
  const Case cases[] = {
      {{1, 2, 3}, 4},   {{1, 5, 9}, 10},        {{9, 5, 1}, 10}, {{-5, -3}, -2},        {{-1}, 0},
      {{-7, 3, -2}, 4}, {{kLeast}, kLeast + 1}, {{0}, 1},        {{kLeast, -100}, -99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.ids));
    std::vector<DTODefaultStory> rows;
    for (std::int32_t id : c.ids) rows.emplace_back().id = id;
    // CreateActionList appends the closing row to the caller's own vector, which is why the rows
    // are one longer afterwards.
    const StoryBuild build = StoryBuilder({}).CreateActionList(rows);
    ASSERT_EQ(rows.size(), c.ids.size() + 1);
    EXPECT_EQ(rows.back().id, c.closing);
    EXPECT_TRUE(build.error.empty());
    // The closing row has its own entry in the id lookup, just as a step that can be reached by id
    // needs.
    EXPECT_EQ(build.idToActionIndex.count(c.closing), 1u);
  }
}

TEST(StoryScriptTest, PictureNamesBecomeBundlePaths) {
  struct Case {
    const char* column;
    const char* name;
    const char* path;
  };
  // A character name loses its leading "p" and everything from the first dot, so "p01_a.b.c"
  // becomes "01_a"; the part before the underscore, "01", names the folder. The last part appears
  // twice because the bundle and the sprite inside it share a name.
  const std::vector<Case> cases = {
      {"chara", "p01_smile.png", "partial/textures/zemra/member/01/01_smile/01_smile"},
      {"chara", "01_smile", "partial/textures/zemra/member/01/01_smile/01_smile"},
      {"chara", "p01_a.b.c", "partial/textures/zemra/member/01/01_a/01_a"},
      {"bg", "sky.png", "partial/textures/bg/story/sky/sky"},
      {"front", "storytobecontinue", "initial/page/story/frontobj/storytobecontinue/storytobecontinue"},
  };
  StoryResourcePathController paths;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DTODefaultStory row;
    // Picks the one field to fill; the others stay empty.
    std::string(c.column) == "chara" ? row.chara3Img = c.name
    : std::string(c.column) == "bg"  ? row.bg = c.name
                                     : row.frontImg = c.name;
    DTODefaultStory out;
    paths.ReworkDTO(row, out);
    const std::string& got = std::string(c.column) == "chara" ? out.chara3Img
                             : std::string(c.column) == "bg"  ? out.bg
                                                              : out.frontImg;
    EXPECT_EQ(got, c.path);
    // An empty name has to stay empty, or a row without that picture would ask for a bundle that
    // is only a folder prefix.
    EXPECT_TRUE(out.chara1Img.empty());
  }
}

// Text without a slash gives an empty bundle. The last argument decides whether the asset keeps
// its extension: false turns "sky.png" into "sky", true leaves it.
TEST(StoryScriptTest, DevidePathSplitsAtTheLastSlash) {
  std::string bundle;
  std::string asset;
  StoryUtil::DevidePath("partial/textures/bg/story/sky/sky", bundle, asset, false);
  EXPECT_EQ(bundle, "partial/textures/bg/story/sky");
  EXPECT_EQ(asset, "sky");
  StoryUtil::DevidePath("sky.png", bundle, asset, false);
  EXPECT_EQ(bundle, "");
  EXPECT_EQ(asset, "sky");
  StoryUtil::DevidePath("a/sky.png", bundle, asset, true);
  EXPECT_EQ(asset, "sky.png");
}

// The full name is the last name followed directly by the first. The first name is put in before
// the last name's placeholder is handled, so a first name of "[:lastName]" ends up as "X" in the
// final check.
TEST(StoryScriptTest, NamesAreReplacedInOrder) {
  EXPECT_EQ(ReplaceStoryNames("[:lastName][:firstName]", "Aoi", "Sato"), "SatoAoi");
  EXPECT_EQ(ReplaceStoryNames("[:fullName]さん", "Aoi", "Sato"), "SatoAoiさん");
  EXPECT_EQ(ReplaceStoryNames("[:firstName] and [:firstName]", "A", "B"), "A and A");
  // A name holding a placeholder is not replaced again by a later rule.
  EXPECT_EQ(ReplaceStoryNames("[:firstName]", "[:lastName]", "X"), "X");
}

TEST(StoryScriptTest, TheRevealKeepsTheShownTextWellFormed) {
  struct Case {
    const char* serif;
    const char* pure;
    // Start and end are positions in the text without tags, the end being one past the last
    // covered character: in "A<b>bc</b>d" the tag covers 1 to 3.
    std::vector<std::pair<int, int>> tags;
    std::vector<const char*> shown;  // after 1, 2, ... characters
  };
  // An open tag is closed again at every step, and an inner tag appears only with its first
  // character. A tag that is never closed is plain text and is revealed letter by letter, while a
  // pair around nothing vanishes. Counting is by character, not byte, so each Japanese character
  // takes one step.
  const std::vector<Case> cases = {
      {"A<b>bc</b>d", "Abcd", {{1, 3}}, {"A", "A<b>b</b>", "A<b>bc</b>", "A<b>bc</b>d"}},
      {"<b>x<i>y</i></b>", "xy", {{0, 2}, {1, 2}}, {"<b>x</b>", "<b>x<i>y</i></b>"}},
      {"<b>abc", "<b>abc", {}, {"<", "<b", "<b>", "<b>a"}},
      {"a<b></b>c", "ac", {}, {"a", "ac"}},
      {"<color=#fff>赤</color>い", "赤い", {{0, 1}}, {"<color=#fff>赤</color>", "<color=#fff>赤</color>い"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serif);
    const StorySerif serif(c.serif);
    EXPECT_EQ(serif.pure(), c.pure);
    ASSERT_EQ(serif.richTextTags().size(), c.tags.size());
    for (std::size_t i = 0; i < c.tags.size(); ++i) {
      EXPECT_EQ(serif.richTextTags()[i].startTagPos, c.tags[i].first);
      EXPECT_EQ(serif.richTextTags()[i].endTagPos, c.tags[i].second);
    }
    SerifReveal reveal;
    reveal.Reset(&serif);
    for (std::size_t n = 0; n < c.shown.size(); ++n) EXPECT_EQ(reveal.RevealTo(n + 1), c.shown[n]) << n + 1;
  }
  // Several characters in one frame give the same text as one at a time.
  const StorySerif serif("A<b>bc</b>d");
  // A fresh reveal jumps straight to three characters, past the opening and closing of the tag. A
  // count beyond the end, 99 for four characters, stops at the full line and marks it complete.
  SerifReveal reveal;
  reveal.Reset(&serif);
  EXPECT_EQ(reveal.RevealTo(3), "A<b>bc</b>");
  EXPECT_EQ(reveal.RevealTo(99), "A<b>bc</b>d");
  EXPECT_TRUE(reveal.complete());
}

// The visible text is 20 + 30 = 50 characters; the opening tag adds 15 and the closing tag 8,
// which gives 73.
TEST(StoryScriptTest, TheRevealTimeCountsTheTags) {
  const StorySerif serif(std::string(20, 'a') + "<color=#ff0000>" + std::string(30, 'b') + "</color>");
  EXPECT_EQ(serif.pureLength(), 50u);
  EXPECT_EQ(serif.lengthWithTags(), 73u);
}

}  // namespace
}  // namespace Velmo::Game::Story
