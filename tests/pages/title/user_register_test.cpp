// The registration page opened as the title opens it (by its built-in
// template through the navigator), driven by path against the local game
// server: names typed with spaces, line feeds and too many letters, the
// gender buttons, the name check, the confirmation and its way back, the
// registration and the login it starts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/config.h"
#include "boot/page_types.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/records/misc.h"
#include "pages/title/user_register/user_register_confirmation_popup.h"
#include "pages/title/user_register/user_register_controller.h"
#include "pages/title/user_register/user_register_popup.h"
#include "player/store/user_data.h"
#include "tests/app/api/app_api_fixture.h"
#include "ui/popup_manager.h"

namespace Velmo::TitleTests {
namespace {

using Engine::UIDriver;
using Pages::Title::UserRegisterConfirmationPopup;
using Pages::Title::UserRegisterController;
using Pages::Title::UserRegisterPopup;
using Player::UserData;
using UI::PopupManager;

// The paths end in a slash so a test only appends the widget's own path. A renamed popup object or
// body breaks the paths here, in one place, and not in each test.
const std::string kPopup = "PopupManager/UserRegisterPopup/PopupBody/";
const std::string kConfirm = "PopupManager/UserRegisterConfirmationPopup/PopupBody/";

// Opens the page, fills its three name fields and waits for popups. The request log and the frame
// stepping come from the base fixture.
class UserRegisterTest : public AppApiTests::AppApiTest {
 protected:
  // Looks at the top popup again on each poll, so a popup that opens later is still found. The
  // state is tested once more after the wait, because RunUntil may also end by running out: a
  // popup still animating then gives nullptr, not a pointer to something that cannot be tapped
  // yet.
  template <class T>
  T* WaitTop() {
    T* top = nullptr;
    RunUntil([&] {
      top = dynamic_cast<T*>(PopupManager::instance().currentPopup());
      return top && top->gameObject()->activeSelf() && !top->isDoingAnimation();
    });
    return top && top->gameObject()->activeSelf() && !top->isDoingAnimation() ? top : nullptr;
  }

  // Returns nullptr when the registration popup never settles on top, so callers assert on it
  // before they use the pointer.
  UserRegisterPopup* OpenPage() {
    Game::AppliSceneManager::instance().ChangePageScene(Engine::Resources::Load(UserRegisterController::kPageTemplate),
                                                        UserRegisterController::kPageTemplate, nullptr);
    return WaitTop<UserRegisterPopup>();
  }

  // Stops at the first field that cannot be typed into and leaves the later ones untouched. The
  // texts go in exactly as given; cleaning is the page's work.
  bool TypeNames(const std::string& last, const std::string& first, const std::string& nick) {
    return UIDriver::Type(kPopup + "LastNameRow/LastName", last) &&
           UIDriver::Type(kPopup + "FirstNameRow/FirstName", first) &&
           UIDriver::Type(kPopup + "NickNameRow/NickName", nick);
  }
};

// Follows one set of names from the form to the server's stored player. The last name shows that
// trimming comes before cutting: two spaces, six letters and a space become the first five
// letters, where a cut to five before the trim would leave only three. The first name loses its
// inner line feed, and the eleven letters of "ProducerMio" are cut to the eight of "Producer".
TEST_F(UserRegisterTest, NamesThatNeedCleaningRegisterCleanedAndCutThenTheLoginRuns) {
  UserRegisterPopup* popup = OpenPage();
  ASSERT_NE(popup, nullptr) << Engine::UIDump::Dump();
  ASSERT_NE(popup->GetPositiveButton(), nullptr);
  EXPECT_FALSE(popup->GetPositiveButton()->IsEnable()) << "no gender chosen yet";
  ASSERT_TRUE(TypeNames("  星野真由美子 ", "美\n緒", "ProducerMio"));
  // The tap's own result is not asserted; what counts is that no request has been logged five
  // frames later.
  UIDriver::Tap(kPopup + "ButtonRoot/Positive");
  StepFrames(5);
  EXPECT_TRUE(Paths().empty()) << "nothing is sent without a gender";

  ASSERT_TRUE(UIDriver::Tap(kPopup + "FemaleButton"));
  EXPECT_TRUE(popup->GetPositiveButton()->IsEnable());
  // The two marks exclude each other, so both are checked after the one tap.
  EXPECT_TRUE(popup->_female->gameObject()->activeSelf());
  EXPECT_FALSE(popup->_male->gameObject()->activeSelf());
  ASSERT_TRUE(UIDriver::Tap(kPopup + "ButtonRoot/Positive"));

  UserRegisterConfirmationPopup* confirm = WaitTop<UserRegisterConfirmationPopup>();
  ASSERT_NE(confirm, nullptr) << Engine::UIDump::Dump();
  const auto checks = LogFor("check/name");
  ASSERT_EQ(checks.size(), 1u);
  // The whole body is compared, so an added key, such as the gender, would fail here as surely as
  // a wrong name.
  EXPECT_EQ(checks[0].post,
            (boost::json::value{{"nickName", "Producer"}, {"lastName", "星野真由美"}, {"firstName", "美緒"}}));
  EXPECT_EQ(confirm->_userName->text, "Producer");
  EXPECT_EQ(confirm->_lastName->text, "星野真由美");
  EXPECT_EQ(confirm->_firstName->text, "美緒");

  ASSERT_TRUE(UIDriver::Tap(kConfirm + "ButtonRoot/Positive"));
  // Counted directly after the tap, before the test waits for anything, so the later page change
  // cannot be what emptied the stack.
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0) << "the stack is emptied before the registration";
  // The checks below read what registration and login leave behind, so they must wait until My
  // Page is reached.
  ASSERT_TRUE(RunUntil([&] { return AtMyPage(); })) << Engine::UIDump::Dump();

