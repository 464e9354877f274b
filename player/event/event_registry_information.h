// The applicant record of a real-event prize lottery: the personal
// information answer carries a list of them and the application form fills
// one.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

#include "engine/core/date_time.h"

namespace Velmo::Logic {

// An applicant of a real-event prize lottery.
struct EventRegistryInformation {
  EventRegistryInformation() = default;
  EventRegistryInformation(std::int32_t languageValue, std::int32_t lottery)
      : lotteryId(lottery), language(languageValue) {}

  std::int32_t id = 0;
  std::int32_t charaId = 0;
  std::int32_t ranking = 0;
  std::int32_t lotteryId = 0;
  std::int32_t language = 0;  // 0 unset, 1 Japanese, 2 Korean
  std::string firstName, lastName, firstNameKana, lastNameKana;
  std::string parentFirstName, parentLastName, parentFirstNameKana, parentLastNameKana;
  std::string birthday;  // "yyyy-MM-dd"
  std::string zipcode, prefectures, prefecturesKana, city, cityKana, address, addressKana, tel, email;

  bool HasRegistry() const { return hasRegistry_; }
  void SetHasRegistry(bool value) { hasRegistry_ = value; }
  std::int32_t Language() const { return language == 0 ? 1 : language; }
  // The birthday as a date; the minimum date when it is empty or does not
  // read as "yyyy-MM-dd".
  Engine::DateTime DateOfBirth() const;
  // Under 12 by the server clock's today.
  bool IsMinority() const;

 private:
  bool hasRegistry_ = false;
};
BOOST_DESCRIBE_STRUCT(EventRegistryInformation, (),
                      (id, charaId, ranking, lotteryId, language, firstName, lastName, firstNameKana, lastNameKana,
                       parentFirstName, parentLastName, parentFirstNameKana, parentLastNameKana, birthday, zipcode,
                       prefectures, prefecturesKana, city, cityKana, address, addressKana, tel, email))

}  // namespace Velmo::Logic
