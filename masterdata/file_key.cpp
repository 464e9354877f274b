/*
 * Turns record names into slash-separated lower-case keys, joins and splits such keys, and tests
 * whether a key may become a file path. Both record-name functions strip prefixes and hand the
 * rest to one word splitter, so they share its casing rule. Only the lookup for whole record names
 * consults the exception table.
 */
#include "masterdata/file_key.h"

#include <utility>

#include "engine/io/file_system.h"

namespace Velmo::MasterData {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view DropPrefix(std::string_view name, std::string_view prefix) {
  // substr clamps to the length of the name, so a name shorter than the prefix just fails the
  // comparison and comes back unchanged.
  if (name.substr(0, prefix.size()) == prefix) name.remove_prefix(prefix.size());
  return name;
}

// Tables whose keys the rule does not give.
struct KeyException {
  std::string_view recordName;
  std::string_view key;
};
constexpr KeyException kKeyExceptions[] = {
    {"DTOGachaOddsRarityCsv", "gacha/odds/rarity/150703csv"},
};

}  // namespace

std::string FileKey::Make(std::string_view path, std::string_view name) {
  std::string key;
  key.reserve(path.size() + 1 + name.size());
  if (!path.empty()) {
    key.append(path);
    key.push_back('/');
  }
  key.append(name);
  return key;
}

std::string FileKey::FromWords(std::string_view camelName) {
  std::string key;
  key.reserve(camelName.size() + 8);
  for (size_t i = 0; i < camelName.size(); ++i) {
    char c = camelName[i];
    // A run of capitals splits letter by letter: "ABTest" gives "a/b/test". The index test keeps a
    // slash off the front.
    if (IsUpper(c) && i > 0) key.push_back('/');
    key.push_back(Lower(c));
  }
  return key;
}

std::string FileKey::FromRecordName(std::string_view recordName) {
  // Exceptions are listed with their "DTO" prefix, so they must be matched before it is dropped.
  for (const auto& exception : kKeyExceptions)
    if (exception.recordName == recordName) return std::string(exception.key);
  return FromWords(DropPrefix(recordName, "DTO"));
}

std::string FileKey::EventTablePath(std::string_view recordName) {
  std::string_view rest = DropPrefix(DropPrefix(recordName, "DTO"), "Event");
  // The kind is the next word: its capital and the lower-case letters after it.
  size_t i = 0;
  // For "BdsEncorePart" the index stops at 3 and "EncorePart" remains; a name with nothing after
  // the kind gives an empty path.
  if (i < rest.size() && IsUpper(rest[i])) ++i;
  while (i < rest.size() && !IsUpper(rest[i])) ++i;
  return FromWords(rest.substr(i));
}

FileKeyParts FileKey::Split(std::string_view key) {
  size_t slash = key.rfind('/');
  if (slash == std::string_view::npos) return {std::string(), std::string(key)};
  return {std::string(key.substr(0, slash)), std::string(key.substr(slash + 1))};
}

bool FileKey::IsSafe(std::string_view key) {
  if (key.empty()) return false;
  size_t start = 0;
  // The bound includes the size itself, so a key ending in "/" still has its empty last part
  // checked.
  while (start <= key.size()) {
    size_t end = key.find('/', start);
    if (end == std::string_view::npos) end = key.size();
    if (!Engine::FileSystem::IsSafeName(key.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace Velmo::MasterData
