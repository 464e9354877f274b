/*
 * Runs whole strings through the marker replacement and, separately, asks the two final-consonant
 * predicates about single code points. With nothing usable in front of a marker, such as an emoji
 * or the start of the string, the table expects its own default form, and text that matches no
 * marker comes back unchanged.
 */
#include <gtest/gtest.h>

#include "ui/post_position.h"

namespace {

using HangulUtils::PostPosition;

TEST(PostPositionTest, ReplacesEachMarkerByTheSyllableInFrontOfIt) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {"책(을)를", "책을"},
      {"사과(을)를", "사과를"},
      {"집(으)로", "집으로"},
      {"서울(으)로", "서울로"},
      {"학교(으)로", "학교로"},
      {"3(이)가", "3가"},
      {"A(와)과", "A와"},
      {"(은)는", "은"},
      {"(이)가", "이"},
      {"<b>민</b>(이)가", "<b>민</b>가"},
      {"민(이)가(이)가", "민이가"},
      {"길(으)로", "길로"},
      {"길(이)랑", "길이랑"},
      {"(가)이 (이)는", "(가)이 (이)는"},
      {"사람(와)과", "사람과"},
      {"나(와)과", "나와"},
      {"곰(아)야", "곰아"},
      {"철수(아)야", "철수야"},
      {"님(이)여", "님이여"},
      {"바다(이)여", "바다여"},
      {"꿈(이)라", "꿈이라"},
      {"나무(이)라", "나무라"},
      {"책(은)는 집(으)로", "책은 집으로"},
      {"", ""},
      {"no markers", "no markers"},
      {"ㄱ(이)가", "ㄱ가"},
      {"😀(이)가", "😀가"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(PostPosition::Replace(c.input), c.expected);
  }
}

TEST(PostPositionTest, FinalConsonantPredicates) {
  EXPECT_TRUE(PostPosition::HasJongsung(U'책'));
  EXPECT_FALSE(PostPosition::HasJongsung(U'가'));
  EXPECT_TRUE(PostPosition::HasJongsung(U'길'));
  // 길 ends in ㄹ, which takes 로 as a vowel does, so 서울(으)로 becomes 서울로 while 집(으)로 becomes 집으로.
  EXPECT_FALSE(PostPosition::HasJongsungExceptRieul(U'길'));
  EXPECT_TRUE(PostPosition::HasJongsungExceptRieul(U'집'));
  EXPECT_FALSE(PostPosition::HasJongsung(U'A'));
  // 0xD7A3 is the last precomposed Hangul syllable, so the two code points test both sides of the
  // range's upper end.
  EXPECT_FALSE(PostPosition::HasJongsung(0xD7A4));
  EXPECT_TRUE(PostPosition::HasJongsung(0xD7A3));
}

}  // namespace
