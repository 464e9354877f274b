// The accessors of the item tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/item.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;

// Lists the item tables as one small class each, all built on MasterAccessor and all declaring
// both FILE_PATH and FILE_NAME. The base receives the class itself, then the container type, then
// the record type. A sequence table added here would also need a using line for
// SequenceMasterAccessor; without it the header would compile only where another accessor header
// had been included first.
class CostumeMasterAccessor : public MasterAccessor<CostumeMasterAccessor, DTOCostumeContainer, DTOCostume> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  // Matches the class name without its MasterAccessor suffix, in lower case, as do the other file
  // names here.
  static constexpr std::string_view FILE_NAME = "costume";
};

class CurrencyMasterAccessor : public MasterAccessor<CurrencyMasterAccessor, DTOCurrencyContainer, DTOCurrency> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "currency";
};

class EmblemMasterAccessor : public MasterAccessor<EmblemMasterAccessor, DTOEmblemContainer, DTOEmblem> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "emblem";
};

class InventoryMasterAccessor : public MasterAccessor<InventoryMasterAccessor, DTOInventoryContainer, DTOInventory> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  // Checked only when the file is looked up at run time: a misspelling here compiles like any
  // other string.
  static constexpr std::string_view FILE_NAME = "inventory";
};

class ItemMasterAccessor : public MasterAccessor<ItemMasterAccessor, DTOItemContainer, DTOItem> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  // Separate from inventory above, with its own container and record types, although both belong
  // to the item family.
  static constexpr std::string_view FILE_NAME = "item";
};

class PointMasterAccessor : public MasterAccessor<PointMasterAccessor, DTOPointContainer, DTOPoint> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "point";
};

class RealMasterAccessor : public MasterAccessor<RealMasterAccessor, DTORealContainer, DTOReal> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "real";
};

class TicketMasterAccessor : public MasterAccessor<TicketMasterAccessor, DTOTicketContainer, DTOTicket> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "ticket";
};

}  // namespace DTO::Accessor
