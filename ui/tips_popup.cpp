/*
 * Collects the tip ids of one page key and shows them page by page through a carousel.
 * TipsPopup::Initialize fills _tipsIdList from the table that tipsType selects, connects the
 * arrows and hands the carousel the ids and three callbacks. Those lead to Fill, which looks the
 * id up again through the page's TipsPopupItem, so _param and _eventId must keep naming the table
 * the ids came from. The item hides its page, finds the row and lets Show start the picture load
 * and set the text.
 */
#include "ui/tips_popup.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "ui/button_base.h"
#include "ui/ui_settings.h"

namespace Velmo::UI {

using ::DTO::Accessor::MessageMasterAccessor;
using Engine::GameObject;
using Game::MasterDataAccessor;

namespace {

// "{0}" and "{1}" of a path format.
std::string FormatPath(std::string_view format, const std::string& first, const std::string& second = {}) {
  std::string out(format);
  // Replaces the first occurrence only and ignores a mark that the format lacks, which lets
  // TIPS_PATH_FORMAT do with one value. EVENT_TIPS_PATH_FORMAT with "ev" and "a" ends in
  // event_tips/ev/a.
  const auto put = [&out](std::string_view mark, const std::string& value) {
    if (const size_t at = out.find(mark); at != std::string::npos) out.replace(at, mark.size(), value);
  };
  put("{0}", first);
  put("{1}", second);
  return out;
}

// Keeps the order of the rows, since the first and last id later decide which arrow is hidden;
// duplicates are not filtered out.
template <class Rows>
void CollectIds(const Rows& rows, const std::string& pageKey, std::vector<int>& ids) {
  for (const auto& row : rows)
    if (row.pageKey == pageKey) ids.push_back(row.id);
}

}  // namespace

// Page -----------------------------------------------------------------------

void TipsPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TipsPopupItem>("TipsPopupItem")
      .Field("_description", &TipsPopupItem::_description)
      .Field("_image", &TipsPopupItem::_image)
      .Field("_canvasGroup", &TipsPopupItem::_canvasGroup);
}

void TipsPopupItem::Show(const std::string& picturePath, const std::string& text) {
  if (Engine::Image* image = _image.get()) {
    // The load may end after the player has paged on: it brings back only
    // this page's alpha (a later load into the same image wins).
    Engine::Handle<Engine::CanvasGroup> group = _canvasGroup;
    UISettings::LoadPicture(picturePath, image, [group] {
      if (Engine::CanvasGroup* g = group.get()) g->alpha = 1;
    });
  }
  if (Engine::Text* t = _description.get()) t->text = text;
}

void TipsPopupItem::Initialize(int tipId, int eventId) {
  // Hidden before the lookup, so that a missing tip leaves the page blank instead of showing the
  // one it held before.
  if (Engine::CanvasGroup* g = _canvasGroup.get()) g->alpha = 0;
  if (eventId <= 0) {
    const ::DTO::DTOTips row = MasterDataAccessor::tips().Find(tipId);
    if (row.id == 0) return;
    Show(FormatPath(TIPS_PATH_FORMAT, row.image), MessageMasterAccessor::GetMessage(std::string_view(row.description)));
    return;
  }
  auto& events = MasterDataAccessor::eventManager();
  // An event has its own picture folder, named by moduleName, and its own message lookup in place
  // of MessageMasterAccessor.
  const std::string moduleName = events.Find(eventId).moduleName;
  const std::vector<::DTO::DTOTips> tips = events.TipsAll(eventId);
  const auto it = std::find_if(tips.begin(), tips.end(), [tipId](const auto& r) { return r.id == tipId; });
  // The id test also turns away a row with id 0, which would match a tipId of 0.
  if (it == tips.end() || it->id == 0) return;
  Show(FormatPath(EVENT_TIPS_PATH_FORMAT, moduleName, it->image), events.GetMessage(eventId, it->description));
}

template <class Accessor>
void TipsPopupItem::InitializeCampaignTips(int tipId, int campaignId, Accessor& table, const char* pathFormat) {
  // Falls back to the common tips by passing an event id of 0; Initialize hides the page itself.
  if (campaignId <= 0) {
    Initialize(tipId, 0);
    return;
  }
  if (Engine::CanvasGroup* g = _canvasGroup.get()) g->alpha = 0;
  // Find takes the campaign id first, the reverse of this method's own parameters.
  const auto row = table.Find(campaignId, tipId);
  if (row.id == 0) return;
  Show(FormatPath(pathFormat, std::to_string(campaignId), row.image),
       MessageMasterAccessor::GetMessage(std::string_view(row.description)));
}

void TipsPopupItem::InitializeVotingTips(int tipId, int campaignId) {
  InitializeCampaignTips(tipId, campaignId, MasterDataAccessor::campaignVotingTips(), VOTING_TIPS_PATH_FORMAT);
}

void TipsPopupItem::InitializeFreebieTips(int tipId, int campaignId) {
  InitializeCampaignTips(tipId, campaignId, MasterDataAccessor::campaignFreebieTips(), FREEBIE_TIPS_PATH_FORMAT);
}

void TipsPopupItem::InitializeChallengeBoardTips(int tipId, int campaignId) {
  InitializeCampaignTips(tipId, campaignId, MasterDataAccessor::campaignChallengeBoardTips(),
                         CHALLENGE_BOARD_TIPS_PATH_FORMAT);
}

// Popup ----------------------------------------------------------------------

void TipsPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TipsPopup>("TipsPopup")
      .Field("_swapConstroller", &TipsPopup::_swapConstroller)
      .Field("_leftArrow", &TipsPopup::_leftArrow)
      .Field("_rightArrow", &TipsPopup::_rightArrow);
}

void TipsPopup::ConnectArrows() {
  // The listeners hold a handle, not the bare pointer, so a click that comes after the popup is
  // gone does nothing.
  Engine::Handle<TipsPopup> self(this);
  const auto connect = [&self](GameObject* arrow, void (TipsPopup::*action)()) {
    ButtonBase* button = arrow ? arrow->GetComponent<ButtonBase>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (auto* popup = self.get()) (popup->*action)();
    });
  };
  connect(_leftArrow.get(), &TipsPopup::OnClickedBack);
  connect(_rightArrow.get(), &TipsPopup::OnClickedNext);
}

void TipsPopup::Initialize(Param param) {
  _param = std::move(param);
  _tipsIdList.clear();
  // Stays 0 unless the default case below picks an event; the campaign types ignore
  // _param.eventId.
  _eventId = 0;
  switch (_param.tipsType) {
    case NewTipsType::ChallengeBoard:
      CollectIds(MasterDataAccessor::campaignChallengeBoardTips().All(_param.referenceId), _param.pageKey, _tipsIdList);
      break;
    case NewTipsType::Freebie:
      CollectIds(MasterDataAccessor::campaignFreebieTips().All(_param.referenceId), _param.pageKey, _tipsIdList);
      break;
    case NewTipsType::Voting:
      CollectIds(MasterDataAccessor::campaignVotingTips().All(_param.referenceId), _param.pageKey, _tipsIdList);
      break;
    default:
      if (_param.eventId <= 0) {
        CollectIds(MasterDataAccessor::tips().All(), _param.pageKey, _tipsIdList);
      } else {
        _eventId = _param.eventId;
        CollectIds(MasterDataAccessor::eventManager().TipsAll(_eventId), _param.pageKey, _tipsIdList);
      }
      break;
  }
  ConnectArrows();
  if (SwapObjectConstroller* carousel = _swapConstroller.get()) {
    Engine::Handle<TipsPopup> self(this);
    // The callbacks are in place before carousel->Initialize, so that they are ready for whatever
    // it calls.
    carousel->initMembers = [self](int cur, int side, GameObject* c, GameObject* s) {
      if (auto* p = self.get()) p->InitMembers(cur, side, c, s);
    };
    carousel->updateSideMember = [self](int id, GameObject* page) {
      if (auto* p = self.get()) p->UpdateSideMember(id, page);
    };
    carousel->updateCurrentMember = [self](int id, GameObject* page) {
      if (auto* p = self.get()) p->UpdateCurrentMember(id, page);
    };
    carousel->Initialize(_tipsIdList, 0);
    carousel->set_playSwitchSEId(0);
  }
  // With one tip there is nowhere to page to, so both arrows go even when no carousel is set.
  if (_tipsIdList.size() == 1) {
    if (GameObject* a = _leftArrow.get()) a->SetActive(false);
    if (GameObject* a = _rightArrow.get()) a->SetActive(false);
  }
}

void TipsPopup::Fill(int tipId, GameObject* page) const {
  TipsPopupItem* item = page ? page->GetComponent<TipsPopupItem>() : nullptr;
  if (!item) return;
  // The cases must match those in Initialize: an id collected from one table has to be looked up
  // in the same one.
  switch (_param.tipsType) {
    case NewTipsType::Voting: item->InitializeVotingTips(tipId, _param.referenceId); break;
    case NewTipsType::Freebie: item->InitializeFreebieTips(tipId, _param.referenceId); break;
    case NewTipsType::ChallengeBoard: item->InitializeChallengeBoardTips(tipId, _param.referenceId); break;
    default: item->Initialize(tipId, _eventId); break;
  }
}

void TipsPopup::InitMembers(int currentId, int sideId, GameObject* current, GameObject* side) {
  UpdateCurrentMember(currentId, current);
  UpdateSideMember(sideId, side);
}

void TipsPopup::UpdateCurrentMember(int currentId, GameObject* page) {
  Fill(currentId, page);
  // Calling back() or front() on an empty list is undefined.
  if (_tipsIdList.empty()) return;
  // For the ids 4, 7 and 9, page 4 hides the left arrow, page 9 the right one, and page 7 shows
  // both. Ids are compared, not positions, so this relies on each occurring once.
  if (GameObject* a = _rightArrow.get()) a->SetActive(currentId != _tipsIdList.back());
  if (GameObject* a = _leftArrow.get()) a->SetActive(currentId != _tipsIdList.front());
}

// Leaves the arrows alone, since they depend on the current page only.
void TipsPopup::UpdateSideMember(int sideId, GameObject* page) { Fill(sideId, page); }

void TipsPopup::OnClickedBack() {
  // The direction is opposite to the arrow: the left one asks for RIGHT, and in OnClickedNext the
  // right one asks for LEFT.
  if (SwapObjectConstroller* c = _swapConstroller.get()) c->OnClickButtonMove(SwapObjectConstroller::Direction::RIGHT);
}

void TipsPopup::OnClickedNext() {
  if (SwapObjectConstroller* c = _swapConstroller.get()) c->OnClickButtonMove(SwapObjectConstroller::Direction::LEFT);
}

}  // namespace Velmo::UI
