/*
 * Runs the profile page from its parameter to its tabs. Create settles whose profile it is, Load
 * fetches it, OnProfileReceived adds the deck (stored for the own profile, requested for another
 * player), and Build makes the tab buttons and opens the first tab. From then on OnClickTabButton
 * drives the page: it hides all contents and lets ShowContent make or reuse the one asked for, fed
 * from _profileInfo and _profileDeck. Request and button callbacks hold a handle to the page and
 * do nothing once it is gone. _isStopEnabled holds a page change back while an emblem save is
 * under way.
 */
#include "pages/profile/top/profile_top_scene.h"

#include <array>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_list_param.h"
#include "app/widgets/header.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/deck/setting_requests.h"
#include "net/endpoints/profile/profile_requests.h"
#include "pages/mission/shared/mission_links.h"
#include "pages/profile/top/profile_edit_popups.h"
#include "player/store/user_data.h"
#include "ui/footer.h"

namespace Velmo::Pages::Profile {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;
using Player::UserData;
using C = ProfileTopScene;

// The tabs in their order: kind, label, header title.
struct Tab {
  ProfileContentKind kind;
  const char* name;  // the tab button's object
  std::int32_t label;
  std::int32_t title;
};
// Build makes the buttons in this order, and OnClickTabButton walks the same table to clear the
// selection. A new tab needs a row here, a button handle and a case in Build, TabOf and
// ShowContent, as well as its content hidden in OnClickTabButton.
constexpr std::array<Tab, 5> kTabs{{
    {ProfileContentKind::PROFILE, "Profile", MessageDefine::profile_title, MessageDefine::profile_title},
    {ProfileContentKind::PLAY_RECORD, "PlayRecord", MessageDefine::profile_play_status, MessageDefine::profile_title},
    {ProfileContentKind::TROPHY_LIST, "Trophy", MessageDefine::grade_title, MessageDefine::profile_title},
    {ProfileContentKind::EMBLEM, "Emblem", MessageDefine::ui_label_emblem, MessageDefine::ui_label_emblem},
    {ProfileContentKind::DECK, "Deck", MessageDefine::team_profile_title, MessageDefine::event_group_member_team},
}};

// The trophy tab's header offers the grade tips.
constexpr const char* kTrophyTipsKey = "Grade";

// Titles set without a tips key pass an empty one explicitly, so the key of the trophy tab is not
// carried over to the next tab's title.
void SetHeaderTitle(std::int32_t message, std::optional<std::string> tipsKey = std::nullopt) {
  if (App::Header::exists())
    App::Header::instance().SetTitle(MessageMasterAccessor::GetMessage(message), std::move(tipsKey));
}

// Accepts null because OnClickTabButton hides all five contents, including those whose tab was
// never opened.
void SetShown(Engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void C::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<C>("ProfileTopScene")
      .Field("_tabButtonArea", &C::_tabButtonArea)
      .Field("_tabButtonTemplate", &C::_tabButtonTemplate)
      .Field("_contentArea", &C::_contentArea)
      .Field("_selfProfileContentTemplate", &C::_selfProfileContentTemplate)
      .Field("_otherUserProfileContentTemplate", &C::_otherUserProfileContentTemplate)
      .Field("_playRecordContentTemplate", &C::_playRecordContentTemplate)
      .Field("_trophyListContentTemplate", &C::_trophyListContentTemplate)
      .Field("_deckContainerTemplate", &C::_deckContainerTemplate)
      .Field("_emblemContainerTemplate", &C::_emblemContainerTemplate)
      .Field("_cardImage", &C::_cardImage)
      .Field("_cardChangeButton", &C::_cardChangeButton);
}

void C::RemapReferences(const Engine::ReferenceMap& map) {
  _tabButtonArea.Remap(map);
  _tabButtonTemplate.Remap(map);
  _contentArea.Remap(map);
  _selfProfileContentTemplate.Remap(map);
  _otherUserProfileContentTemplate.Remap(map);
  _playRecordContentTemplate.Remap(map);
  _trophyListContentTemplate.Remap(map);
  _deckContainerTemplate.Remap(map);
  _emblemContainerTemplate.Remap(map);
  _cardImage.Remap(map);
  _cardChangeButton.Remap(map);
}

// Depends on _playerId, which Create fills, so the answer is meaningful only after Create has run.
bool C::IsSelfProfile() const { return _playerId == Game::VelmoSaveData::playerID(); }

void C::Create(Game::ParamPtr param) {
  auto own = std::dynamic_pointer_cast<ProfileParam>(param);
  Create(own ? own : std::make_shared<ProfileParam>());
}

void C::Create(std::shared_ptr<ProfileParam> param) {
  set_isLoadingFinish(false);
  // An empty player id stands for the own profile; storing the saved id in its place makes
  // IsSelfProfile true and gives the request a real id.
  _playerId = param && !param->playerId.empty() ? param->playerId : Game::VelmoSaveData::playerID();
  Load(param ? param->contentKind : ProfileContentKind::PROFILE);
}

void C::Load(ProfileContentKind firstKind) {
  const Engine::Handle<C> self(this);
  const auto failed = [self](IAPIRequest&, const APIErrorResponseData&) {
    if (C* page = self.get()) page->LoadFailed();
  };
  auto request = App::AppliAPIManager::CreateRequest<API::ProfileViewRequest>();
  if (!request) return LoadFailed();
  request->SetData(API::Profile::ViewPost{_playerId});
  request->Send(
      [self, firstKind](const std::shared_ptr<API::Profile::ViewResponse>& response) {
        C* page = self.get();
        if (!page) return;
        // An answer without any profile counts as a failed load; otherwise only the first entry is
        // used.
        if (!response || response->Profile.empty()) return page->LoadFailed();
        page->OnProfileReceived(response->Profile.front(), firstKind);
      },
      failed);
}

void C::OnProfileReceived(const Logic::Profile& profile, ProfileContentKind firstKind) {
  _profileInfo = profile;
  if (IsSelfProfile()) {
    // For the own profile the registration date and the deck come from the stored user data, so no
    // second request is needed and Build runs right away. A missing date becomes an empty text.
    _profileInfo.registeredAt = UserData::registeredAt().value_or(std::string());
    _profileDeck = UserData::GetWorkDeck(UserData::profileDeckNo(), 0);
    return Build(firstKind);
  }
  const Engine::Handle<C> self(this);
  auto request = App::AppliAPIManager::CreateRequest<API::DeckProfileRequest>();
  if (!request) return LoadFailed();
  API::DeckProfilePost post;
  post.playerId = _playerId;
  request->SetData(post);
  request->Send(
      [self, firstKind](const std::shared_ptr<API::DeckProfileResponse>& response) {
        C* page = self.get();
        if (!page) return;
        // The answer lists the cards beside the deck, so they are attached to the deck here. An
        // answer without a deck is no failure: the page is built all the same and _profileDeck
        // stays as it was, null on a first load.
        if (response && !response->User.Deck.Work.empty()) {
          auto deck = std::make_shared<Player::WorkDeck>(response->User.Deck.Work.front());
          deck->SetCardList(std::make_shared<const std::vector<Player::Card>>(response->User.Card));
          page->_profileDeck = std::move(deck);
        }
        page->Build(firstKind);
      },
      [self](IAPIRequest&, const APIErrorResponseData&) {
        if (C* page = self.get()) page->LoadFailed();
      });
}

// The error has been shown by the central policy: once it is read, the
// page goes back the way it came.
void C::LoadFailed() {
  // Loading ends on failure too. A page that was never built has no emblem container, so leaving
  // it this way saves nothing.
  set_isLoadingFinish(true);
  StartRoutine(Mission::LeaveWhenPopupsClose());
}

void C::Build(ProfileContentKind firstKind) {
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(App::HeaderType::Title);
  }
  SetHeaderTitle(MessageDefine::profile_title);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);

  const bool self = IsSelfProfile();
  const Engine::Handle<C> page(this);
  for (const Tab& tab : kTabs) {
    // The handle of the skipped trophy button stays empty, so TabOf returns null for it and
    // callers must check.
    if (tab.kind == ProfileContentKind::TROPHY_LIST && !self) continue;
    const App::TabButton* prototype = _tabButtonTemplate.get();
    if (!prototype) break;
    Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*prototype->gameObject(), _tabButtonArea.get());
    App::TabButton* button = made ? made->GetComponent<App::TabButton>() : nullptr;
    if (!button) continue;
    made->SetActive(true);
    made->SetName(tab.name);
    if (UI::ButtonBase* b = button->Button()) {
      b->SetText(MessageMasterAccessor::GetMessage(tab.label));
      b->onClick.AddListener([page, kind = tab.kind] {
        if (C* live = page.get()) live->OnClickTabButton(kind);
      });
    }
    switch (tab.kind) {
      case ProfileContentKind::PROFILE: _profileButton = Engine::Handle<App::TabButton>(button); break;
      case ProfileContentKind::PLAY_RECORD: _playRecordButton = Engine::Handle<App::TabButton>(button); break;
      case ProfileContentKind::TROPHY_LIST: _trophyListButton = Engine::Handle<App::TabButton>(button); break;
      case ProfileContentKind::EMBLEM: _emblemButton = Engine::Handle<App::TabButton>(button); break;
      case ProfileContentKind::DECK: _deckButton = Engine::Handle<App::TabButton>(button); break;
      case ProfileContentKind::NONE: break;
    }
  }
  // This button comes from the layout and is not made here, so the flag keeps another Build from
  // adding a second listener, which would open the card list twice per tap.
  if (!_connected) {
    _connected = true;
    Engine::GameObject* change = _cardChangeButton.get();
    if (UI::ButtonBase* button = change ? change->GetComponent<UI::ButtonBase>() : nullptr)
      button->onClick.AddListener([page] {
        if (C* live = page.get()) live->OnTapCardChangeButton();
      });
  }
  // Passes the check for an unchanged tab because _currentContentKind starts as NONE, so the first
  // tab takes the same path as a tap.
  OnClickTabButton(firstKind);
  if (self) _profileInfo.userEmblems.User.Emblem = UserData::Emblem();
  if (App::LargeCard* card = _cardImage.get()) {
    if (self) {
      for (const Player::Card& owned : UserData::Card()) {
        // The test for a positive id keeps an unset favourite of 0 from matching a card. Without a
        // match the card image is not initialized.
        if (owned.id > 0 && owned.id == UserData::profileFavoriteUserCardId()) {
          card->Initialize(owned);
          break;
        }
      }
    } else if (_profileInfo.profileFavoriteCardId > 0) {
      // Another player's card is known only by its card id and exceed count, not as an owned
      // record; the count is reduced to a flag, so 1 and 3 look the same.
      card->Initialize(_profileInfo.profileFavoriteCardId, _profileInfo.profileFavoriteCardExceed > 0);
    }
  }
  // Set last, since OnTransitionSceneRequest starts no save before loading has finished.
  set_isLoadingFinish(true);
}

