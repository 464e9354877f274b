/*
 * Carries the applicant's data between the page's shared record, the input fields of a regional
 * layout and the server requests. UpdateData picks the Japanese or Korean RegionWrapper as the
 * current one and fills it from the record; the button handlers work on that wrapper and do
 * nothing before it is chosen. A confirm tap writes the fields back, runs the client checks and
 * the term check, and sends a copy whose acceptance moves the page to the confirmation. Rejected
 * codes come back as warnings on the fields. Request callbacks hold handles, because an answer may
 * arrive after the content or layout is gone.
 */
#include "pages/prize/applicant_form_content.h"

#include "app/api/appli_api_manager.h"
#include "app/popups/notation_popup_logic.h"
#include "app/widgets/date_time_picker.h"
#include "engine/ui/component_registry.h"
#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "pages/prize/goods_application_form_scene.h"

namespace Velmo::Pages::Prize {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// Each field's record member; BirthDate and ConfirmMail have none.
std::string Logic::EventRegistryInformation::*RecordMember(FormField field) {
  using R = Logic::EventRegistryInformation;
  // SetupData and SetRegistryInfo both go through this table, so a field added to FormField
  // without a case here is neither filled nor saved. Callers must test for nullptr.
  switch (field) {
    case FormField::FirstName: return &R::firstName;
    case FormField::LastName: return &R::lastName;
    case FormField::FirstNameFurigana: return &R::firstNameKana;
    case FormField::LastNameFurigana: return &R::lastNameKana;
    case FormField::FirstNameProtector: return &R::parentFirstName;
    case FormField::LastNameProtector: return &R::parentLastName;
    case FormField::FirstNameProtectorFurigana: return &R::parentFirstNameKana;
    case FormField::LastNameProtectorFurigana: return &R::parentLastNameKana;
    case FormField::PostCode: return &R::zipcode;
    case FormField::Prefecture: return &R::prefectures;
    case FormField::PrefectureEng: return &R::prefecturesKana;
    case FormField::City: return &R::city;
    case FormField::Address: return &R::address;
    case FormField::AddressEng: return &R::addressKana;
    case FormField::Phone: return &R::tel;
    case FormField::Mail: return &R::email;
    default: return nullptr;
  }
}

}  // namespace

// --- RegionWrapper ---

const std::array<const char*, kFieldCount>& RegionWrapper::FieldNames() {
  // The order must match FormField, since the index alone ties a name to its slot: index 4 is
  // _birthdateTimePicker and FormField::BirthDate. A swapped pair would bind the layout's objects
  // to the wrong fields.
  static const std::array<const char*, kFieldCount> names = {"_firstName",
                                                             "_lastName",
                                                             "_firstNameFurigana",
                                                             "_lastNameFurigana",
                                                             "_birthdateTimePicker",
                                                             "_firstNameProtector",
                                                             "_lastNameProtector",
                                                             "_firstNameProtectorFurigana",
                                                             "_lastNameProtectorFurigana",
                                                             "_postCode",
                                                             "_prefecture",
                                                             "_prefectureEng",
                                                             "_city",
                                                             "_address",
                                                             "_addressEng",
                                                             "_phone",
                                                             "_mail",
                                                             "_confirmMail"};
  return names;
}

void RegionWrapper::RegisterLayoutType() {
  auto builder = Engine::ComponentRegistry::Register<RegionWrapper>("RegionWrapper");
  builder.Field("_protectorNameArea", &RegionWrapper::_protectorNameArea)
      .Field("_protectorNameFuriganaArea", &RegionWrapper::_protectorNameFuriganaArea);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    // Each lambda keeps its own copy of i, so it still names the right slot once the loop is over.
    builder.Property(FieldNames()[i],
                     [i](RegionWrapper& wrapper, const boost::json::value& v, Engine::LayoutContext& ctx,
                         std::string& error) { return Engine::DecodeLayoutValue(v, wrapper._fields[i], ctx, error); });
  }
}

void RegionWrapper::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& field : _fields) field.Remap(map);
  _protectorNameArea.Remap(map);
  _protectorNameFuriganaArea.Remap(map);
}

// Null when the layout has no birthday field or that field has no picker; callers test for it.
App::DateTimePicker* RegionWrapper::Picker() const {
  InfoInputValidationWrapper* birth = Field(FormField::BirthDate);
  return birth ? birth->Picker.get() : nullptr;
}

