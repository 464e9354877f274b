// The prize lottery pages and the prize-winner form over the app itself on
// the fixture player, against the local servers each session starts. The
// point event's lottery is opened as the home banner opens it, through the
// navigator: a win shows its result and leads to the form, which runs in
// portrait, takes typed values, shows the server's rejected fields (on
// the input, also when the register answer rejects them), registers, and
// leaves in landscape with no personal value left in the history's
// parameter or in any console line. An expired lottery's form ends on its
// expired content without sending anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/prize_page_params.h"
#include "app/settings/appli_save_data.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_driver.h"
#include "pages/event/lottery/event_lottery_result_scene.h"
#include "pages/event/lottery/lottery_result_contents.h"
#include "pages/prize/applicant_form_content.h"
#include "pages/prize/goods_application_form_scene.h"
#include "tests/cli/client_state.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"

namespace Velmo::Pages::Prize {
namespace {

using HomeTests::LivePage;
using HomeTests::TopPopup;

constexpr std::int32_t kLottery = 1011;
constexpr std::int32_t kExpiredLottery = 1012;
// Paths the UI driver taps and types by; both end in a slash so that a control's name can be
// added. kInput is built from kForm, so it has to stay below it.
const std::string kForm = "AppliSceneManager/MainContent/Canvas/";
const std::string kInput = kForm + "ApplicationForm/Japanese/";

// The values typed into the form; none may reach a console line.
const std::vector<std::pair<std::string, std::string>> kTyped = {{"LastName", "桜木"},
                                                                 {"FirstName", "花子"},
                                                                 {"LastNameFurigana", "さくらぎ"},
                                                                 {"FirstNameFurigana", "はなこ"},
                                                                 {"PostCode", "1500001"},
                                                                 {"Prefecture", "東京都"},
                                                                 {"City", "渋谷区"},
                                                                 {"Address", "神宮前9-8-7"},
                                                                 {"Phone", "090-12"},
                                                                 {"Mail", "hanako.velmo@example.com"},
                                                                 {"ConfirmMail", "hanako.velmo@example.com"}};

// Each test plays to the home in its own folder, opens a page through the navigator and steps the
// session until the page has settled. Console lines are collected from before the session starts,
// so nothing printed on the way is missed.
class PrizePages : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink keeps a pointer to the fixture, so TearDown has to remove it before the members go.
    // The lock keeps each append whole if lines come from more than one thread.
    Engine::Console::SetSink([this](Engine::LogLevel, std::string_view line) {
      std::lock_guard lock(mutex);
      console += std::string(line) + "\n";
    });
  }
  void TearDown() override {
    // First the sink, which writes into this fixture, then the session, and only then the client
    // state and folders that the session was running on.
    Engine::Console::SetSink({});
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  // A button takes no second tap within 0.2 s of the last one.
  void Settle() {
    int frames = 0;
    home.StepUntil([&] { return ++frames > 30; }, 60, 0.25);
  }
  // Taps and waits until the endpoint has been answered once more.
  bool TapAndAnswer(const std::string& path, const std::string& endpoint) {
    // Taken before the tap, so the wait is for one answer more than there was, and a second
    // confirm works like the first. An entry in the server's log isn't enough: the client must
    // also have finished with the answer, hence the busy check.
    const std::size_t before = Requests(endpoint);
    Settle();
    if (!Engine::UIDriver::Tap(path)) return false;
    return home.StepUntil([&] { return Requests(endpoint) > before && !home.session->IsBusy(); });
  }
  // A failed assertion ends only this helper, not the calling test. The information popup is
  // closed here so that the pages open from a clear home.
  void EnterHome() {
    home = HomeTests::PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_TRUE(home.WaitForForcedInformation());
    ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    ASSERT_TRUE(Idle());
  }
  std::size_t Requests(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& record : home.server().Log().Entries()) n += record.path == path ? 1 : 0;
    return n;
  }
  EventLottery::EventLotteryResultConfirmScene* OpenLottery(std::int32_t lottery) {
    auto param = std::make_shared<App::LotteryAnimationSceneParam>();
    param->lotteryId = lottery;
    Game::AppliSceneManager::instance().ChangePageSceneHistory("event/lottery_animation/index", param);
    EventLottery::EventLotteryResultConfirmScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil(
        [&] {
          // Looked up anew at each step, since the page doesn't exist at first and an older
          // pointer could be stale.
          page = LivePage<EventLottery::EventLotteryResultConfirmScene>();
          return page && page->isLoadingFinish() && !home.session->IsBusy();
        },
        30 * 60))
        << home.session->CurrentPage();
    // Null when no such page is live after the wait. The failed expectation above doesn't stop the
    // test, so callers assert on the result.
    return LivePage<EventLottery::EventLotteryResultConfirmScene>();
  }
  GoodsApplicationFormScene* WaitForm() {
    EXPECT_TRUE(home.StepUntil(
        [&] {
          auto* page = LivePage<GoodsApplicationFormScene>();
          return page && page->isLoadingFinish() && !home.session->IsBusy();
        },
        30 * 60))
        << home.session->CurrentPage();
    return LivePage<GoodsApplicationFormScene>();
  }
  GoodsApplicationFormScene* OpenForm(std::int32_t lottery) {
    auto param = std::make_shared<App::GoodsApplicationFormSceneParam>();
    param->lotteryId = lottery;
    // The same object that is handed to the history, kept so that a test can look at it after the
    // page is gone.
    formParam = param;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(GoodsApplicationFormScene::kPageName, param);
    return WaitForm();
  }
  // The phone number in the table, 090-12, is too short for the server, so a test that wants to
  // get past confirm types another over it.
  void Fill() {
    for (const auto& [field, value] : kTyped) ASSERT_TRUE(Engine::UIDriver::Type(kInput + field, value)) << field;
  }
  // Collects the warnings on show as number:message pairs for failure output. A field without a
  // wrapper gives null and is passed over.
  std::string Shown(GoodsApplicationFormScene& page) {
    std::string out;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
      InfoInputValidationWrapper* w = page.formContent()->currentWrapper()->Field(static_cast<FormField>(i));
      if (w && w->IsShown()) out += std::to_string(i) + ":" + w->Message() + " ";
    }
    return out;
  }
  InfoInputValidationWrapper* Warning(GoodsApplicationFormScene& page, FormField field) {
    return page.formContent()->currentWrapper()->Field(field);
  }

  Testing::TempFolder dir;
  // Declared before the mutex and the console text, so it would outlive them; TearDown ends the
  // session while they still exist.
  HomeTests::HomeSession home;
  // Set by OpenForm only, so it is null in a test that reaches the form from a lottery result.
  std::shared_ptr<App::GoodsApplicationFormSceneParam> formParam;
  std::mutex mutex;
  std::string console;
};

