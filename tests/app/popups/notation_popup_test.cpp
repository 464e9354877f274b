// The notice popup: texts in the plain scroll view or, for long Korean
// terms, in blocks of at most 20 lines; the refund notices in the language
// they were opened for; the music-rights notice with its logo; a text that
// comes late still shown; the title and the shipped text of every notice
// the app carries.
#include "app/popups/notation_popup.h"

#include <gtest/gtest.h>

#include "app/popups/notation_popup_logic.h"
#include "app/popups/notice_popup_openers.h"
#include "app/popups/shell_widgets.h"
#include "engine/core/resources.h"
#include "tests/boot/booted_app.h"
#include "ui/ui_settings.h"

namespace Velmo::App {
namespace {

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + (i < count ? "\n" : "");
  return text;
}

class NotationPopupTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    // Registered texts stand before the shipped ones.
    Engine::Resources::RegisterText("licenses/jp/term_of_service", Lines(45));
    Engine::Resources::RegisterText("licenses/kr/term_of_service", Lines(45));
    Engine::Resources::RegisterText("licenses/kr/term_of_refund", Lines(3));
  }

  NotationPopup* Open(int type) {
    int closed = 0;
    Popups();  // readies the built-in popups
    App::OpenNotationDetailPopup(type, [&closed] { ++closed; });
    auto* popup = dynamic_cast<NotationPopup*>(Popups().currentPopup());
    if (popup) harness.StepSeconds(0.5);
    return popup;
  }
  static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST(NotationBlocks, LinesAreGroupedByTwentyWithoutTrailingBreaks) {
  struct Case {
    int lines;
    std::vector<std::size_t> blockLines;
  };
  for (const Case& c : {Case{1, {1}}, Case{20, {20}}, Case{21, {20, 1}}, Case{45, {20, 20, 5}}}) {
    SCOPED_TRACE(c.lines);
    const auto blocks = NotationPopup::SplitIntoBlocks(Lines(c.lines));
    ASSERT_EQ(blocks.size(), c.blockLines.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(static_cast<std::size_t>(std::count(blocks[i].begin(), blocks[i].end(), '\n')) + 1, c.blockLines[i]);
      EXPECT_NE(blocks[i].back(), '\n');
    }
  }
  // The breaks added around a notice vanish at the block ends.
  EXPECT_EQ(NotationPopup::SplitIntoBlocks("\na\nb\n"), std::vector<std::string>{"\na\nb"});
}

TEST_F(NotationPopupTest, KoreanTermsOfServiceAreDrawnInBlocks) {
  UI::UISettings::SetUILanguage(UI::UISettings::kLanguageKorean);
  NotationPopup* popup = Open(31);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isLongText());
  EXPECT_EQ(popup->textLines().size(), 3u) << "47 lines with the breaks added around the text";
  EXPECT_TRUE(Shown(popup->_longTextScroller.get()->GetComponent<Engine::RectTransform>()));
  EXPECT_FALSE(Shown(popup->_scrollView.get()));
  std::size_t blocks = 0;
  Engine::GameObject* port = popup->_longTextScrollViewPort.get();
  for (std::size_t i = 0; i < port->childCount(); ++i)
    if (port->GetChild(i)->activeSelf()) ++blocks;
  EXPECT_EQ(blocks, 3u);
  EXPECT_FLOAT_EQ(popup->_longTextScrollBar->value(), 1.0f);
}

TEST_F(NotationPopupTest, JapaneseTermsUseThePlainView) {
  UI::UISettings::SetUILanguage(UI::UISettings::kLanguageJapanese);
  NotationPopup* popup = Open(31);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->isLongText());
  EXPECT_TRUE(Shown(popup->_scrollView.get())) << "shown 0.1 s after the open";
  EXPECT_EQ(popup->_notationDetail->text, "\n" + Lines(45) + "\n");
  EXPECT_FLOAT_EQ(popup->_verticalScrollbar->value(), 1.0f);
}

TEST_F(NotationPopupTest, RefundTermsSpeakTheLanguageTheyWereOpenedFor) {
  UI::UISettings::SetUILanguage(UI::UISettings::kLanguageJapanese);
  Popups().localFactory();
  auto* popup = Popups().localFactory().Create<NotationPopup>("NotationPopup", Popups().gameObject(), 37, 2);
  ASSERT_NE(popup, nullptr);
  Popups().Push(popup);
  harness.StepSeconds(0.5);
  EXPECT_TRUE(popup->isLongText()) << "Korean refund terms, although the UI is Japanese";
  EXPECT_EQ(popup->GetNegativeButton()->textObject->textComponent()->text, "닫기");
}

