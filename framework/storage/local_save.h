// The file layer of the save files: a record as JSON by field name, plain
// or AES-256-CBC with a key derived from a password and the file's path,
// written through LocalFile's atomic replace. Every load, write and delete
// holds the save lock. Main thread; the only state is the list of files
// that failed to read in this run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/record_mapper.h"
#include "framework/storage/save_error.h"
#include "framework/storage/save_lock.h"

namespace Velmo::Storage {

// The last five characters of a path (the whole path when shorter): the IV
// seed of its cipher, and with the password in front the key seed. Save
// file names are hex, so these are the file name's last five digits.
std::string_view SaveCipherSeed(std::string_view path);

class LocalSaveDirect {
 public:
  // The JSON text of the file at `path`, deciphered when a password is
  // given. No file gives found = false and no error. A file of zero bytes
  // is a failed read: it is what a write cut short leaves, never a record.
  static SaveResult<std::string> LoadText(const std::string& path, std::optional<std::string_view> password);
  static SaveStatus SaveText(const std::string& path, std::string_view json, std::optional<std::string_view> password);

  template <class T>
  static SaveResult<T> Load(const std::string& path) {
    return LoadRecord<T>(path, std::nullopt);
  }
  template <class T>
  static SaveResult<T> LoadEncrypt(const std::string& path, std::string_view password) {
    return LoadRecord<T>(path, password);
  }
  template <class T>
  static SaveStatus Save(const std::string& path, const T& record) {
    SaveLock::Scope lock;
    return SaveText(path, Engine::Json::Write(record), std::nullopt);
  }
  template <class T>
  static SaveStatus SaveEncrypt(const std::string& path, const T& record, std::string_view password) {
    SaveLock::Scope lock;
    return SaveText(path, Engine::Json::Write(record), password);
  }

  // Maps the JSON text of a LoadText onto a new record; a fault of the
  // text is Malformed.
  template <class T>
  static SaveResult<T> Parse(const SaveResult<std::string>& text) {
    SaveResult<T> result;
    result.found = text.found;
    result.path = text.path;
    if (!text.ok()) {
      result.status = text.status;
      return result;
    }
    if (!text.found) return result;
    const Engine::Json::ReadResult read = Engine::Json::Read(std::string_view(text.value), result.value);
    if (!read.IsOk()) {
      result.value = T{};
      result.status = MalformedFile(text.path, read.Text());
    }
    return result;
  }

  // Removes the file when present.
  static SaveStatus Delete(const std::string& path);
  // Takes no lock.
  static bool Exists(const std::string& path);

  // A file that failed to read is not destroyed by the layer: before a
  // write replaces it or a delete removes it, its bytes are kept beside it
  // as "<name>.unreadable" (then "-2", "-3", ... for later copies), so a
  // damaged record can still be recovered by hand. Only the newest
  // `kUnreadableCopiesKept` copies of a file stay; older ones are removed.
  static constexpr uint32_t kUnreadableCopiesKept = 3;
  static bool IsMarkedUnreadable(const std::string& path);
  // Forgets the marks, as a restart of the process does.
  static void ForgetUnreadableMarksForTests();

 private:
  template <class T>
  static SaveResult<T> LoadRecord(const std::string& path, std::optional<std::string_view> password) {
    SaveLock::Scope lock;
    return Parse<T>(LoadText(path, password));
  }
  static SaveStatus MalformedFile(const std::string& path, const std::string& detail);
  static void MarkUnreadable(const std::string& path);
  static SaveStatus KeepUnreadableAside(const std::string& path);
};

// The file layer forwards unchanged to the direct form.
using LocalSave = LocalSaveDirect;

enum class SaveFolder { Persistent, PersistentOld, Temporary };

std::string SaveFolderPath(SaveFolder folder);
std::string SavePathIn(SaveFolder folder, std::string_view fileName);

// The same operations on a file name inside one of the app's folders.
template <SaveFolder F>
class FolderSave {
 public:
  static std::string PathOf(std::string_view fileName) { return SavePathIn(F, fileName); }

  template <class T>
  static SaveResult<T> Load(std::string_view fileName) {
    return LocalSaveDirect::Load<T>(PathOf(fileName));
  }
  template <class T>
  static SaveResult<T> LoadEncrypt(std::string_view fileName, std::string_view password) {
    return LocalSaveDirect::LoadEncrypt<T>(PathOf(fileName), password);
  }
  template <class T>
  static SaveStatus Save(std::string_view fileName, const T& record) {
    return LocalSaveDirect::Save(PathOf(fileName), record);
  }
  template <class T>
  static SaveStatus SaveEncrypt(std::string_view fileName, const T& record, std::string_view password) {
    return LocalSaveDirect::SaveEncrypt(PathOf(fileName), record, password);
  }
  static SaveStatus Delete(std::string_view fileName) { return LocalSaveDirect::Delete(PathOf(fileName)); }
  static bool Exists(std::string_view fileName) { return LocalSaveDirect::Exists(PathOf(fileName)); }
};

using PersistentSave = FolderSave<SaveFolder::Persistent>;
using PersistentSaveDirect = PersistentSave;
// Where earlier app versions kept their saves, as plain JSON; only read.
using PersistentSaveOld = FolderSave<SaveFolder::PersistentOld>;
using TemporarySave = FolderSave<SaveFolder::Temporary>;
using TemporarySaveDirect = TemporarySave;

}  // namespace Velmo::Storage
