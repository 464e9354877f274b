/*
 * Implements the panels of the prize application form and the pieces they share: warnings, the
 * header, and the copy from record to post. Each panel has a form state; SetActiveForm shows the
 * one that matches and lets it refresh itself through UpdateData. The panels read and write one
 * registration record held by the form page, and they move on by calling the page's
 * ChangeFormState. Confirming sends that record to the server and replaces it with the one in the
 * reply.
 */
#include "pages/prize/applicant_contents.h"

#include <algorithm>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "app/widgets/date_time_picker.h"
#include "assets/download_asset_manager.h"
#include "engine/core/device.h"
#include "engine/core/set_shown.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/composite_format.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/prize/personal_requests.h"
#include "pages/prize/goods_application_form_scene.h"

namespace Velmo::Pages::Prize {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;
using Networking::DownloadAsset::TextErrorCallback;

// Does nothing when the layout lacks the text, so callers need no check of their own.
void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* target = text.get()) target->text = value;
}

}  // namespace

// Looks the lottery up on each call, so a form opened in term can still be turned down once the
// term is over.
bool LotteryInTerm(std::int32_t lotteryId) {
  const ::DTO::DTOLottery row = Game::MasterDataAccessor::lottery().Find(lotteryId);
  return App::DateTimeUtil::IsInTerm(row.startAt, row.endAt);
}

// Copies field by field, so a new field of the form has to be added here to reach the server. The
// register post is filled through this function too, by way of the same reference type.
void RecordToPost(const Logic::EventRegistryInformation& r, API::PersonalConfirmPost& post) {
  post.lotteryId = r.lotteryId;
  post.firstName = r.firstName;
  post.lastName = r.lastName;
  post.firstNameKana = r.firstNameKana;
  post.lastNameKana = r.lastNameKana;
  post.parentFirstName = r.parentFirstName;
  post.parentLastName = r.parentLastName;
  post.parentFirstNameKana = r.parentFirstNameKana;
  post.parentLastNameKana = r.parentLastNameKana;
  post.birthday = r.birthday;
  post.zipcode = r.zipcode;
  post.prefectures = r.prefectures;
  post.prefecturesKana = r.prefecturesKana;
  post.city = r.city;
  post.cityKana = r.cityKana;
  post.address = r.address;
  post.addressKana = r.addressKana;
  post.tel = r.tel;
  post.email = r.email;
  post.language = r.language;
}

// --- InfoInputValidationWrapper ---

void InfoInputValidationWrapper::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<InfoInputValidationWrapper>("InfoInputValidationWrapper")
      .Field("InputField", &InfoInputValidationWrapper::InputField)
      .Field("Picker", &InfoInputValidationWrapper::Picker)
      .Field("WarningObj", &InfoInputValidationWrapper::WarningObj)
      .Field("WarningText", &InfoInputValidationWrapper::WarningText);
}

// An empty message shows the warning with the text it already has.
void InfoInputValidationWrapper::Show(const std::string& message) {
  Engine::SetShown(WarningObj, true);
  if (!message.empty()) SetText(WarningText, message);
}

void InfoInputValidationWrapper::Hide() { Engine::SetShown(WarningObj, false); }

// Tests the object's own active flag, so the answer does not depend on whether its parents are
// shown. A missing object counts as not shown.
bool InfoInputValidationWrapper::IsShown() const {
  const Engine::GameObject* object = WarningObj.get();
  return object && object->activeSelf();
}

// Hide leaves the text in place, so a message returned here does not mean that the warning is
// visible; IsShown tells that.
std::string InfoInputValidationWrapper::Message() const {
  const Engine::Text* text = WarningText.get();
  return text ? text->text : std::string();
}

// --- FormHeader ---

void FormHeader::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<FormHeader>("FormHeader")
      .Field("_bgImage", &FormHeader::_bgImage)
      .Field("_periodText", &FormHeader::_periodText)
      .Field("_prizeText", &FormHeader::_prizeText);
}

