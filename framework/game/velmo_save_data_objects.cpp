#include "framework/game/velmo_save_data_objects.h"

#include "engine/core/console.h"
#include "engine/core/date_time.h"
#include "engine/crypto/guid.h"
#include "framework/util/crypto_util.h"

namespace Velmo::Game {

const std::string& VelmoSaveImmutableDataObject::deviceID() {
  if (!_deviceID.empty()) return _deviceID;
  auto guid = Engine::NewGuidString(Engine::GuidFormat::N);
  if (!guid) {
    // Without randomness there is no id worth keeping; the next call tries
    // again rather than fixing a predictable one for good.
    Engine::Console::Error("Cannot make a device id: " + guid.message());
    return _deviceID;
  }
  _deviceID = Util::CryptoUtil::Sha256(*guid + Engine::WallClock::LocalNow().ToString());
  return _deviceID;
}

}  // namespace Velmo::Game
