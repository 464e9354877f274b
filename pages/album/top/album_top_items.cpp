/*
 * Fills one month's panel of buttons from a schedule row and answers their taps. The container
 * looks the row up once and passes it to Fill for each of its three button lists; Fill decides
 * which buttons show and initializes only those. Initialize stores the id that OnClicked reads
 * later, so a tap acts on the id given last. The container also turns a scroll distance into a
 * blend value and drives its animator by state and trigger names.
 */
#include "pages/album/top/album_top_items.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/composite_format.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/album/shared/album_params.h"
#include "pages/album/shared/album_rules.h"
#include "player/logic/lesson_progress_rules.h"
#include "player/logic/memory_marks.h"

namespace Velmo::Pages::Album {

namespace {

using Game::MasterDataAccessor;

void SetActive(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Pairs list slot i with column i + 1, since idOf counts columns from 1. A slot past the row's
// columns gets id 0 without asking idOf: with 3 columns and 4 slots, the fourth is judged by
// shown(0). A list shorter than the columns leaves the remaining ids without a button.
template <class Item>
void Fill(const std::vector<Engine::Handle<Item>>& items, int columns, bool (*shown)(std::int32_t),
          std::int32_t (*idOf)(const ::DTO::DTOMemorySchedule&, int), const ::DTO::DTOMemorySchedule& row) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    Item* item = items[i].get();
    if (!item) continue;
    const int n = static_cast<int>(i) + 1;
    const std::int32_t id = n <= columns ? idOf(row, n) : 0;
    const bool show = shown(id);
    item->gameObject()->SetActive(show);
    // A hidden button isn't initialized, so it keeps the id and picture it had before.
    if (show) item->Initialize(id);
  }
}

template <class Param>
std::shared_ptr<Param> WhiteMasked() {
  auto param = std::make_shared<Param>();
  param->changeSceneMask = "white";
  param->ignoreChangeSceneMaskInCaseOfBackScene = true;
  return param;
}

}  // namespace

// Initialize runs again each time a panel is filled for another month. The flag keeps a second
// listener off the button, which would make one tap call OnClicked twice.
void AlbumTopItemBase::ConnectButton() {
  if (_connected) return;
  // Set before the lookup, so an object found without a button is not searched again.
  _connected = true;
  UI::ButtonBase* button = gameObject()->GetComponent<UI::ButtonBase>();
  if (!button) return;
  // The listener holds a handle rather than this and checks it at each tap, because the button's
  // event may outlive the item.
  const Engine::Handle<AlbumTopItemBase> self(this);
  button->onClick.AddListener([self] {
    if (AlbumTopItemBase* item = self.get()) item->OnClicked();
  });
}

void AlbumTopGachaItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumTopGachaItem>("AlbumTopGachaItem")
      .Field("_buttonImage", &AlbumTopGachaItem::_buttonImage);
}

void AlbumTopGachaItem::Initialize(std::int32_t gachaId) {
  ConnectButton();
  _gachaId = gachaId;
  if (Engine::Image* image = _buttonImage.get()) {
    const std::string path = Velmo::MasterData::CompositeFormat::Format(LOGO_PATH_FORMAT, {gachaId});
    // The last slash parts the folder from the sprite name. Gacha 12 gives the folder
    // "partial/textures/zemra/memories/gacha/12" and the sprite "gacha_memories_logo". The format
    // has slashes of its own, so rfind finds one.
    const std::size_t slash = path.rfind('/');
    App::SpriteUtils::LoadSprite(path.substr(0, slash), ::EnumList::SpriteType::None, path.substr(slash + 1), image,
                                 nullptr);
  }
}

void AlbumTopGachaItem::OnClicked() {
  auto param = WhiteMasked<AlbumGachaCardParam>();
  param->gachaId = _gachaId;
  Game::AppliSceneManager::instance().ChangePageSceneHistory("album/gacha/card/index", param);
}

void AlbumTopEventItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumTopEventItem>("AlbumTopEventItem")
      .Field("_buttonImage", &AlbumTopEventItem::_buttonImage);
}

void AlbumTopEventItem::Initialize(std::int32_t eventId) {
  ConnectButton();
  _eventId = eventId;
  if (Engine::Image* image = _buttonImage.get()) {
    // Two lookups lead to the picture: the id names a memoryScheduleEvent row, and that row's
    // eventManagerId names the manager whose type and moduleName give the bundle path. _eventId
    // keeps the first id, not the manager's.
    const auto manager =
        MasterDataAccessor::eventManager().Find(MasterDataAccessor::memoryScheduleEvent().Find(eventId).eventManagerId);
    App::SpriteUtils::LoadSprite(App::PathUtils::GetEventAssetsBundlePath(manager.type, manager.moduleName),
                                 ::EnumList::SpriteType::None, EVENT_BUTTON_IMAGE_NAME, image, nullptr);
  }
}

void AlbumTopEventItem::OnClicked() {
  auto param = WhiteMasked<AlbumEventTopParam>();
  param->eventId = _eventId;
  Game::AppliSceneManager::instance().ChangePageSceneHistory("album/event/top/index", param);
}

void AlbumTopChapterItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumTopChapterItem>("AlbumTopChapterItem")
      .Field("_prologueObject", &AlbumTopChapterItem::_prologueObject)
      .Field("_episodeObject", &AlbumTopChapterItem::_episodeObject)
      .Field("_episodeText", &AlbumTopChapterItem::_episodeText)
      .Field("_lockObject", &AlbumTopChapterItem::_lockObject)
      .Field("_badge", &AlbumTopChapterItem::_badge);
}

// Covers the same five handles that are registered above; a handle added to the class needs a line
// in both places.
void AlbumTopChapterItem::RemapReferences(const Engine::ReferenceMap& map) {
  _prologueObject.Remap(map);
  _episodeObject.Remap(map);
  _episodeText.Remap(map);
  _lockObject.Remap(map);
  _badge.Remap(map);
}

void AlbumTopChapterItem::Initialize(std::int32_t chapterId) {
  ConnectButton();
  _chapterId = chapterId;
  // Negative ids are raised to 0, so EPISODE0_ID (-2) is labelled with number 0. PROLOGUE_ID (-1)
  // gets 0 as well, but its episode object is hidden just below.
  if (UI::TextBase* label = _episodeText.get())
    label->SetText(
        ::DTO::Accessor::MessageMasterAccessor::GetFormatMessage(MessageDefine::form_number, {std::max(0, chapterId)}));
  SetActive(_prologueObject.get(), chapterId == PROLOGUE_ID);
  SetActive(_episodeObject.get(), chapterId != PROLOGUE_ID);
  // Main-story chapters count from 1. The prologue and episode 0 have negative ids, so they show
  // neither lock nor badge, and the unlock and unread rules are not asked about them.
  const bool main = chapterId >= 1;
  SetActive(_lockObject.get(), main && !Logic::IsUnlockLessonChapter(chapterId, ::EnumList::LessonType::MAIN));
  if (App::Badge* badge = _badge.get()) {
    // After the end of the service the badge stays off whatever is unread.
    const bool unread = main && !App::DateTimeUtil::IsInTermServiceEnd() && Logic::HasUnreadMemoryMainStory(chapterId);
    badge->gameObject()->SetActive(unread);
    if (unread) badge->ShowExclamation();
  }
}

void AlbumTopChapterItem::OnClicked() {
  // The chapter's story list comes with the main-story chapter list; until
  // then the button only answers on the console.
  Engine::Console::Log("The album's chapter " + std::to_string(_chapterId) + " has no story list yet");
}

void AlbumTopItemContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumTopItemContainer>("AlbumTopItemContainer")
      .Field("_gachaItemList", &AlbumTopItemContainer::_gachaItemList)
      .Field("_eventItemList", &AlbumTopItemContainer::_eventItemList)
      .Field("_chapterItemList", &AlbumTopItemContainer::_chapterItemList)
      .Field("_animator", &AlbumTopItemContainer::_animator)
      .Field("_scrollingOffsetToPull", &AlbumTopItemContainer::_scrollingOffsetToPull);
}

// _scrollingOffsetToPull is registered but absent here, because it is a plain number and refers to
// no object.
void AlbumTopItemContainer::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& item : _gachaItemList) item.Remap(map);
  for (auto& item : _eventItemList) item.Remap(map);
  for (auto& item : _chapterItemList) item.Remap(map);
  _animator.Remap(map);
}

// Can be called again on the same panel for another month: Fill sets the visibility of each slot
// that holds a button, so no button of the month before stays on by accident.
void AlbumTopItemContainer::Initialize(std::int32_t scheduleId) {
  const ::DTO::DTOMemorySchedule row = MasterDataAccessor::memorySchedule().Find(scheduleId);
  Fill(_gachaItemList, kGachaColumns, &IsGachaShown, &GachaIdOf, row);
  Fill(_eventItemList, kEventColumns, &IsEventShown, &EventIdOf, row);
  Fill(_chapterItemList, kChapterColumns, &IsChapterShown, &ChapterIdOf, row);
}

void AlbumTopItemContainer::SetScrollingValue(float value) {
  // A pull of zero or less is read as 1, which avoids a division by zero and a clamp whose lower
  // bound lies above its upper one. With a pull of 30, a value of 15 gives 15 / 60 + 0.5 = 0.75,
  // and -45 is held at -30 and gives 0.
  const float pull = _scrollingOffsetToPull > 0 ? _scrollingOffsetToPull : 1;
  _blend = std::clamp(value, -pull, pull) / (2 * pull) + 0.5f;
}

// Enters the state directly. If the animator is already in it, the call does nothing, so a
// repeated call does not restart the slide.
void AlbumTopItemContainer::PlayState(const char* state) {
  Engine::Animator* animator = _animator.get();
  if (!animator || !animator->hasState() || animator->GetCurrentAnimatorStateInfo().IsName(state)) return;
  animator->Play(state);
}

void AlbumTopItemContainer::FireTrigger(const char* trigger) {
  Engine::Animator* animator = _animator.get();
  // The trigger's name is compared with the current state's name, so this skip works only where
  // the state carries the same name as its trigger.
  if (!animator || !animator->hasState() || animator->GetCurrentAnimatorStateInfo().IsName(trigger)) return;
  animator->SetTrigger(trigger);
}

}  // namespace Velmo::Pages::Album
