// The movie utilities' two services over asset delivery: the cache path of
// a movie bundle from the asset facade's catalogs, and the bundle store
// opening the unscrambled play file. A clip is the asset of the movie's
// name (or whose file name without extension is that name); its source is
// the play file itself.
#pragma once

#include "framework/util/movie_util.h"

namespace Velmo::AppDownload {

Util::MovieServices MakeMovieServices();

}  // namespace Velmo::AppDownload
