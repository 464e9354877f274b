/*
 * Runs the application page from request to finished form: Create hides the contents and asks for
 * the stored application, and OnInfo turns the answer into the working record, sets up the
 * contents and picks the first state. That record lives in the shared parameter, where the
 * contents reach it through the page. State changes go through ChangeFormState, while address
 * results and server rejections are passed to the input content. Asynchronous callbacks that need
 * the page hold a handle to it, since it may be gone when they run.
 */
#include "pages/prize/goods_application_form_scene.h"

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/popups/notation_popup_logic.h"
#include "app/settings/appli_save_data.h"
#include "app/widgets/header.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "pages/prize/applicant_address_search_content.h"
#include "pages/prize/applicant_form_content.h"
#include "ui/footer.h"

namespace Velmo::Pages::Prize {

namespace {

// The position of a name is its index in _contents, so the input form has to stay first:
// formContent() casts entry 0.
constexpr const char* kContentFields[5] = {"_applicationForm", "_confirmationForm", "_finishedForm", "_errorForm",
                                           "_addressSearchForm"};

}  // namespace

void GoodsApplicationFormScene::RegisterLayoutType() {
  auto builder = Engine::ComponentRegistry::Register<GoodsApplicationFormScene>("GoodsApplicationFormScene");
  builder.Field("_privacyPolicyForm", &GoodsApplicationFormScene::_privacyPolicyForm)
      .Field("_privacyPolicyText", &GoodsApplicationFormScene::_privacyPolicyText)
      .Field("_privacyCloseButton", &GoodsApplicationFormScene::_privacyCloseButton)
      .Field("_canvas", &GoodsApplicationFormScene::_canvas);
  for (int i = 0; i < 5; ++i) {
    // The index is captured by value because the setter is kept by the registration and runs after
    // this loop has ended.
    builder.Property(kContentFields[i],
                     [i](GoodsApplicationFormScene& page, const boost::json::value& v, Engine::LayoutContext& ctx,
                         std::string& error) { return Engine::DecodeLayoutValue(v, page._contents[i], ctx, error); });
  }
}

void GoodsApplicationFormScene::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& content : _contents) content.Remap(map);
  _privacyPolicyForm.Remap(map);
  _privacyPolicyText.Remap(map);
  _privacyCloseButton.Remap(map);
  _canvas.Remap(map);
}

RealGoodsApplicantContentBase* GoodsApplicationFormScene::Content(int index) const { return _contents[index].get(); }

// Null when the handle is empty or the content is of another type, so callers test the result.
ApplicantFormContent* GoodsApplicationFormScene::formContent() const {
  return dynamic_cast<ApplicantFormContent*>(_contents[0].get());
}

void GoodsApplicationFormScene::Create(std::shared_ptr<App::GoodsApplicationFormSceneParam> param) {
  // A null argument becomes a default parameter, so _param can be dereferenced without a test from
  // here on.
  _param = param ? std::move(param) : std::make_shared<App::GoodsApplicationFormSceneParam>();
  set_isLoadingFinish(false);
  // A missing content stops the page here with its layout name in the message; OnInfo later
  // dereferences all five without a test.
  for (int i = 0; i < 5; ++i) {
    if (!Content(i)) throw std::runtime_error(std::string("the application form's layout lacks ") + kContentFields[i]);
    Content(i)->gameObject()->SetActive(false);
  }
  ActivatePolicyPrivacyForm(false);
  if (UI::ButtonBase* close = _privacyCloseButton.get()) {
    Engine::Handle<GoodsApplicationFormScene> self(this);
    close->onClick.AddListener([self] {
      if (auto* page = self.get()) page->OnCLickClosePrivacyForm();
    });
  }
  // Shared by both request callbacks and the waiting routine, so the flag outlives this call
  // whichever of them finishes last.
  auto answered = std::make_shared<bool>(false);
  auto request = App::AppliAPIManager::CreateRequest<API::PersonalInfoRequest>();
  API::PersonalInfoPost post;
  post.lotteryId = _param->lotteryId;
  request->SetData(post);
  Engine::Handle<GoodsApplicationFormScene> self(this);
  request->Send(
      [self, answered](const std::shared_ptr<API::PersonalInfoResponse>& response) {
        *answered = true;
        if (auto* page = self.get(); page && response) page->OnInfo(*response);
      },
      [answered](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) {
        *answered = true;
        Game::AppliSceneManager::instance().BackTopPage();
      });
  StartRoutine(WaitForInfo(answered));
}

