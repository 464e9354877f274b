/*
 * Fills the term-ranking content once the campaign content beneath it reports that it is ready.
 * The player's ranking record is read by term id: each rank block gets the score of the term at
 * its own position, and the point line gets that of the current term. A routine then walks the
 * terms and opens the rank popups still owed, one at a time, noting each in the device's settings.
 * The event row held by the base content supplies the event id throughout, so the base has to be
 * initialized first.
 */
#include "pages/event/shared/event_ssp_top_container.h"

#include <algorithm>

#include "app/popups/event_ranking_popups.h"
#include "app/settings/appli_save_data.h"
#include "engine/ui/component_registry.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/shared/event_dvr_term_rules.h"
#include "pages/event/shared/event_top_rules.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

void SetShown(Engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}
std::string RankText(const MasterData::FormatArg& value) {
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {value});
}
// A popup manager that does not exist yet counts as no popup open, so the routine below cannot
// hang waiting for one.
bool NoPopupOpen() { return !UI::PopupManager::exists() || UI::PopupManager::instance().OpenedPopupCount() == 0; }

}  // namespace

// One term's rank ---------------------------------------------------------------

void EventTopRankingSetting::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventTopRankingSetting>("EventTopRankingSetting")
      .Field("_rankProgressingText", &EventTopRankingSetting::_rankProgressingText)
      .Field("_topRankContainer", &EventTopRankingSetting::_topRankContainer)
      .Field("_rankText", &EventTopRankingSetting::_rankText)
      .Field("_topRankSpriteList", &EventTopRankingSetting::_topRankSpriteList)
      .Field("_topRankText", &EventTopRankingSetting::_topRankText)
      .Field("_topRankImage", &EventTopRankingSetting::_topRankImage)
      .Field("_totalPointText", &EventTopRankingSetting::_totalPointText);
}

// The picture list needs no remapping because it holds sprite names, not handles. A new handle
// field must be added here as well as in the registration, or it would miss the remap.
void EventTopRankingSetting::RemapReferences(const Engine::ReferenceMap& map) {
  _rankProgressingText.Remap(map);
  _topRankContainer.Remap(map);
  _rankText.Remap(map);
  _topRankText.Remap(map);
  _topRankImage.Remap(map);
  _totalPointText.Remap(map);
}

// Shows one of three things: the "in progress" text, a dash or number, or the picture for a top
// rank. Each path sets the visibility of all three areas, so the block can be refreshed in any
// earlier state.
void EventTopRankingSetting::UpdateRanking(const ::DTO::DTOEventManager& row, const Logic::EventRankingScore& score) {
  const int id = row.id;
  const bool canPlay = Events().CanPlay(id);
  // While the event is playable this branch is skipped, even if a process runs. Otherwise the
  // greatest term id, found by scanning rather than by trusting the table order, decides together
  // with the score's term whether this rank is still being worked out. Other terms fall through
  // and show their rank.
  if (!canPlay && Events().IsProgressingAnyProcess(id)) {
    std::int32_t largest = 0;
    for (const auto& term : Events().ScheduleAll(id)) largest = std::max(largest, term.id);
    if (TermRankIsProgressing(largest, score.scheduleId)) {
      SetShown(_rankProgressingText.get(), true);
      SetShown(_rankText.get(), false);
      if (Engine::GameObject* top = _topRankContainer.get()) top->SetActive(false);
      return;
    }
  }
  SetShown(_rankProgressingText.get(), false);
  // After play has ended, a player without a centre pick time is given rank 0, which the shared
  // rule turns into a dash. During play the rank is used whether or not a pick was made.
  const bool picked = !Player::UserData::Event().GetCenterChara(id).centerPickedAt.empty();
  RankInput in;
  in.canPlay = true;  // the process case is settled above
  in.ranking = (canPlay || picked) ? score.ranking : 0;
  in.topPictures = _topRankSpriteList.size();
  const RankView view = RankViewOf(in);
  if (Engine::GameObject* top = _topRankContainer.get()) top->SetActive(view == RankView::TopPicture);
  SetShown(_rankText.get(), view != RankView::TopPicture);
  if (view != RankView::TopPicture) {
    SetText(_rankText, view == RankView::Dash ? RankText(std::string("-")) : RankText(score.ranking));
    return;
  }
  SetText(_topRankText, RankText(score.ranking));
  // The index stays in range because the picture view is chosen only for ranks from 1 up to the
  // number of pictures. With three pictures, rank 3 reads index 2 and rank 4 is shown as text.
  if (Engine::Image* image = _topRankImage.get())
    image->sprite = _topRankSpriteList[static_cast<std::size_t>(score.ranking - 1)];
}

// The content -----------------------------------------------------------------------

