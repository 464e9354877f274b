/*
 * Runs the gacha page from the server's list to the draw popups. Create sends the request,
 * BuildCarousel turns the answer into rows and groups and fetches their pictures, and Initialize
 * opens the page once, however the download ends. From then on _currentGachaIndex picks the
 * current row in _gachaList, and a move of the carousel, a tap in the group panel or a group arrow
 * ends in UpdateUI, which redraws the page from that row. Choosing a group member overwrites the
 * row in place, while _gachaGroupMap keeps the full member lists.
 */
#include "pages/gacha/gacha_top/gacha_top_scene.h"

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/shop_purchase.h"
#include "app/popups/notation_popup_logic.h"
#include "app/popups/notice_popup_openers.h"
#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "app/shell/purchase_util.h"
#include "app/shell/sprite_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/set_shown.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/campaign/campaign_requests.h"
#include "net/endpoints/gacha/gacha_requests.h"
#include "pages/gacha/gacha_top/gacha_detail_popup.h"
#include "pages/gacha/shared/gacha_draw_flow.h"
#include "player/logic/currency.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Gacha {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// A label the layout does not have is skipped.
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* label = handle.get()) label->text = text;
}

}  // namespace

void GachaTopScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaTopScene>("GachaTopScene")
      .Field("_gachaSelectScroller", &GachaTopScene::_gachaSelectScroller)
      .Field("_groupSelectionView", &GachaTopScene::_groupSelectionView)
      .Field("_gachaNameText", &GachaTopScene::_gachaNameText)
      .Field("_bgContainer", &GachaTopScene::_bgContainer)
      .Field("_descriptionText", &GachaTopScene::_descriptionText)
      .Field("_termLimitView", &GachaTopScene::_termLimitView)
      .Field("_termLimitText", &GachaTopScene::_termLimitText)
      .Field("_gachaDetailButton", &GachaTopScene::_gachaDetailButton)
      .Field("_ticketExpirationDateButton", &GachaTopScene::_ticketExpirationDateButton)
      .Field("_currencyHistoryButton", &GachaTopScene::_currencyHistoryButton)
      .Field("_paidSingleDrawButton", &GachaTopScene::_paidSingleDrawButton)
      .Field("_paidMultipleDrawButton", &GachaTopScene::_paidMultipleDrawButton)
      .Field("_singleDrawButton", &GachaTopScene::_singleDrawButton)
      .Field("_multipleDrawButton", &GachaTopScene::_multipleDrawButton)
      .Field("_diamondContainer", &GachaTopScene::_diamondContainer)
      .Field("_paidDiamondText", &GachaTopScene::_paidDiamondText)
      .Field("_freeDiamondText", &GachaTopScene::_freeDiamondText)
      .Field("_friendPointContainer", &GachaTopScene::_friendPointContainer)
      .Field("_friendPointText", &GachaTopScene::_friendPointText)
      .Field("_groupArrowButtonContainer", &GachaTopScene::_groupArrowButtonContainer)
      .Field("_groupNextButton", &GachaTopScene::_groupNextButton)
      .Field("_groupPrevButton", &GachaTopScene::_groupPrevButton)
      .Field("_termButton", &GachaTopScene::_termButton)
      .Field("_emptyNotice", &GachaTopScene::_emptyNotice)
      .Field("_friendGachaAnimation", &GachaTopScene::_friendGachaAnimation);
}

// Adds listeners without removing earlier ones, so it must run once per page: a second call would
// make one tap run its action twice. Buttons the layout lacks are skipped. The draw buttons are
// not connected here, because their action changes with the row; UpdateGachaDrawButtons does it.
void GachaTopScene::ConnectButtons() {
  const Engine::Handle<GachaTopScene> self(this);
  const auto connect = [&self](const Engine::Handle<UI::ButtonBase>& handle, void (GachaTopScene::*action)()) {
    UI::ButtonBase* button = handle.get();
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (GachaTopScene* page = self.get()) (page->*action)();
    });
  };
  connect(_groupNextButton, &GachaTopScene::OnClickedGroupNext);
  connect(_groupPrevButton, &GachaTopScene::OnClickedGroupPrevious);
  connect(_gachaDetailButton, &GachaTopScene::OnClickDetailPopup);
  connect(_ticketExpirationDateButton, &GachaTopScene::OnClickTicketExpirationDateButton);
  connect(_currencyHistoryButton, &GachaTopScene::OnClickDiaPurchasedLogButton);
  connect(_termButton, &GachaTopScene::OnClickTermsOfUseButton);
}