  const auto registrations = LogFor("user/register");
  ASSERT_EQ(registrations.size(), 1u);
  EXPECT_EQ(registrations[0].post.at("gender"), 2);
  EXPECT_EQ(registrations[0].post.at("nickName"), "Producer");
  EXPECT_EQ(UserData::nickName(), "Producer");
  EXPECT_EQ(UserData::lastName(), "星野真由美");
  EXPECT_EQ(UserData::firstName(), "美緒");
  EXPECT_EQ(UserData::gender(), 2);
  EXPECT_EQ(App::AppliSaveData::gender(), 2) << "the settings record keeps the posted gender";
  // Looks the player up by the id the client saved, which also proves that the saved id is one the
  // server knows.
  const auto stored = server->Players().Find(Game::VelmoSaveData::playerID());
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->state.at("User").at("gender"), 2);
  EXPECT_EQ(LogFor("session/create").size(), 1u) << "the registration started the login";
}

// The name fields refuse what lies beyond the basic plane (emoji) as it is
// typed; symbols inside the plane stay.
TEST_F(UserRegisterTest, TheNameFieldsDropEmojiAsTheyAreTyped) {
  UserRegisterPopup* popup = OpenPage();
  ASSERT_NE(popup, nullptr) << Engine::UIDump::Dump();
  // U+1F600 and U+1F3B5 lie above U+FFFF and are dropped, while U+2606 lies below it and stays
  // between its two letters.
  ASSERT_TRUE(TypeNames("星\U0001F600野", "美\u2606緒", "Mio\U0001F3B5"));
  for (const auto& [field, typed] :
       std::vector<std::pair<std::string, std::string>>{{"LastNameRow/LastName", "星野"},
                                                        {"FirstNameRow/FirstName", "美\u2606緒"},
                                                        {"NickNameRow/NickName", "Mio"}}) {
    SCOPED_TRACE(field);
    Engine::GameObject* object = UIDriver::Find(kPopup + field);
    ASSERT_NE(object, nullptr);
    // Reads the field itself before anything is sent, so the filter must have worked during typing
    // and not in the cleaning at the confirmation.
    EXPECT_EQ(object->GetComponent<Engine::InputField>()->text(), typed);
  }
}

// Each name field left empty when its editing ends shows itself invalid on
// the screen (red, "invalid" in the dump) until it is selected again or a
// name is typed.
TEST_F(UserRegisterTest, ANameFieldLeftEmptyShowsItselfInvalidUntilSelectedOrFilled) {
  ASSERT_NE(OpenPage(), nullptr);
  for (const char* field : {"LastNameRow/LastName", "FirstNameRow/FirstName", "NickNameRow/NickName"}) {
    SCOPED_TRACE(field);
    const std::string path = kPopup + field;
    // Makes a new dump on each call, since the state changes between checks, and keeps only its
    // first line so that text on later lines cannot match. Without a line feed, find gives npos
    // and substr keeps the whole dump.
    const auto shown = [&] {
      const std::string dump = Engine::UIDump::DumpObject(UIDriver::Find(path));
      return dump.substr(0, dump.find('\n'));
    };
    ASSERT_TRUE(UIDriver::TypeOver(path, "") && UIDriver::EndEdit(path));
    EXPECT_NE(shown().find("  invalid"), std::string::npos) << shown();
    auto* input = UIDriver::Find(path)->GetComponent<Engine::InputField>();
    input->Select();
    EXPECT_EQ(shown().find("invalid"), std::string::npos) << shown();
    // Ends the editing with the field still empty, which by the same rule makes it invalid again.
    // Without this step the last check could pass merely because of the selection above.
    ASSERT_TRUE(UIDriver::EndEdit(path));
    ASSERT_TRUE(UIDriver::TypeOver(path, "Mio") && UIDriver::EndEdit(path));
    EXPECT_EQ(shown().find("invalid"), std::string::npos) << shown();
  }
}

