// MessageMasterAccessor: the message table's accessor (registry member
// `message`) and the text lookups every page uses. While the downloaded
// master-data package is not on the device, texts come from the app's
// built-in copy "master/message"; the first lookup after the package is
// ready drops the copy for good, and from then on only the downloaded table
// answers. The language is the UI language (MessageServices); a Korean text
// passes through the particle fix-up.
//
//   MessageMasterAccessor::GetMessage(MessageDefine::message_ok);     // by id
//   MessageMasterAccessor::GetMessage("card_skill_high", "");         // by name
//   MessageMasterAccessor::GetMessage(id, "Alice|3");                 // {0}=Alice {1}=3
//   MessageMasterAccessor::GetFormatMessage(id, {"Alice", 3});
//
// An id or name that is not there gives the empty text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/composite_format.h"
#include "masterdata/dto_message.h"
#include "masterdata/master_accessor.h"

namespace DTO::Accessor {

enum class SplitOptions { None = 0, RemoveEmptyEntries = 1 };

class MessageMasterAccessor
    : public Velmo::MasterData::MasterAccessor<MessageMasterAccessor, DTOMessageContainer, DTOMessage> {
 public:
  using FormatArg = Velmo::MasterData::FormatArg;

  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "message";

  // Languages of the texts: 1 Japanese, 2 Korean (0: none chosen).
  static constexpr int LANGUAGE_NONE = 0;
  static constexpr int LANGUAGE_JAPANESE = 1;
  static constexpr int LANGUAGE_KOREAN = 2;

  static DTOMessage GetDTOMessage(int32_t id);
  static DTOMessage GetDTOMessage(std::string_view name);

  static std::string GetMessage(int32_t id, std::string_view messageKey = {});
  static std::string GetMessage(std::string_view name, std::string_view messageKey = {});

  static std::string GetFormatMessage(int32_t id, const std::vector<FormatArg>& args);
  static std::string GetFormatMessage(std::string_view name, const std::vector<FormatArg>& args);

  static std::string GetMessageWithLocale(std::string_view name, std::string_view messageKey, int language);
  static std::string GetFormatMessageWithLocale(std::string_view name, int language,
                                                const std::vector<FormatArg>& args);

  // The record's text in that language (1 Japanese, anything else Korean),
  // unformatted and without the particle fix-up.
  static std::string GetLocaleMessage(const DTOMessage& record, int language);

  // The "|"-separated arguments of a message key, empty parts dropped.
  static std::vector<std::string> SplitStringList(std::string_view messageKey);
  static std::vector<std::string> SplitStringList(std::string_view text, const std::vector<std::string>& separators,
                                                  SplitOptions options);

  // 1 Berry, 2 Mint, 3 Citrus; anything else gives the empty text.
  static std::string GetAttributeName(int attribute);
  // Rarity 1, 2, 3: small, medium, high; anything else the empty text.
  static std::string GetItemRaritySizeName(int rarity);
  // The chance word of a percentage, coloured: "<color=#...>text</color>".
  static std::string GetRateDescription(float rate);
  // The description of a card skill from its row and its items' names.
  static std::string GetSkillDescription(int32_t skillId);
  // Time since a date "yyyy-MM-dd HH:mm:ss" by the server clock, in whole
  // days, hours, minutes or seconds; empty for an empty or unreadable date.
  static std::string GetFriendLoginDate(std::string_view date);

  // The built-in copy, read on first need and kept until the package is
  // ready or the registry is cleared; nullptr when the app carries none.
  std::shared_ptr<DTOMessageContainer> CreateOrGetBuiltInContainer();

  // The row by id or name from whichever table serves now; nullptr if none.
  // The pointer holds until the next registry clear.
  static const DTOMessage* FindRecord(int32_t id);
  static const DTOMessage* FindRecord(std::string_view name);

 private:
  // The container that serves lookups now: the downloaded table once the
  // package is ready, the built-in copy before.
  static std::shared_ptr<DTOMessageContainer> ServingContainer();
  static std::string MakeText(const DTOMessage* record, int language, const std::vector<FormatArg>& args);
  static std::vector<FormatArg> KeyArguments(std::string_view messageKey);

  std::shared_ptr<DTOMessageContainer> _built_in_container;
};

}  // namespace DTO::Accessor
