// The accessors of the shared small tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/misc.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;

// Ties each small shared table to its container type, its record type and its file location. All
// of them derive from MasterAccessor, and each gives both a path and a file name. The first
// template argument has to be the class itself: when a class is copied to make a new table,
// leaving the old name there would tie the base to the other table's class. The constants are
// static constexpr and therefore implicitly inline, so the header can be included in many source
// files without a separate definition.
class AttributeMasterAccessor : public MasterAccessor<AttributeMasterAccessor, DTOAttributeContainer, DTOAttribute> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  // A view of a string literal, which lives for the whole program, so the view can be kept or
  // copied without dangling.
  static constexpr std::string_view FILE_NAME = "attribute";
};

class BankMasterAccessor : public MasterAccessor<BankMasterAccessor, DTOBankContainer, DTOBank> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "bank";
};

class ConstantMasterAccessor : public MasterAccessor<ConstantMasterAccessor, DTOConstantContainer, DTOConstant> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "constant";
};

class GradeDetailMasterAccessor
    : public MasterAccessor<GradeDetailMasterAccessor, DTOGradeDetailContainer, DTOGradeDetail> {
 public:
  // The same text as the FILE_NAME of the grade table, with "detail" one level below it. The two
  // literals are not linked, so changing one leaves the other as it was.
  static constexpr std::string_view FILE_PATH = "grade";
  static constexpr std::string_view FILE_NAME = "detail";
};

class GradeMasterAccessor : public MasterAccessor<GradeMasterAccessor, DTOGradeContainer, DTOGrade> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "grade";
};

class HelpDetailMasterAccessor
    : public MasterAccessor<HelpDetailMasterAccessor, DTOHelpDetailContainer, DTOHelpDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "help";
  // Also the file name of the grade detail table. The paths "help" and "grade" keep the two apart,
  // so a file name need not be unique across tables.
  static constexpr std::string_view FILE_NAME = "detail";
};

class HelpMasterAccessor : public MasterAccessor<HelpMasterAccessor, DTOHelpContainer, DTOHelp> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "help";
};

class HelpMessageMasterAccessor
    : public MasterAccessor<HelpMessageMasterAccessor, DTOHelpMessageContainer, DTOHelpMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "help";
  // Shares the path "help" with the detail table, so within that path the name has to differ from
  // "detail".
  static constexpr std::string_view FILE_NAME = "message";
};

class InformationTypeMasterAccessor
    : public MasterAccessor<InformationTypeMasterAccessor, DTOInformationTypeContainer, DTOInformationType> {
 public:
  static constexpr std::string_view FILE_PATH = "information";
  static constexpr std::string_view FILE_NAME = "type";
};

class LotteryMailMessageMasterAccessor
    : public MasterAccessor<LotteryMailMessageMasterAccessor, DTOLotteryMailMessageContainer, DTOLotteryMailMessage> {
 public:
  // A path may hold more than one level: the location is "lottery/mail" with the name "message",
  // and the inner level belongs to the path, not to the name.
  static constexpr std::string_view FILE_PATH = "lottery/mail";
  static constexpr std::string_view FILE_NAME = "message";
};

class LotteryMasterAccessor : public MasterAccessor<LotteryMasterAccessor, DTOLotteryContainer, DTOLottery> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "lottery";
};

class MusicMasterAccessor : public MasterAccessor<MusicMasterAccessor, DTOMusicContainer, DTOMusic> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "music";
};

class NgwordMasterAccessor : public MasterAccessor<NgwordMasterAccessor, DTONgwordContainer, DTONgword> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "ngword";
};

class ProfileFirstnameMasterAccessor
    : public MasterAccessor<ProfileFirstnameMasterAccessor, DTOProfileFirstnameContainer, DTOProfileFirstname> {
 public:
  static constexpr std::string_view FILE_PATH = "profile";
  // Differs from the last-name table only in this name and in the types, as both use the path
  // "profile".
  static constexpr std::string_view FILE_NAME = "firstname";
};

class ProfileLastnameMasterAccessor
    : public MasterAccessor<ProfileLastnameMasterAccessor, DTOProfileLastnameContainer, DTOProfileLastname> {
 public:
  static constexpr std::string_view FILE_PATH = "profile";
  static constexpr std::string_view FILE_NAME = "lastname";
};

class TipsMasterAccessor : public MasterAccessor<TipsMasterAccessor, DTOTipsContainer, DTOTips> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "tips";
};

}  // namespace DTO::Accessor