// Gives an empty string for a field the layout lacks. Texts keeps the two cases apart, which the
// client checks depend on.
std::string RegionWrapper::TextOf(FormField field) const {
  InfoInputValidationWrapper* wrapper = Field(field);
  Engine::InputField* input = wrapper ? wrapper->InputField.get() : nullptr;
  return input ? input->text() : std::string();
}

void RegionWrapper::SetTextOf(FormField field, const std::string& value) {
  InfoInputValidationWrapper* wrapper = Field(field);
  if (Engine::InputField* input = wrapper ? wrapper->InputField.get() : nullptr) input->SetTextWithoutNotify(value);
}

FormTexts RegionWrapper::Texts() const {
  FormTexts texts;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    InfoInputValidationWrapper* wrapper = _fields[i].get();
    // An entry stays nullopt when there is no input, and the checks then skip it; an empty string
    // would be reported as a missing entry.
    if (wrapper && wrapper->InputField.get()) texts.texts[i] = wrapper->InputField->text();
  }
  // Without a picker the FormTexts defaults remain, and their age asks for no guardian names.
  if (App::DateTimePicker* picker = Picker()) {
    texts.year = picker->Year();
    texts.month = picker->Month();
    texts.day = picker->Day();
  }
  return texts;
}

// Fills the layout from the record, overwriting whatever is typed in it. Edits that should survive
// must first be saved with SetRegistryInfo.
void RegionWrapper::SetupData(const Logic::EventRegistryInformation& record) {
  if (App::DateTimePicker* picker = Picker()) {
    // Comes before the setters, so that the record's date is what the picker ends up with.
    picker->Initialize();
    const Engine::DateTime birth = record.DateOfBirth();
    picker->set_Year(birth.Year());
    picker->set_Month(birth.Month());
    picker->set_Day(birth.Day());
  }
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (auto member = RecordMember(static_cast<FormField>(i))) SetTextOf(static_cast<FormField>(i), record.*member);
  }
  // ConfirmMail has no record member, so it is filled from the same address as Mail; a stored
  // address then passes the equality check without being typed again.
  SetTextOf(FormField::ConfirmMail, record.email);
  // Sets the starting state only; later changes of the birthday reach the areas through
  // OnMinorityChanged.
  SetGuardianAreasShown(record.IsMinority());
}

// The reverse of SetupData. Members whose field is absent from this layout keep their old value in
// the record, and the confirmation address is not stored.
void RegionWrapper::SetRegistryInfo(Logic::EventRegistryInformation& record) const {
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<FormField>(i);
    InfoInputValidationWrapper* wrapper = Field(field);
    auto member = RecordMember(field);
    if (member && wrapper && wrapper->InputField.get()) record.*member = wrapper->InputField->text();
  }
  if (App::DateTimePicker* picker = Picker()) record.birthday = picker->Birthday();
}

bool RegionWrapper::ClientValidation(FormLanguage language) {
  FormWarnings warnings;
  // The Prize:: qualifier is needed: inside the class the plain name finds this one-argument
  // member, which hides the namespace function.
  const bool passed = Prize::ClientValidation(Texts(), language, Game::GameDateTime::Now(), warnings);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    InfoInputValidationWrapper* wrapper = _fields[i].get();
    if (!wrapper) continue;
    const auto found = warnings.find(static_cast<FormField>(i));
    if (found != warnings.end()) {
      wrapper->Show(MessageMasterAccessor::GetMessage(found->second));
    } else if (wrapper->InputField.get() && !Trimmed(wrapper->InputField->text()).empty()) {
      wrapper->Hide();
    }
  }
  return passed;
}

// Takes a code from the server's answer. Nothing is shown when the code belongs to no field or the
// current layout lacks that field.
void RegionWrapper::SetValidationWarning(std::int32_t code) {
  const std::optional<FormField> field = FieldOfCode(code);
  if (!field) return;
  if (InfoInputValidationWrapper* wrapper = Field(*field))
    wrapper->Show(MessageMasterAccessor::GetMessage(CodeMessageName(code)));
}

void RegionWrapper::TurnOffAllValidationWarning() {
  for (auto& field : _fields) {
    if (InfoInputValidationWrapper* wrapper = field.get()) wrapper->Hide();
  }
}

void RegionWrapper::SetGuardianAreasShown(bool shown) {
  if (Engine::GameObject* area = _protectorNameArea.get()) area->SetActive(shown);
  if (Engine::GameObject* area = _protectorNameFuriganaArea.get()) area->SetActive(shown);
}