TEST_F(UserRegisterTest, AnEmptyNameOpensTheInputErrorAndSendsNothing) {
  ASSERT_NE(OpenPage(), nullptr);
  ASSERT_TRUE(TypeNames("Aoi", "", "Mio"));
  // A gender is chosen so that the positive button is enabled and the empty first name is the only
  // thing left to object to.
  ASSERT_TRUE(UIDriver::Tap(kPopup + "MaleButton"));
  ASSERT_TRUE(UIDriver::Tap(kPopup + "ButtonRoot/Positive"));
  ASSERT_NE(WaitTopPopup(), nullptr) << "the input error";
  EXPECT_TRUE(Paths().empty());
  // The count of two also tells the error from the registration popup standing alone.
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 2) << "the registration popup stays under it";
}

// A name that is not empty as typed but has no text once cleaned, or holds
// a control character, gets the same input error and sends nothing.
TEST_F(UserRegisterTest, ANameOfSpacesOrWithAControlCharacterOpensTheInputError) {
  // Each case spoils one field, so the error has one cause. The bytes E3 80 80 are U+3000, a space
  // outside ASCII. The escape character sits inside the name, where trimming the ends cannot
  // remove it; its hex escape ends before the "o", which is no hex digit.
  const struct {
    const char* what;
    const char* last;
    const char* first;
    const char* nick;
  } cases[] = {
      {"a nickname of spaces", "Aoi", "Mio", "   "},
      {"a first name of ideographic spaces", "Aoi", "\xE3\x80\x80", "Mio"},
      {"a control character", "A\x1Boi", "Mio", "Mio"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(OpenPage(), nullptr);
    ASSERT_TRUE(TypeNames(c.last, c.first, c.nick));
    ASSERT_TRUE(UIDriver::Tap(kPopup + "MaleButton"));
    ASSERT_TRUE(UIDriver::Tap(kPopup + "ButtonRoot/Positive"));
    ASSERT_NE(WaitTopPopup(), nullptr) << "the input error";
    EXPECT_TRUE(Paths().empty());
    EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 2) << "the registration popup stays under it";
    // One pop for the input error and one for the registration popup under it. A popup left over
    // would spoil the next case's count of two.
    PopupManager::instance().Pop();
    PopupManager::instance().Pop();
    RunUntil([] { return PopupManager::instance().OpenedPopupCount() == 0; });
  }
}

TEST_F(UserRegisterTest, CancellingTheConfirmationKeepsTheTextsAndSendingAgainChecksAgain) {
  UserRegisterPopup* popup = OpenPage();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(TypeNames("Aoi", "Mio", "Mio"));
  ASSERT_TRUE(UIDriver::Tap(kPopup + "MaleButton"));
  ASSERT_TRUE(UIDriver::Tap(kPopup + "ButtonRoot/Positive"));
  ASSERT_NE(WaitTop<UserRegisterConfirmationPopup>(), nullptr);
  ASSERT_TRUE(UIDriver::Tap(kConfirm + "ButtonRoot/Negative"));
  // The pointer must be the same: the form was kept under the confirmation, not built anew, which
  // is why its texts and gender survive.
  ASSERT_EQ(WaitTop<UserRegisterPopup>(), popup);
  EXPECT_EQ(popup->LastName(), "Aoi");
  EXPECT_EQ(popup->Gender(), 1);
  ASSERT_TRUE(UIDriver::Tap(kPopup + "ButtonRoot/Positive"));
  ASSERT_NE(WaitTop<UserRegisterConfirmationPopup>(), nullptr);
  // One check for each send: the first answer is not reused, even though the names are unchanged.
  EXPECT_EQ(LogFor("check/name").size(), 2u);
  EXPECT_TRUE(LogFor("user/register").empty());
}

