// Whether this build carries the developer overlay (VELMO_DEBUG_MENU, set
// by the app's CMakeLists from the build type). A release build compiles
// every source of app/debug empty, so none of the overlay's code, and no
// way to change the API address from the device, reaches it.
#pragma once

#ifndef VELMO_DEBUG_MENU
#define VELMO_DEBUG_MENU 0
#endif
