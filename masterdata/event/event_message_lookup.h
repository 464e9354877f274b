// The lookup behind every kind's event message table: the first row whose
// `messageId` is the asked name, in the UI language (1 Japanese, any other
// value Korean), with no particle fix-up. A name without a row, or a row
// whose id is below 1, gives the name itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "masterdata/message_services.h"

namespace Velmo::MasterData {

template <class TRow>
std::string EventMessageLookup(const std::vector<TRow>& rows, std::string_view messageId) {
  for (const TRow& row : rows) {
    if (row.messageId != messageId) continue;
    if (row.id < 1) break;
    return MessageServices::UILanguage() == 1 ? std::string(row.message) : std::string(row.messageKo);
  }
  return std::string(messageId);
}

}  // namespace Velmo::MasterData