void EventSspTopContainer::RegisterLayoutType() {
  auto registration = Engine::ComponentRegistry::Register<EventSspTopContainer>("EventSspTopContainer");
  // The inherited fields go into the same registration, so one layout entry fills both the
  // campaign part and the rank blocks.
  RegisterCcpFields(registration).Field("_rankingSetting", &EventSspTopContainer::_rankingSetting);
  EventTopRankingSetting::RegisterLayoutType();
}

void EventSspTopContainer::RemapReferences(const Engine::ReferenceMap& map) {
  EventCcpTopContainer::RemapReferences(map);
  for (auto& block : _rankingSetting) block.Remap(map);
}

// The ranking work sits in the base's completion callback because it reads the event row that the
// base stores. The handle covers a content destroyed during the load; in that case `done` is not
// called either.
void EventSspTopContainer::Initialize(std::int32_t eventId, const std::function<void()>& done) {
  const Engine::Handle<EventSspTopContainer> self(this);
  EventCcpTopContainer::Initialize(eventId, [self, done] {
    EventSspTopContainer* content = self.get();
    if (!content) return;
    content->UpdateEventRanking();
    content->UpdateTotalPoint();
    content->StartRoutine(content->ShowEndScheduleRankPopup());
    if (done) done();
  });
}

void EventSspTopContainer::UpdateEventRanking() {
  const int id = _eventData.id;
  const auto terms = Events().ScheduleAll(id);
  const Logic::EventRanking ranking = Player::UserData::Event().GetRanking(id);
  // The loop indexes both lists with the same counter, so this count may exceed neither the terms
  // nor the laid-out blocks.
  const std::size_t filled = RankBlocksFilled(terms.size(), _rankingSetting.size());
  for (std::size_t i = 0; i < filled; ++i) {
    if (EventTopRankingSetting* block = _rankingSetting[i].get())
      block->UpdateRanking(_eventData, ranking.MyselfScore(terms[i].id));
  }
}

// Only the current term counts here, so the title names that term and the points of earlier terms
// are not added in.
void EventSspTopContainer::UpdateTotalPoint() {
  const ::DTO::DTOEventDvrSchedule term = CurrentTerm();
  SetText(_pointTitleText,
          MessageMasterAccessor::GetFormatMessage(MessageDefine::event_point_title_each_term, {TermName(term)}));
  const Logic::EventRankingScore score = Player::UserData::Event().GetRanking(_eventData.id).MyselfScore(term.id);
  SetText(_totalPointText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_point, {score.point}));
}

// Runs as a routine because it may have to wait for other popups to close. Scores are gathered
// before the first wait, so the ranks shown are those from when the content became ready.
Engine::Routine EventSspTopContainer::ShowEndScheduleRankPopup() {
  const int id = _eventData.id;
  std::vector<TermScore> terms;
  const Logic::EventRanking ranking = Player::UserData::Event().GetRanking(id);
  // The term's end is passed as the start of the period tested, so being inside that period means
  // the term is over.
  for (const auto& term : Events().ScheduleAll(id)) {
    // An end that does not read counts as passed.
    const bool ended = MasterData::DateTimeUtil::IsInTerm(term.endAt, "");
    terms.push_back(TermScore{term.id, ended, ranking.MyselfScore(term.id)});
  }
  // Ranks may still change while a process runs, so nothing is shown or recorded, and the popups
  // stay owed for a later visit. The done flag is still set so that a caller polling it does not
  // wait in vain.
  if (Events().IsProgressingAnyProcess(id)) {
    _rankPopupsDone = true;
    co_return;
  }
  for (const TermScore& term : terms) {
    // Waiting again for each term keeps the popups from stacking: the next one opens only after
    // the last has been closed.
    co_await Engine::WaitUntil([] { return NoPopupOpen(); });
    auto& shown = App::AppliSaveData::eventRankingResultPopupSchedules();
    // Terms are checked one by one against the current record, which already includes those added
    // in earlier passes of this loop.
    const std::vector<std::int32_t> owing = TermsOwingRankPopup(id, {term}, shown);
    if (owing.empty()) continue;
    // The term is recorded and saved before its popup opens, so closing the app while the popup is
    // up does not bring it back at the next visit.
    shown.push_back(App::AppliEventRankingResultPopupSchedules{id, term.termId});
    App::AppliSaveData::Save();
    ::DTO::DTOEventDvrSchedule row;
    // The collected entry has the term's id but not its name, so the row is looked up again for
    // the title.
    for (const auto& candidate : Events().ScheduleAll(id)) {
      if (candidate.id == term.termId) row = candidate;
    }
    App::EventSspRankingPopupParam param;
    param.eventId = id;
    param.rank = term.score.ranking;
    param.title = MessageMasterAccessor::GetFormatMessage(std::string_view(kRankingTitleMessage), {TermName(row)});
    App::OpenEventSspRankingPopup(std::move(param));
  }
  // Set once the last owed popup has been opened, which can be before the player closes it.
  _rankPopupsDone = true;
}

}  // namespace Velmo::Pages::Event
