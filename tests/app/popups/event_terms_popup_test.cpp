// The bundle factory's event-terms notice: a notice of the event-terms
// layout, not of the built-in notice layout, set up with the type and the
// event it was created for.
#include <gtest/gtest.h>

#include "app/popups/notation_popup.h"
#include "app/popups/shell_widgets.h"
#include "tests/boot/booted_app.h"
#include "tests/ui/ui_test_support.h"

namespace Velmo::App {
namespace {

class EventTermsPopupTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    UI::PopupFactory::SetLoader(std::make_shared<UI::Testing::StandInBundles>(
        root / "bundles", Engine::LayoutFiles::SourceFolder() / "bundles"));
    bool ready = false;
    Popups().Initialize([&ready] { ready = true; });
    ASSERT_TRUE(harness.RunUntil([&] { return ready; }, 20));
  }
};

TEST_F(EventTermsPopupTest, TheEventTermsComeFromTheirOwnBundleLayout) {
  const UI::PopupFactory& factory = Popups().factory();
  ASSERT_NE(factory.TemplateFor("EventTermsPopup"), nullptr);
  EXPECT_NE(factory.TemplateFor("EventTermsPopup"), Popups().localFactory().TemplateFor("NotationPopup"));
  NotationPopup* popup =
      App::CreateEventTermsPopup(factory, NotationType::EVENT_TERMS_OF_SERVICE, 7, Popups().gameObject());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->gameObject()->parent(), Popups().gameObject());
  EXPECT_FALSE(popup->gameObject()->activeSelf()) << "a created popup starts hidden until pushed";
  Popups().Push(popup);
  harness.StepSeconds(0.5);
  EXPECT_EQ(Popups().currentPopup(), popup);
}

}  // namespace
}  // namespace Velmo::App
