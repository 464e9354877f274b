/*
 * Picks a strip picture's address by position and language and instantiates this area's record
 * templates.
 */
#include "net/endpoints/home/home_notice_request.h"

#include "masterdata/message_services.h"

namespace Velmo::API::HomeNotice {

std::string MyPageAppeal::FetchImageNameByLanguage(std::string_view position) const {
  // Read anew on each call, so the same record follows a later language change.
  const bool japanese = MasterData::MessageServices::UILanguage() == 1;
  if (position == "left") return japanese ? leftImageUrlJa : leftImageUrlKo;
  if (position == "center") return japanese ? centerImageUrlJa : centerImageUrlKo;
  if (position == "right") return japanese ? rightImageUrlJa : rightImageUrlKo;
  return {};
}

}  // namespace Velmo::API::HomeNotice

VELMO_HOME_NOTICE_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
