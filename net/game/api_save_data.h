// The API client's own save record: the common key that session creation
// proves itself with. One encrypted file in the persistent folder, under
// the configured name and the framework save password.
#pragma once

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "framework/storage/persistent_save_data_controller.h"
#include "net/networking_config.h"

namespace Velmo::Game {

struct APISaveData {
  static constexpr std::string_view kSaveTypeName = "Velmo.Game.APISaveData";
  std::string commonKey;
};
BOOST_DESCRIBE_STRUCT(APISaveData, (), (commonKey))

class APISaveDataController : public Storage::PersistentSaveDataController<APISaveData> {
 public:
  APISaveDataController()
      : PersistentSaveDataController(Networking::NetworkingConfig::saveDataName(), true,
                                     Networking::NetworkingConfig::savePassword()) {}
};

}  // namespace Velmo::Game
