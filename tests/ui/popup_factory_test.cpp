/*
 * Checks how popup templates are found and when a factory counts as ready. The local factory uses
 * built-in resources and is ready as soon as Initialize returns; the other loads 111 bundles
 * through a shared static loader and becomes ready once they have all arrived. The later tests go
 * through the manager, to see what a failed load or a replaced factory does to a caller who is
 * waiting. A loader therefore has to be installed before the Initialize call that uses it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "ui/local_popup_factory.h"
#include "ui_test_support.h"

namespace {

using Velmo::Engine::Resources;
using Velmo::UI::MessagePopup;
using Velmo::UI::PopupFactory;
using Velmo::UI::UISettings;
using Velmo::UI::Testing::StandInBundles;

class PopupFactoryTest : public Velmo::UI::Testing::UITest {
 protected:
  std::shared_ptr<StandInBundles> Store(const std::string& skip = "") {
    auto store = std::make_shared<StandInBundles>(root / "bundles",
                                                  Velmo::Engine::LayoutFiles::SourceFolder() / "bundles", skip);
    PopupFactory::SetLoader(store);
    return store;
  }
};

TEST_F(PopupFactoryTest, BuiltInTemplatesFollowTheTextsLanguage) {
  Velmo::UI::LocalPopupFactory factory;
  EXPECT_FALSE(factory.IsReady());
  factory.Initialize();
  EXPECT_TRUE(factory.IsReady()) << "ready in the same frame";
  struct Case {
    int language;
    Velmo::Engine::SystemLanguage device;
    const char* path;
  };
  // Before any language is saved the device's is the texts' language, and
  // so the layouts'.
  using Velmo::Engine::SystemLanguage;
  // Language 1 is Japanese, 2 Korean and 0 means none saved. The first two rows give the device
  // the opposite language, so they pass only if the saved choice wins; the last two leave the
  // decision to the device.
  for (const Case& c : {Case{1, SystemLanguage::Korean, "popup/common/MessageSmallPopup"},
                        Case{2, SystemLanguage::Japanese, "popup/common/MessageSmallPopupKr"},
                        Case{0, SystemLanguage::Japanese, "popup/common/MessageSmallPopup"},
                        Case{0, SystemLanguage::Korean, "popup/common/MessageSmallPopupKr"}}) {
    SCOPED_TRACE(c.path);
    UISettings::SetUILanguage(c.language);
    Velmo::Engine::Device::state().systemLanguage = c.device;
    EXPECT_EQ(factory.TemplateFor("MessageSmallPopup"), Resources::Load(c.path));
  }
  // The device state is shared by the whole process, so the override is undone before the language
  // is chosen by setting alone.
  Velmo::Engine::Device::Reset();
  UISettings::SetUILanguage(1);
  MessagePopup* jp = factory.CreateMessageSmallPopup({"t", "m", "", "", ""}, nullptr);
  EXPECT_EQ(jp->GetPositiveButton()->textObject->textComponent()->text, "OK");
}

TEST_F(PopupFactoryTest, MissingBuiltInTemplateIsAnErrorOnlyWhenCreated) {
  Velmo::UI::LocalPopupFactory factory;
  factory.Initialize();
  EXPECT_TRUE(factory.IsReady());
  // A failed lookup returns null and leaves readiness as it was; it is Create that turns the
  // missing template into an exception.
  EXPECT_EQ(factory.TemplateFor("PolicyPopup"), nullptr) << "that layout belongs to the title subsystem";
  EXPECT_THROW(factory.Create<MessagePopup>("PolicyPopup", nullptr, MessagePopup::Param{}), std::runtime_error);
}

TEST_F(PopupFactoryTest, BundleNamesFollowTheRule) {
  const auto& names = PopupFactory::ASSET_BUNDLE_NAMES();
  // The same 111 is expected of the kept bundles in the loading test, so adding or removing a
  // popup changes both numbers.
  ASSERT_EQ(names.size(), 111u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // A bundle name is "initial/popup/", the group, then the popup's name in lower case. A group may
  // itself contain a slash, as in "event/tvr".
  EXPECT_NE(std::find(names.begin(), names.end(), "initial/popup/card/carddetailpopup"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "initial/popup/event/tvr/eventtvrguildremovepopup"), names.end());
  std::set<std::string> groups;
  // Many entries share a group; the set drops the repeats, so its size is the number of distinct
  // groups.
  for (const auto& e : PopupFactory::Entries()) groups.insert(e.group);
  EXPECT_EQ(groups.size(), 28u);
}

TEST_F(PopupFactoryTest, ReadyOnlyOnceEveryBundleHasLoaded) {
  auto store = Store();
  PopupFactory factory;
  factory.Initialize();
  EXPECT_FALSE(factory.IsReady()) << "the store answers at the end of the frame";
  harness.Step(1);
  ASSERT_TRUE(factory.IsReady());
  EXPECT_EQ(store->kept().size(), 111u) << "every popup bundle stays loaded across page changes";

  auto* guild = factory.CreateEventTvrGuildRemovePopup({"Remove", "Sure?", "No", "Yes", ""}, nullptr);
  ASSERT_NE(guild, nullptr);
  EXPECT_EQ(guild->gameObject()->name(), "EventTvrGuildRemovePopup") << "its own layout, not a built-in one";
  auto* register_ = factory.Create<Velmo::UI::Testing::StandInPopup>("TransferRegisterPopup", nullptr);
  EXPECT_TRUE(register_->initialized) << "plain popups are initialised without arguments";
  // Two costume popups with similar names must not end up with one and the same template.
  EXPECT_NE(factory.TemplateFor("CurrentCostumePopup"), factory.TemplateFor("ChangeCostumePopup"));
}

TEST_F(PopupFactoryTest, OneMissingBundleKeepsTheFactoryNotReadyAndEndsTheWait) {
  Store("initial/popup/shop/shoppurchasepopup");
  auto& manager = Popups();
  manager.RecreateFactory();
  int callbacks = 0;
  manager.Initialize([&] { ++callbacks; });
  // A complete load answers after one frame, so ten leave no doubt that the factory is not merely
  // late.
  harness.Step(10);
  EXPECT_FALSE(manager.IsReady());
  // The failure flag tells a load that broke off from one still running, since IsReady is false
  // for both.
  EXPECT_TRUE(manager.factory().HasFailed());
  EXPECT_EQ(callbacks, 0);
  EXPECT_NE(manager.factory().lastError().find("initial/popup/shop/shoppurchasepopup"), std::string::npos);
  EXPECT_TRUE(harness.ConsoleContains("popup bundles: ")) << "the wait ended and said why";
  manager.OpenInputPopup("ID", [](const std::string&) {});
  EXPECT_EQ(manager.OpenedPopupCount(), 0) << "bundle openers do nothing while not ready";

  // A new load of the whole set makes the factory ready; the wait that
  // ended does not come back (the app's retry starts a new one).
  Store();
  // Starting again clears the failure at once, before any bundle has answered, which is why it is
  // checked ahead of the frames stepped below.
  manager.factory().Initialize();
  EXPECT_FALSE(manager.factory().HasFailed());
  harness.Step(3);
  EXPECT_TRUE(manager.IsReady());
  // The first caller's callback stays at zero although the factory is now ready, so whoever
  // retries has to pass a callback again.
  EXPECT_EQ(callbacks, 0);
}

TEST_F(PopupFactoryTest, RecreatedFactoryIsNotReadyAndIgnoresTheOldLoad) {
  Store();
  auto& manager = Popups();
  manager.factory().Initialize();
  manager.RecreateFactory();  // the title page, before the old load answers
  // Two frames are enough for the abandoned load to answer. The new factory was not initialised,
  // so it could become ready only if that old answer reached it.
  harness.Step(2);
  EXPECT_FALSE(manager.IsReady());
}

}  // namespace

namespace {

// The developer's server picker is listed in a development build only; a
// release build (VELMO_DEBUG_MENU off) carries none of it.
TEST(LocalPopupFactoryEntries, TheServerPickerIsListedOnlyInDevelopmentBuilds) {
  const auto& entries = Velmo::UI::LocalPopupFactory::Entries();
  const bool listed = std::any_of(entries.begin(), entries.end(), [](const auto& e) {
    return std::string_view(e.name) == "EnvironmentSelectionPopup";
  });
  // The macro is used as a number, so a release build must define it as 0 rather than leave it
  // undefined.
  EXPECT_EQ(listed, VELMO_DEBUG_MENU != 0);
  EXPECT_EQ(Velmo::UI::LocalPopupFactory::kDeveloperPopups, VELMO_DEBUG_MENU != 0);
}

}  // namespace
