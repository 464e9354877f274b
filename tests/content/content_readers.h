// Readers of the content set's tables through the client's own accessors:
// one per table of the catalogue (and the message table), by file key (for
// a numbered table the key before the index), and the event tables. The
// readers are split over files only to keep each one quick to compile.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "masterdata/master_data_manager.h"
#include "masterdata/record_fields.h"
#include "masterdata/sequence_accessor_base.h"

namespace Velmo::Testing {

struct TableReading {
  std::size_t rows = 0;
  std::optional<Game::MasterDataLoadError> error;
  std::vector<std::string> columns;  // the record's columns, in order
};

// Reads the table (numbered tables: the file of `index`) through the registry.
using TableReader = std::function<TableReading(std::optional<std::int32_t> index)>;
using TableReaders = std::map<std::string, TableReader>;

void AddCardToItemReaders(TableReaders& readers);
void AddLessonToWorkReaders(TableReaders& readers);
// The event schedule and the tables of the content's point event.
void AddEventReaders(TableReaders& readers);

template <class A>
TableReading ReadTable(A& accessor, std::optional<std::int32_t> index) {
  TableReading reading;
  constexpr bool numbered = std::is_base_of_v<
      MasterData::SequenceAccessorBase<typename A::ContainerType, typename A::KeyType, typename A::ValueType>, A>;
  if constexpr (numbered) {
    if (!index) return reading;
    reading.rows = accessor.All(*index).size();
    reading.error = accessor.LastError(*index);
  } else {
    reading.rows = accessor.All().size();
    reading.error = accessor.LastError();
  }
  for (const auto& field : DTO::RecordFields<typename A::ValueType>::Get().All())
    reading.columns.emplace_back(field.name);
  return reading;
}

}  // namespace Velmo::Testing

#define VELMO_CONTENT_READER(Name, member, key, shape) \
  readers[key] = [](std::optional<std::int32_t> index) { \
    return ::Velmo::Testing::ReadTable(::Velmo::Game::MasterDataAccessor::member(), index); \
  };