TEST_F(NotationPopupTest, TheMusicRightsNoticeShowsItsLogoAboveTheText) {
  NotationPopup* popup = Open(21);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_scrollView->content.get(), popup->_contentWithImgScrollRect.get());
  EXPECT_TRUE(Shown(popup->_contentWithImgScrollRect.get()));
  EXPECT_FALSE(popup->_normalContent->gameObject()->activeSelf());
  EXPECT_EQ(popup->_imageContent->sprite, NotationPopup::kMusicRightsLogo);
  EXPECT_EQ(popup->_contentText->text,
            "\n本アプリで使用している楽曲は音楽著作権管理団体の許諾を得ています。\n許諾番号 9024180001Y45037\n");
}

TEST_F(NotationPopupTest, AMissingTextShowsAnEmptyNoticeAndAnyButtonCloses) {
  int closed = 0;
  Popups();                                                   // readies the built-in popups
  App::OpenNotationDetailPopup(12, [&closed] { ++closed; });  // a licence slot with no library
  harness.StepSeconds(0.5);
  auto* popup = dynamic_cast<NotationPopup*>(Popups().currentPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_notationDetail->text, "\n\n");
  ASSERT_TRUE(Engine::UIDriver::Tap(TopPath("ButtonRoot/Close")));
  ASSERT_TRUE(harness.RunUntil([&] { return closed == 1; }, 20));
  EXPECT_EQ(Popups().OpenedPopupCount(), 0);
}

// Every notice the app opens from its own texts has a title and a text in
// both languages: the terms and the privacy policy a new player opens
// before agreeing, the shop's regulation, the refund notices in the
// language they were opened for, the library licences.
using NotationTextsTest = ::Velmo::Testing::BootedUITest;

TEST_F(NotationTextsTest, EveryShippedNoticeHasItsTitleAndTextInBothLanguages) {
  struct Case {
    NotationType type;
    int referenceId;
    const char* path;
  };
  const Case cases[] = {
      {NotationType::TERM_OF_SERVICE, 0, "licenses/%s/term_of_service"},
      {NotationType::PRIVACY_POLICY, 0, "licenses/%s/privacy_policy"},
      {NotationType::SHOP_PRODUCT_REGULATION, 0, "licenses/%s/product_regulation"},
      {NotationType::COOP_COMPANIES, 0, "licenses/%s/coop_companies"},
      {NotationType::UNDER_TWELVE_TERM_OF_SERVICE, 0, "licenses/under_twelve_term"},
      {NotationType::TERM_OF_REFUND, 1, "licenses/jp/term_of_refund"},
      {NotationType::TERM_OF_REFUND, 2, "licenses/kr/term_of_refund"},
      {NotationType::REFUND_PRIVACY_POLICY, 1, "licenses/jp/refund_privacy_policy"},
      {NotationType::REFUND_PRIVACY_POLICY, 2, "licenses/kr/refund_privacy_policy"},
      {NotationType::LICENSE_BOOST, 0, "licenses/boost"},
      {NotationType::LICENSE_OPENSSL, 0, "licenses/openssl"},
  };
  const NotationPopupLogic logic;
  for (const int language : {UI::UISettings::kLanguageJapanese, UI::UISettings::kLanguageKorean}) {
    UI::UISettings::SetUILanguage(language);
    for (const Case& c : cases) {
      std::string path = c.path;
      if (const std::size_t at = path.find("%s"); at != std::string::npos)
        path.replace(at, 2, language == UI::UISettings::kLanguageJapanese ? "jp" : "kr");
      SCOPED_TRACE(path);
      EXPECT_EQ(NotationPopupLogic::GetNotationDetailFilePath(c.type, c.referenceId), path);
      EXPECT_FALSE(logic.GetNotationPopupTit(c.type, c.referenceId).empty());
      std::string text;
      logic.LoadNotationDetail(c.type, c.referenceId, [&text](const std::string& t) { text = t; });
      EXPECT_GT(text.size(), 40u);
    }
  }
  // The refund titles keep to the language they were opened for.
  UI::UISettings::SetUILanguage(UI::UISettings::kLanguageJapanese);
  EXPECT_NE(logic.GetNotationPopupTit(NotationType::TERM_OF_REFUND, 1),
            logic.GetNotationPopupTit(NotationType::TERM_OF_REFUND, 2));
  // A voting campaign's terms come from its bundle, with no title.
  EXPECT_EQ(NotationPopupLogic::GetNotationDetailFilePath(NotationType::VOTING_CAMPAIGN_TERMS_OF_SERVICE, 12),
            "partial/campaign_terms/voting/12");
  EXPECT_EQ(logic.GetNotationPopupTit(NotationType::VOTING_CAMPAIGN_TERMS_OF_SERVICE, 0), "");
}

}  // namespace
}  // namespace Velmo::App
