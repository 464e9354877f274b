// The profile page "profile/top": one player's profile in five tabs (the
// profile, the play record, the trophies (own profile only), the emblems
// and the profile deck). It asks the server for the profile (and, for
// another player, for that player's profile deck) before it shows
// anything; each tab's content is made on its first showing and kept for
// the visit. On the own profile the player chooses the emblems shown and
// edits the texts; leaving for another page saves a changed emblem choice
// while the page change waits, and the wait ends with the answer whether
// the save was stored or refused. A failed load leaves the page the way it
// came once the error has been read.
#pragma once

#include <memory>
#include <string>

#include "app/widgets/large_card.h"
#include "app/widgets/tab_button.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "framework/scene/transition_stopper.h"
#include "pages/profile/shared/profile_param.h"
#include "pages/profile/top/profile_contents.h"
#include "pages/profile/top/profile_emblems.h"
#include "player/records/deck.h"
#include "player/records/progress.h"

namespace Velmo::Pages::Profile {

class ProfileTopScene : public Engine::ComponentBase<ProfileTopScene, Game::PageSceneRoot<ProfileParam>>,
                        public Game::IChangeSceneRequestStopper,
                        public Game::ITransitionPageSceneRequestEventHandler {
 public:
  static constexpr const char* kPageName = ProfileParam::kPageName;
  static constexpr const char* kCardListPageName = "cardlist";

  static void RegisterLayoutType();

  using Game::PageSceneRoot<ProfileParam>::Create;
  // Another parameter type, or none, opens the player's own profile.
  void Create(Game::ParamPtr param) override;
  void Create(std::shared_ptr<ProfileParam> param) override;

  bool isStopEnable() const override { return _isStopEnabled; }
  void OnTransitionSceneRequest(const Game::HandlerParam& param) override;

  void OnClickTabButton(ProfileContentKind kind);
  void OnTapCardChangeButton();

  bool IsSelfProfile() const;
  ProfileContentKind currentContentKind() const { return _currentContentKind; }
  const Logic::Profile& profileInfo() const { return _profileInfo; }
  ProfileEmblemContainer* emblemContainer() const { return _emblemContainer.get(); }
  TrophyListContent* trophyListContent() const { return _trophyListContent.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  void Load(ProfileContentKind firstKind);
  void OnProfileReceived(const Logic::Profile& profile, ProfileContentKind firstKind);
  void Build(ProfileContentKind firstKind);
  void LoadFailed();
  void ShowContent(ProfileContentKind kind);
  App::TabButton* TabOf(ProfileContentKind kind) const;
  bool IsEmblemChoiceChanged() const;
  void SaveEmblems();
  template <class T>
  T* Made(Engine::Handle<T>& made, const Engine::Handle<T>& prototype);

  Engine::Handle<Engine::GameObject> _tabButtonArea;
  Engine::Handle<App::TabButton> _tabButtonTemplate;
  Engine::Handle<Engine::GameObject> _contentArea;
  Engine::Handle<ProfileContent> _selfProfileContentTemplate;
  Engine::Handle<ProfileContent> _otherUserProfileContentTemplate;
  Engine::Handle<PlayRecordContent> _playRecordContentTemplate;
  Engine::Handle<TrophyListContent> _trophyListContentTemplate;
  Engine::Handle<ProfileDeckContainer> _deckContainerTemplate;
  Engine::Handle<ProfileEmblemContainer> _emblemContainerTemplate;
  Engine::Handle<App::LargeCard> _cardImage;
  Engine::Handle<Engine::GameObject> _cardChangeButton;

  Engine::Handle<App::TabButton> _profileButton;
  Engine::Handle<App::TabButton> _playRecordButton;
  Engine::Handle<App::TabButton> _trophyListButton;
  Engine::Handle<App::TabButton> _emblemButton;
  Engine::Handle<App::TabButton> _deckButton;
  Engine::Handle<ProfileContent> _profileContent;
  Engine::Handle<PlayRecordContent> _playRecordContent;
  Engine::Handle<TrophyListContent> _trophyListContent;
  Engine::Handle<ProfileEmblemContainer> _emblemContainer;
  Engine::Handle<ProfileDeckContainer> _deckContainer;

  std::string _playerId;
  ProfileContentKind _currentContentKind = ProfileContentKind::NONE;
  Logic::Profile _profileInfo;
  std::shared_ptr<Player::Deck> _profileDeck;
  bool _isStopEnabled = false;
  bool _connected = false;
};

}  // namespace Velmo::Pages::Profile
