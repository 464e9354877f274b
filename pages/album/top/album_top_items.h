// The album top's panel of month buttons and the buttons themselves: up to
// ten gacha buttons, three event buttons and five main-story chapter
// buttons, each shown when its id is set and its start reached. The panel
// leans with the strip's drag ("Blend", 0.5 at rest) and slides in and out
// on a month change through its animator.
#pragma once

#include <cstdint>
#include <vector>

#include "app/widgets/badge.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "ui/button_base.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Album {

// Common ground of the three button kinds. Each Initialize calls ConnectButton first and then
// stores its id; the bound listener calls the virtual OnClicked, so the base needs to know nothing
// about what the id means.
class AlbumTopItemBase : public Engine::Component {
 public:
  virtual void Initialize(std::int32_t id) = 0;
  virtual void OnClicked() = 0;

 protected:
  // Binds the object's button to OnClicked once.
  void ConnectButton();

 private:
  // Becomes true on the first ConnectButton call, even if the object has no button.
  bool _connected = false;
};

class AlbumTopGachaItem : public Engine::ComponentBase<AlbumTopGachaItem, AlbumTopItemBase> {
 public:
  // The gacha id replaces {0}. Initialize splits the result at its last slash, so the sprite name
  // has to stay the final part.
  static constexpr const char* LOGO_PATH_FORMAT = "partial/textures/zemra/memories/gacha/{0}/gacha_memories_logo";
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { _buttonImage.Remap(map); }
  void Initialize(std::int32_t gachaId) override;
  void OnClicked() override;
  std::int32_t gachaId() const { return _gachaId; }

 private:
  Engine::Handle<Engine::Image> _buttonImage;
  // Is 0 until the first Initialize, and keeps the former id while the button is hidden.
  std::int32_t _gachaId = 0;
};

class AlbumTopEventItem : public Engine::ComponentBase<AlbumTopEventItem, AlbumTopItemBase> {
 public:
  static constexpr const char* EVENT_BUTTON_IMAGE_NAME = "event_btn";
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { _buttonImage.Remap(map); }
  void Initialize(std::int32_t eventId) override;
  void OnClicked() override;
  std::int32_t eventId() const { return _eventId; }

 private:
  Engine::Handle<Engine::Image> _buttonImage;
  // The id of a memoryScheduleEvent row, from which the event manager is looked up.
  std::int32_t _eventId = 0;
};

class AlbumTopChapterItem : public Engine::ComponentBase<AlbumTopChapterItem, AlbumTopItemBase> {
 public:
  static constexpr std::int32_t PROLOGUE_ID = -1;
  // Has no branch of its own in Initialize: it takes the episode side, as each id other than
  // PROLOGUE_ID does, and its label number is raised from -2 to 0.
  static constexpr std::int32_t EPISODE0_ID = -2;
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t chapterId) override;
  void OnClicked() override;
  std::int32_t chapterId() const { return _chapterId; }

 private:
  // Initialize turns on either this object or _episodeObject, never both.
  Engine::Handle<Engine::GameObject> _prologueObject;
  Engine::Handle<Engine::GameObject> _episodeObject;
  Engine::Handle<UI::TextBase> _episodeText;
  Engine::Handle<Engine::GameObject> _lockObject;
  Engine::Handle<App::Badge> _badge;
  std::int32_t _chapterId = 0;
};

class AlbumTopItemContainer : public Engine::ComponentBase<AlbumTopItemContainer> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t scheduleId);
  // The lean: clamp(v, -pull, pull) / (2 pull) + 0.5.
  void SetScrollingValue(float value);
  float blend() const { return _blend; }
  // Tells whether the slide calls below can do anything; without an animator state they return
  // silently, and the page then has to hide the panel itself.
  bool HasAnimation() const { return _animator && _animator->hasState(); }
  void PlayInFromLowerAnimation() { PlayState("InFromLower"); }
  void PlayInFromUpperAnimation() { PlayState("InFromUpper"); }
  // The ways out set a trigger, while the ways in play their state at once.
  void PlayOutToLowerAnimation() { FireTrigger("OutToLower"); }
  void PlayOutToUpperAnimation() { FireTrigger("OutToUpper"); }

  const std::vector<Engine::Handle<AlbumTopGachaItem>>& gachaItems() const { return _gachaItemList; }
  const std::vector<Engine::Handle<AlbumTopEventItem>>& eventItems() const { return _eventItemList; }
  const std::vector<Engine::Handle<AlbumTopChapterItem>>& chapterItems() const { return _chapterItemList; }

 private:
  void PlayState(const char* state);
  void FireTrigger(const char* trigger);

  // The order matters in all three lists: index 0 shows the row's first column, index 1 the
  // second.
  std::vector<Engine::Handle<AlbumTopGachaItem>> _gachaItemList;
  std::vector<Engine::Handle<AlbumTopEventItem>> _eventItemList;
  std::vector<Engine::Handle<AlbumTopChapterItem>> _chapterItemList;
  Engine::Handle<Engine::Animator> _animator;
  // The scroll distance at which the lean reaches its limit: at 30 the blend is 1, at -30 it is 0.
  float _scrollingOffsetToPull = 30;
  float _blend = 0.5f;
};

}  // namespace Velmo::Pages::Album