// Fills the header in three steps: the period, the background, then the prize text. The background
// comes from the event if there is one, else from the campaign type; with neither, the layout's
// picture stays.
void FormHeader::SetupHeader(const HeaderParam& param) {
  const ::DTO::DTOLottery lottery = Game::MasterDataAccessor::lottery().Find(param.lotteryId);
  // Both dates go in as one argument joined by "|", not as two.
  SetText(_periodText, MessageMasterAccessor::GetMessage(Velmo::MessageDefine::apply_form_duration_text,
                                                         lottery.startAt + "|" + lottery.endAt));
  auto& events = Game::MasterDataAccessor::eventManager();
  const ::DTO::DTOEventManager event = events.Find(lottery.eventManagerId);
  // The found row's id is tested as well as the lottery's, so an event id without a row falls
  // through to the campaign branch.
  if (lottery.eventManagerId >= 1 && event.id >= 1) {
    LoadBackground(App::PathUtils::GetEventAssetsBundlePath(event.type, event.moduleName));
  } else if (!lottery.campaignType.empty()) {
    // The placeholders are not in argument order: {2} comes first. Campaign 12 of type "a" gives a
    // path with "campaign/a/12/" followed by the image name.
    LoadBackground(MasterData::CompositeFormat::Format(
        "partial/textures/zemra/campaign/{2}/{0}/{1}",
        {std::to_string(lottery.campaignManagerId), std::string(CAMPAIGN_HEADER_IMG_NAME), lottery.campaignType}));
  }
  // The rank table below is read by event id, so a lottery without an event gets a fixed text and
  // stops here.
  if (lottery.eventManagerId < 1) {
    SetText(_prizeText, MessageMasterAccessor::GetMessage(Velmo::MessageDefine::apply_form_gift_content));
    return;
  }
  // With an unknown character the prize text stays as the layout has it.
  if (Game::MasterDataAccessor::chara().Find(param.charaId).id < 1) return;
  std::vector<::DTO::DTOEventPrdLotteryDetail> details =
      Game::MasterDataAccessor::eventPrdLotteryDetail().All(lottery.eventManagerId);
  // Sorted by first rank, so where ranges overlap the one that starts earlier wins; equal starts
  // keep their table order.
  std::stable_sort(details.begin(), details.end(),
                   [](const auto& a, const auto& b) { return a.startRank < b.startRank; });
  const std::int32_t rank = param.lotteryResultInfo.rank;
  for (const auto& row : details) {
    // Both ends belong to the range: with rows 1 to 1 and 2 to 10, rank 5 takes the second. A rank
    // in no range leaves the text unchanged.
    if (row.startRank <= rank && rank <= row.endRank) {
      SetText(_prizeText, MessageMasterAccessor::GetMessage(std::string_view(row.messageId)));
      return;
    }
  }
}

// A picture that does not come leaves the layout's background.
void FormHeader::LoadBackground(const std::string& bundle) {
  // Without an image to fill, or with a bundle the asset list does not know, no load is started.
  if (!_bgImage.get() || !DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) return;
  // The callback holds a handle to the image and not `this`, as the header may be gone when the
  // load finishes.
  const Engine::Handle<Engine::Image> image = _bgImage;
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [image](const LoadBundleData& data) {
        Engine::Image* target = image.get();
        auto loader = data.assetBundleLoader();
        if (!target || !loader) return;
        if (auto sprite = loader->LoadAsset<Engine::SpriteAsset>(HEADER_IMG_NAME)) target->sprite = sprite->name();
      },
      TextErrorCallback([](const std::string&) {}));
}

// --- RealGoodsApplicantContentBase ---

void RealGoodsApplicantContentBase::InitContent(const ApplicantContentParam& param) {
  // Derived panels call this first and then connect their own buttons. If there is no page, the
  // header is not filled and the two shared buttons stay unconnected.
  _param = param;
  GoodsApplicationFormScene* page = scene();
  if (!page) return;
  if (FormHeader* header = _formHeader.get()) {
    FormHeader::HeaderParam h;
    // The lottery and the character come from the registration record, the other values from the
    // parameter the page was opened with.
    h.lotteryId = page->registryInfo().lotteryId;
    h.charaId = page->registryInfo().charaId;
    h.awardDetailId = page->param().awardDetailId;
    h.campaignType = page->param().campaignType;
    h.campaignManagerId = page->param().campaignManagerId;
    h.lotteryResultInfo = page->param().resultInfo;
    header->SetupHeader(h);
  }
  Connect(_logoutButton.get(), &RealGoodsApplicantContentBase::OnClickedLogoutButton);
  Connect(_privacyButton.get(), &RealGoodsApplicantContentBase::OnClickedPrivacyPolicy);
}