void GachaTopScene::Create(std::shared_ptr<App::GachaTopParam> param) {
  // Stays false until Initialize runs, which is after the list has arrived and its pictures are
  // in, have failed or have taken too long.
  set_isLoadingFinish(false);
  _param = std::move(param);
  ConnectButtons();
  SetShown(_termButton, App::PurchaseUtil::IsISO4217JPY());
  SetShown(_emptyNotice, false);
  if (GachaGroupSelectionView* view = _groupSelectionView.get()) view->Hide();
  // Refreshes the retweet campaigns the draw flow reads.
  API::CampaignRetweetInfoRequest::GetRetweetInfo();
  if (auto request = App::AppliAPIManager::CreateRequest<API::GachaInfoRequest>()) {
    const Engine::Handle<GachaTopScene> self(this);
    // No error action: a failure is the API client's to answer.
    request->Send(
        [self](const auto& response) {
          if (GachaTopScene* page = self.get()) page->BuildCarousel(response->Gacha);
        },
        nullptr);
  }
  App::AppliSoundManager::instance().PlayBGM(::EnumList::BGM::Mypage);
}

void GachaTopScene::BuildCarousel(const std::vector<::DTO::DTOGacha>& rows) {
  // The qualified name is needed: inside this method a plain BuildCarousel would find the member
  // function and not the free one that sorts out the rows.
  const Carousel carousel = Pages::Gacha::BuildCarousel(rows, Velmo::Tutorial::TutorialManager::HasAnyStep(),
                                                        MasterData::DateTimeUtil::Now());
  _gachaList = carousel.rows;
  _gachaGroupMap = carousel.groups;
  auto& downloads = Networking::DownloadAsset::DownloadAssetManager::instance();
  std::vector<std::string> names;
  // Only pictures the catalog holds: an unknown name would never finish.
  for (std::string& name : CarouselBundles(carousel))
    if (downloads.FindDownloadAssetInfo(name)) names.push_back(std::move(name));
  // With nothing to fetch the page opens at once, and neither the download nor the wait below is
  // started.
  if (names.empty()) return Initialize();
  const Engine::Handle<GachaTopScene> self(this);
  const auto done = [self] {
    if (GachaTopScene* page = self.get()) page->Initialize();
  };
  // A failed picture stays empty; the page opens either way.
  AppDownload::AppliDownloadAssetManager::instance().DownloadBundle(
      names, [done](const auto&) { done(); },
      [done](const std::string&) {
        AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
        done();
      },
      true);
  // Limits how long the pictures can hold the page back: the wait runs beside the download, and
  // whichever ends first opens the page. The handle is passed as a parameter and not captured,
  // because a coroutine keeps copies of its parameters, while captures live in the lambda object,
  // a temporary that is gone before the wait is over.
  StartRoutine([](Engine::Handle<GachaTopScene> page) -> Engine::Routine {
    co_await Engine::WaitForSeconds(kDownloadWaitSeconds);
    // Once the page is open the progress display is left alone, since by then it may belong to
    // another download.
    if (GachaTopScene* p = page.get(); p && !p->_initialized) {
      AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
      p->Initialize();
    }
  }(self));
}

