/*
 * Fills the term block and the lottery counters of the event top page from the master tables and
 * the player's records. EventDvrTopContainer::Initialize hands the base class a callback, and when
 * that runs it picks the point to show, writes the term block, then gives each counter its
 * lottery. Layout objects are reached through handles that are tested before use, so a layout may
 * leave a text, image or button out. Callbacks hold a handle instead of `this`, since the content
 * can be gone by the time they run.
 */
#include "pages/event/shared/event_dvr_top_container.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/campaign_page_params.h"
#include "app/shell/date_time_util.h"
#include "app/shell/sprite_utils.h"
#include "engine/ui/component_registry.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/shared/event_dvr_term_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}

}  // namespace

// The term block ---------------------------------------------------------------

void EventTermTopContainer::RemapReferences(const Engine::ReferenceMap& map) {
  // The base's handles are remapped first, then the ones this class adds. A handle field added to
  // the class belongs here as well as in RegisterTermFields.
  EventPvrTopContainer::RemapReferences(map);
  _scheduleObject.Remap(map);
  _scheduleLabelText.Remap(map);
  _scheduleText.Remap(map);
  _pointTitleText.Remap(map);
  _schedulePointText.Remap(map);
}

::DTO::DTOEventDvrSchedule EventTermTopContainer::CurrentTerm() const { return Events().GetSchedule(_eventData.id); }

std::string EventTermTopContainer::TermName(const ::DTO::DTOEventDvrSchedule& term) const {
  return Events().GetMessage(_eventData.id, term.name);
}

std::vector<::DTO::DTOEventPvrPointReward> EventTermTopContainer::PointRewards() const {
  // The term is looked up on each call and not kept, so the rewards stay in step with the term
  // that UpdateSchedule shows.
  return Events().PointRewardAll(_eventData.id, CurrentTerm().id);
}

void EventTermTopContainer::UpdateSchedule(std::int64_t point) {
  const ::DTO::DTOEventDvrSchedule term = CurrentTerm();
  const std::string name = TermName(term);
  // Both tests must pass: a row with id 0 hides the block whatever its times say. The window ends
  // at displayEndAt, the same time the countdown below runs to.
  if (Engine::GameObject* block = _scheduleObject.get())
    block->SetActive(term.id > 0 && MasterData::DateTimeUtil::IsInTerm(term.startAt, term.displayEndAt));
  SetText(_scheduleLabelText,
          MessageMasterAccessor::GetFormatMessage(MessageDefine::event_schedule_countdown_text, {name}));
  SetText(_scheduleText, App::DateTimeUtil::GetRemainingTimeStringNonePrefix(term.displayEndAt));
  // The title names the term only while the event can be played. Afterwards it speaks of all
  // terms, so the caller has to pass a `point` chosen by the same CanPlay test.
  SetText(_pointTitleText,
          Events().CanPlay(_eventData.id)
              ? MessageMasterAccessor::GetFormatMessage(MessageDefine::event_point_title_each_term, {name})
              : MessageMasterAccessor::GetMessage(MessageDefine::event_point_title_all_term));
  SetText(_schedulePointText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_point, {point}));
}

// The lottery counters ------------------------------------------------------------

void EventDvrLotteryItemContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventDvrLotteryItemContainer>("EventDvrLotteryItemContainer")
      .Field("_possessionText", &EventDvrLotteryItemContainer::_possessionText)
      .Field("_resultButton", &EventDvrLotteryItemContainer::_resultButton)
      .Field("_itemImage", &EventDvrLotteryItemContainer::_itemImage)
      .Field("_lotteryId", &EventDvrLotteryItemContainer::_lotteryId);
}

void EventDvrLotteryItemContainer::RemapReferences(const Engine::ReferenceMap& map) {
  _possessionText.Remap(map);
  _resultButton.Remap(map);
  _itemImage.Remap(map);
}

