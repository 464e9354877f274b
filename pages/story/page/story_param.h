// The story page's parameter lives with the other page parameters in
// app/navigation, so pages that open the story need not include this page.
#pragma once

#include "app/navigation/story_param.h"
