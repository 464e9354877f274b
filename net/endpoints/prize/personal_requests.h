// The prize-winner registry: a winner of a real-goods lottery reads the
// stored application, searches addresses by postal code or by street, has
// the server check the entries and registers the application. Nothing is
// merged into the player store; the pages read the records. Every post here
// carries names, an address, a phone number or a mail address, so no body
// of these endpoints is ever logged, whatever the logging settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/request_templates.h"
#include "net/endpoints/endpoint_macros.h"
#include "player/event/event_registry_information.h"

namespace Velmo::API {

struct PersonalInfoPost {
  virtual ~PersonalInfoPost() = default;
  std::int32_t lotteryId = 0;
};
BOOST_DESCRIBE_STRUCT(PersonalInfoPost, (), (lotteryId))

struct PersonalSearchZipPost : PersonalInfoPost {
  std::string zipcode;
  std::int32_t language = 0;
};
BOOST_DESCRIBE_STRUCT(PersonalSearchZipPost, (PersonalInfoPost), (zipcode, language))

struct PersonalSearchStreetPost : PersonalInfoPost {
  std::string street;
  std::int32_t language = 0;  // the form sends 2
};
BOOST_DESCRIBE_STRUCT(PersonalSearchStreetPost, (PersonalInfoPost), (street, language))

// The application form.
struct PersonalConfirmPost {
  virtual ~PersonalConfirmPost() = default;
  std::int32_t lotteryId = 0;
  std::string firstName, lastName, firstNameKana, lastNameKana;
  std::string parentFirstName, parentLastName, parentFirstNameKana, parentLastNameKana;
  std::string birthday, zipcode, prefectures, prefecturesKana, city, cityKana, address, addressKana, tel, email;
  std::int32_t language = 0;  // 1 Japanese, 2 Korean
};
BOOST_DESCRIBE_STRUCT(PersonalConfirmPost, (),
                      (lotteryId, firstName, lastName, firstNameKana, lastNameKana, parentFirstName, parentLastName,
                       parentFirstNameKana, parentLastNameKana, birthday, zipcode, prefectures, prefecturesKana, city,
                       cityKana, address, addressKana, tel, email, language))

struct PersonalRegisterPost : PersonalConfirmPost {};
BOOST_DESCRIBE_STRUCT(PersonalRegisterPost, (PersonalConfirmPost), ())

struct PersonalConfirmInputInfo {
  std::string label;
  std::int32_t code = 0;  // the check's code for the entry
};
BOOST_DESCRIBE_STRUCT(PersonalConfirmInputInfo, (), (label, code))

struct PersonalSearchResult {
  std::string prefectures, prefecturesKana, city, cityKana, address, addressKana, zip;
};
BOOST_DESCRIBE_STRUCT(PersonalSearchResult, (),
                      (prefectures, prefecturesKana, city, cityKana, address, addressKana, zip))

struct PersonalAddressSearch {
  std::vector<PersonalSearchResult> Zip;
  std::vector<PersonalSearchResult> Address;
};
BOOST_DESCRIBE_STRUCT(PersonalAddressSearch, (), (Zip, Address))

struct PersonalRecord {
  std::vector<Logic::EventRegistryInformation> Info;  // the stored application
  std::vector<PersonalConfirmInputInfo> Confirm;      // the entries the check reports
  PersonalAddressSearch Search;
};
BOOST_DESCRIBE_STRUCT(PersonalRecord, (), (Info, Confirm, Search))

struct PersonalInfoResponse : Networking::API::APIResponseDataBase {
  PersonalRecord Personal;
};
BOOST_DESCRIBE_STRUCT(PersonalInfoResponse, (Networking::API::APIResponseDataBase), (Personal))

VELMO_ENDPOINT_OF(PersonalDataRequest, PersonalInfoRequest, PersonalInfoPost, PersonalInfoResponse)
VELMO_ENDPOINT_OF(PersonalDataRequest, PersonalSearchZipRequest, PersonalSearchZipPost, PersonalInfoResponse)
VELMO_ENDPOINT_OF(PersonalDataRequest, PersonalSearchStreetRequest, PersonalSearchStreetPost, PersonalInfoResponse)
VELMO_ENDPOINT_OF(PersonalDataRequest, PersonalConfirmRequest, PersonalConfirmPost, PersonalInfoResponse)
VELMO_ENDPOINT_OF(PersonalDataRequest, PersonalRegisterRequest, PersonalRegisterPost, PersonalInfoResponse)

}  // namespace Velmo::API

// The record pairs of this area, built once in personal_requests.cpp.
#define VELMO_PERSONAL_RECORDS(X) \
  X(PersonalInfoPost, PersonalInfoResponse) \
  X(PersonalSearchZipPost, PersonalInfoResponse) \
  X(PersonalSearchStreetPost, PersonalInfoResponse) \
  X(PersonalConfirmPost, PersonalInfoResponse) \
  X(PersonalRegisterPost, PersonalInfoResponse)
VELMO_PERSONAL_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
