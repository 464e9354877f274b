// The street look-up of the Korean form layout: a street typed, the
// addresses the server finds, one chosen and handed back to the input. The
// results and the choice stay across visits; a new search clears the
// choice.
#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "net/endpoints/prize/personal_requests.h"
#include "pages/prize/applicant_contents.h"

namespace Velmo::Pages::Prize {

// One result cell.
class AddressSearchResultObject : public Engine::ComponentBase<AddressSearchResultObject> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _toggle.Remap(map);
    _addressText.Remap(map);
    _prefectureText.Remap(map);
    _postCodeText.Remap(map);
  }
  void Setup(const API::PersonalSearchResult& result, const std::string& street);
  Engine::Toggle* toggle() const { return _toggle.get(); }

  std::string AddressEng, PrefectureEng, Street;

 private:
  Engine::Handle<Engine::Toggle> _toggle;
  Engine::Handle<Engine::Text> _addressText, _prefectureText, _postCodeText;
};

class ApplicantFormAddressSearchContent
    : public Engine::ComponentBase<ApplicantFormAddressSearchContent, RealGoodsApplicantContentBase> {
 public:
  static constexpr std::int32_t kStreetLanguage = 2;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void InitContent(const ApplicantContentParam& param) override;
  void UpdateData() override;
  void OnClickSearch();
  void OnClickOk();

  const std::vector<API::PersonalSearchResult>& results() const { return _results; }
  int selectedIndex() const { return _selectedIndex; }

 private:
  void ShowResults();

  Engine::Handle<Engine::InputField> _searchInput;
  Engine::Handle<AddressSearchResultObject> _resultTemplate;
  Engine::Handle<Engine::ToggleGroup> _toggleGroup;
  Engine::Handle<Engine::GameObject> _noResultObj;
  Engine::Handle<Engine::GameObject> _listContainer;
  Engine::Handle<UI::ButtonBase> _searchButton;
  Engine::Handle<UI::ButtonBase> _okButton;
  std::vector<API::PersonalSearchResult> _results;
  std::vector<Engine::Handle<Engine::GameObject>> _cells;
  std::string _street;
  int _selectedIndex = -1;
};

}  // namespace Velmo::Pages::Prize
