/*
 * Gathers the registration of nine component classes, namely the page, its contents and the pieces
 * they are built from, behind one function, so the caller needs none of their headers.
 */
#include "pages/prize/prize_page_types.h"

#include "pages/prize/applicant_address_search_content.h"
#include "pages/prize/applicant_form_content.h"
#include "pages/prize/goods_application_form_scene.h"

namespace Velmo::Pages::Prize {

void RegisterPrizePageTypes() {
  GoodsApplicationFormScene::RegisterLayoutType();
  InfoInputValidationWrapper::RegisterLayoutType();
  FormHeader::RegisterLayoutType();
  ApplicantConfirmContent::RegisterLayoutType();
  ApplicantFinishedContent::RegisterLayoutType();
  RegionWrapper::RegisterLayoutType();
  ApplicantFormContent::RegisterLayoutType();
  AddressSearchResultObject::RegisterLayoutType();
  ApplicantFormAddressSearchContent::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Prize