// Goes back through the scene history; no session is ended here. The orientation is set before the
// scene change, so landscape is already requested when the previous page returns.
void RealGoodsApplicantContentBase::OnClickedLogoutButton() {
  Engine::Device::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
  Game::AppliSceneManager::instance().HistoryPopBackScene();
}

void RealGoodsApplicantContentBase::OnClickedPrivacyPolicy() {
  if (GoodsApplicationFormScene* page = scene()) page->ActivatePolicyPrivacyForm(true);
}

// Meant to be called on each panel with the same state: the panel whose own state matches is shown
// and the others hide themselves.
void RealGoodsApplicantContentBase::SetActiveForm(ContentType state) {
  const bool shown = state == _formState;
  gameObject()->SetActive(shown);
  // A hidden panel is not refreshed; it reads the record when it is next shown.
  if (!shown) return;
  // Later siblings are drawn on top, so the shown panel is moved to the end.
  gameObject()->SetAsLastSibling();
  UpdateData();
}

// --- ApplicantConfirmContent ---

void ApplicantConfirmContent::RegisterLayoutType() {
  auto builder = Engine::ComponentRegistry::Register<ApplicantConfirmContent>("ApplicantConfirmContent");
  RegisterBaseFields(builder);
  builder.Field("_nameText", &ApplicantConfirmContent::_nameText)
      .Field("_nameKanaText", &ApplicantConfirmContent::_nameKanaText)
      .Field("_postCodeText", &ApplicantConfirmContent::_postCodeText)
      .Field("_addressText", &ApplicantConfirmContent::_addressText)
      .Field("_phoneText", &ApplicantConfirmContent::_phoneText)
      .Field("_mailText", &ApplicantConfirmContent::_mailText)
      .Field("_parentNameText", &ApplicantConfirmContent::_parentNameText)
      .Field("_parentNameKanaText", &ApplicantConfirmContent::_parentNameKanaText)
      .Field("_parentNameObj", &ApplicantConfirmContent::_parentNameObj)
      .Field("_parentNameKanaObj", &ApplicantConfirmContent::_parentNameKanaObj)
      .Field("_confirmButton", &ApplicantConfirmContent::_confirmButton)
      .Field("_editButton", &ApplicantConfirmContent::_editButton);
}

// The text handles share one type and go through a loop of pointers; a new text has to be added to
// that list.
void ApplicantConfirmContent::RemapReferences(const Engine::ReferenceMap& map) {
  RealGoodsApplicantContentBase::RemapReferences(map);
  for (auto* text : {&_nameText, &_nameKanaText, &_postCodeText, &_addressText, &_phoneText, &_mailText,
                     &_parentNameText, &_parentNameKanaText}) {
    text->Remap(map);
  }
  _parentNameObj.Remap(map);
  _parentNameKanaObj.Remap(map);
  _confirmButton.Remap(map);
  _editButton.Remap(map);
}

void ApplicantConfirmContent::InitContent(const ApplicantContentParam& param) {
  RealGoodsApplicantContentBase::InitContent(param);
  Connect(_confirmButton.get(), &ApplicantConfirmContent::OnClickConfirm);
  Connect(_editButton.get(), &ApplicantConfirmContent::OnClickEditInfo);
}

