/*
 * Fills a point event's top page from the event master data and the player's stored records, and
 * turns its button clicks into page changes or a popup. Initialize connects the buttons, lets the
 * base content load, and only then runs the three refreshes for rewards, for points and rank, and
 * for the buttons. Each refresh takes the event id from `_eventData` and branches on whether the
 * event can still be played and whether a process of it is progressing. Click handlers pass the
 * same id on, so the opened page or popup works on the same event.
 */
#include "pages/event/shared/event_pvr_top_container.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_pvr_ranking_param.h"
#include "app/navigation/page_params.h"
#include "app/navigation/work_encore_info_param.h"
#include "app/popups/event_special_bonus_popup.h"
#include "engine/ui/component_registry.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/shared/event_top_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

// Switches the whole game object that carries the component, not just the component. Null is
// ignored, so a layout may leave an element out.
void SetShown(Engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}
void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}
// Takes a number or a string, so the same message also formats the "-" shown when there is no
// value.
std::string PointText(const Velmo::MasterData::FormatArg& value) {
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_point, {value});
}
std::string RankText(const Velmo::MasterData::FormatArg& value) {
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {value});
}

// Fills the three parts of one reward slot together. The points text and the completed mark follow
// the slot even when it has no row; only the icon falls back to a dummy.
void ShowSlot(const PointRewardSlot& slot, const Engine::Handle<Engine::Text>& text,
              const Engine::Handle<App::Icon>& icon, const Engine::Handle<Engine::GameObject>& completed) {
  SetText(text, PointText(slot.missing));
  if (App::Icon* target = icon.get()) {
    // A slot without a row shows an empty frame.
    if (slot.row.id == 0)
      target->CreateDummy();
    else
      target->Create(slot.row.rewardTypeId, slot.row.masterId, slot.row.quantity);
  }
  SetShown(completed, slot.completed);
}

}  // namespace

void EventPvrTopContainer::RegisterLayoutType() {
  auto registration = Engine::ComponentRegistry::Register<EventPvrTopContainer>("EventPvrTopContainer");
  RegisterPvrFields(registration);
}

// The base remaps its own handles first, then each handle declared by this class follows. A new
// handle field needs a line here as well as one in RegisterPvrFields. `_topRankSpriteList` holds
// plain names and needs no remapping.
void EventPvrTopContainer::RemapReferences(const Engine::ReferenceMap& map) {
  EventTopContainer::RemapReferences(map);
  _totalPointText.Remap(map);
  _nextRewardPointText.Remap(map);
  _nextRewardIcon.Remap(map);
  _nextRewardCompletedImage.Remap(map);
  _pickupRewardPointText.Remap(map);
  _pickupRewardIcon.Remap(map);
  _pickupRewardCompletedImage.Remap(map);
  _rankText.Remap(map);
  _workButton.Remap(map);
  _lessonButtonExpired.Remap(map);
  _workButtonExpired.Remap(map);
  _topRankContainer.Remap(map);
  _topRankText.Remap(map);
  _topRankImage.Remap(map);
  _rankProgressingText.Remap(map);
  _lessonButton.Remap(map);
  _encoreInfoButton.Remap(map);
  _rewardButton.Remap(map);
  _rankingButton.Remap(map);
  _specialButton.Remap(map);
  _nextRewardExpiredObject.Remap(map);
  _pickupRewardExpiredObject.Remap(map);
}

// Connects the clicks at once but leaves the refreshes to the base's callback, because they read
// `_eventData`.
void EventPvrTopContainer::Initialize(std::int32_t eventId, const std::function<void()>& done) {
  Connect(this, _lessonButton, &EventPvrTopContainer::OnClickedLesson);
  Connect(this, _encoreInfoButton, &EventPvrTopContainer::OnClickEncoreInfo);
  Connect(this, _rewardButton, &EventPvrTopContainer::OnClickedReward);
  Connect(this, _rankingButton, &EventPvrTopContainer::OnClickedRanking);
  Connect(this, _specialButton, &EventPvrTopContainer::OnClickedSpecial);
  // The work button component holds these two buttons, but their clicks are handled by this
  // content.
  if (EventPvrWorkButton* work = _workButton.get()) {
    Connect(this, work->_workButton, &EventPvrTopContainer::OnClickedWork);
    Connect(this, work->_encoreButton, &EventPvrTopContainer::OnClickedEncore);
  }
  // The callback may run after this content is gone, so it holds a handle instead of `this`. If
  // the handle no longer resolves, it returns without calling `done`.
  const Engine::Handle<EventPvrTopContainer> self(this);
  EventTopContainer::Initialize(eventId, [self, done] {
    EventPvrTopContainer* content = self.get();
    if (!content) return;
    content->UpdateRewards();
    content->UpdatePoint();
    content->UpdatePvrButtons();
    if (done) done();
  });
}

// UpdateRewards reaches the rows through this virtual method, so a derived kind can supply other
// rewards without replacing the refresh.
std::vector<::DTO::DTOEventPvrPointReward> EventPvrTopContainer::PointRewards() const {
  return Events().PointRewardAll(_eventData.id, 0);
}

