// File keys of the master tables: the name a table's CSV file goes by, both
// in the downloaded package and in a folder of CSV files.
//
// The rule, from a record name: drop "DTO" (event tables also drop "Event"
// and the kind, the event's module folder taking their place), split before
// every capital letter, lower-case each word, join with "/"; a digit stays
// with its word. A numbered table adds "/" and the index. Accessors spell
// their keys as constants; these functions are for checking the constants
// and for tools, not for run-time lookups.
//
//   FileKey::FromRecordName("DTOLessonTalkPartner1")      -> "lesson/talk/partner1"
//   FileKey::FromRecordName("DTOGachaOddsRarityCsv")      -> "gacha/odds/rarity/150703csv"
//   FileKey::EventTablePath("DTOEventBdsEncorePart")      -> "encore/part"
//   FileKey::Split("banner/detail")                       -> {"banner", "detail"}
//   FileKey::Make("chara/level", "3")                     -> "chara/level/3"
#pragma once

#include <string>
#include <string_view>

namespace Velmo::MasterData {

struct FileKeyParts {
  std::string path;  // every word but the last, joined by "/"; empty for one word
  std::string name;  // the last word
};

class FileKey {
 public:
  // path + "/" + name, or name alone when the path is empty.
  static std::string Make(std::string_view path, std::string_view name);

  // The words of an upper-camel-case name, lower-cased, joined with "/".
  static std::string FromWords(std::string_view camelName);

  // The key of a master record's table (for a numbered table: the key
  // before the index), with the tables that break the rule applied.
  static std::string FromRecordName(std::string_view recordName);

  // For an event record ("DTOEvent" + kind + table words), the table's path
  // under the event's module folder: "DTOEventBdsEncore" -> "encore".
  static std::string EventTablePath(std::string_view recordName);

  static FileKeyParts Split(std::string_view key);

  // True when every "/"-separated part is made of [0-9A-Za-z_.-] and is not
  // "." or "..": only such keys may become file paths.
  static bool IsSafe(std::string_view key);
};

}  // namespace Velmo::MasterData