void GachaTopScene::Initialize() {
  // The download's success, its failure and the wait can each lead here, and a late one must
  // change nothing: a second pass would add the carousel listener again and throw the player back
  // to the first position.
  if (_initialized) return;
  _initialized = true;
  set_isLoadingFinish(true);
  if (App::Header::exists()) App::Header::instance().ChangeType(App::HeaderType::Home);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  const std::size_t position = InitialPosition(_gachaList, _param ? _param->initialGachaId : 0);
  if (GachaSelectScroller* scroller = _gachaSelectScroller.get()) {
    scroller->SetData(_gachaList, static_cast<int>(position));
    const Engine::Handle<GachaTopScene> self(this);
    scroller->OnChangedSelectedIndex.AddListener([self](int index) {
      // A negative index is dropped before the cast, which would turn -1 into a huge position.
      if (GachaTopScene* page = self.get(); page && index >= 0)
        page->OnChangedSelectedIndex(static_cast<std::size_t>(index));
    });
  }
  // SetData raises no event, so the first row is shown by this call. It also serves a layout
  // without a carousel, and an empty list, for which UpdateUI shows the notice.
  OnChangedSelectedIndex(position);
}

const ::DTO::DTOGacha* GachaTopScene::CurrentGacha() const {
  // Null when the position lies outside the list, as position 0 does in an empty one. The pointer
  // leads into _gachaList, so after ShowMember it shows the new member, and it must not be kept
  // across a new list.
  return _currentGachaIndex < _gachaList.size() ? &_gachaList[_currentGachaIndex] : nullptr;
}

const std::vector<::DTO::DTOGacha>* GachaTopScene::CurrentGroupMembers() const {
  const ::DTO::DTOGacha* row = CurrentGacha();
  if (!row || !::DTO::IsGroup(*row)) return nullptr;
  const auto group = _gachaGroupMap.find(row->groupId);
  // An empty group counts as no group, so callers may take a non-null result to hold at least one
  // member; SelectGroupMember divides by that count.
  return group == _gachaGroupMap.end() || group->second.empty() ? nullptr : &group->second;
}

void GachaTopScene::OnChangedSelectedIndex(std::size_t position) {
  _currentGachaIndex = position;
  UpdateUI();
  GachaGroupSelectionView* view = _groupSelectionView.get();
  if (!view) return;
  const std::vector<::DTO::DTOGacha>* members = CurrentGroupMembers();
  if (!members) return view->Hide();
  const Engine::Handle<GachaTopScene> self(this);
  // The current row cannot be null here, because CurrentGroupMembers returns null without one.
  view->Initialize(CurrentGacha()->groupId, *members, [self](std::int32_t groupId, std::int32_t gachaId) {
    if (GachaTopScene* page = self.get()) page->OnClickedGroupItem(groupId, gachaId);
  });
}

void GachaTopScene::OnClickedGroupItem(std::int32_t groupId, std::int32_t gachaId) {
  const std::vector<::DTO::DTOGacha>* members = CurrentGroupMembers();
  // A late tap after the carousel moved on to another group picks nothing.
  if (!members || CurrentGacha()->groupId != groupId) return;
  for (const auto& member : *members) {
    if (member.id == gachaId) return ShowMember(member);
  }
}

void GachaTopScene::ShowMember(const ::DTO::DTOGacha& member) {
  // The member comes from _gachaGroupMap, so overwriting the row does not touch the source. The
  // choice stays in the list, and the same member is shown when the carousel comes back to this
  // group. The scroller works on its own copy, so its cell keeps the group's logo. The position
  // must be valid, which callers ensure by having found the current group first.
  _gachaList[_currentGachaIndex] = member;
  UpdateUI();
}

