// The legal-notice menu opened from its bundle layout: the three contents
// with their titles and the delayed copyright list, the commercial-law entry
// only where the store sells in yen, categories opening a further menu, and
// a notice whose closing brings its list back after 0.3 s.
#include "app/popups/credit_notation_popup.h"

#include <gtest/gtest.h>

#include "app/popups/notation_popup.h"
#include "app/popups/notice_popup_openers.h"
#include "app/popups/shell_widgets.h"
#include "engine/core/device.h"
#include "tests/boot/booted_app.h"

namespace Velmo::App {
namespace {

using Content = CreditNotationPopup::CreditPopupDisplayContentType;
using Engine::UIDriver;

class CreditNotationPopupTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    store = std::make_shared<UI::Testing::StandInBundles>(root / "bundles",
                                                          Engine::LayoutFiles::SourceFolder() / "bundles");
    // The loader is set before Initialize, since the popups made ready there are to come from it.
    UI::PopupFactory::SetLoader(store);
    bool ready = false;
    Popups().Initialize([&ready] { ready = true; });
    ASSERT_TRUE(harness.RunUntil([&] { return ready; }, 20));
  }
  void TearDown() override {
    // One test changes the store currency in the device state, which the fixture does not own;
    // without this reset the change would reach the tests after it.
    Engine::Device::Reset();
    BootedUITest::TearDown();
  }

  CreditNotationPopup* Open(Content content) {
    Popups();  // readies the built-in popups
    App::OpenCreditPopup(static_cast<int>(content));
    auto* popup = dynamic_cast<CreditNotationPopup*>(Popups().currentPopup());
    harness.StepSeconds(0.5);
    return popup;
  }
  // An empty handle counts as not shown. activeSelf reads the part's own switch, whatever its
  // parents do.
  static bool Shown(const Engine::Handle<Engine::GameObject>& o) { return o && o->activeSelf(); }

  std::shared_ptr<UI::Testing::StandInBundles> store;
};

TEST_F(CreditNotationPopupTest, EachContentShowsItsListAndTitle) {
  struct Case {
    Content content;
    bool categories, regulations, copyrights;
    const char* title;
  };
  for (const Case& c : {Case{Content::CATEGORIES_SELECTION, true, false, false, "規約・権利表記"},
                        Case{Content::REGULAR_NOTATION, false, true, false, "規約・権利表記"},
                        Case{Content::COPYRIGHT_NOTATION, false, false, true, "権利表記"}}) {
    SCOPED_TRACE(static_cast<int>(c.content));
    CreditNotationPopup* popup = Open(c.content);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup->_notationCategoriesSelection), c.categories);
    EXPECT_EQ(Shown(popup->_regulationNotationContainer), c.regulations);
    EXPECT_EQ(Shown(popup->_copyrightNotationContainer), c.copyrights);
    EXPECT_EQ(popup->_titleText->text, c.title);
    // The popup goes before the next case, so that Open cannot find the old one on top.
    Popups().Clear();
    harness.StepSeconds(0.5);
  }
}

TEST_F(CreditNotationPopupTest, TheCopyrightListComesAfterAPause) {
  Popups();  // readies the built-in popups
  // Opened by hand, because Open would already step past the pause. The two checks, at 0.2 s and
  // 0.4 s, hold the list's arrival between them.
  App::OpenCreditPopup(static_cast<int>(Content::COPYRIGHT_NOTATION));
  auto* popup = dynamic_cast<CreditNotationPopup*>(Popups().currentPopup());
  ASSERT_NE(popup, nullptr);
  harness.StepSeconds(0.2);
  EXPECT_FALSE(Shown(popup->_copyrightNotationContainer));
  harness.StepSeconds(0.2);
  EXPECT_TRUE(Shown(popup->_copyrightNotationContainer));
}

TEST_F(CreditNotationPopupTest, TheCommercialLawEntryOnlyWhereTheStoreSellsInYen) {
  // This half relies on the store currency that the boot leaves in place.
  EXPECT_TRUE(Shown(Open(Content::REGULAR_NOTATION)->_commercialLaw));
  Popups().Clear();
  Engine::Device::state().storeCurrencyCode = "KRW";
  EXPECT_FALSE(Shown(Open(Content::REGULAR_NOTATION)->_commercialLaw));
}

TEST_F(CreditNotationPopupTest, ACategoryOpensAMenuAndANoticeBringsItsListBack) {
  CreditNotationPopup* menu = Open(Content::CATEGORIES_SELECTION);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(UIDriver::Tap(TopPath("Categories/Regulation")));
  harness.StepSeconds(0.6);
  auto* regulations = dynamic_cast<CreditNotationPopup*>(Popups().currentPopup());
  ASSERT_NE(regulations, nullptr);
  // The category pushes a second popup of the same class, so only the pointers tell the two apart.
  ASSERT_NE(regulations, menu);
  EXPECT_TRUE(Shown(regulations->_regulationNotationContainer));

  ASSERT_TRUE(UIDriver::Tap(TopPath("Regulations/PrivacyPolicy")));
  harness.StepSeconds(0.6);
  ASSERT_NE(dynamic_cast<NotationPopup*>(Popups().currentPopup()), nullptr);
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Close")));
  // Stops at the first frame on which the notice is gone; a fixed wait could run past the 0.3 s
  // and miss the hidden list.
  ASSERT_TRUE(harness.RunUntil([&] { return Popups().currentPopup() == regulations; }, 20));
  EXPECT_FALSE(Shown(regulations->_regulationNotationContainer)) << "hidden while the notice closes";
  harness.StepSeconds(0.5);
  EXPECT_TRUE(Shown(regulations->_regulationNotationContainer)) << "a regulation (30-39) brings its list back";
  EXPECT_FALSE(Shown(regulations->_copyrightNotationContainer));

  // The negative button pops the further menu back to the first one.
  ASSERT_TRUE(harness.RunUntil([&] { return !regulations->isDoingAnimation(); }, 20));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Close")));
  // The same object as at the start: the first menu stayed below the second one all along.
  ASSERT_TRUE(harness.RunUntil([&] { return Popups().currentPopup() == menu; }, 20));
}

}  // namespace
}  // namespace Velmo::App
