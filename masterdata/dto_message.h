// The message table: every text the client shows, by id or by name, in
// Japanese (`message`) and Korean (`messageKo`). File key "message"; the app
// also carries a built-in copy, "master/message".
//
// The container keeps an index by name, built on the first name lookup, so
// later lookups by name are constant time; the first row of a name in file
// order is the one it finds.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "masterdata/csv_container.h"

namespace DTO {

struct DTOMessage {
  int32_t id = 0;
  std::string messageId;
  std::string message;
  std::string messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOMessage, (), (id, messageId, message, messageKo))

class DTOMessageContainer : public Velmo::DTO::MasterDataContainer<int32_t, DTOMessage> {
 public:
  DTOMessageContainer() = default;
  // The name index points into this container's rows; it is never copied.
  DTOMessageContainer(const DTOMessageContainer&) = delete;
  DTOMessageContainer& operator=(const DTOMessageContainer&) = delete;

  // The first row, in file order, whose messageId equals the name exactly.
  const DTOMessage* FindByName(std::string_view name) const {
    if (!_nameIndexBuilt) BuildNameIndex();
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
  }

 protected:
  Velmo::DTO::DTOResult CreateDictionary(std::vector<DTOMessage> records) override {
    _byName.clear();
    _nameIndexBuilt = false;
    return MasterDataContainer::CreateDictionary(std::move(records));
  }

 private:
  void BuildNameIndex() const {
    const auto& rows = _dictionary.Values();
    _byName.reserve(rows.size());
    for (const DTOMessage& row : rows) _byName.try_emplace(row.messageId, &row);
    _nameIndexBuilt = true;
  }

  mutable std::unordered_map<std::string_view, const DTOMessage*> _byName;
  mutable bool _nameIndexBuilt = false;
};

}  // namespace DTO