void GachaTopScene::UpdateUI() {
  const ::DTO::DTOGacha* row = CurrentGacha();
  // An empty carousel: its notice, and nothing to draw or look up.
  SetShown(_emptyNotice, row == nullptr);
  if (!row) {
    UpdateGachaDrawButtons({});
    for (const auto* handle :
         {&_diamondContainer, &_friendPointContainer, &_groupArrowButtonContainer, &_termLimitView})
      SetShown(*handle, false);
    for (const auto* handle : {&_gachaDetailButton, &_ticketExpirationDateButton, &_currencyHistoryButton})
      SetShown(*handle, false);
    SetText(_gachaNameText, "");
    SetText(_descriptionText, "");
    return;
  }
  const std::vector<Gacha> entries = Gacha::CreateList(row->id);
  // Must be set before UpdateOtherButtons, which shows or hides the ticket button by it. The tap
  // on that button reads it as well.
  _currentTicketId = CurrentTicketId(entries);
  SetShown(_groupArrowButtonContainer, ::DTO::IsGroup(*row));
  SetText(_gachaNameText, MessageMasterAccessor::GetMessage(row->name));
  UpdateBackground(*row);
  UpdateGachaDrawButtons(entries);
  UpdatePossession(*row);
  SetText(_descriptionText, MessageOfText(row->description));
  UpdateTerms(*row);
  UpdateOtherButtons(*row);
}

void GachaTopScene::UpdateBackground(const ::DTO::DTOGacha& row) {
  using Networking::DownloadAsset::DownloadAssetManager;
  const std::string name = App::PathUtils::GetGachaBgContainerAssetBundlePath(row.id);
  // Counted up before the catalogue is asked, so that a load for an earlier row is discarded even
  // when this row has no background of its own. If row A starts request 5 and the player moves on
  // to row B, the counter is 6, and A's answer, still carrying 5, is ignored.
  const std::uint64_t request = ++_backgroundRequest;
  auto& downloads = DownloadAssetManager::instance();
  // A layout the catalogue does not list keeps the background shown before.
  if (!downloads.FindDownloadAssetInfo(name)) return;
  const Engine::Handle<GachaTopScene> self(this);
  downloads.LoadFromCacheOrDownload(
      name,
      [self, request](const Networking::DownloadAsset::LoadBundleData& data) {
        GachaTopScene* page = self.get();
        auto loader = data.assetBundleLoader();
        if (!page || request != page->_backgroundRequest || !loader) return;
        // The first text asset in the bundle is taken as the layout; a bundle without one changes
        // nothing.
        for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Text)) {
          if (auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset))
            return page->ShowBackground(std::string(text->text()));
        }
      },
      [](const std::string& error) { Engine::Console::Warning("gacha background not loaded: " + error); });
}

void GachaTopScene::ShowBackground(const std::string& layoutText) {
  Engine::GameObject* container = _bgContainer.get();
  if (!container) return;
  // Only the types this client registered read; a broken layout keeps the
  // background shown before.
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(layoutText);
  if (!read) {
    Engine::Console::Warning("gacha background layout does not read: " + read.error);
    return;
  }
  // The old background goes only now that the new layout has been read, so a failed read never
  // leaves the container bare.
  if (Engine::GameObject* shown = _bgContainerObject.get()) Engine::Runtime::Current().Destroy(shown);
  // The read result is only the source; the copy under the container is what shows, and its handle
  // is kept so that the next background can replace it.
  _bgContainerObject =
      Engine::Handle<Engine::GameObject>(Engine::Runtime::Current().Instantiate(*read.root, container));
}

void GachaTopScene::UpdateGachaDrawButtons(const std::vector<Gacha>& entries) {
  const auto slots = DrawButtonEntries(entries);
  // The order must match the slots of DrawButtonEntries, because slot i is given to button i. An
  // empty slot hides its button.
  const std::array<Engine::Handle<GachaDrawButton>*, 4> buttons = {&_paidSingleDrawButton, &_paidMultipleDrawButton,
                                                                   &_singleDrawButton, &_multipleDrawButton};
  const Engine::Handle<GachaTopScene> self(this);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    GachaDrawButton* button = buttons[i]->get();
    if (!button) continue;
    button->gameObject()->SetActive(slots[i].has_value());
    if (!slots[i]) continue;
    button->Initialize(*slots[i]);
    if (UI::ButtonBase* tap = button->_button.get()) {
      // The same four buttons serve one row after another. Without this, a tap would also start
      // the draws of the rows shown before. It drops listeners added elsewhere too, so this event
      // should be used only from here.
      tap->onClick.RemoveAllListeners();
      // The entry is copied into the listener, because the slots are local and gone by the time of
      // the tap.
      tap->onClick.AddListener([self, entry = *slots[i]] {
        if (GachaTopScene* page = self.get()) page->OnClickedDraw(entry);
      });
    }
  }
}

