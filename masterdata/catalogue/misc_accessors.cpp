// The registry members of the shared small tables.
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::AttributeMasterAccessor& MasterDataAccessorTables::attribute() {
  // Hands out the accessors of the small shared tables, from attributes and grades to help texts
  // and tips. Each function names one accessor type, and MasterDataRegistry::Member resolves it to
  // the reference that is returned. The leading :: makes the lookup of DTO start at the global
  // namespace, so a DTO namespace nested in Velmo could not be picked up by mistake.
  return MasterDataRegistry::Member<::DTO::Accessor::AttributeMasterAccessor>();
}

::DTO::Accessor::BankMasterAccessor& MasterDataAccessorTables::bank() {
  return MasterDataRegistry::Member<::DTO::Accessor::BankMasterAccessor>();
}

::DTO::Accessor::ConstantMasterAccessor& MasterDataAccessorTables::constant() {
  return MasterDataRegistry::Member<::DTO::Accessor::ConstantMasterAccessor>();
}

::DTO::Accessor::GradeDetailMasterAccessor& MasterDataAccessorTables::gradeDetail() {
  // The caller gets a reference. Storing it with plain auto would ask for a copy of the accessor,
  // so bind it with auto& instead.
  return MasterDataRegistry::Member<::DTO::Accessor::GradeDetailMasterAccessor>();
}

::DTO::Accessor::GradeMasterAccessor& MasterDataAccessorTables::grade() {
  return MasterDataRegistry::Member<::DTO::Accessor::GradeMasterAccessor>();
}

::DTO::Accessor::HelpDetailMasterAccessor& MasterDataAccessorTables::helpDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::HelpDetailMasterAccessor>();
}

::DTO::Accessor::HelpMasterAccessor& MasterDataAccessorTables::help() {
  return MasterDataRegistry::Member<::DTO::Accessor::HelpMasterAccessor>();
}

::DTO::Accessor::HelpMessageMasterAccessor& MasterDataAccessorTables::helpMessage() {
  // One of three help tables with separate accessors: help() uses the file name "help", while
  // helpDetail() and this one use the path "help" with the names "detail" and "message".
  return MasterDataRegistry::Member<::DTO::Accessor::HelpMessageMasterAccessor>();
}

::DTO::Accessor::InformationTypeMasterAccessor& MasterDataAccessorTables::informationType() {
  return MasterDataRegistry::Member<::DTO::Accessor::InformationTypeMasterAccessor>();
}

::DTO::Accessor::LotteryMailMessageMasterAccessor& MasterDataAccessorTables::lotteryMailMessage() {
  // A different table from helpMessage(), though both use the file name "message": this one has
  // the path "lottery/mail".
  return MasterDataRegistry::Member<::DTO::Accessor::LotteryMailMessageMasterAccessor>();
}

::DTO::Accessor::LotteryMasterAccessor& MasterDataAccessorTables::lottery() {
  return MasterDataRegistry::Member<::DTO::Accessor::LotteryMasterAccessor>();
}

::DTO::Accessor::MusicMasterAccessor& MasterDataAccessorTables::music() {
  return MasterDataRegistry::Member<::DTO::Accessor::MusicMasterAccessor>();
}

::DTO::Accessor::NgwordMasterAccessor& MasterDataAccessorTables::ngword() {
  return MasterDataRegistry::Member<::DTO::Accessor::NgwordMasterAccessor>();
}

::DTO::Accessor::ProfileFirstnameMasterAccessor& MasterDataAccessorTables::profileFirstname() {
  return MasterDataRegistry::Member<::DTO::Accessor::ProfileFirstnameMasterAccessor>();
}

::DTO::Accessor::ProfileLastnameMasterAccessor& MasterDataAccessorTables::profileLastname() {
  // First names and last names are separate tables, so code that needs a full pair has to go
  // through both accessors.
  return MasterDataRegistry::Member<::DTO::Accessor::ProfileLastnameMasterAccessor>();
}

::DTO::Accessor::TipsMasterAccessor& MasterDataAccessorTables::tips() {
  return MasterDataRegistry::Member<::DTO::Accessor::TipsMasterAccessor>();
}

}  // namespace Velmo::Game