// The confirmation shows the gender chosen on the form by its symbol too,
// whatever the app saved before.
TEST_F(UserRegisterTest, TheConfirmationShowsTheChosenGendersSymbol) {
  // The saved gender contradicts the first round, which chooses male. A confirmation that read the
  // saved value would show the female symbol there and fail.
  App::AppliSaveData::set_gender(App::Config::GENDER_FEMALE);
  ASSERT_NE(OpenPage(), nullptr);
  ASSERT_TRUE(TypeNames("Aoi", "Mio", "Mio"));
  for (const auto& [button, symbol] : std::vector<std::pair<std::string, std::string>>{
           {"MaleButton", "icon_gender_male"}, {"FemaleButton", "icon_gender_female"}}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(UIDriver::Tap(kPopup + button));
    ASSERT_TRUE(UIDriver::Tap(kPopup + "ButtonRoot/Positive"));
    ASSERT_NE(WaitTop<UserRegisterConfirmationPopup>(), nullptr);
    Engine::GameObject* icon = UIDriver::Find(kConfirm + "Gender/GenderIcon");
    ASSERT_NE(icon, nullptr) << Engine::UIDump::Dump();
    EXPECT_TRUE(icon->activeInHierarchy());
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite, symbol);
    // Goes back to the same form with its names still filled in, so the second round changes
    // nothing but the gender.
    ASSERT_TRUE(UIDriver::Tap(kConfirm + "ButtonRoot/Negative"));
    ASSERT_NE(WaitTop<UserRegisterPopup>(), nullptr);
  }
}

TEST_F(UserRegisterTest, ANameTheServerRefusesGetsNoConfirmation) {
  ASSERT_NE(OpenPage(), nullptr);
  ASSERT_TRUE(TypeNames("Aoi", "Mio", "ばか"));  // a word of the server's list
  ASSERT_TRUE(UIDriver::Tap(kPopup + "FemaleButton"));
  ASSERT_TRUE(UIDriver::Tap(kPopup + "ButtonRoot/Positive"));
  ASSERT_NE(WaitTopPopup(), nullptr) << "the refusal is told";
  // One logged check shows that the name passed the page's own rules and was refused by the
  // server; an input error would have sent nothing.
  EXPECT_EQ(LogFor("check/name").size(), 1u);
  EXPECT_EQ(dynamic_cast<UserRegisterConfirmationPopup*>(PopupManager::instance().currentPopup()), nullptr);
  EXPECT_TRUE(LogFor("user/register").empty());
}

// The names the app carries built in, in the column of each language.
std::set<std::string> BuiltInNames(const char* table, bool korean) {
  // A set holds equal names once, so count gives 1 for a built-in name and 0 for any other,
  // however many rows repeat it.
  std::set<std::string> names;
  auto& master = Game::MasterDataManager::instance();
  // Compared as a string_view because == on two char pointers would compare addresses. Any other
  // table name falls through to the first names.
  if (std::string_view(table) == "lastname") {
    for (const auto& row : master.LoadBuiltIn<::DTO::DTOProfileLastnameContainer>("profile/lastname")->dataList())
      names.insert(korean ? row.lastNameko : row.lastName);
  } else {
    for (const auto& row : master.LoadBuiltIn<::DTO::DTOProfileFirstnameContainer>("profile/firstname")->dataList())
      names.insert(korean ? row.firstNameko : row.firstName);
  }
  return names;
}

TEST_F(UserRegisterTest, RandomNamesTakeTheColumnsOfTheUILanguage) {
  // Only language 2 uses the Korean columns; 1 and 3 must both draw from the other ones.
  for (const int language : {1, 2, 3}) {
    SCOPED_TRACE(language);
    const bool korean = language == 2;
    App::AppliSaveData::set_uiLanguage(language);
    UserRegisterPopup* popup = OpenPage();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(UIDriver::Tap(kPopup + "NameSetButton"));
    EXPECT_EQ(BuiltInNames("lastname", korean).count(popup->LastName()), 1u) << popup->LastName();
    EXPECT_EQ(BuiltInNames("firstname", korean).count(popup->FirstName()), 1u) << popup->FirstName();
    // This holds only while no first name is spelled alike in both columns. A master data change
    // that adds such a name could make the check fail on some draws.
    EXPECT_EQ(BuiltInNames("firstname", !korean).count(popup->FirstName()), 0u) << "not the other language's";
    EXPECT_EQ(popup->NickName(), popup->FirstName()) << "the nickname takes the drawn first name";
    EXPECT_EQ(popup->Gender(), 0) << "the gender is left as it is";
    // Empties the stack before the next round, since WaitTop could otherwise return the old popup,
    // whose names were drawn for the previous language.
    PopupManager::instance().Clear();
    StepFrames(10);
  }
}

}  // namespace
}  // namespace Velmo::TitleTests
