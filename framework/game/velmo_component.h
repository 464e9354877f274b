// An empty base for the framework's own scene components.
#pragma once

#include "engine/core/component.h"

namespace Velmo::Game {

class VelmoComponent : public Engine::Component {};

}  // namespace Velmo::Game