void RegionWrapper::SetKoreaAddress(const API::PersonalSearchResult& result, Logic::EventRegistryInformation& record) {
  // The Korean layout shows both parts in one field, so prefecture "A" and city "B" become "A B".
  // The record's own city member is left as it was.
  const std::string prefecture = result.prefectures + " " + result.city;
  const std::string prefectureEng = result.prefecturesKana + " " + result.cityKana;
  SetTextOf(FormField::PostCode, result.zip);
  SetTextOf(FormField::Prefecture, prefecture);
  SetTextOf(FormField::PrefectureEng, prefectureEng);
  // The record gets the same values as the fields, because the next UpdateData refills the fields
  // from it and would otherwise undo the search result.
  record.zipcode = result.zip;
  record.prefectures = prefecture;
  record.prefecturesKana = prefectureEng;
}

std::string RegionWrapper::GetPostCode() const { return TextOf(FormField::PostCode); }

// --- ApplicantFormContent ---

void ApplicantFormContent::RegisterLayoutType() {
  auto builder = Engine::ComponentRegistry::Register<ApplicantFormContent>("ApplicantFormContent");
  RegisterBaseFields(builder);
  builder.Field("_japaneseWrapper", &ApplicantFormContent::_japaneseWrapper)
      .Field("_koreanWrapper", &ApplicantFormContent::_koreanWrapper)
      .Field("_guardianNotice", &ApplicantFormContent::_guardianNotice)
      .Field("_guardianNoticeText", &ApplicantFormContent::_guardianNoticeText)
      .Field("_termsText", &ApplicantFormContent::_termsText)
      .Field("_termsTitleText", &ApplicantFormContent::_termsTitleText)
      .Field("_eventTermOfUseTitleMessKey", &ApplicantFormContent::_eventTermOfUseTitleMessKey)
      .Field("_campaignTermOfUserTitleMessKey", &ApplicantFormContent::_campaignTermOfUserTitleMessKey)
      .Field("_confirmButton", &ApplicantFormContent::_confirmButton)
      .Field("_autoFillButton", &ApplicantFormContent::_autoFillButton)
      .Field("_addressSearchButton", &ApplicantFormContent::_addressSearchButton);
}

void ApplicantFormContent::RemapReferences(const Engine::ReferenceMap& map) {
  RealGoodsApplicantContentBase::RemapReferences(map);
  _japaneseWrapper.Remap(map);
  _koreanWrapper.Remap(map);
  // Not a registered layout field but a copy of one of the two handles above, so it has to be
  // remapped along with them.
  _currentWrapper.Remap(map);
  _guardianNotice.Remap(map);
  _guardianNoticeText.Remap(map);
  _termsText.Remap(map);
  _termsTitleText.Remap(map);
  _confirmButton.Remap(map);
  _autoFillButton.Remap(map);
  _addressSearchButton.Remap(map);
}

void ApplicantFormContent::InitContent(const ApplicantContentParam& param) {
  // Each call adds listeners to the buttons, so a content should be initialised once; a second
  // call would make one tap run its action twice.
  RealGoodsApplicantContentBase::InitContent(param);
  Connect(_confirmButton.get(), &ApplicantFormContent::OnClickConfirmButton);
  Connect(_autoFillButton.get(), &ApplicantFormContent::OnClickAutoFillBtn);
  Connect(_addressSearchButton.get(), &ApplicantFormContent::OnClickAddressSearch);
}

