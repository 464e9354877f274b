// The movie a work plays before its first view: a movie bundle of the
// download catalog, "raw/movie/<container>/<n>" for n from 1 to 20. A
// plain work with a movie picks one of its container's files at random; an
// event work plays the file its row names. No movie is the empty text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmo::Pages::Work {

inline constexpr int kMaxWorkMovieFiles = 20;

// The catalog's bundle names in the container ("work/<movieName>"); none
// when the plain work table has no row for `workId`.
std::vector<std::string> GetAllWorkMovieFileInPath(std::int32_t workId, const std::string& container);
// "work/<movieName>/<file>" for a plain work.
std::string GetRandomPlayMoviePath(std::int32_t workId);
// "work/event/<eventId>/<movieName>" for an event work.
std::string GetEventMoviePath(std::int32_t workId, std::int32_t eventId, bool isEncore);

}  // namespace Velmo::Pages::Work
