// TipsPopup: the paged help popup. It collects every tip of one page key
// from one tip table (the common tips, a running event's tips, or the tips
// of a voting, freebie or challenge-board campaign), in table order, and
// pages through them in a swap carousel with back and next arrows or by
// swiping. Each of the carousel's two page objects carries a TipsPopupItem
// that shows one tip: a picture (the page stays transparent until it has
// loaded) and a text. A bundle popup; its openers are in PopupManager.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"
#include "ui/swap_object_constroller.h"

namespace Velmo::UI {

class TipsPopupItem : public Engine::ComponentBase<TipsPopupItem> {
 public:
  static constexpr const char* EVENT_TIPS_PATH_FORMAT = "partial/textures/zemra/event_tips/{0}/{1}";
  static constexpr const char* VOTING_TIPS_PATH_FORMAT = "partial/textures/zemra/campaign_tips/voting/{0}/{1}";
  static constexpr const char* FREEBIE_TIPS_PATH_FORMAT = "partial/textures/zemra/campaign_tips/freebie/{0}/{1}";
  static constexpr const char* CHALLENGE_BOARD_TIPS_PATH_FORMAT =
      "partial/textures/zemra/campaign_tips/challengeboard/{0}/{1}";
  static constexpr const char* TIPS_PATH_FORMAT = "initial/textures/tips/{0}";

  static void RegisterLayoutType();

  // A common tip for an event id of 0 or less, else one of the event's.
  void Initialize(int tipId, int eventId);
  // A campaign's tip; a campaign id of 0 or less reads the common table.
  void InitializeVotingTips(int tipId, int campaignId);
  void InitializeFreebieTips(int tipId, int campaignId);
  void InitializeChallengeBoardTips(int tipId, int campaignId);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _description.Remap(map);
    _image.Remap(map);
    _canvasGroup.Remap(map);
  }

  Engine::Handle<Engine::Text> _description;
  Engine::Handle<Engine::Image> _image;
  Engine::Handle<Engine::CanvasGroup> _canvasGroup;

 private:
  template <class Accessor>
  void InitializeCampaignTips(int tipId, int campaignId, Accessor& table, const char* pathFormat);
  void Show(const std::string& picturePath, const std::string& text);
};

struct TipsPopupParam {
  enum class NewTipsType { None = 0, Voting = 2, Freebie = 3, ChallengeBoard = 4 };
  NewTipsType tipsType = NewTipsType::None;
  int referenceId = 0;  // the campaign id of the campaign types
  std::string pageKey;
  int eventId = 0;  // for None: 0 or less for the common tips
};

class TipsPopup : public Engine::ComponentBase<TipsPopup, PopupBase<TipsPopupParam>> {
 public:
  using Param = TipsPopupParam;
  using NewTipsType = TipsPopupParam::NewTipsType;

  static void RegisterLayoutType();

  void Initialize(Param param) override;
  void InitMembers(int currentId, int sideId, Engine::GameObject* current, Engine::GameObject* side);
  void UpdateCurrentMember(int currentId, Engine::GameObject* page);
  void UpdateSideMember(int sideId, Engine::GameObject* page);
  void OnClickedBack();
  void OnClickedNext();

  const std::vector<int>& tipsIdList() const { return _tipsIdList; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _swapConstroller.Remap(map);
    _leftArrow.Remap(map);
    _rightArrow.Remap(map);
  }

  Engine::Handle<SwapObjectConstroller> _swapConstroller;
  Engine::Handle<Engine::GameObject> _leftArrow;
  Engine::Handle<Engine::GameObject> _rightArrow;

 private:
  void ConnectArrows();
  void Fill(int tipId, Engine::GameObject* page) const;

  std::vector<int> _tipsIdList;
  int _eventId = 0;
  Param _param;
};

}  // namespace Velmo::UI