// Runs each time the form is shown. It settles the language and layout, requests the notice and
// terms texts, and then fills the layout from the record.
void ApplicantFormContent::UpdateData() {
  GoodsApplicationFormScene* page = scene();
  if (!page) return;
  Logic::EventRegistryInformation& record = page->registryInfo();
  // The language is taken from the record only while none is set, so a later change of
  // record.language does not switch the layout. If the record has none either, the next call tries
  // again.
  if (_formLang == FormLanguage::NONE) _formLang = static_cast<FormLanguage>(record.language);
  RegionWrapper* japanese = _japaneseWrapper.get();
  RegionWrapper* korean = _koreanWrapper.get();
  if (_formLang == FormLanguage::KOREAN) {
    _currentWrapper = _koreanWrapper;
    if (japanese) japanese->gameObject()->SetActive(false);
  } else {
    // Also the fallback while the language is still NONE; the Korean layout is hidden only once
    // Japanese is certain.
    _currentWrapper = _japaneseWrapper;
    if (_formLang == FormLanguage::JAPANESE && korean) korean->gameObject()->SetActive(false);
  }
  const App::NotationPopupLogic notation;
  // The callback captures a handle instead of a pointer, so a text object destroyed before the
  // notice arrives is skipped.
  const Engine::Handle<Engine::Text> notice = _guardianNoticeText;
  notation.LoadNotationDetail(App::NotationType::UNDER_TWELVE_TERM_OF_SERVICE, 1, [notice](const std::string& text) {
    if (Engine::Text* target = notice.get()) target->text = text;
  });
  const ::DTO::DTOLottery lottery = Game::MasterDataAccessor::lottery().Find(page->param().lotteryId);
  const Engine::Handle<Engine::Text> terms = _termsText;
  const auto setTerms = [terms](const std::string& text) {
    if (Engine::Text* target = terms.get()) target->text = text;
  };
  const App::GoodsApplicationFormSceneParam& param = page->param();
  const bool campaignTitle = !param.termOfUseMessage.empty();
  // An event id takes precedence over the lottery's campaign type. With neither, the terms and
  // their title stay as they are.
  if (lottery.eventManagerId >= 1) {
    notation.LoadNotationDetail(App::NotationType::EVENT_TERMS_OF_SERVICE, lottery.eventManagerId, setTerms);
    // The page's own title needs both a known campaign type and a message: "voting" with a message
    // uses that message, while an empty type falls back to the event title key.
    const bool named = (param.campaignType == "voting" || param.campaignType == "freebie") && campaignTitle;
    if (Engine::Text* title = _termsTitleText.get())
      title->text = MessageMasterAccessor::GetMessage(named ? param.termOfUseMessage : _eventTermOfUseTitleMessKey);
  } else if (!lottery.campaignType.empty()) {
    // Any non-empty type other than "freebie" gets the voting terms.
    const auto type = lottery.campaignType == "freebie" ? App::NotationType::FREEBIE_CAMPAIGN_TERMS_OF_SERVICE
                                                        : App::NotationType::VOTING_CAMPAIGN_TERMS_OF_SERVICE;
    notation.LoadNotationDetail(type, lottery.campaignManagerId, setTerms);
    if (Engine::Text* title = _termsTitleText.get())
      title->text =
          MessageMasterAccessor::GetMessage(campaignTitle ? param.termOfUseMessage : _campaignTermOfUserTitleMessKey);
  }
  if (Engine::GameObject* object = _guardianNotice.get()) object->SetActive(record.IsMinority());
  RegionWrapper* current = _currentWrapper.get();
  if (!current) return;
  current->gameObject()->SetActive(true);
  // Replaces the typed texts with the record's, which is why OnClickAddressSearch saves them
  // before it leaves the form.
  current->SetupData(record);
  // Slot 0 is the Japanese layout and slot 1 the Korean. The flag lets each layout's picker be
  // hooked once, however often the form is shown.
  const int slot = current == korean ? 1 : 0;
  if (!_minorityCallbackSet[slot]) {
    _minorityCallbackSet[slot] = true;
    if (App::DateTimePicker* picker = current->Picker()) {
      Engine::Handle<ApplicantFormContent> self(this);
      // Hooked after SetupData, so the first fill does not go through this callback; the notice
      // and the guardian areas were already set directly from the record.
      picker->set_IsMinorityCallback([self](bool isMinority) {
        if (ApplicantFormContent* content = self.get()) content->OnMinorityChanged(isMinority);
      });
    }
  }
}

// Keeps the notice, which belongs to this content, in step with the guardian areas, which belong
// to the layout, while the birthday is being changed.
void ApplicantFormContent::OnMinorityChanged(bool isMinority) {
  if (Engine::GameObject* object = _guardianNotice.get()) object->SetActive(isMinority);
  if (RegionWrapper* current = _currentWrapper.get()) current->SetGuardianAreasShown(isMinority);
}

