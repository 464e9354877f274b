// The save controller of one record type: holds the record from its first
// load until the process ends, writes it on request and reports failures
// to its listeners. The variants pick the folder (persistent_ and
// temporary_save_data_controller.h). Main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/storage/local_save.h"
#include "framework/storage/save_data_event_handler.h"
#include "framework/storage/save_error.h"
#include "framework/storage/save_type_name.h"
#include "framework/util/crypto_util.h"

namespace Velmo::Storage {

class ISaveDataController {
 public:
  virtual ~ISaveDataController() = default;
  virtual bool Load() = 0;
  virtual bool Save() = 0;
  virtual bool Delete() = 0;
  virtual bool Exists() = 0;
};

template <SaveRecord T>
class SaveDataController : public ISaveDataController {
 public:
  // A plain file under the SHA-256 hex of the logical name.
  explicit SaveDataController(std::string_view logicalName) : SaveDataController(logicalName, false, {}) {}
  SaveDataController(std::string_view logicalName, bool isEncrypt, std::string password)
      : _isEncrypt(isEncrypt), _password(std::move(password)), _hashFileName(Util::CryptoUtil::Sha256(logicalName)) {}

  const std::string& hashFileName() const { return _hashFileName; }
  bool isEncrypt() const { return _isEncrypt; }

  // The record; the first access loads it when none is held yet.
  T& data() {
    if (!_saveData) Load();
    return *_saveData;
  }
  // Whether a record is held (loaded, set, or left default by a failed load).
  bool hasData() const { return _saveData != nullptr; }
  // Replace the record in memory; nothing is written.
  void SetData(T record) { _saveData = std::make_shared<T>(std::move(record)); }
  // A main controller and its backup share one record object, so what is
  // changed through one is what the other writes.
  const std::shared_ptr<T>& sharedData() {
    data();
    return _saveData;
  }
  void SetSharedData(std::shared_ptr<T> record) { _saveData = std::move(record); }

  bool Load() override { return LoadWithStatus().ok(); }
  // On failure the record becomes a default record, the listeners hear of
  // it, and the file is left as it is.
  bool Load(std::optional<SaveError>& error) {
    SaveStatus status = LoadWithStatus();
    error = status.optionalError();
    return status.ok();
  }

  bool Save() override { return SaveWithStatus().ok(); }
  // On failure the record in memory is kept and the file on disk is the
  // previous one.
  bool Save(std::optional<SaveError>& error) {
    SaveStatus status = SaveWithStatus();
    error = status.optionalError();
    return status.ok();
  }

  // Removes the file of the controller's folder and leaves a default record
  // in memory, so a later Save writes a default file. False when the file
  // could not be removed.
  bool Delete() override {
    _saveData = std::make_shared<T>();
    return static_cast<bool>(LocalSaveDirect::Delete(path()));
  }

  // Only the controller's own folder is looked at.
  bool Exists() override { return LocalSaveDirect::Exists(path()); }
  // Also a file that a load would move in from elsewhere.
  virtual bool HasStoredFile() { return Exists(); }

  void AddEventHandler(ISaveDataEventHandler* handler) { _handlerContainer.Add(handler); }
  void RemoveEventHandler(ISaveDataEventHandler* handler) { _handlerContainer.Remove(handler); }
  void ClearEventHandler() { _handlerContainer.clear(); }

 protected:
  virtual SaveStatus ExecuteLoad() = 0;
  virtual SaveStatus ExecuteLoadEncrypt(std::string_view password) = 0;
  virtual SaveStatus ExecuteSave() = 0;
  virtual SaveStatus ExecuteSaveEncrypt(std::string_view password) = 0;
  virtual SaveFolder folder() const = 0;

  std::string path() const { return SavePathIn(folder(), _hashFileName); }

  SaveStatus LoadWithStatus() {
    SaveStatus status = _isEncrypt ? ExecuteLoadEncrypt(_password) : ExecuteLoad();
    if (status) return status;
    _saveData = std::make_shared<T>();
    SaveError error = status.error();
    error.abandoned = !NotifyListeners(_handlerContainer, [&](ISaveDataEventHandler& handler) {
      return handler.FailedLoadEventHandler(SaveTypeName<T>(), _hashFileName, error);
    });
    return error;
  }

  SaveStatus SaveWithStatus() {
    SaveStatus status = _isEncrypt ? ExecuteSaveEncrypt(_password) : ExecuteSave();
    if (status) return status;
    SaveError error = status.error();
    error.abandoned = !NotifyListeners(_handlerContainer, [&](ISaveDataEventHandler& handler) {
      if (error.IsNotEnoughCapacity()) return handler.NotEnoughCapacity();
      return handler.FailedSaveEventHandler(SaveTypeName<T>(), _hashFileName, error);
    });
    return error;
  }

  // The record from the controller's folder; no file gives a default one.
  SaveStatus ReadRecord(std::optional<std::string_view> password) {
    const std::string file = path();
    SaveResult<T> read = password ? LocalSaveDirect::LoadEncrypt<T>(file, *password) : LocalSaveDirect::Load<T>(file);
    if (!read) return read.status;
    _saveData = std::make_shared<T>(std::move(read.value));
    return SaveStatus::Ok();
  }

  SaveStatus WriteRecord(std::optional<std::string_view> password) {
    const T& record = data();
    const std::string file = path();
    return password ? LocalSaveDirect::SaveEncrypt(file, record, *password) : LocalSaveDirect::Save(file, record);
  }

  std::shared_ptr<T> _saveData;
  bool _isEncrypt = false;
  std::string _password;
  std::string _hashFileName;
  SaveDataEventHandlerContainer _handlerContainer;
};

// The execute steps of the variants that read and write one folder only.
template <SaveRecord T, SaveFolder F>
class FolderSaveDataController : public SaveDataController<T> {
 public:
  using SaveDataController<T>::SaveDataController;

 protected:
  SaveStatus ExecuteLoad() override { return this->ReadRecord(std::nullopt); }
  SaveStatus ExecuteLoadEncrypt(std::string_view password) override { return this->ReadRecord(password); }
  SaveStatus ExecuteSave() override { return this->WriteRecord(std::nullopt); }
  SaveStatus ExecuteSaveEncrypt(std::string_view password) override { return this->WriteRecord(password); }
  SaveFolder folder() const override { return F; }
};

}  // namespace Velmo::Storage
