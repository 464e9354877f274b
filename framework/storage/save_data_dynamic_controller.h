// The typed-save controller: one record per record type, each under a
// random file name made at its first write and kept in the typed-save
// registry of the mutable framework record. The persistent kind backs
// GameSaveData (the app settings record), the temporary kind
// GameTemporarySaveData. Main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/local_save.h"
#include "framework/storage/save_data_event_handler.h"
#include "framework/storage/save_lock.h"
#include "framework/storage/save_type_name.h"

namespace Velmo::Storage {

class SaveDataDynamicController {
 public:
  virtual ~SaveDataDynamicController() = default;

  // The record registered for the type; a default record when the type has
  // no entry (nothing is read or raised then) or its file cannot be read
  // (the listeners hear of it).
  template <SaveRecord T>
  T Load() {
    return LoadByType<T>(false, {});
  }
  template <SaveRecord T>
  T LoadEncrypt(std::string_view password) {
    return LoadByType<T>(true, password);
  }
  // The record of a given file, bypassing the registry.
  template <SaveRecord T>
  T Load(const std::string& fileName) {
    return LoadFile<T>(fileName, false, {});
  }
  template <SaveRecord T>
  T LoadEncrypt(const std::string& fileName, std::string_view password) {
    return LoadFile<T>(fileName, true, password);
  }

  // Writes the type's record, registering it on its first write. True when
  // the record and, for a first write, the registry were stored.
  template <SaveRecord T>
  bool Save(const T& record) {
    SaveLock::Scope lock;
    return SaveByType(SaveTypeName<T>(), Engine::Json::Write(record), false, {});
  }
  template <SaveRecord T>
  bool SaveEncrypt(const T& record, std::string_view password) {
    SaveLock::Scope lock;
    return SaveByType(SaveTypeName<T>(), Engine::Json::Write(record), true, password);
  }
  // Writes to a given file, bypassing the registry.
  template <SaveRecord T>
  bool Save(const std::string& fileName, const T& record) {
    SaveLock::Scope lock;
    return SaveFile(SaveTypeName<T>(), fileName, Engine::Json::Write(record), false, {});
  }
  template <SaveRecord T>
  bool SaveEncrypt(const std::string& fileName, const T& record, std::string_view password) {
    SaveLock::Scope lock;
    return SaveFile(SaveTypeName<T>(), fileName, Engine::Json::Write(record), true, password);
  }

  // Removes the type's file and its registry entry; no entry, nothing.
  template <SaveRecord T>
  void Delete() {
    DeleteByType(SaveTypeName<T>());
  }
  // Removes the file only.
  bool Delete(const std::string& fileName) { return static_cast<bool>(ExecuteDelete(fileName)); }

  // The type has an entry and its file is there.
  template <SaveRecord T>
  bool Exists() {
    const std::optional<std::string> fileName = FindFileName(SaveTypeName<T>());
    return fileName && ExistsSave(*fileName);
  }
  bool Exists(const std::string& fileName) { return ExistsSave(fileName); }

  void AddEventHandler(ISaveDataEventHandler* handler) { _handlerContainer.Add(handler); }
  void RemoveEventHandler(ISaveDataEventHandler* handler) { _handlerContainer.Remove(handler); }
  void ClearEventHandler() { _handlerContainer.clear(); }

  // The registry entry of a type key: the first entry with an equal key.
  static std::optional<std::string> FindFileName(std::string_view typeName);

 protected:
  // The JSON text arrives already made; the caller holds the save lock
  // around making it and writing it.
  virtual SaveStatus ExecuteSave(const std::string& fileName, std::string_view json, bool encrypt,
                                 std::string_view password) = 0;
  virtual SaveResult<std::string> ExecuteLoad(const std::string& fileName, bool encrypt, std::string_view password) = 0;
  virtual SaveStatus ExecuteDelete(const std::string& fileName) = 0;
  virtual bool ExistsSave(const std::string& fileName) = 0;

  SaveDataEventHandlerContainer _handlerContainer;

 private:
  template <SaveRecord T>
  T LoadByType(bool encrypt, std::string_view password) {
    const std::optional<std::string> fileName = FindFileName(SaveTypeName<T>());
    if (!fileName) return T{};
    return LoadFile<T>(*fileName, encrypt, password);
  }

  template <SaveRecord T>
  T LoadFile(const std::string& fileName, bool encrypt, std::string_view password) {
    SaveResult<T> read;
    {
      SaveLock::Scope lock;
      read = LocalSaveDirect::Parse<T>(ExecuteLoad(fileName, encrypt, password));
    }
    if (read) return std::move(read.value);
    ReportLoadFailure(SaveTypeName<T>(), fileName, read.status.error());
    return T{};
  }

  bool SaveByType(std::string_view typeName, const std::string& json, bool encrypt, std::string_view password);
  bool SaveFile(std::string_view typeName, const std::string& fileName, const std::string& json, bool encrypt,
                std::string_view password);
  void DeleteByType(std::string_view typeName);
  void ReportLoadFailure(std::string_view typeName, std::string_view fileName, const SaveError& error);
  void ReportSaveFailure(std::string_view typeName, std::string_view fileName, const SaveError& error);
};

// Typed saves in the persistent folder; a file that an earlier app version
// left in the old persistent folder is read from there (as plain JSON)
// until the record is next written.
class PersistentSaveDataDynamicController : public SaveDataDynamicController {
 protected:
  SaveStatus ExecuteSave(const std::string& fileName, std::string_view json, bool encrypt,
                         std::string_view password) override;
  SaveResult<std::string> ExecuteLoad(const std::string& fileName, bool encrypt, std::string_view password) override;
  SaveStatus ExecuteDelete(const std::string& fileName) override;
  bool ExistsSave(const std::string& fileName) override;
};

// Typed saves in the temporary folder.
class TemporarySaveDataDynamicController : public SaveDataDynamicController {
 protected:
  SaveStatus ExecuteSave(const std::string& fileName, std::string_view json, bool encrypt,
                         std::string_view password) override;
  SaveResult<std::string> ExecuteLoad(const std::string& fileName, bool encrypt, std::string_view password) override;
  SaveStatus ExecuteDelete(const std::string& fileName) override;
  bool ExistsSave(const std::string& fileName) override;
};

}  // namespace Velmo::Storage