App::TabButton* C::TabOf(ProfileContentKind kind) const {
  switch (kind) {
    case ProfileContentKind::PROFILE: return _profileButton.get();
    case ProfileContentKind::PLAY_RECORD: return _playRecordButton.get();
    case ProfileContentKind::TROPHY_LIST: return _trophyListButton.get();
    case ProfileContentKind::EMBLEM: return _emblemButton.get();
    case ProfileContentKind::DECK: return _deckButton.get();
    case ProfileContentKind::NONE: break;
  }
  return nullptr;
}

void C::OnClickTabButton(ProfileContentKind kind) {
  // A tap on the open tab changes nothing, so its content is not filled again.
  if (kind == _currentContentKind) return;
  // Another player's profile has no trophy tab.
  if (kind == ProfileContentKind::TROPHY_LIST && !IsSelfProfile()) return;
  _currentContentKind = kind;
  for (const Tab& tab : kTabs) {
    if (App::TabButton* button = TabOf(tab.kind)) button->SetIsSelected(false);
  }
  SetShown(_profileContent.get(), false);
  SetShown(_playRecordContent.get(), false);
  SetShown(_trophyListContent.get(), false);
  SetShown(_emblemContainer.get(), false);
  SetShown(_deckContainer.get(), false);
  if (App::TabButton* button = TabOf(kind)) button->SetIsSelected(true);
  ShowContent(kind);
  // Going from the own profile tab to the deck tab hides both the card image and the change
  // button; going on to the play record brings back only the image.
  SetShown(_cardImage.get(), kind != ProfileContentKind::EMBLEM && kind != ProfileContentKind::DECK);
  if (Engine::GameObject* change = _cardChangeButton.get())
    change->SetActive(IsSelfProfile() && kind == ProfileContentKind::PROFILE);
}

