// The release notice of works: the work the player is to be told about
// next, and whether that telling is due. It is kept in the app settings
// record, which sits above the player state, so the app hands the store a
// book of accessors when its record comes up. Without a book no notice is
// kept and no work release is announced. (The main lesson chapter's
// announcement is a rule of its own: UserData::SetNewReleaseLessonCheck.)
#pragma once

#include <cstdint>
#include <functional>

namespace Velmo::Player {

struct ReleaseNotice {
  std::int32_t id = 0;  // the work or lesson chapter the notice waits on
  bool notify = false;  // a release is waiting to be shown
};

struct ReleaseNoticeBook {
  std::function<ReleaseNotice()> work;
  // Stores the work notice and writes the settings record at once.
  std::function<void(ReleaseNotice)> setWork;
};

}  // namespace Velmo::Player
