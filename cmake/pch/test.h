// The headers precompiled once for every test program: those of the game
// layers and GoogleTest's.
#pragma once

#include "cmake/pch/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