void EventDvrLotteryItemContainer::Initialize(std::int32_t eventId, std::int32_t lotteryId) {
  _lotteryId = lotteryId;
  ::DTO::DTOEventDvrLottery row;
  // The first row with this lotteryId is taken. Without a match `row` keeps its default values,
  // and the item count and picture below are looked up with its default item id.
  for (const ::DTO::DTOEventDvrLottery& candidate : Events().LotteryAll(eventId)) {
    if (candidate.lotteryId == lotteryId) {
      row = candidate;
      break;
    }
  }
  SetText(_possessionText, std::to_string(Player::UserData::Event().GetItem(eventId, row.lotteryEventItemId).number));
  if (UI::ButtonBase* button = _resultButton.get()) {
    // An unreadable confirmation time leaves the result open.
    button->SetEnable(MasterData::DateTimeUtil::IsInTerm(Events().Find(eventId).lotteryConfirmAt, ""));
    // Initialize may run again on the same counter, and a second listener would open the result
    // page twice for one press. The listener reads `_lotteryId` when pressed, so it follows a
    // later Initialize with another lottery.
    if (!connected_) {
      connected_ = true;
      const Engine::Handle<EventDvrLotteryItemContainer> self(this);
      button->onClick.AddListener([self] {
        if (EventDvrLotteryItemContainer* counter = self.get()) counter->OnClickedResult();
      });
    }
  }
  if (Engine::Image* image = _itemImage.get())
    App::SpriteUtils::SetSprite(EnumList::SpriteType::Item, std::to_string(row.lotteryEventItemId), image, nullptr);
}

void EventDvrLotteryItemContainer::OnClickedResult() {
  auto param = std::make_shared<App::LotteryAnimationSceneParam>();
  param->lotteryId = _lotteryId;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kLotteryAnimationPage, param);
}

// The duel content -----------------------------------------------------------------

void EventDvrTopContainer::RegisterLayoutType() {
  auto registration = Engine::ComponentRegistry::Register<EventDvrTopContainer>("EventDvrTopContainer");
  // The shared term fields are registered first and the duel's own list is added to the same
  // registration. The counter type is registered alongside, as the list refers to it.
  RegisterTermFields(registration).Field("_lotteryItemList", &EventDvrTopContainer::_lotteryItemList);
  EventDvrLotteryItemContainer::RegisterLayoutType();
}

void EventDvrTopContainer::RemapReferences(const Engine::ReferenceMap& map) {
  EventTermTopContainer::RemapReferences(map);
  for (auto& counter : _lotteryItemList) counter.Remap(map);
}

void EventDvrTopContainer::Initialize(std::int32_t eventId, const std::function<void()>& done) {
  const Engine::Handle<EventDvrTopContainer> self(this);
  EventPvrTopContainer::Initialize(eventId, [self, done] {
    EventDvrTopContainer* content = self.get();
    // If the content is gone by now, nothing is written and `done` is not called either.
    if (!content) return;
    const int id = content->_eventData.id;
    // During play this is the point of the schedule; afterwards it is the player's score under id
    // 0. UpdateSchedule makes the same CanPlay test for the title, so the title and the number
    // change over together.
    const std::int64_t point = Events().CanPlay(id) ? Player::UserData::Event().GetSchedulePoint(id)
                                                    : Player::UserData::Event().GetRanking(id).MyselfScore(0).point;
    content->UpdateSchedule(point);
    content->UpdateLotteryDetail();
    if (done) done();
  });
}

void EventDvrTopContainer::UpdateLotteryDetail() {
  const int id = _eventData.id;
  // The result has one entry per counter, which keeps `lotteries[i]` in range in the loop below.
  const auto lotteries = LotteryCounterLotteries(Events().LotteryAll(id), _lotteryItemList.size());
  for (std::size_t i = 0; i < _lotteryItemList.size(); ++i) {
    EventDvrLotteryItemContainer* counter = _lotteryItemList[i].get();
    if (!counter) continue;
    // A counter without a lottery is hidden and not initialized. With three counters and rows of
    // ids 1 and 2, the third one goes dark.
    counter->gameObject()->SetActive(lotteries[i].has_value());
    if (lotteries[i]) counter->Initialize(id, *lotteries[i]);
  }
}

}  // namespace Velmo::Pages::Event