// Returns the content made earlier, or clones the template into the content area and remembers the
// clone in `made`. The handle is set only when the component was found, so after a missing
// template or component the next showing tries again. Callers must expect null.
template <class T>
T* C::Made(Engine::Handle<T>& made, const Engine::Handle<T>& prototype) {
  if (T* existing = made.get()) return existing;
  const T* source = prototype.get();
  if (!source) return nullptr;
  Engine::GameObject* object = Engine::Runtime::Current().Instantiate(*source->gameObject(), _contentArea.get());
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (component) made = Engine::Handle<T>(component);
  return component;
}

// Contents are filled on each showing, not just when made, so a tab opened again shows the current
// _profileInfo. If a content cannot be made, its case returns before the header title is touched.
void C::ShowContent(ProfileContentKind kind) {
  const bool self = IsSelfProfile();
  switch (kind) {
    case ProfileContentKind::PROFILE: {
      ProfileContent* content =
          Made(_profileContent, self ? _selfProfileContentTemplate : _otherUserProfileContentTemplate);
      if (!content) return;
      // Unsaved choices of the emblem tab show here already.
      if (self && _emblemContainer.get() && _emblemContainer->choice()) {
        // The marks go into the page's copy in _profileInfo, not into the stored emblems, so
        // IsEmblemChoiceChanged still sees the difference and leaving the page still saves it.
        for (Player::UserEmblem& emblem : _profileInfo.userEmblems.User.Emblem)
          emblem.isSet = _emblemContainer->choice()->IsChosen(emblem.masterId);
      }
      SetShown(content, true);
      content->Initialize(self);
      content->SetData(_profileInfo);
      SetHeaderTitle(MessageDefine::profile_title);
      return;
    }
    case ProfileContentKind::PLAY_RECORD: {
      PlayRecordContent* content = Made(_playRecordContent, _playRecordContentTemplate);
      if (!content) return;
      SetShown(content, true);
      content->SetData(_profileInfo);
      SetHeaderTitle(MessageDefine::profile_title);
      return;
    }
    case ProfileContentKind::TROPHY_LIST: {
      TrophyListContent* content = Made(_trophyListContent, _trophyListContentTemplate);
      if (!content) return;
      SetShown(content, true);
      content->Initialize();
      SetHeaderTitle(MessageDefine::profile_title, kTrophyTipsKey);
      return;
    }
    case ProfileContentKind::EMBLEM: {
      ProfileEmblemContainer* content = Made(_emblemContainer, _emblemContainerTemplate);
      if (!content) return;
      SetShown(content, true);
      content->Initialize(_profileInfo.userEmblems.User.Emblem, self);
      SetHeaderTitle(MessageDefine::ui_label_emblem);
      return;
    }
    case ProfileContentKind::DECK: {
      ProfileDeckContainer* content = Made(_deckContainer, _deckContainerTemplate);
      if (!content) return;
      SetShown(content, true);
      content->Initialize(_profileDeck, self);
      SetHeaderTitle(MessageDefine::event_group_member_team);
      return;
    }
    case ProfileContentKind::NONE: return;
  }
}

