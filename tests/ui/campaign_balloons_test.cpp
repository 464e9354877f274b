// The info balloons of the lesson and work pages, from their layout file:
// the campaign balloon's texts by message name and its hiding during a
// tutorial step, the special bonus balloon's percentage and its hiding when
// the deck brings no bonus.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/resources.h"
#include "player/event/event_master_rules.h"
#include "player/records/card.h"
#include "player/records/deck.h"
#include "ui/decorative_widgets.h"
#include "ui_test_support.h"

namespace Velmo::UI {
namespace {

using Engine::GameObject;

// Event 7 gives every card 15 percent; other events nothing.
class BonusRules : public Logic::NoEventMasterRules {
 public:
  // Card and remaining arguments are ignored, so a deck's total depends only on the event and on
  // how many cards it holds.
  std::int32_t GetSpecialCardValue(std::int32_t eventId, std::int32_t, std::int32_t) const override {
    return eventId == 7 ? 15 : 0;
  }
};

// Each test gets a fresh copy of the balloon layout, with the extra messages and the bonus rules
// in place before it is instantiated.
class CampaignBalloonsTest : public Testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Append mode keeps the rows already in the table. The stream is a temporary, so it is flushed
    // and closed at the end of this statement, before the layout is loaded. The form_percentage
    // row turns a total of 30 into "30%".
    std::ofstream(root / "builtin" / "master" / "message.csv", std::ios::app)
        << "746,form_percentage,{0}%,{0}%\n"
        << "900,campaign_lesson_exp,Lesson EXP,Lesson EXP\n"
        << "901,campaign_value_double,x2,x2\n";
    Logic::EventMasterRules::Set(std::make_shared<BonusRules>());
    const Engine::Prototype layout = Engine::Resources::Load("components/decor/CampaignBalloons");
    ASSERT_TRUE(layout);
    balloons = harness.runtime().Instantiate(*layout, nullptr);
    ASSERT_NE(balloons, nullptr);
  }
  void TearDown() override {
    // The rules are shared by the whole process; clearing them here keeps the 15 percent of event
    // 7 out of later tests.
    Logic::EventMasterRules::Set(nullptr);
    UITest::TearDown();
  }
  // The path starts below the balloons' root. Neither the object nor its Text is checked for null,
  // so the path must name an existing text.
  std::string Text(const char* path) const { return balloons->Find(path)->GetComponent<Engine::Text>()->text; }

  GameObject* balloons = nullptr;
};

TEST_F(CampaignBalloonsTest, TheCampaignBalloonShowsItsMessagesAndHidesDuringATutorialStep) {
  auto* balloon = balloons->Find("Campaign")->GetComponent<CommonCampaignBalloon>();
  balloon->Initialize("campaign_lesson_exp", "campaign_value_double");
  EXPECT_TRUE(balloon->gameObject()->activeSelf());
  EXPECT_EQ(Text("Campaign/Description"), "Lesson EXP");
  EXPECT_EQ(Text("Campaign/Value"), "x2");

  UISettings::SetTutorialProbe([] { return true; });
  // The two names are swapped against the first call. Only then does "x2" in the description prove
  // that the texts were set again although the balloon is hidden.
  balloon->Initialize("campaign_value_double", "campaign_lesson_exp");
  EXPECT_FALSE(balloon->gameObject()->activeSelf());
  EXPECT_EQ(Text("Campaign/Description"), "x2") << "the texts are set in every case";
}

// Two cards at 15 percent each give the 30% of event 7; event 8 gives 0, and a total of 0 hides
// the balloon.
TEST_F(CampaignBalloonsTest, TheSpecialBonusBalloonShowsTheDecksTotalOrHides) {
  auto* balloon = balloons->Find("SpecialBonus")->GetComponent<SpecialBonusBalloon>();
  auto cards = std::make_shared<std::vector<Player::Card>>();
  cards->push_back(Player::Card{.id = 1, .masterId = 101});
  cards->push_back(Player::Card{.id = 2, .masterId = 102});
  Player::LessonDeck deck;
  deck.SetCardList(cards);
  // The deck lists the cards by their own id, 1 and 2, not by the master ids 101 and 102.
  deck.SetCardIdList({1, 2});

  struct Case {
    const char* label;
    int eventId;
    bool shown;
    const char* text;
  };
  const Case cases[] = {
      {"two cards of the event", 7, true, "30%"},
      {"an event that gives nothing", 8, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    balloon->Initialize(deck, c.eventId);
    EXPECT_EQ(balloon->gameObject()->activeSelf(), c.shown);
    // The value text is compared only while the balloon is shown; what a hidden one holds is left
    // open.
    if (c.shown) {
      EXPECT_EQ(Text("SpecialBonus/Value"), c.text);
    }
  }
  Player::LessonDeck empty;
  // Uses the event that does give a bonus, so the hiding comes from the deck having no cards.
  balloon->Initialize(empty, 7);
  EXPECT_FALSE(balloon->gameObject()->activeSelf()) << "an empty deck brings no bonus";
}

}  // namespace
}  // namespace Velmo::UI
