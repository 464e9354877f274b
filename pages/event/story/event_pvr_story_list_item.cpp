/*
 * Draws one story row of an event and carries its taps to the story page or to the ticket unlock.
 * The container starts each active item with the event id; the item then loads the event's rows,
 * picks its own and asks the shared story rules what to show, giving them the player's marks.
 * Drawing also sets _locked, which later decides whether a tap reads the story and whether an
 * unlock may be sent. A successful unlock clears it and goes straight to the story.
 */
#include "pages/event/story/event_pvr_story_list_item.h"

#include "app/navigation/appli_scene_manager.h"
#include "app/popups/event_story_ticket_popup.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/date_time_util.h"
#include "app/shell/sprite_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_ranking_story_requests.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"
#include "ui/icon_maker.h"

namespace Velmo::Pages::EventStory {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

using Engine::SetShown;

// Turns the numbers into message arguments in the same order; an empty list gives no arguments.
std::vector<MasterData::FormatArg> Args(const std::vector<std::int32_t>& values) {
  return {values.begin(), values.end()};
}

}  // namespace

// Gathers the player's side of the story rules. The lambdas copy the event id, because they are
// called after this function has returned, and they ask for the state at each call rather than
// keeping it.
StoryMarks PlayerMarks(std::int32_t eventId, const std::vector<StoryRow>& rows) {
  StoryMarks marks;
  if (App::DateTimeUtil::IsInTermServiceEnd()) {
    marks.isUnlocked = [eventId](std::int32_t id) {
      return App::AppliSaveData::offlineEventData().Memory.IsUnlockedOfflineStory(eventId, id);
    };
  } else {
    marks.isUnlocked = [eventId](std::int32_t id) { return Player::UserData::Event().IsUnlockedStory(eventId, id); };
  }
  marks.hasRead = [eventId](std::int32_t id) { return Player::UserData::Event().HasReadStory(eventId, id, 0); };
  // An id of 0 or less means the rows name no ticket item; the count is then 0 and no item is
  // looked up.
  const std::int32_t ticket = StoryPassItemId(rows);
  marks.tickets = ticket > 0 ? Logic::GetItemById(ticket).number : 0;
  return marks;
}

// The item -----------------------------------------------------------------------

void EventPvrStoryListItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrStoryListItem>("EventPvrStoryListItem")
      .Field("_storyId", &EventPvrStoryListItem::_storyId)
      .Field("_itemButton", &EventPvrStoryListItem::_itemButton)
      .Field("_unlockConditionText", &EventPvrStoryListItem::_unlockConditionText)
      .Field("_ticketImage", &EventPvrStoryListItem::_ticketImage)
      .Field("_newImage", &EventPvrStoryListItem::_newImage)
      .Field("_lockedObject", &EventPvrStoryListItem::_lockedObject)
      .Field("_ticketUnlockButton", &EventPvrStoryListItem::_ticketUnlockButton)
      .Field("_episodeText", &EventPvrStoryListItem::_episodeText)
      .Field("_titleText", &EventPvrStoryListItem::_titleText);
}

// The listeners hold a handle, so a click that arrives after the item is gone does nothing. Their
// ids are kept because OnDestroy needs them to take the listeners off again.
void EventPvrStoryListItem::Awake() {
  Engine::Handle<EventPvrStoryListItem> self(this);
  if (UI::ButtonBase* item = _itemButton.get()) {
    _itemClickId = item->onClick.AddListener([self] {
      if (auto* story = self.get()) story->OnClickedItem();
    });
  }
  if (UI::ButtonBase* ticket = _ticketUnlockButton.get()) {
    _ticketClickId = ticket->onClick.AddListener([self] {
      if (auto* story = self.get()) story->OnClickedTicketUnlock();
    });
  }
}

// The buttons are looked up again, since either may already be gone when the item is destroyed.
void EventPvrStoryListItem::OnDestroy() {
  if (UI::ButtonBase* item = _itemButton.get()) item->onClick.RemoveListener(_itemClickId);
  if (UI::ButtonBase* ticket = _ticketUnlockButton.get()) ticket->onClick.RemoveListener(_ticketClickId);
}

void EventPvrStoryListItem::Initialize(std::int32_t eventId) {
  _eventId = eventId;
  // The rows and the item's own row must be set before the updates below: the ticket image finds
  // its item through _rows, and the conditions and texts read _row.
  _rows = Game::MasterDataAccessor::eventManager().StoryAll(eventId);
  _row = RowOf(_rows, _storyId);
  // Taken once and shared by the updates, so that the ticket button, the new mark and the cover
  // are judged on the same marks.
  const StoryMarks marks = PlayerMarks(eventId, _rows);
  const bool released = IsReleased(_row);
  UpdateTicketUnlockButton(marks, released);
  UpdateTicketImage();
  UpdateNewImage(marks);
  UpdateUnlockCondition(marks, released);
  UpdateTitleText();
}

void EventPvrStoryListItem::UpdateTicketUnlockButton(const StoryMarks& marks, bool released) {
  SetShown(_ticketUnlockButton, CanUnlockWithTickets(_row, marks, released));
}

void EventPvrStoryListItem::UpdateTicketImage() {
  const std::string name = UI::IconMaker::GetImageName(::EnumList::RewardType::Item, StoryPassItemId());
  if (Engine::Image* image = _ticketImage.get())
    App::SpriteUtils::SetSprite(App::SpriteUtils::SpriteType::Item, name, image, nullptr);
}

void EventPvrStoryListItem::UpdateNewImage(const StoryMarks& marks) {
  // Asks with the saved gender, unlike marks.hasRead, which passes 0; the two are separate
  // questions, so one cannot stand in for the other.
  const bool unread = !Player::UserData::Event().HasReadStory(_eventId, _storyId, App::AppliSaveData::gender());
  // A locked story never shows the new mark, even though it is unread.
  SetShown(_newImage, marks.isUnlocked(_storyId) && unread);
}

