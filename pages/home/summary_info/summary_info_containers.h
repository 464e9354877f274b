// The content blocks of the summary information page. A block is a
// downloaded layout whose root carries a SummaryInfoContainerBase; the
// page creates it and calls Initialize once. The picture block only shows
// what its layout holds; the movie block plays its movie on the movie page
// over the summary page, which shows again when the movie ends.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Velmo::Pages::Home {

class SummaryInfoContainerBase : public Engine::Component {
 public:
  virtual void Initialize() {}
};

class SummaryInfoImageContainer : public Engine::ComponentBase<SummaryInfoImageContainer, SummaryInfoContainerBase> {
 public:
  static void RegisterLayoutType();
};

class SummaryInfoMovieContainer : public Engine::ComponentBase<SummaryInfoMovieContainer, SummaryInfoContainerBase> {
 public:
  static constexpr const char* kMoviePage = "movie";
  // How long the loading indicator waits for the movie to begin (game time).
  static constexpr float kMovieStartTimeOutSeconds = 10.0f;

  static void RegisterLayoutType();

  void Initialize() override;
  // The movie path of the saved UI language: Korean for 2, else Japanese.
  const std::string& MoviePath() const;

 private:
  Engine::Routine PlayMovie();

  std::string _movieAssetPathJp;
  std::string _movieAssetPathKr;
  bool _started = false;
};

}  // namespace Velmo::Pages::Home