TEST_F(PrizePages, AWonLotteryLeadsToTheFormWhichShowsRejectedFieldsAndRegisters) {
  EnterHome();
  EventLottery::EventLotteryResultConfirmScene* result = OpenLottery(kLottery);
  ASSERT_NE(result, nullptr);
  auto* content = dynamic_cast<EventLottery::PrdUIContentContainer*>(result->content());
  ASSERT_NE(content, nullptr) << "the point event's bundle holds the plain result content";
  EXPECT_TRUE(content->SceneParam().resultInfo.HasWinLottery());
  const std::vector<std::int32_t>& shown = App::AppliSaveData::data().lotteryAnimationShowLotteryIds;
  EXPECT_NE(std::find(shown.begin(), shown.end(), kLottery), shown.end()) << "saved before any animation";
  Engine::GameObject* winning = content->gameObject()->Find("Winning/Message");
  ASSERT_NE(winning, nullptr);
  EXPECT_NE(winning->GetComponent<Engine::Text>()->text.find("当選"), std::string::npos);
  ASSERT_TRUE(Engine::UIDriver::Tap(Engine::UIDriver::PathOf(content->ApplyFormButtonBase()->gameObject())));

  GoodsApplicationFormScene* form = WaitForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Engine::Device::orientation(), Engine::ScreenOrientation::Portrait);
  EXPECT_EQ(form->formState(), ContentType::USER_INPUT);
  EXPECT_EQ(form->registryInfo().lotteryId, kLottery) << "a first application belongs to the page's lottery";
  Fill();
  ASSERT_TRUE(TapAndAnswer(kForm + "ApplicationForm/Confirm", "personal/confirm"));
  // One request shows that 090-12 gets through the form's own checks and that the rejection below
  // is the server's.
  EXPECT_EQ(Requests("personal/confirm"), 1u);
  EXPECT_EQ(form->formState(), ContentType::USER_INPUT) << "the server rejects the phone number";
  ASSERT_TRUE(Warning(*form, FormField::Phone)->IsShown());
  EXPECT_EQ(Warning(*form, FormField::Phone)->Message(), "電話番号は数字とハイフンで入力してください");

  ASSERT_TRUE(Engine::UIDriver::TypeOver(kInput + "Phone", "090-1234-9876"));
  ASSERT_TRUE(TapAndAnswer(kForm + "ApplicationForm/Confirm", "personal/confirm")) << Shown(*form);
  ASSERT_EQ(form->formState(), ContentType::USER_CONFIRM) << Shown(*form);
  // The number stands alone, so the new text replaced 090-12 and reached the record.
  EXPECT_EQ(form->registryInfo().tel, "090-1234-9876");
  EXPECT_EQ(kForm + "ConfirmationForm/Name", "AppliSceneManager/MainContent/Canvas/ConfirmationForm/Name");

  // A register answer that rejects a field shows it on the input.
  form->registryInfo().email = "not-a-mail";
  // The mail was changed in the record after confirm had accepted it, so here it is register
  // itself that rejects a field. Register sends the record and not the inputs, and its answer
  // leads back to the input page.
  ASSERT_TRUE(TapAndAnswer(kForm + "ConfirmationForm/Confirm", "personal/register"));
  EXPECT_EQ(form->formState(), ContentType::USER_INPUT);
  EXPECT_TRUE(Warning(*form, FormField::Mail)->IsShown());
  EXPECT_EQ(
      form->gameObject()->Find("Canvas/ApplicationForm/Japanese/Mail")->GetComponent<Engine::InputField>()->text(),
      "not-a-mail")
      << "the input shows the record it was sent";
  // The input now shows the bad mail from the record, and the two mails have to match before
  // confirm goes out, so both are typed again.
  ASSERT_TRUE(Engine::UIDriver::TypeOver(kInput + "Mail", "hanako.velmo@example.com"));
  ASSERT_TRUE(Engine::UIDriver::TypeOver(kInput + "ConfirmMail", "hanako.velmo@example.com"));

  ASSERT_TRUE(TapAndAnswer(kForm + "ApplicationForm/Confirm", "personal/confirm"));
  ASSERT_EQ(form->formState(), ContentType::USER_CONFIRM);
  ASSERT_TRUE(TapAndAnswer(kForm + "ConfirmationForm/Confirm", "personal/register"));
  EXPECT_EQ(form->formState(), ContentType::FINISHED_REGISTRY);
  EXPECT_TRUE(form->registryInfo().HasRegistry());
  // Needed because a plain Tap doesn't wait out the pause between two taps as TapAndAnswer does.
  Settle();
  ASSERT_TRUE(Engine::UIDriver::Tap(kForm + "FinishedForm/ConfirmRegInfo"));
  // The confirmation page serves twice: before registering it offers the Confirm button,
  // afterwards it shows the record with that button hidden.
  EXPECT_EQ(form->formState(), ContentType::USER_CONFIRM);
  EXPECT_FALSE(form->gameObject()->Find("Canvas/ConfirmationForm/Confirm")->activeSelf()) << "read-only";

  Settle();
  ASSERT_TRUE(Engine::UIDriver::Tap(kForm + "ConfirmationForm/Logout"));
  // The page has to be gone before the orientation is read, for landscape returns with leaving it.
  ASSERT_TRUE(home.StepUntil([&] { return !LivePage<GoodsApplicationFormScene>() && !home.session->IsBusy(); }));
  EXPECT_EQ(Engine::Device::orientation(), Engine::ScreenOrientation::LandscapeLeft);
  // Held while reading, since the session is still alive and may print.
  std::lock_guard lock(mutex);
  for (const auto& [field, value] : kTyped) {
    SCOPED_TRACE(field);
    // The search covers everything printed since SetUp, the rejected confirm and register
    // included.
    EXPECT_EQ(console.find(value), std::string::npos);
  }
  EXPECT_EQ(console.find("090-1234-9876"), std::string::npos);
}

