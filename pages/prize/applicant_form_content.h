// The input of the prize-winner form: the Japanese and the Korean field
// layouts (`RegionWrapper`; a field a layout lacks is skipped), the checks
// before anything is sent (applicant_form_checks.h), the server's field
// warnings by code, the post-code look-up and the way to the street
// look-up. The typed values go into the page's record only.
#pragma once

#include <array>
#include <vector>

#include "net/endpoints/prize/personal_requests.h"
#include "pages/prize/applicant_contents.h"
#include "pages/prize/applicant_form_checks.h"

namespace Velmo::Pages::Prize {

class RegionWrapper : public Engine::ComponentBase<RegionWrapper> {
 public:
  // The layout's field names, in FormField order.
  static const std::array<const char*, kFieldCount>& FieldNames();

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  InfoInputValidationWrapper* Field(FormField field) const { return _fields[static_cast<std::size_t>(field)].get(); }
  // Record -> fields (the picker reset to 1990-01-01 first).
  void SetupData(const Logic::EventRegistryInformation& record);
  // Fields -> record; fields the layout lacks leave theirs unchanged.
  void SetRegistryInfo(Logic::EventRegistryInformation& record) const;
  FormTexts Texts() const;
  // The client checks; each failure shows its field's warning.
  bool ClientValidation(FormLanguage language);
  void SetValidationWarning(std::int32_t code);
  void TurnOffAllValidationWarning();
  void SetGuardianAreasShown(bool shown);
  void SetKoreaAddress(const API::PersonalSearchResult& result, Logic::EventRegistryInformation& record);
  std::string GetPostCode() const;
  App::DateTimePicker* Picker() const;

 private:
  std::string TextOf(FormField field) const;
  void SetTextOf(FormField field, const std::string& value);

  std::array<Engine::Handle<InfoInputValidationWrapper>, kFieldCount> _fields;
  Engine::Handle<Engine::GameObject> _protectorNameArea;
  Engine::Handle<Engine::GameObject> _protectorNameFuriganaArea;
};

class ApplicantFormContent : public Engine::ComponentBase<ApplicantFormContent, RealGoodsApplicantContentBase> {
 public:
  static constexpr int kUnderTwelveNotation = 34;
  static constexpr int kEventTermsNotation = 33;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void InitContent(const ApplicantContentParam& param) override;
  void UpdateData() override;

  void OnClickConfirmButton();
  void OnClickAutoFillBtn();
  void OnClickAddressSearch();
  void SetSearchAddress(const API::PersonalSearchResult& result);
  void ShowServerWarnings(const std::vector<API::PersonalConfirmInputInfo>& rejected);

  RegionWrapper* currentWrapper() const { return _currentWrapper.get(); }
  FormLanguage formLanguage() const { return _formLang; }

 private:
  void OnMinorityChanged(bool isMinority);

  Engine::Handle<RegionWrapper> _japaneseWrapper;
  Engine::Handle<RegionWrapper> _koreanWrapper;
  Engine::Handle<RegionWrapper> _currentWrapper;
  Engine::Handle<Engine::GameObject> _guardianNotice;
  Engine::Handle<Engine::Text> _guardianNoticeText;
  Engine::Handle<Engine::Text> _termsText;
  Engine::Handle<Engine::Text> _termsTitleText;
  std::string _eventTermOfUseTitleMessKey;
  std::string _campaignTermOfUserTitleMessKey;
  FormLanguage _formLang = FormLanguage::NONE;
  Engine::Handle<UI::ButtonBase> _confirmButton;
  Engine::Handle<UI::ButtonBase> _autoFillButton;
  Engine::Handle<UI::ButtonBase> _addressSearchButton;
  bool _minorityCallbackSet[2] = {false, false};
};

}  // namespace Velmo::Pages::Prize
