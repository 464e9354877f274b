/*
 * Runs the street search and lists its results as cells copied from a template. OnClickSearch
 * posts the typed street, the reply fills `_results`, and ShowResults rebuilds the cells, whose
 * toggles write `_selectedIndex`. OnClickOk uses that index to hand one result to the form page
 * and then returns to the input form. The index refers to positions in `_results`, so cells and
 * results have to stay in the same order.
 */
#include "pages/prize/applicant_address_search_content.h"

#include "app/api/appli_api_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "pages/prize/goods_application_form_scene.h"

namespace Velmo::Pages::Prize {

void AddressSearchResultObject::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AddressSearchResultObject>("AddressSearchResultObject")
      .Field("_toggle", &AddressSearchResultObject::_toggle)
      .Field("_addressText", &AddressSearchResultObject::_addressText)
      .Field("_prefectureText", &AddressSearchResultObject::_prefectureText)
      .Field("_postCodeText", &AddressSearchResultObject::_postCodeText);
}

// Only the prefecture, city and post code are put on screen. The kana fields of the result go into
// the public strings AddressEng and PrefectureEng, next to the street that was searched for.
void AddressSearchResultObject::Setup(const API::PersonalSearchResult& result, const std::string& street) {
  if (Engine::Text* text = _prefectureText.get()) text->text = result.prefectures;
  if (Engine::Text* text = _addressText.get()) text->text = result.city;
  if (Engine::Text* text = _postCodeText.get()) text->text = result.zip;
  PrefectureEng = result.prefecturesKana;
  AddressEng = result.cityKana;
  Street = street;
}

void ApplicantFormAddressSearchContent::RegisterLayoutType() {
  auto builder =
      Engine::ComponentRegistry::Register<ApplicantFormAddressSearchContent>("ApplicantFormAddressSearchContent");
  RegisterBaseFields(builder);
  builder.Field("_searchInput", &ApplicantFormAddressSearchContent::_searchInput)
      .Field("_resultTemplate", &ApplicantFormAddressSearchContent::_resultTemplate)
      .Field("_toggleGroup", &ApplicantFormAddressSearchContent::_toggleGroup)
      .Field("_noResultObj", &ApplicantFormAddressSearchContent::_noResultObj)
      .Field("_listContainer", &ApplicantFormAddressSearchContent::_listContainer)
      .Field("_searchButton", &ApplicantFormAddressSearchContent::_searchButton)
      .Field("_okButton", &ApplicantFormAddressSearchContent::_okButton);
}

// The base remaps its own handles first. A handle added to this class needs a line here too, or it
// would not be given the map.
void ApplicantFormAddressSearchContent::RemapReferences(const Engine::ReferenceMap& map) {
  RealGoodsApplicantContentBase::RemapReferences(map);
  _searchInput.Remap(map);
  _resultTemplate.Remap(map);
  _toggleGroup.Remap(map);
  _noResultObj.Remap(map);
  _listContainer.Remap(map);
  _searchButton.Remap(map);
  _okButton.Remap(map);
  for (auto& cell : _cells) cell.Remap(map);
}

void ApplicantFormAddressSearchContent::InitContent(const ApplicantContentParam& param) {
  RealGoodsApplicantContentBase::InitContent(param);
  // The template is only a pattern for copies, so it is hidden and does not appear as a result
  // itself.
  if (AddressSearchResultObject* cell = _resultTemplate.get()) cell->gameObject()->SetActive(false);
  Connect(_searchButton.get(), &ApplicantFormAddressSearchContent::OnClickSearch);
  Connect(_okButton.get(), &ApplicantFormAddressSearchContent::OnClickOk);
}

void ApplicantFormAddressSearchContent::UpdateData() {
  // The "no result" object is hidden on each visit, even with an empty list; only a finished
  // search shows it.
  if (Engine::GameObject* none = _noResultObj.get()) none->SetActive(false);
  if (Engine::GameObject* list = _listContainer.get()) list->SetActive(!_results.empty());
}

void ApplicantFormAddressSearchContent::OnClickSearch() {
  _selectedIndex = -1;
  Engine::InputField* input = _searchInput.get();
  const std::string street = input ? input->text() : std::string();
  if (street.empty()) return;
  // Kept because the cells are built after the reply and take the street from here.
  _street = street;
  API::PersonalSearchStreetPost post;
  post.street = street;
  post.language = kStreetLanguage;
  auto request = App::AppliAPIManager::CreateRequest<API::PersonalSearchStreetRequest>();
  request->SetData(post);
  // The reply can come after this component is destroyed; the handle then gives null, where a
  // captured `this` would dangle.
  Engine::Handle<ApplicantFormAddressSearchContent> self(this);
  request->Send(
      [self](const std::shared_ptr<API::PersonalInfoResponse>& response) {
        ApplicantFormAddressSearchContent* content = self.get();
        if (!content || !response) return;
        content->_results = response->Personal.Search.Address;
        content->ShowResults();
      },
      nullptr);
}

void ApplicantFormAddressSearchContent::ShowResults() {
  // Cells of the previous search are destroyed first, otherwise the new ones would be added below
  // them.
  for (auto& cell : _cells) {
    if (Engine::GameObject* object = cell.get()) Engine::Runtime::Current().Destroy(object);
  }
  _cells.clear();
  if (Engine::GameObject* none = _noResultObj.get()) none->SetActive(_results.empty());
  Engine::GameObject* list = _listContainer.get();
  if (list) list->SetActive(!_results.empty());
  AddressSearchResultObject* prototype = _resultTemplate.get();
  // By now the list and the "no result" object are already switched, so a layout without a
  // template still shows whether anything was found.
  if (!list || !prototype) return;
  Engine::Handle<ApplicantFormAddressSearchContent> self(this);
  for (std::size_t i = 0; i < _results.size(); ++i) {
    Engine::GameObject* object = Engine::Runtime::Current().Instantiate(*prototype->gameObject(), list);
    // The template was hidden in InitContent, so its copy is switched on explicitly.
    object->SetActive(true);
    object->SetName("Result" + std::to_string(i + 1));
    // Stored before the component check, so that a copy without the component is also destroyed by
    // the next search.
    _cells.emplace_back(object);
    auto* cell = object->GetComponent<AddressSearchResultObject>();
    if (!cell) continue;
    cell->Setup(_results[i], _street);
    if (Engine::Toggle* toggle = cell->toggle()) {
      toggle->SetGroup(_toggleGroup.get());
      // The starting state is set before the listener is added, so it cannot write the selection.
      toggle->SetIsOn(static_cast<int>(i) == _selectedIndex, false);
      const int index = static_cast<int>(i);
      toggle->onValueChanged.AddListener([self, index](bool on) {
        // Only switching on is recorded. When the choice moves from cell 0 to cell 2, the "off" of
        // cell 0 changes nothing, whichever of the two events comes first.
        if (auto* content = self.get(); content && on) content->_selectedIndex = index;
      });
    }
  }
}

void ApplicantFormAddressSearchContent::OnClickOk() {
  GoodsApplicationFormScene* page = scene();
  if (!page) return;
  // The initial -1 and an index beyond the list both fail this test; the form page then gets no
  // new address.
  if (_selectedIndex >= 0 && static_cast<std::size_t>(_selectedIndex) < _results.size())
    page->SetKoreaAddressSearchData(_results[static_cast<std::size_t>(_selectedIndex)]);
  // Runs with or without a choice, so OK also serves as the way back.
  page->ChangeFormState(ContentType::USER_INPUT);
}

}  // namespace Velmo::Pages::Prize
