// Entry points of the typed saves: GameSaveData in the persistent folder
// (the app settings record lives there), GameTemporarySaveData in the
// temporary folder. Each is a plain singleton that owns one typed-save
// controller and forwards every call to it unchanged. Main thread.
#pragma once

#include <string>
#include <string_view>

#include "framework/storage/save_data_dynamic_controller.h"
#include "framework/util/singleton.h"

namespace Velmo::Game {

template <class Self, class Controller>
class TypedSaveData : public Util::Singleton<Self> {
 public:
  static Controller& controller() { return Util::Singleton<Self>::instance()._controller; }

  template <Storage::SaveRecord T>
  static T Load() {
    return controller().template Load<T>();
  }
  template <Storage::SaveRecord T>
  static T LoadEncrypt(std::string_view password) {
    return controller().template LoadEncrypt<T>(password);
  }
  template <Storage::SaveRecord T>
  static bool Save(const T& record) {
    return controller().Save(record);
  }
  template <Storage::SaveRecord T>
  static bool SaveEncrypt(const T& record, std::string_view password) {
    return controller().SaveEncrypt(record, password);
  }
  template <Storage::SaveRecord T>
  static void Delete() {
    controller().template Delete<T>();
  }
  template <Storage::SaveRecord T>
  static bool Exists() {
    return controller().template Exists<T>();
  }

  // The same by file name, bypassing the registry.
  template <Storage::SaveRecord T>
  static T Load(const std::string& fileName) {
    return controller().template Load<T>(fileName);
  }
  template <Storage::SaveRecord T>
  static T LoadEncrypt(const std::string& fileName, std::string_view password) {
    return controller().template LoadEncrypt<T>(fileName, password);
  }
  template <Storage::SaveRecord T>
  static bool Save(const std::string& fileName, const T& record) {
    return controller().Save(fileName, record);
  }
  template <Storage::SaveRecord T>
  static bool SaveEncrypt(const std::string& fileName, const T& record, std::string_view password) {
    return controller().SaveEncrypt(fileName, record, password);
  }
  static bool Delete(const std::string& fileName) { return controller().Delete(fileName); }
  static bool Exists(const std::string& fileName) { return controller().Exists(fileName); }

 private:
  Controller _controller;
};

class GameSaveData : public TypedSaveData<GameSaveData, Storage::PersistentSaveDataDynamicController> {};

class GameTemporarySaveData : public TypedSaveData<GameTemporarySaveData, Storage::TemporarySaveDataDynamicController> {
};

}  // namespace Velmo::Game
