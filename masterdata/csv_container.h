// The CSV members of the container family: CSVContainer (text in, CSVParser)
// and MasterDataContainer, the base of every master table's container.
//
//   namespace DTO {
//   class DTOCardContainer : public Velmo::DTO::MasterDataContainer<int32_t, DTOCard> {};
//   }
//
// Asset catalogs key their rows by "name" by overriding GetKeyColumnName.
#pragma once

#include <string_view>

#include "masterdata/csv_parser.h"
#include "masterdata/dto_container.h"

namespace Velmo::DTO {

template <class TKey, class TValue>
class CSVContainer : public DTOContainer<TKey, TValue, std::string_view, CSVParser<TValue>> {};

// What the master-data manager needs of a table container: fill it from text.
class IMasterDataContainer {
 public:
  virtual ~IMasterDataContainer() = default;
  virtual DTOResult Initialize(std::string_view csvStr) = 0;
};

template <class TKey, class TValue>
class MasterDataContainer : public CSVContainer<TKey, TValue>, public IMasterDataContainer {
 public:
  using CSVContainer<TKey, TValue>::Initialize;
  DTOResult Initialize(std::string_view csvStr) override { return CSVContainer<TKey, TValue>::Initialize(csvStr); }
};

}  // namespace Velmo::DTO