void C::OnTapCardChangeButton() {
  auto param = std::make_shared<App::CardListParam>();
  param->viewType = App::CardListParam::ViewType::List;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kCardListPageName, param);
}

// False until the emblem tab has been opened once, because the choice exists only after its
// container was initialized. The checks run in this order so that nothing empty is dereferenced.
bool C::IsEmblemChoiceChanged() const {
  const ProfileEmblemContainer* container = _emblemContainer.get();
  return IsSelfProfile() && container && container->choice() && container->choice()->IsChanged(UserData::Emblem());
}

void C::OnTransitionSceneRequest(const Game::HandlerParam& param) {
  // A request that arrives before loading is done, or while a save holds the page change, starts
  // no further save and lifts the hold.
  if (!isLoadingFinish() || _isStopEnabled) {
    _isStopEnabled = false;
    return;
  }
  // A change to this same page does not trigger a save, nor does a choice equal to the stored one.
  if (param.nextSceneName() == kPageName || !IsEmblemChoiceChanged()) return;
  SaveEmblems();
}

// The page change waits for the save's answer; a refused or failed save
// ends the wait too (its error popup has been shown by then), so the
// player is never held on a page that cannot be left.
void C::SaveEmblems() {
  auto request = App::AppliAPIManager::CreateRequest<API::EmblemSaveRequest>();
  if (!request) return;
  API::EmblemSavePost post;
  // Relies on IsEmblemChoiceChanged having returned true just before; the container and its choice
  // are used here without another check.
  post.userEmblemIds = _emblemContainer->choice()->UserEmblemIds();
  request->SetData(post);
  // Set before Send, so that an answer arriving during the call can clear it; set afterwards, it
  // would overwrite that and keep the page held.
  _isStopEnabled = true;
  const Engine::Handle<C> self(this);
  request->Send(
      [self](const auto&) {
        if (C* page = self.get()) page->_isStopEnabled = false;
      },
      [self](IAPIRequest&, const APIErrorResponseData&) {
        if (C* page = self.get()) page->_isStopEnabled = false;
      });
}

// A page destroyed before the answer comes must not go on reporting a stop; the callbacks can no
// longer reach it to clear the flag.
void C::OnDestroy() { _isStopEnabled = false; }

}  // namespace Velmo::Pages::Profile