// The error route above covers a failed answer; this covers one that never
// comes.
Engine::Routine GoodsApplicationFormScene::WaitForInfo(std::shared_ptr<bool> answered) {
  // The limit is a point in time: a wait begun at 100 s ends at 130 s at the latest.
  const double until = Engine::Time::time() + kLoadWaitSeconds;
  // Capturing by reference works here because the parameter lives in the coroutine's frame, which
  // persists while the routine is suspended.
  co_await Engine::WaitUntil([&answered, until] { return *answered || Engine::Time::time() >= until; });
  // The wait ends for either reason, so the flag is read again to tell an answer from a timeout.
  if (!*answered) Game::AppliSceneManager::instance().BackTopPage();
}

void GoodsApplicationFormScene::OnInfo(const API::PersonalInfoResponse& response) {
  Logic::EventRegistryInformation record =
      response.Personal.Info.empty() ? Logic::EventRegistryInformation() : response.Personal.Info.front();
  // A stored first name is what marks an application as registered. This has to run before the
  // HasRegistry() tests below, which choose the language and the first content.
  if (!record.firstName.empty()) record.SetHasRegistry(true);
  // Only a new application takes the current UI language; a registered one keeps the language it
  // was stored with.
  if (!record.HasRegistry()) record.language = App::AppliSaveData::GetUILanguage();
  // A first application starts as an empty record: it belongs to the
  // page's lottery, so the period checks read the right row.
  if (record.lotteryId == 0) record.lotteryId = _param->lotteryId;
  // The record moves into the parameter before any InitContent call, so a content that reads
  // registryInfo() during its set-up gets the loaded values.
  _param->registryInfo = std::move(record);
  _param->formState = _param->registryInfo.HasRegistry() ? ContentType::USER_CONFIRM : ContentType::USER_INPUT;

  ApplicantContentParam shared{Engine::Handle<GoodsApplicationFormScene>(this)};
  // All contents are initialised, not just the first one shown, and this happens before
  // ChangeFormState calls SetActiveForm on them.
  for (int i = 0; i < 5; ++i) Content(i)->InitContent(shared);
  ChangeFormState(_param->formState);
  const Engine::Handle<Engine::Text> text = _privacyPolicyText;
  // The callback holds just the text's handle, so a policy text that arrives after the page is
  // gone is dropped.
  App::NotationPopupLogic().LoadNotationDetail(App::NotationType::PRIVACY_POLICY, 0, [text](const std::string& detail) {
    if (Engine::Text* target = text.get()) target->text = detail;
  });
  set_isLoadingFinish(true);
}

// Every content receives the same state, so one call both shows the new content and lets the
// others react to the change.
void GoodsApplicationFormScene::ChangeFormState(ContentType state) {
  _formState = state;
  for (int i = 0; i < 5; ++i) {
    if (RealGoodsApplicantContentBase* content = Content(i)) content->SetActiveForm(state);
  }
}

void GoodsApplicationFormScene::ActivatePolicyPrivacyForm(bool isActive) {
  // The form is optional in the layout; without it, opening and closing do nothing.
  Engine::GameObject* form = _privacyPolicyForm.get();
  if (!form) return;
  form->SetActive(isActive);
  if (isActive) {
    form->SetAsLastSibling();
  } else {
    form->SetSiblingIndex(0);
  }
}

void GoodsApplicationFormScene::SetKoreaAddressSearchData(const API::PersonalSearchResult& result) {
  if (ApplicantFormContent* input = formContent()) input->SetSearchAddress(result);
}

void GoodsApplicationFormScene::ShowRejectedFields(const std::vector<API::PersonalConfirmInputInfo>& rejected) {
  // The state changes first, so the warnings are set after the input content's SetActiveForm has
  // run and not before it.
  ChangeFormState(ContentType::USER_INPUT);
  if (ApplicantFormContent* input = formContent()) input->ShowServerWarnings(rejected);
}

void GoodsApplicationFormScene::OnInAnimationBegin(const Game::HandlerParam& /*param*/) {
  // The event can arrive while another page is current; then the header, the footer and the
  // orientation are left alone.
  if (Game::AppliSceneManager::instance().pageName() != kPageName) return;
  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  Engine::Device::SetOrientation(Engine::ScreenOrientation::Portrait);
}

// Landscape is restored even if the portrait switch never ran, and _param is tested because the
// page can be destroyed before Create has set it.
void GoodsApplicationFormScene::OnDestroy() {
  Engine::Device::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
  // The parameter stays in the page history: no personal value stays with it.
  if (_param) _param->registryInfo = Logic::EventRegistryInformation();
}

}  // namespace Velmo::Pages::Prize
