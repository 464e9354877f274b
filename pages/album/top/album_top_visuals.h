// The album top's month pictures and clock. The background takes turns over
// its picture slots: a month change fills the next slot and plays the
// "switch" animation; changes while it plays wait, the last one winning,
// and the month is switched to once the animation ends. The clock turns
// its hands by the months passed; a change while the hands turn waits, and
// every waiting change is added up so the hands end where the months say
// (no change is dropped on the way).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::Pages::Album {

class AlbumTopBgImage : public Engine::ComponentBase<AlbumTopBgImage>, public Engine::IAnimationEventReceiver {
 public:
  static constexpr const char* BUNDLE_PATH_FORMAT = "partial/textures/zemra/memories/top/{0}/universal";
  static constexpr const char* BG_IMAGE = "memories_bg";
  static constexpr const char* PHOTO1_IMAGE = "memories_img_01";
  static constexpr const char* PHOTO2_IMAGE = "memories_img_02";
  static constexpr const char* LOGO_IMAGE = "memories_img_03";
  static constexpr const char* SWITCH_TRIGGER = "switch";
  // The longest a switch animation may keep later months waiting.
  static constexpr double kSwitchBoundSeconds = 3.0;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t scheduleId) { SetImage(_currentIndex, scheduleId); }
  void SetImage(int index, std::int32_t scheduleId);
  void SwitchImage(std::int32_t scheduleId);
  void OnFinishedAnimation();
  bool OnAnimationEvent(std::string_view method, std::string_view argument) override;
  void Update() override;

  int currentIndex() const { return _currentIndex; }
  std::int32_t queuedScheduleId() const { return _queuedScheduleId; }
  bool animating() const { return _animating; }
  // The month each slot was last filled with.
  const std::vector<std::int32_t>& slotScheduleIds() const { return _slotScheduleIds; }

 private:
  std::vector<Engine::Handle<Engine::Image>> _bgImageList;
  std::vector<Engine::Handle<Engine::Image>> _photo1ImageList;
  std::vector<Engine::Handle<Engine::Image>> _photo2ImageList;
  std::vector<Engine::Handle<Engine::Image>> _logoImageList;
  Engine::Handle<Engine::Animator> _animator;
  int _currentIndex = 0;
  std::int32_t _queuedScheduleId = 0;
  bool _animating = false;
  double _animatingSeconds = 0;
  std::vector<std::int32_t> _slotScheduleIds;
};

class AlbumTopClockAnimation : public Engine::ComponentBase<AlbumTopClockAnimation> {
 public:
  static constexpr double MINUTE_SECONDS = 3600.0;
  static constexpr double HOUR_SECONDS = 43200.0;
  static constexpr double CIRCLE = 360.0;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _longHandImage.Remap(map);
    _shortHandImage.Remap(map);
  }

  void Rotate(int scheduleDiff);
  void Update() override;

  int queuedScheduleDiff() const { return _queuedScheduleDiff; }
  bool animating() const { return _animating; }

 private:
  Engine::Routine Turn(int scheduleDiff);

  Engine::Handle<Engine::RectTransform> _longHandImage;
  Engine::Handle<Engine::RectTransform> _shortHandImage;
  float _secondsPerScheduleDiff = 3600;
  float _rotateSeconds = 0.5f;
  int _queuedScheduleDiff = 0;
  bool _animating = false;
};

}  // namespace Velmo::Pages::Album
