// The event story list "event/story/index", opened with history (from the
// event top's story button and from the album) with the event and the
// music to play: the header with the event's title, the story ticket
// counter, the player's story state from the server (outside the service's
// end term), the ending unlocked for a player whose event closed without
// the event top, the event's background and its story content
// ("partial/page/event/story/container/<moduleName>"), whose items show the
// stories and open them. Reading a story comes back here through the
// history, which builds the page again with the new state.
//
// A content that does not load (or an event whose module names no plain
// bundle) and a server answer that does not come within kLoadWaitSeconds
// end the page: an error message (or the one the error policy showed),
// then back in the history.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/navigation/event_pvr_story_param.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"

namespace Velmo::Pages::EventStory {

class EventPvrStoryContainer;

class EventPvrStoryScene
    : public Engine::ComponentBase<EventPvrStoryScene, Game::PageSceneRoot<App::EventPvrStoryParam>> {
 public:
  static constexpr const char* kPageName = App::EventPvrStoryParam::kPageName;
  static constexpr const char* CONTENT_TEMPLATE_PATH_FORMAT = "partial/page/event/story/container/{0}";
  // How long the page waits for each server answer and bundle.
  static constexpr double kLoadWaitSeconds = 30.0;
  // The event's background in its universal texture bundle.
  static constexpr const char* kBackgroundSprite = "event_bg";

  // Set by the layout.
  Engine::Handle<Engine::Image> _bgImage;
  Engine::Handle<Engine::GameObject> _containerParent;
  Engine::Handle<Engine::GameObject> _ticketContainer;
  Engine::Handle<Engine::Image> _ticketImage;
  Engine::Handle<Engine::Text> _ticketPossessionText;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<App::EventPvrStoryParam>::Create;
  void Create(std::shared_ptr<App::EventPvrStoryParam> param) override;

  std::int32_t eventId() const { return _eventId; }
  EventPvrStoryContainer* content() const;
  // Why the page gave up; empty while it has not.
  const std::string& failure() const { return _failure; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _bgImage.Remap(map);
    _containerParent.Remap(map);
    _ticketContainer.Remap(map);
    _ticketImage.Remap(map);
    _ticketPossessionText.Remap(map);
  }

 protected:
  void Update() override;

 private:
  void ShowHeader();
  void UpdateTicketCounter();
  Engine::Routine Load();
  // Sends one story request of the event; `answered` is set on success.
  template <class Request>
  void SendStoryRequest(const std::shared_ptr<bool>& answered);
  // Waits for the flag, at most kLoadWaitSeconds.
  static Engine::Routine WaitFor(std::shared_ptr<bool> flag);
  void LoadBackground(const std::shared_ptr<bool>& done);
  void LoadContent(const std::shared_ptr<bool>& done);
  void ShowContent(const std::string& layoutText);
  void PlayMusic();
  void Fail(const std::string& why);

  std::shared_ptr<App::EventPvrStoryParam> _param;
  std::int32_t _eventId = 0;
  Engine::Handle<Engine::GameObject> _content;
  std::string _failure;
  bool _failurePending = false;
  bool _errorShown = false;
  bool _leaving = false;
};

}  // namespace Velmo::Pages::EventStory