// The order matters: clear old warnings, save the typed texts, check them locally, check the term,
// and only then send.
void ApplicantFormContent::OnClickConfirmButton() {
  GoodsApplicationFormScene* page = scene();
  RegionWrapper* current = _currentWrapper.get();
  if (!page || !current) return;
  current->TurnOffAllValidationWarning();
  Logic::EventRegistryInformation& record = page->registryInfo();
  // Saved before the checks, so the typed texts stay in the record even when a check fails or the
  // page changes to the expired form.
  current->SetRegistryInfo(record);
  if (!current->ClientValidation(static_cast<FormLanguage>(record.Language()))) return;
  // A form left open past the end of the term is turned away here, without a request.
  if (!LotteryInTerm(record.lotteryId)) {
    page->ChangeFormState(ContentType::EXPIRED_ERROR);
    return;
  }
  // A fresh record read from the fields, shared with the callback so that it lives until the
  // answer. What the server accepted is then exactly what is confirmed, even if the fields are
  // edited in the meantime.
  auto checked = std::make_shared<Logic::EventRegistryInformation>(record.language, record.lotteryId);
  current->SetRegistryInfo(*checked);
  API::PersonalConfirmPost post;
  RecordToPost(*checked, post);
  // Set after RecordToPost, which fills the whole post, so that these two values are the ones that
  // stand.
  post.lotteryId = page->param().lotteryId;
  post.language = record.language;
  auto request = App::AppliAPIManager::CreateRequest<API::PersonalConfirmRequest>();
  request->SetData(post);
  Engine::Handle<ApplicantFormContent> self(this);
  request->Send(
      [self, checked](const std::shared_ptr<API::PersonalInfoResponse>& response) {
        ApplicantFormContent* content = self.get();
        GoodsApplicationFormScene* page = content ? content->scene() : nullptr;
        if (!page || !response) return;
        // An empty list means that nothing was rejected. Only then does the checked copy replace
        // the page's record, before the state change, so the confirmation has it to show.
        if (response->Personal.Confirm.empty()) {
          page->registryInfo() = *checked;
          page->ChangeFormState(ContentType::USER_CONFIRM);
          return;
        }
        content->ShowServerWarnings(response->Personal.Confirm);
      },
      nullptr);
}

// Local warnings are already off by now, since the request goes out only after the client checks
// pass; what appears here comes from the server alone.
void ApplicantFormContent::ShowServerWarnings(const std::vector<API::PersonalConfirmInputInfo>& rejected) {
  RegionWrapper* current = _currentWrapper.get();
  if (!current) return;
  for (const API::PersonalConfirmInputInfo& entry : rejected) current->SetValidationWarning(entry.code);
}

void ApplicantFormContent::OnClickAutoFillBtn() {
  RegionWrapper* current = _currentWrapper.get();
  if (!current) return;
  const std::string postCode = current->GetPostCode();
  // A missing or wrongly sized post code is answered with a warning on its field, and no request
  // is sent.
  if (const std::optional<std::string> problem = ZipCodeProblem(_formLang, postCode)) {
    if (InfoInputValidationWrapper* field = current->Field(FormField::PostCode))
      field->Show(MessageMasterAccessor::GetMessage(*problem));
    return;
  }
  API::PersonalSearchZipPost post;
  post.zipcode = postCode;
  post.language = static_cast<std::int32_t>(_formLang);
  auto request = App::AppliAPIManager::CreateRequest<API::PersonalSearchZipRequest>();
  request->SetData(post);
  const Engine::Handle<RegionWrapper> wrapper = _japaneseWrapper;
  request->Send(
      [wrapper](const std::shared_ptr<API::PersonalInfoResponse>& response) {
        RegionWrapper* japanese = wrapper.get();
        // With no match the fields keep what was typed, and no warning appears.
        if (!japanese || !response || response->Personal.Search.Address.empty()) return;
        // When several addresses match, the first one is used.
        const API::PersonalSearchResult& found = response->Personal.Search.Address.front();
        const auto fill = [japanese](FormField field, const std::string& value) {
          InfoInputValidationWrapper* w = japanese->Field(field);
          if (Engine::InputField* input = w ? w->InputField.get() : nullptr) input->SetText(value);
        };
        // Only the fields change here. The record receives these values at the next
        // SetRegistryInfo, for instance on the confirm tap.
        fill(FormField::Prefecture, found.prefectures);
        fill(FormField::City, found.city);
        fill(FormField::Address, found.address);
      },
      nullptr);
}

void ApplicantFormContent::OnClickAddressSearch() {
  GoodsApplicationFormScene* page = scene();
  RegionWrapper* current = _currentWrapper.get();
  if (!page || !current) return;
  // Saves the typed texts first: when the form is shown again, UpdateData refills it from the
  // record, and anything not saved would be lost.
  current->SetRegistryInfo(page->registryInfo());
  page->ChangeFormState(ContentType::ADDRESS_SEARCH);
}

// Hands over the address chosen in the search. Without a page or a current layout the result is
// dropped, so UpdateData must have run before.
void ApplicantFormContent::SetSearchAddress(const API::PersonalSearchResult& result) {
  GoodsApplicationFormScene* page = scene();
  if (RegionWrapper* current = _currentWrapper.get(); page && current)
    current->SetKoreaAddress(result, page->registryInfo());
}

}  // namespace Velmo::Pages::Prize