// While the event can be played or a process is progressing, both slots are worked out from the
// same rows and points; the last argument of NextPointReward selects the pickup slot. Otherwise
// both slots show a dummy icon, a dash and the expired object.
void EventPvrTopContainer::UpdateRewards() {
  const int id = _eventData.id;
  const std::int64_t points = Player::UserData::Event().GetUserPoint(id, 0);
  const std::vector<::DTO::DTOEventPvrPointReward> rows = PointRewards();
  if (Events().CanPlay(id) || Events().IsProgressingAnyProcess(id)) {
    ShowSlot(NextPointReward(rows, points, false), _nextRewardPointText, _nextRewardIcon, _nextRewardCompletedImage);
    ShowSlot(NextPointReward(rows, points, true), _pickupRewardPointText, _pickupRewardIcon,
             _pickupRewardCompletedImage);
    SetShown(_nextRewardExpiredObject, false);
    SetShown(_pickupRewardExpiredObject, false);
    return;
  }
  for (const auto* icon : {&_nextRewardIcon, &_pickupRewardIcon}) {
    if (App::Icon* target = icon->get()) target->CreateDummy();
  }
  SetText(_nextRewardPointText, PointText(std::string("-")));
  SetText(_pickupRewardPointText, PointText(std::string("-")));
  SetShown(_nextRewardExpiredObject, true);
  SetShown(_pickupRewardExpiredObject, true);
  // An earlier refresh may have left the completed marks on, so they are switched off explicitly
  // under the expired state.
  SetShown(_nextRewardCompletedImage, false);
  SetShown(_pickupRewardCompletedImage, false);
}

// Collects what decides the rank display into a RankInput and lets RankViewOf choose one view.
// Each rank element is then switched on or off on every call, so nothing from the previous view
// stays visible.
void EventPvrTopContainer::UpdatePoint() {
  const int id = _eventData.id;
  const Logic::EventRankingScore score = Player::UserData::Event().GetRanking(id).MyselfScore(0);
  SetText(_totalPointText, PointText(score.point));
  RankInput in;
  in.canPlay = Events().CanPlay(id);
  in.processing = Events().IsProgressingAnyProcess(id);
  const Logic::EventUserCenterChara center = Player::UserData::Event().GetCenterChara(id);
  // True only when a centre is set but carries no pick time: id 7 with an empty time counts as
  // unpicked, while id 0 does not.
  in.centerUnpicked = center.id > 0 && center.centerPickedAt.empty();
  in.ranking = score.ranking;
  // The sprite lookup at the end has no bounds check of its own. It relies on RankViewOf answering
  // TopPicture only for rankings from 1 up to this count.
  in.topPictures = _topRankSpriteList.size();
  const RankView view = RankViewOf(in);
  SetShown(_rankProgressingText.get(), view == RankView::Progressing);
  SetShown(_topRankContainer, view == RankView::TopPicture);
  // The dash and the real rank share one text element, so it is shown for both views and filled by
  // whichever applies.
  SetShown(_rankText.get(), view == RankView::Dash || view == RankView::Text);
  if (view == RankView::Dash) SetText(_rankText, RankText(std::string("-")));
  if (view == RankView::Text) SetText(_rankText, RankText(score.ranking));
  if (view != RankView::TopPicture) return;
  SetText(_topRankText, RankText(score.ranking));
  // Rankings start at 1 and the list at 0, so ranking 3 takes the entry at index 2.
  if (Engine::Image* image = _topRankImage.get())
    image->sprite = _topRankSpriteList[static_cast<std::size_t>(score.ranking - 1)];
}

// During play the expired covers are hidden and the work button gets the encore's end time. After
// play the special and reward buttons are disabled, and the ranking button is enabled only once no
// process is progressing.
void EventPvrTopContainer::UpdatePvrButtons() {
  const int id = _eventData.id;
  EventPvrWorkButton* work = _workButton.get();
  if (Events().CanPlay(id)) {
    SetShown(_workButtonExpired, false);
    SetShown(_lessonButtonExpired, false);
    const Logic::EventModule module = Player::UserData::Event().GetModule(id);
    if (work) work->Initialize(module.User.Encore.EncoreEndAt());
    return;
  }
  if (UI::ButtonBase* button = _specialButton.get()) button->SetEnable(false);
  if (UI::ButtonBase* button = _rewardButton.get()) button->SetEnable(false);
  if (UI::ButtonBase* button = _rankingButton.get()) button->SetEnable(!Events().IsProgressingAnyProcess(id));
  // No end time puts the work button into its plain state, without encore button or countdown.
  if (work) work->Initialize(std::nullopt);
}

void EventPvrTopContainer::OnClickedLesson() {
  auto param = std::make_shared<App::LessonListParam>();
  param->eventId = _eventData.id;
  param->lessonType = EnumList::LessonType::EVENT;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kLessonListPage, param);
}

void EventPvrTopContainer::OnClickEncoreInfo() {
  auto param = std::make_shared<Work::WorkEncoreInfoSceneParam>();
  param->eventId = _eventData.id;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kEncoreInfoPage, param);
}

// Shared by the reward and ranking clicks, which open the same page and differ only in page type.
// The integer is cast straight back without a check, so callers must pass a value of
// App::RankingPageType.
void EventPvrTopContainer::OpenRanking(std::int32_t pageType) {
  auto param = std::make_shared<App::EventPvrRankingParam>();
  param->pageType = static_cast<App::RankingPageType>(pageType);
  param->eventId = _eventData.id;
  param->hideSceneType = Game::HideSceneType::HIDE_VIEW_ONLY;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(App::EventPvrRankingParam::kPageName, param);
}

void EventPvrTopContainer::OnClickedReward() {
  OpenRanking(static_cast<std::int32_t>(App::RankingPageType::PointReward));
}

void EventPvrTopContainer::OnClickedRanking() { OpenRanking(static_cast<std::int32_t>(App::RankingPageType::Ranking)); }

// Opens a popup over the page, unlike the other handlers here, which change the page and keep it
// in the history.
void EventPvrTopContainer::OnClickedSpecial() { App::OpenEventPvrSpecialBonusPopup(_eventData.id); }

}  // namespace Velmo::Pages::Event
