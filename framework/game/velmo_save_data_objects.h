// The records of the framework saves: the player's identity on the device
// (immutable record), the typed-save registry (mutable record) and the
// empty temporary record. Read and written by VelmoSaveData and
// VelmoTemporarySaveData on the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

namespace Velmo::Game {

// Stored as its number.
enum class REGISTER_TYPE : int32_t {
  NONE = 0,
  // The account was registered on this device.
  REGISTER = 1,
  // The account was moved to this device by a transfer.
  INHERITANCE = 2,
};

// One typed save: its type-name key and its 64-digit file name.
struct GameSaveDataInfo {
  static constexpr std::string_view kSaveTypeName = "Velmo.Game.GameSaveDataInfo";

  std::string typeName;
  std::string fileName;

  friend bool operator==(const GameSaveDataInfo&, const GameSaveDataInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(GameSaveDataInfo, (), (typeName, fileName))

struct VelmoSaveImmutableDataObject {
  static constexpr std::string_view kSaveTypeName = "Velmo.Game.VelmoSaveImmutableDataObject";

  std::string playerID;
  std::string commonKey;
  REGISTER_TYPE registerType = REGISTER_TYPE::NONE;
  // Where earlier app versions kept the typed-save registry; moved to the
  // mutable record at start-up.
  std::vector<GameSaveDataInfo> gameSaveDataInfos;
  std::string _deviceID;

  // The device id, made on first use: the SHA-256 hex of a new GUID (32
  // digits, no hyphens) followed by the local time "yyyy-MM-dd HH:mm:ss".
  // It reaches the file with the next save of the record; until then every
  // run makes a new one.
  const std::string& deviceID();
};
BOOST_DESCRIBE_STRUCT(VelmoSaveImmutableDataObject, (),
                      (playerID, commonKey, registerType, gameSaveDataInfos, _deviceID))

struct VelmoSaveMutableDataObject {
  static constexpr std::string_view kSaveTypeName = "Velmo.Game.VelmoSaveMutableDataObject";

  // The typed-save registry; the first entry of a key wins.
  std::vector<GameSaveDataInfo> gameSaveDataInfos;
};
BOOST_DESCRIBE_STRUCT(VelmoSaveMutableDataObject, (), (gameSaveDataInfos))

struct VelmoTemporarySaveDataObject {
  static constexpr std::string_view kSaveTypeName = "Velmo.Game.VelmoTemporarySaveDataObject";
};
BOOST_DESCRIBE_STRUCT(VelmoTemporarySaveDataObject, (), ())

}  // namespace Velmo::Game
