#include "framework/storage/save_data_dynamic_controller.h"

#include <algorithm>

#include "engine/crypto/guid.h"
#include "framework/game/velmo_save_data.h"
#include "framework/util/crypto_util.h"

namespace Velmo::Storage {
namespace {

using Game::GameSaveDataInfo;
using Game::VelmoSaveData;

std::optional<std::string_view> PasswordIf(bool encrypt, std::string_view password) {
  if (!encrypt) return std::nullopt;
  return password;
}

std::optional<std::string> FindIn(const std::vector<GameSaveDataInfo>& registry, std::string_view typeName) {
  for (const GameSaveDataInfo& info : registry) {
    if (info.typeName == typeName) return info.fileName;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveDataDynamicController::FindFileName(std::string_view typeName) {
  return FindIn(VelmoSaveData::mutableData().gameSaveDataInfos, typeName);
}

bool SaveDataDynamicController::SaveByType(std::string_view typeName, const std::string& json, bool encrypt,
                                           std::string_view password) {
  SaveLock::Scope lock;
  // One access for the whole save: a registry that cannot be read is tried
  // once, not again between finding no entry and adding one.
  std::vector<GameSaveDataInfo>& registry = VelmoSaveData::mutableData().gameSaveDataInfos;
  if (std::optional<std::string> fileName = FindIn(registry, typeName)) {
    if (!SaveFile(typeName, *fileName, json, encrypt, password)) return false;
    // The entry may be listed in memory only, its registry save having
    // failed (a full disk): the record would not be found after a restart,
    // so the registry is stored again and its outcome is the save's.
    if (VelmoSaveData::hasUnsavedMutableData()) return VelmoSaveData::SaveMutableData();
    return true;
  }

  auto guid = Engine::NewGuidString(Engine::GuidFormat::D);
  if (!guid) {
    ReportSaveFailure(typeName, {},
                      SaveError{SaveErrorKind::Crypto, "Cannot make a save file name: " + guid.message()});
    return false;
  }
  std::string fileName = Util::CryptoUtil::Sha256(std::string(typeName) + *guid);
  if (SaveStatus written = ExecuteSave(fileName, json, encrypt, password); !written) {
    ReportSaveFailure(typeName, fileName, written.error());
    return false;
  }
  // Registered only once the record is on disk, so a failed first write
  // leaves no entry that points at nothing.
  registry.push_back(GameSaveDataInfo{std::string(typeName), fileName});
  return VelmoSaveData::SaveMutableData();
}

bool SaveDataDynamicController::SaveFile(std::string_view typeName, const std::string& fileName,
                                         const std::string& json, bool encrypt, std::string_view password) {
  SaveLock::Scope lock;
  if (SaveStatus written = ExecuteSave(fileName, json, encrypt, password); !written) {
    // Only a name made by this call is reported.
    ReportSaveFailure(typeName, {}, written.error());
    return false;
  }
  return true;
}

void SaveDataDynamicController::DeleteByType(std::string_view typeName) {
  auto& infos = VelmoSaveData::mutableData().gameSaveDataInfos;
  auto entry =
      std::find_if(infos.begin(), infos.end(), [&](const GameSaveDataInfo& info) { return info.typeName == typeName; });
  if (entry == infos.end()) return;
  // An entry whose file could not be removed stays, so the file is not
  // left behind unlisted and a later Delete tries again.
  if (SaveStatus removed = ExecuteDelete(entry->fileName); !removed) {
    ReportSaveFailure(typeName, {}, removed.error());
    return;
  }
  infos.erase(entry);
  VelmoSaveData::SaveMutableData();
}

void SaveDataDynamicController::ReportLoadFailure(std::string_view typeName, std::string_view fileName,
                                                  const SaveError& error) {
  NotifyListeners(_handlerContainer, [&](ISaveDataEventHandler& handler) {
    return handler.FailedLoadEventHandler(typeName, fileName, error);
  });
}

void SaveDataDynamicController::ReportSaveFailure(std::string_view typeName, std::string_view fileName,
                                                  const SaveError& error) {
  NotifyListeners(_handlerContainer, [&](ISaveDataEventHandler& handler) {
    if (error.IsNotEnoughCapacity()) return handler.NotEnoughCapacity();
    return handler.FailedSaveEventHandler(typeName, fileName, error);
  });
}

SaveStatus PersistentSaveDataDynamicController::ExecuteSave(const std::string& fileName, std::string_view json,
                                                            bool encrypt, std::string_view password) {
  SaveLock::Scope lock;
  if (SaveStatus written =
          LocalSaveDirect::SaveText(PersistentSave::PathOf(fileName), json, PasswordIf(encrypt, password));
      !written) {
    return written;
  }
  // A copy left by an earlier version would be read in place of the new
  // record, so it has to go; failing that, the write is not a success.
  if (PersistentSaveOld::Exists(fileName)) return PersistentSaveOld::Delete(fileName);
  return SaveStatus::Ok();
}

SaveResult<std::string> PersistentSaveDataDynamicController::ExecuteLoad(const std::string& fileName, bool encrypt,
                                                                         std::string_view password) {
  // Earlier versions wrote plain JSON; nothing is moved by a load.
  if (PersistentSaveOld::Exists(fileName)) {
    return LocalSaveDirect::LoadText(PersistentSaveOld::PathOf(fileName), std::nullopt);
  }
  return LocalSaveDirect::LoadText(PersistentSave::PathOf(fileName), PasswordIf(encrypt, password));
}

SaveStatus PersistentSaveDataDynamicController::ExecuteDelete(const std::string& fileName) {
  return PersistentSave::Delete(fileName);
}

bool PersistentSaveDataDynamicController::ExistsSave(const std::string& fileName) {
  return PersistentSave::Exists(fileName);
}

SaveStatus TemporarySaveDataDynamicController::ExecuteSave(const std::string& fileName, std::string_view json,
                                                           bool encrypt, std::string_view password) {
  return LocalSaveDirect::SaveText(TemporarySave::PathOf(fileName), json, PasswordIf(encrypt, password));
}

SaveResult<std::string> TemporarySaveDataDynamicController::ExecuteLoad(const std::string& fileName, bool encrypt,
                                                                        std::string_view password) {
  return LocalSaveDirect::LoadText(TemporarySave::PathOf(fileName), PasswordIf(encrypt, password));
}

SaveStatus TemporarySaveDataDynamicController::ExecuteDelete(const std::string& fileName) {
  return TemporarySave::Delete(fileName);
}

bool TemporarySaveDataDynamicController::ExistsSave(const std::string& fileName) {
  return TemporarySave::Exists(fileName);
}

}  // namespace Velmo::Storage
