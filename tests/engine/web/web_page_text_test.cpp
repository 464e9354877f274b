// What the headless web view shows of a page: the title and the body's
// lines, with tags, comments, scripts and styles left out, blocks on lines
// of their own, white space folded and the common entities read; and the
// view's dump line, which shows them only while the view is visible.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/web/web_page_text.h"
#include "engine/web/web_view_object.h"

namespace Velmo::Engine {
namespace {

TEST(WebPageTextTest, ReadsTheTitleAndTheLinesAPersonSees) {
  struct Case {
    const char* html;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"<html><head><title> お知らせ </title><meta charset=\"utf-8\"></head><body><h1>お知らせ</h1>"
       "<ul>\n<li><a href=\"a.html\">2026-01-01   開始</a></li>\n<li>更新</li></ul></body></html>",
       "お知らせ", "お知らせ\n2026-01-01 開始\n更新"},
      {"<p>a &amp; b &lt;c&gt; &quot;d&quot; &#39;e&#39;&nbsp;f &bogus; g&</p>", "",
       "a & b <c> \"d\" 'e' f &bogus; g&"},
      {"<P>x<SCRIPT>var y = '<p>';</SCRIPT><style>p{}</style><!-- <p>hidden</p> -->z</P>", "", "xz"},
      {"line<br>next<br/><br>  last  ", "", "line\nnext\nlast"},
      {"no tags at all", "", "no tags at all"},
      {"<p>cut <b", "", "cut"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const WebPageText page = WebPageText::Read(c.html);
    EXPECT_EQ(page.title, c.title) << c.html;
    EXPECT_EQ(page.text, c.text) << c.html;
  }
}

TEST(WebPageTextTest, ALongPageIsCutAtALettersStart) {
  std::string html = "<p>";
  for (int i = 0; i < 1000; ++i) html += "あ";
  const WebPageText page = WebPageText::Read(html);
  EXPECT_LE(page.text.size(), WebPageText::kMaxShownText);
  EXPECT_EQ(page.text.size() % 3, 0u) << "no letter is split";
}

TEST(WebPageTextTest, TheViewShowsItsPageInTheDumpOnlyWhileVisible) {
  Testing::FrameHarness harness;
  GameObject* object = GameObject::Create("View");
  auto* view = object->AddComponent<WebViewObject>();
  EXPECT_EQ(view->DescribeForDump(), "");
  view->LoadHTML("<title>Help</title><p>one</p><p>two \"2\"</p>", "http://127.0.0.1/web/help.html");
  EXPECT_EQ(view->DescribeForDump(), "") << "hidden until the popup shows it";
  view->SetVisibility(true);
  EXPECT_EQ(view->DescribeForDump(), "web page \"Help\"  text \"one\\ntwo \\\"2\\\"\"");
}

}  // namespace
}  // namespace Velmo::Engine