void GachaTopScene::UpdatePossession(const ::DTO::DTOGacha& row) {
  const bool friendGacha = ::DTO::GachaType(row) == EnumList::GachaType::Friend;
  // A friend gacha shows friend points, any other type the diamonds. All three balances are
  // written either way, so a container is already up to date when it is shown.
  SetShown(_diamondContainer, !friendGacha);
  SetShown(_friendPointContainer, friendGacha);
  SetText(_paidDiamondText, std::to_string(Logic::PaidDiamond()));
  SetText(_freeDiamondText, std::to_string(Logic::FreeDiamond()));
  SetText(_friendPointText, std::to_string(Logic::GetFriendPoint()));
}

void GachaTopScene::UpdateTerms(const ::DTO::DTOGacha& row) {
  SetText(_termLimitText, App::DateTimeUtil::ToTermsString(Logic::ExpiredDate(row)));
  SetShown(_termLimitView, row.isTermHidden == 0);
}

void GachaTopScene::UpdateOtherButtons(const ::DTO::DTOGacha& row) {
  const bool friendGacha = ::DTO::GachaType(row) == EnumList::GachaType::Friend;
  SetShown(_gachaDetailButton, !friendGacha);
  SetShown(_currencyHistoryButton, !friendGacha);
  // An id of zero or less stands for no ticket, and hiding the button keeps the ticket popup from
  // being opened with it.
  SetShown(_ticketExpirationDateButton, _currentTicketId > 0);
}

void GachaTopScene::SelectGroupMember(int step) {
  const std::vector<::DTO::DTOGacha>* group = CurrentGroupMembers();
  if (!group) return;
  const auto& members = *group;
  const auto count = static_cast<int>(members.size());
  int at = 0;
  for (int i = 0; i < count; ++i) {
    // The position is found by id, since the current row is a copy of a member. If no id matches,
    // the step counts from the first member.
    if (members[static_cast<std::size_t>(i)].id == _gachaList[_currentGachaIndex].id) at = i;
  }
  // In C++ the remainder keeps the sign of the dividend, so count is added before the second one.
  // With three members, a step back from 0 gives -1, then 2, the last member; a step on from 2
  // gives 0.
  ShowMember(members[static_cast<std::size_t>(((at + step) % count + count) % count)]);
}

void GachaTopScene::OnClickedGroupNext() { SelectGroupMember(1); }

void GachaTopScene::OnClickedGroupPrevious() { SelectGroupMember(-1); }

void GachaTopScene::OnClickDetailPopup() {
  if (const ::DTO::DTOGacha* row = CurrentGacha()) OpenGachaDetailPopup(row->id);
}

void GachaTopScene::OnClickTicketExpirationDateButton() { OpenGachaTicketPopup(_currentTicketId); }

void GachaTopScene::OnClickDiaPurchasedLogButton() { App::OpenShopCurrencyHistoryPopup(); }

void GachaTopScene::OnClickTermsOfUseButton() {
  App::OpenNotationDetailPopup(static_cast<int>(App::NotationType::SHOP_PRODUCT_REGULATION), nullptr);
}

void GachaTopScene::OnClickedDraw(const Gacha& entry) {
  if (entry.type == EnumList::GachaType::Friend) {
    const Engine::Handle<GachaTopScene> self(this);
    // The popup gets an action that redraws the page, so that the friend points and draw buttons
    // are read again after it. The other draws open their popup without such an action.
    OpenGachaDrawFriendPopup(entry, _friendGachaAnimation, [self] {
      if (GachaTopScene* page = self.get()) page->UpdateUI();
    });
    return;
  }
  OpenGachaDrawPopup(entry, nullptr);
}

}  // namespace Velmo::Pages::Gacha
