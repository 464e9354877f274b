// The parts of the event's story content: the content's root, which starts
// every story item below it; one item per story (bound to its story row in
// the layout), showing its episode line and title, the new mark, the
// locked cover with the unlock condition and the ticket unlock button; and
// the content's label picture, which has no behaviour.
//
// A locked story takes no tap: its cover lies over it, its button is
// disabled and a tap that still arrives is ignored. The ticket button asks
// the ticket question; its yes (`SendMemoryStoryUnlock`) unlocks the story
// on the server, which spends the tickets, and then reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/navigation/story_param.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pages/event/story/event_story_rules.h"
#include "ui/button_base.h"
#include "ui/text_base.h"

namespace Velmo::Pages::EventStory {

class EventPvrStoryListItem : public Engine::ComponentBase<EventPvrStoryListItem> {
 public:
  static constexpr int MAX_CONDITIONS = EventStory::MAX_CONDITIONS;

  // Set by the layout.
  std::int32_t _storyId = 0;
  Engine::Handle<UI::ButtonBase> _itemButton;
  Engine::Handle<Engine::Text> _unlockConditionText;
  Engine::Handle<Engine::Image> _ticketImage;
  Engine::Handle<Engine::GameObject> _newImage;
  Engine::Handle<Engine::GameObject> _lockedObject;
  Engine::Handle<UI::ButtonBase> _ticketUnlockButton;
  Engine::Handle<Engine::Text> _episodeText;
  Engine::Handle<Engine::Text> _titleText;

  static void RegisterLayoutType();
  void Initialize(std::int32_t eventId);

  std::int32_t StoryId() const { return _storyId; }
  std::int32_t StoryPassItemId() const { return EventStory::StoryPassItemId(_rows); }
  EventStory::StoryConditionType StoryConditionType() const {
    return static_cast<EventStory::StoryConditionType>(_row.typeId);
  }
  bool isLocked() const { return _locked; }

  // Reads the story: the story page, back here when it ends.
  void OnClickedItem();
  // Asks whether to spend the tickets on the story.
  void OnClickedTicketUnlock();
  // The yes of the ticket question: the unlock request, then the story. One
  // request at a time; a refusal leaves the list as it is.
  void SendMemoryStoryUnlock();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _itemButton.Remap(map);
    _unlockConditionText.Remap(map);
    _ticketImage.Remap(map);
    _newImage.Remap(map);
    _lockedObject.Remap(map);
    _ticketUnlockButton.Remap(map);
    _episodeText.Remap(map);
    _titleText.Remap(map);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Story::StoryParam> ReadingParam() const;
  void UpdateTicketUnlockButton(const StoryMarks& marks, bool released);
  void UpdateTicketImage();
  void UpdateNewImage(const StoryMarks& marks);
  void UpdateUnlockCondition(const StoryMarks& marks, bool released);
  void UpdateTitleText();

  std::int32_t _eventId = 0;
  std::vector<StoryRow> _rows;
  StoryRow _row;
  bool _locked = true;
  bool _unlockSent = false;
  Engine::UIEvent<>::ListenerId _itemClickId = 0;
  Engine::UIEvent<>::ListenerId _ticketClickId = 0;
};

// The root of the story content.
class EventPvrStoryContainer : public Engine::ComponentBase<EventPvrStoryContainer> {
 public:
  static void RegisterLayoutType();
  // Every active story item below, in layout order.
  void Initialize(std::int32_t eventId);
};

// A label with a picture in the story content; the layout sets it.
class EventPvrStoryLabelImage : public Engine::ComponentBase<EventPvrStoryLabelImage> {
 public:
  Engine::Handle<UI::TextBase> _text;
  Engine::Handle<Engine::Image> _image;
  std::int32_t _charaId = 0;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _text.Remap(map);
    _image.Remap(map);
  }
};

// What the player's state says of the event's stories: in the service's
// end term the offline copy's unlock marks.
StoryMarks PlayerMarks(std::int32_t eventId, const std::vector<StoryRow>& rows);

}  // namespace Velmo::Pages::EventStory
