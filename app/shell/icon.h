// The square reward icon of reward lists, shop entries, mission rewards and
// decks: a reward of any type (picture, frame, count), a shop set picture,
// a voting choice, or an empty slot, optionally tappable. Each Create
// re-fills the icon; the picture of the latest call wins even when an
// earlier one finishes loading later (the sprite loader's rule).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/logic/shop_rules.h"
#include "player/records/card.h"
#include "ui/button_base.h"
#include "ui/card_attribute_image.h"
#include "ui/reward_icon.h"

namespace Velmo::App {

class Icon : public Engine::ComponentBase<Icon>, public UI::IRewardIcon {
 public:
  // The folder of a voting campaign's choice pictures: {0} the campaign
  // id, {1} the picture name.
  static constexpr const char* VOTING_SELECTION_PATH_FORMAT =
      "partial/textures/zemra/campaign/voting/{0}/universal/{1}";

  Engine::Handle<Engine::Image> _frameImage;  // optional
  Engine::Handle<Engine::Image> IconIm;
  Engine::Handle<Engine::Text> count;
  Engine::Handle<Engine::Text> level;  // optional
  Engine::Handle<Engine::GameObject> newIcon;
  Engine::Handle<Engine::Image> _newImage;
  Engine::Handle<Engine::GameObject> _empty;
  // The card attribute mark; cards show it, other rewards hide it.
  Engine::Handle<UI::CardAttributeImage> _attributeImage;
  Engine::Handle<Engine::Text> _exceedText;
  Engine::Handle<UI::ButtonBase> clickable;

  // Adds the button on first request, working on the picture.
  UI::ButtonBase* Clickable();

  // A reward: its type (`EnumList::RewardType`), master id and count.
  void Create(int rewardType, int masterId, int rewardCount);
  void CreateRewardIcon(int rewardType, int masterId, int rewardCount) override {
    Create(rewardType, masterId, rewardCount);
  }
  // An event-shop entry shows its set picture, an entry of exactly one
  // reward that reward; any other entry leaves the icon as it is.
  void Create(const Logic::ShopItem& item);
  // An owned card: the limit-break picture unless the player switched it
  // back, the limit-break count, the level when asked, the new mark.
  void Create(const Player::Card& card, bool isNew, bool showLevel);
  void CreateSet(const std::string& pictureName);
  void CreateVotingSelectionIcon(const std::string& pictureName, int votingCampaignId);
  void CreateDummy();
  // The "new" mark takes the pixel size of its picture.
  void SetNewIconNativeSize();

  void RemapReferences(const Engine::ReferenceMap& map) override;

  static void RegisterLayoutType();
};

}  // namespace Velmo::App
