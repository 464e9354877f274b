// The end-of-service refund: its status, the list of country codes, and the
// three ways to apply (cash by post, a bank transfer, the contact form).
// The pages read the answers; nothing is merged into the player store. The
// applications carry bank accounts, names, birthdays and mail addresses, so
// no body of these endpoints is ever logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/request_templates.h"
#include "net/endpoints/endpoint_macros.h"
#include "player/records/user.h"

namespace Velmo::API {

struct RepaymentUserResponse : Networking::API::APIResponseDataBase {
  Player::User User;  // the refund pages read its refund state
};
BOOST_DESCRIBE_STRUCT(RepaymentUserResponse, (Networking::API::APIResponseDataBase), (User))

struct RepaymentCountrycodeListResponse : Networking::API::APIResponseDataBase {
  std::vector<Player::UserRepayment> Repayment;
};
BOOST_DESCRIBE_STRUCT(RepaymentCountrycodeListResponse, (Networking::API::APIResponseDataBase), (Repayment))

struct RepaymentCashpostApplyPost {
  std::string email;
  std::int32_t language = 0;
};
BOOST_DESCRIBE_STRUCT(RepaymentCashpostApplyPost, (), (email, language))

struct RepaymentAccounttransferApplyPost {
  std::int32_t bankId = 0;
  std::string bankCode, accountNumber, accountNameKr, accountNameEng, birthday, email;
  std::int32_t language = 0;
};
BOOST_DESCRIBE_STRUCT(RepaymentAccounttransferApplyPost, (),
                      (bankId, bankCode, accountNumber, accountNameKr, accountNameEng, birthday, email, language))

struct RepaymentContactusApplyPost {
  std::string bankName, bankCode, accountNumber, accountName, accountNameEng, birthday, countryCode, email;
  std::int32_t language = 0;
};
BOOST_DESCRIBE_STRUCT(RepaymentContactusApplyPost, (),
                      (bankName, bankCode, accountNumber, accountName, accountNameEng, birthday, countryCode, email,
                       language))

VELMO_ENDPOINT(RepaymentInfoRequest, Networking::API::NullPost, RepaymentUserResponse)
VELMO_ENDPOINT(RepaymentCountrycodeListRequest, Networking::API::NullPost, RepaymentCountrycodeListResponse)
VELMO_ENDPOINT_OF(PersonalDataRequest, RepaymentCashpostApplyRequest, RepaymentCashpostApplyPost, RepaymentUserResponse)
VELMO_ENDPOINT_OF(PersonalDataRequest, RepaymentAccounttransferApplyRequest, RepaymentAccounttransferApplyPost,
                  RepaymentUserResponse)
VELMO_ENDPOINT_OF(PersonalDataRequest, RepaymentContactusApplyRequest, RepaymentContactusApplyPost,
                  RepaymentUserResponse)

}  // namespace Velmo::API

// The record pairs of this area, built once in repayment_requests.cpp.
#define VELMO_REPAYMENT_RECORDS(X) \
  X(NullPost, RepaymentUserResponse) \
  X(NullPost, RepaymentCountrycodeListResponse) \
  X(RepaymentCashpostApplyPost, RepaymentUserResponse) \
  X(RepaymentAccounttransferApplyPost, RepaymentUserResponse) \
  X(RepaymentContactusApplyPost, RepaymentUserResponse)
VELMO_REPAYMENT_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
