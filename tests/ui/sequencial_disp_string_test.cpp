/*
 * Drives a character-by-character reveal of tagged text by handing it the time. StartDisp fixes
 * the start, and Update turns the time since then into a number of visible characters and returns
 * the text up to there, with the tags still open closed behind it. Matched tags take no time of
 * their own unless the text is to be taken literally. The reveal ends with the last character, at
 * once when there is no interval, or when ForceDispALL is called.
 */
#include "ui/sequencial_disp_string.h"

#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"

namespace Velmo::UI {
namespace {

// Each step of a quarter second reveals one character.
constexpr float kQuarter = 0.25f;

struct RevealCase {
  const char* name;
  const char* text;
  bool supportRichText;
  const char* pure;
  std::vector<std::string> steps;  // the string after 1, 2, ... characters
};

// A start tag appears together with the first character of its span and an end tag together with
// the last. After two characters of <b>a<i>bc</i>d</b>e both spans are open, so they are closed
// innermost first: <b>a<i>b</i></b>. A tag without its partner is ordinary text, and its
// characters are revealed one by one.
TEST(SequencialDispStringTest, EveryIntermediateStringKeepsItsTagsBalanced) {
  const RevealCase cases[] = {
      {"one span",
       "ab<color=#f00>cd</color>ef",
       false,
       "abcdef",
       {"a", "ab", "ab<color=#f00>c</color>", "ab<color=#f00>cd</color>", "ab<color=#f00>cd</color>e",
        "ab<color=#f00>cd</color>ef"}},
      {"nested close innermost first",
       "<b>a<i>bc</i>d</b>e",
       false,
       "abcde",
       {"<b>a</b>", "<b>a<i>b</i></b>", "<b>a<i>bc</i></b>", "<b>a<i>bc</i>d</b>", "<b>a<i>bc</i>d</b>e"}},
      {"same name nested pairs outer start with inner end",
       "<b>x<b>y</b>z</b>",
       false,
       "xyz",
       {"<b>x</b>", "<b>x<b>y</b></b>", "<b>x<b>y</b>z</b>"}},
      {"crossed spans close both before the crossing, and stay crossed",
       "<a>1<b>2</a>3</b>",
       false,
       "123",
       {"<a>1</a>", "<a>1<b>2</b></a>", "<a>1<b>2</a>3</b>"}},
      {"two spans side by side", "<i>a</i><u>b</u>", false, "ab", {"<i>a</i>", "<i>a</i><u>b</u>"}},
      {"empty span disappears", "a<b></b>c", false, "ac", {"a", "ac"}},
      {"less-than without greater-than stays", "a<b", false, "a<b", {"a", "a<", "a<b"}},
      {"start tag without end tag stays", "x<s>y", false, "x<s>y", {"x", "x<", "x<s", "x<s>", "x<s>y"}},
      {"end tag first stays", "</b>a", false, "</b>a", {"<", "</", "</b", "</b>", "</b>a"}},
      {"greater-than alone", "a>b", false, "a>b", {"a", "a>", "a>b"}},
      {"tags taken as text",
       "a<b>c</b>",
       true,
       "a<b>c</b>",
       {"a", "a<", "a<b", "a<b>", "a<b>c", "a<b>c<", "a<b>c</", "a<b>c</b", "a<b>c</b>"}},
      {"characters are code points",
       "あ<color=red>いう</color>え",
       false,
       "あいうえ",
       {"あ", "あ<color=red>い</color>", "あ<color=red>いう</color>", "あ<color=red>いう</color>え"}},
      {"tag name ends at a blank", "<size 30>q</size>", false, "q", {"<size 30>q</size>"}},
  };
  for (const RevealCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A quarter is exact in binary, so after n steps the elapsed time divides to exactly n and
    // rounding cannot drop a character.
    SequencialDispString s(c.text, c.supportRichText, kQuarter);
    EXPECT_EQ(s.pureText(), c.pure);
    ASSERT_EQ(s.pureLength(), static_cast<int>(c.steps.size()));
    s.StartDisp(10.0);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_TRUE(s.isSerifAnimation());
      EXPECT_EQ(s.Update(10.0 + kQuarter * static_cast<double>(i + 1)), c.steps[i]) << "after " << i + 1;
    }
    EXPECT_FALSE(s.isSerifAnimation());
    s.ForceDispALL();
    // The forced string is the original, not the last step: for a<b></b>c the reveal ends at ac,
    // yet the empty span is back here.
    EXPECT_EQ(s.nowString(), c.text);
  }
}

// Positions count visible characters from 0 and the end is exclusive: in abcdef the span covers c
// and d, hence 2 and 4. The total time counts the six visible characters and no tags.
TEST(SequencialDispStringTest, SpansArePositionsOfTheVisibleText) {
  SequencialDispString s("ab<color=#f00>cd</color>ef", false, 0.04f);
  ASSERT_EQ(s.richTextTags().size(), 1u);
  const auto& span = s.richTextTags()[0];
  EXPECT_EQ(span.startTag, "<color=#f00>");
  EXPECT_EQ(span.endTag, "</color>");
  EXPECT_EQ(span.startTagPos, 2);
  EXPECT_EQ(span.endTagPos, 4);
  EXPECT_FLOAT_EQ(s.timeUntilDisplay(), 6 * 0.04f);
}

TEST(SequencialDispStringTest, RevealFollowsTheClockAndAFrameMayRevealSeveral) {
  SequencialDispString s("ab<color=#f00>cd</color>ef", false, 0.04f);
  s.StartDisp(1.0);
  EXPECT_EQ(s.Update(1.0), "");
  // 0.13 s at 0.04 s a character is 3.25, so three characters appear in one call. Asking again at
  // the same time adds none, because the count follows from the time and not from the number of
  // calls.
  EXPECT_EQ(s.Update(1.13), "ab<color=#f00>c</color>");
  EXPECT_EQ(s.Update(1.13), "ab<color=#f00>c</color>");
  EXPECT_TRUE(s.isSerifAnimation());
  EXPECT_EQ(s.Update(1.24), "ab<color=#f00>cd</color>ef");
  EXPECT_FALSE(s.isSerifAnimation());
  EXPECT_EQ(s.Update(5.0), "ab<color=#f00>cd</color>ef");
}

TEST(SequencialDispStringTest, EmptyTextOrNoIntervalEndsAtOnce) {
  SequencialDispString empty("", false, 0.04f);
  empty.StartDisp(0);
  EXPECT_FALSE(empty.isSerifAnimation());
  EXPECT_EQ(empty.nowString(), "");
  SequencialDispString instant("<b>hi</b>", false, 0);
  // An interval of 0 shows the whole text from StartDisp on, without a call to Update.
  instant.StartDisp(0);
  EXPECT_FALSE(instant.isSerifAnimation());
  EXPECT_EQ(instant.nowString(), "<b>hi</b>");
}

TEST(SequencialDispStringTest, ForceDispAllShowsTheOriginalAndStops) {
  SequencialDispString s("ab<i>cd</i>", false, kQuarter);
  s.StartDisp(0);
  EXPECT_EQ(s.Update(0.5), "ab");
  s.ForceDispALL();
  EXPECT_FALSE(s.isSerifAnimation());
  // By the clock 0.75 s would be three characters, ab<i>c</i>; a forced text is no longer cut back
  // to that.
  EXPECT_EQ(s.Update(0.75), "ab<i>cd</i>");
}

TEST(SequencialDispStringTest, IntervalChangesKeepTheStartAndAnIntervalOfNoneEnds) {
  SequencialDispString s("abcd", false, kQuarter);
  s.StartDisp(0);
  EXPECT_EQ(s.Update(0.5), "ab");
  s.SetDispInterval(0.125f);
  EXPECT_FLOAT_EQ(s.GetdispInterval(), 0.125f);
  // The new interval applies to all the time since the start: 0.5 / 0.125 = 4 characters, where
  // the old one gave 2 at the same moment.
  EXPECT_EQ(s.Update(0.5), "abcd");
  SequencialDispString stuck("abcd", false, kQuarter);
  stuck.StartDisp(0);
  stuck.SetDispInterval(-1);
  EXPECT_EQ(stuck.Update(0), "abcd");
  EXPECT_FALSE(stuck.isSerifAnimation());
}

// Starting again, or with another text, reveals from the first character
// instead of showing nothing.
TEST(SequencialDispStringTest, ARestartOrANewTextRevealsFromTheStart) {
  SequencialDispString s("abc", false, kQuarter);
  s.StartDisp(0);
  // One second is four quarters for three characters, so the first reveal is finished before the
  // restart.
  s.Update(1);
  s.StartDisp(2);
  EXPECT_EQ(s.Update(2.25), "a");
  s.Initialize("xy", false, kQuarter);
  s.StartDisp(3);
  EXPECT_EQ(s.Update(3.25), "x");
}

TEST(SequencialDispStringTest, RunsOnTheFrameClock) {
  Engine::Testing::FrameHarness h(0.125);
  // Moves the clock off 0 before the start. Were the start taken as 0, the next frame would count
  // 0.5 s and show all four characters instead of one.
  h.Step(3);
  SequencialDispString s("<b>ab</b>cd", false, 0.125f);
  s.StartDisp();
  h.Step(1);
  EXPECT_EQ(s.Update(), "<b>a</b>");
  h.Step(2);
  EXPECT_EQ(s.Update(), "<b>ab</b>c");
  h.Step(5);
  EXPECT_EQ(s.Update(), "<b>ab</b>cd");
  EXPECT_FALSE(s.isSerifAnimation());
}

}  // namespace
}  // namespace Velmo::UI