// Rewrites the whole panel from the page's record on each showing, so edits made in the input form
// appear here.
void ApplicantConfirmContent::UpdateData() {
  GoodsApplicationFormScene* page = scene();
  if (!page) return;
  const Logic::EventRegistryInformation& r = page->registryInfo();
  // The panel serves two purposes: checking the input before it is sent, and viewing it
  // afterwards. Once the record is registered, both buttons are hidden and it can only be read.
  if (UI::ButtonBase* confirm = _confirmButton.get()) confirm->gameObject()->SetActive(!r.HasRegistry());
  if (UI::ButtonBase* edit = _editButton.get()) edit->gameObject()->SetActive(!r.HasRegistry());
  // The last name comes first, and the parts are joined without a space; the address line is built
  // in the same way.
  SetText(_nameText, r.lastName + r.firstName);
  SetText(_nameKanaText, r.lastNameKana + r.firstNameKana);
  SetText(_postCodeText, r.zipcode);
  SetText(_phoneText, r.tel);
  SetText(_mailText, r.email);
  SetText(_addressText, r.prefectures + r.city + r.address);
  SetText(_parentNameText, r.parentLastName + r.parentFirstName);
  SetText(_parentNameKanaText, r.parentLastNameKana + r.parentFirstNameKana);
  // The parent's names are set in either case, but their rows are shown only when the record says
  // IsMinority.
  Engine::SetShown(_parentNameObj, r.IsMinority());
  Engine::SetShown(_parentNameKanaObj, r.IsMinority());
}

void ApplicantConfirmContent::OnClickEditInfo() {
  if (GoodsApplicationFormScene* page = scene()) page->ChangeFormState(ContentType::USER_INPUT);
}

// Checks the term, sends the record, and handles the reply in one of two ways: rejected fields
// return to the page, anything else finishes the registration.
void ApplicantConfirmContent::OnClickConfirm() {
  GoodsApplicationFormScene* page = scene();
  if (!page) return;
  // The term may have ended while the form was being filled in, so it is tested again before
  // anything is sent.
  if (!LotteryInTerm(page->registryInfo().lotteryId)) {
    page->ChangeFormState(ContentType::EXPIRED_ERROR);
    return;
  }
  API::PersonalRegisterPost post;
  RecordToPost(page->registryInfo(), post);
  // Has to follow RecordToPost, which writes the record's lottery id; the id the page was opened
  // with replaces it.
  post.lotteryId = page->param().lotteryId;
  auto request = App::AppliAPIManager::CreateRequest<API::PersonalRegisterRequest>();
  request->SetData(post);
  Engine::Handle<ApplicantConfirmContent> self(this);
  request->Send(
      [self](const std::shared_ptr<API::PersonalInfoResponse>& response) {
        // The panel and its page are looked up again when the reply arrives, as either may be gone
        // by then.
        ApplicantConfirmContent* content = self.get();
        GoodsApplicationFormScene* page = content ? content->scene() : nullptr;
        if (!page || !response) return;
        // Rejected fields go back to the input with their warnings, never
        // to a silent confirmation page.
        if (!response->Personal.Confirm.empty()) {
          page->ShowRejectedFields(response->Personal.Confirm);
          return;
        }
        // A reply without an Info entry gives a blank record, which is marked as registered all
        // the same.
        Logic::EventRegistryInformation record =
            response->Personal.Info.empty() ? Logic::EventRegistryInformation() : response->Personal.Info.front();
        // Set before the record is stored, because UpdateData hides the confirm and edit buttons
        // by this flag.
        record.SetHasRegistry(true);
        // The record is replaced before the state changes, since the panel shown next may read it
        // at once.
        page->registryInfo() = std::move(record);
        page->ChangeFormState(ContentType::FINISHED_REGISTRY);
      },
      nullptr);
}

// --- ApplicantFinishedContent ---

void ApplicantFinishedContent::RegisterLayoutType() {
  auto builder = Engine::ComponentRegistry::Register<ApplicantFinishedContent>("ApplicantFinishedContent");
  RegisterBaseFields(builder);
  builder.Field("_confirmRegInfoButton", &ApplicantFinishedContent::_confirmRegInfoButton);
}

void ApplicantFinishedContent::InitContent(const ApplicantContentParam& param) {
  RealGoodsApplicantContentBase::InitContent(param);
  Connect(_confirmRegInfoButton.get(), &ApplicantFinishedContent::OnClickConfirmRegInfo);
}

// Reopens the confirm panel. The record is marked as registered by then, so the panel comes up
// without its confirm and edit buttons.
void ApplicantFinishedContent::OnClickConfirmRegInfo() {
  if (GoodsApplicationFormScene* page = scene()) page->ChangeFormState(ContentType::USER_CONFIRM);
}

}  // namespace Velmo::Pages::Prize