void EventPvrStoryListItem::UpdateUnlockCondition(const StoryMarks& marks, bool released) {
  // The only place where drawing sets _locked; OnClickedItem and SendMemoryStoryUnlock rely on it,
  // so this has to run before their answers mean anything. Until then the item counts as locked.
  _locked = !marks.isUnlocked(_storyId);
  SetShown(_lockedObject, _locked);
  // The cover takes the taps of a locked story; its own button says so.
  if (UI::ButtonBase* item = _itemButton.get()) item->SetEnable(!_locked);
  const bool shown = Game::MasterDataAccessor::eventManager().CanShow(_eventId);
  const ConditionText condition = UnlockConditionText(_row, marks, released, shown);
  Engine::Text* text = _unlockConditionText.get();
  // Unchanged leaves both the text and its visibility as they are, which is different from hiding
  // it.
  if (!text || condition.shown == ConditionText::Shown::Unchanged) return;
  // Visibility is settled first; any state other than Text hides the object and ends here with the
  // old words still in it.
  SetShown(text->gameObject(), condition.shown == ConditionText::Shown::Text);
  if (condition.shown != ConditionText::Shown::Text) return;
  // Three cases: message id 0 shows an empty line, a message with date numbers is formatted with
  // them, and a message without them is shown as it is. A date of 4 and 15, for example, fills the
  // message's first two places.
  if (condition.messageId == 0) {
    text->text.clear();
  } else if (!condition.date.empty()) {
    text->text = MessageMasterAccessor::GetFormatMessage(condition.messageId, Args(condition.date));
  } else {
    text->text = MessageMasterAccessor::GetMessage(condition.messageId);
  }
}

void EventPvrStoryListItem::UpdateTitleText() {
  // The number of rows goes in as well, so the episode line can depend on how many stories the
  // event has.
  const EpisodeLine line = EpisodeText(_row, _rows.size());
  if (Engine::Text* episode = _episodeText.get())
    episode->text = MessageMasterAccessor::GetFormatMessage(line.messageId, Args(line.args));
  if (Engine::Text* title = _titleText.get())
    title->text = Game::MasterDataAccessor::eventManager().GetMessage(_eventId, _row.title);
}

// Builds a new parameter for each reading, so no two page changes share one.
std::shared_ptr<Story::StoryParam> EventPvrStoryListItem::ReadingParam() const {
  auto param = std::make_shared<Story::StoryParam>();
  param->storyId = _storyId;
  param->eventId = _eventId;
  param->type = Story::StoryParam::Event;
  return param;
}

void EventPvrStoryListItem::OnClickedItem() {
  // A locked story is never read: the story page itself checks nothing.
  if (_locked) return;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(Story::StoryParam::kPageName, ReadingParam());
}

void EventPvrStoryListItem::OnClickedTicketUnlock() {
  Engine::Handle<EventPvrStoryListItem> self(this);
  // The popup may be answered after the item is gone; the handle then turns the yes into nothing,
  // and no request is sent.
  App::OpenEventPvrStoryTicketUnlockPopup(_eventId, _storyId, [self] {
    if (auto* story = self.get()) story->SendMemoryStoryUnlock();
  });
}

void EventPvrStoryListItem::SendMemoryStoryUnlock() {
  // Stops a second request while one is out, and any request for a story that is already open.
  if (_unlockSent || !_locked) return;
  auto request = API::EventAPIFactory::CreateRequest<API::EventMemoryStoryUnlockRequest>(_eventId);
  if (!request) return;
  // Set only once a request exists; set earlier, a request that could not be made would block the
  // button for good.
  _unlockSent = true;
  API::EventMemoryStoryUnlockPost post;
  post.eventId = _eventId;
  post.id = _storyId;
  request->SetData(post);
  Engine::Handle<EventPvrStoryListItem> self(this);
  const std::shared_ptr<Story::StoryParam> reading = ReadingParam();
  // No error callback: the central error policy answers a refusal, and the
  // list stays as it is, with the ticket button to try again.
  request->Send(
      [self, reading](const auto&) {
        auto* story = self.get();
        // When the item is gone before the answer, the story is not opened over whatever the
        // player is looking at now.
        if (!story) return;
        story->_unlockSent = false;
        // Cleared here, without waiting for a new Initialize, so that a tap on the item reads the
        // story from now on.
        story->_locked = false;
        Game::AppliSceneManager::instance().ChangePageSceneHistory(Story::StoryParam::kPageName, reading);
      },
      [self](const auto&, const auto&) {
        // Frees the item for another try after a failure; _locked stays true.
        if (auto* story = self.get()) story->_unlockSent = false;
      });
}

// The content and its label ----------------------------------------------------

void EventPvrStoryContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrStoryContainer>("EventPvrStoryContainer");
}

void EventPvrStoryContainer::Initialize(std::int32_t eventId) {
  for (EventPvrStoryListItem* item : gameObject()->GetComponentsInChildren<EventPvrStoryListItem>()) {
    // Items switched off in the layout are not started: they hold no rows and stay locked by
    // default.
    if (item->gameObject()->activeInHierarchy()) item->Initialize(eventId);
  }
}

void EventPvrStoryLabelImage::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrStoryLabelImage>("EventPvrStoryLabelImage")
      .Field("_text", &EventPvrStoryLabelImage::_text)
      .Field("_image", &EventPvrStoryLabelImage::_image)
      .Field("_charaId", &EventPvrStoryLabelImage::_charaId);
}

}  // namespace Velmo::Pages::EventStory