TEST_F(PrizePages, AnExpiredLotterysFormShowsItsExpiredStateAndSendsNothing) {
  EnterHome();
  GoodsApplicationFormScene* form = OpenForm(kExpiredLottery);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->formState(), ContentType::USER_INPUT);
  Fill();
  // With a good phone number the server would have nothing to reject, so the refusal comes from
  // the lottery's term.
  ASSERT_TRUE(Engine::UIDriver::TypeOver(kInput + "Phone", "090-1234-9876"));
  // Not TapAndAnswer, which would wait for a request that never goes out.
  ASSERT_TRUE(Engine::UIDriver::Tap(kForm + "ApplicationForm/Confirm"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(form->formState(), ContentType::EXPIRED_ERROR);
  EXPECT_EQ(Requests("personal/confirm"), 0u);
  // The back key leaves as the logout button does: landscape again, and
  // the parameter the history keeps holds no personal value.
  EXPECT_EQ(Engine::Device::orientation(), Engine::ScreenOrientation::Portrait);
  // The typed name is in the parameter while the page is open; without this check the empty fields
  // below would prove nothing about clearing.
  EXPECT_FALSE(formParam->registryInfo.firstName.empty());
  Game::AppliSceneManager::instance().HistoryPopBackScene();
  ASSERT_TRUE(home.StepUntil([&] { return !LivePage<GoodsApplicationFormScene>() && !home.session->IsBusy(); }));
  EXPECT_EQ(Engine::Device::orientation(), Engine::ScreenOrientation::LandscapeLeft);
  EXPECT_TRUE(formParam->registryInfo.firstName.empty());
  EXPECT_TRUE(formParam->registryInfo.tel.empty());
}

TEST_F(PrizePages, ASecondVisitOfALotteryGoesStraightToItsResult) {
  EnterHome();
  ASSERT_NE(OpenLottery(kLottery), nullptr);
  // Taken after the first visit, so the comparison doesn't depend on what the save data held
  // before.
  const std::size_t saved = App::AppliSaveData::data().lotteryAnimationShowLotteryIds.size();
  ASSERT_NE(OpenLottery(kLottery), nullptr);
  EXPECT_EQ(App::AppliSaveData::data().lotteryAnimationShowLotteryIds.size(), saved) << "listed once";
  // Each visit asks the server again; what the second one leaves out is a new entry in the list.
  EXPECT_EQ(Requests("lottery/result/info"), 2u);
}

}  // namespace
}  // namespace Velmo::Pages::Prize
