/*
 * Works out which beginner mission to show from the master table and the player's records, and
 * rebuilds the page from them on each refresh. Create sends the info request, and its success
 * callback runs UpdateUI, which stores the mission in _currentChallenge; both buttons later act on
 * that stored copy. A claim sorts the returned rewards into one or two popups shown in turn, and
 * closing the first either refreshes the page or opens the second. Callbacks that touch the page
 * hold a handle and resolve it when they run, because the page may be gone before a response
 * arrives or a popup closes.
 */
#include "pages/mission/beginner/challenge_beginner_scene.h"

#include <algorithm>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/widgets/header.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/challenge/challenge_requests.h"
#include "pages/mission/shared/mission_links.h"
#include "player/store/user_data.h"
#include "ui/footer.h"

namespace Velmo::Pages::Mission {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;
using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;
using Player::UserData;

// Searches the player's beginner records by mission id and gives null when the mission has none.
// The pointer leads into the stored records, so use it at once and don't keep it across a request
// that may change them.
const Player::UserChallengeBeginner* RecordOf(std::int32_t missionId) {
  const auto& records = UserData::data().Challenge.Achieve.Beginner;
  const auto found = std::find_if(records.begin(), records.end(),
                                  [missionId](const auto& record) { return record.challengeBeginnerId == missionId; });
  return found == records.end() ? nullptr : &*found;
}

// Switches the whole game object rather than the button's enabled state. A handle that resolves to
// nothing is skipped.
void SetShown(const Engine::Handle<UI::ButtonBase>& handle, bool shown) {
  if (UI::ButtonBase* button = handle.get()) button->gameObject()->SetActive(shown);
}

}  // namespace

std::int32_t CurrentBeginnerId() {
  // The start value is the answer for a player who has received nothing, so it relies on the
  // series starting at id 1.
  std::int32_t current = 1;
  // Every row is visited: the last received one decides, not the first gap.
  for (const auto& row : MasterDataAccessor::challengeBeginner().All()) {
    const Player::UserChallengeBeginner* record = RecordOf(row.id);
    // With rows 1, 2, 3, 4 and steps received on 1 and 3, current goes 1, 2, 4, although mission 2
    // is still open. Once the last row is received the result is one past its id, here 5, which
    // has no row in the table.
    if (record && record->receivedStep >= 1) current = row.id + 1;
  }
  return current;
}

void ChallengeBeginnerScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ChallengeBeginnerScene>("ChallengeBeginnerScene")
      .Field("_progressSlider", &ChallengeBeginnerScene::_progressSlider)
      .Field("_rewardIconList", &ChallengeBeginnerScene::_rewardIconList)
      .Field("_challengeButton", &ChallengeBeginnerScene::_challengeButton)
      .Field("_receiveButton", &ChallengeBeginnerScene::_receiveButton)
      .Field("_descriptionText", &ChallengeBeginnerScene::_descriptionText)
      .Field("_howToText", &ChallengeBeginnerScene::_howToText)
      .Field("_progressText", &ChallengeBeginnerScene::_progressText)
      .Field("_statusText", &ChallengeBeginnerScene::_statusText);
}

void ChallengeBeginnerScene::ConnectButtons() {
  // AddListener adds to what is already there, so a second pass would make one tap act twice.
  if (_connected) return;
  _connected = true;
  const Engine::Handle<ChallengeBeginnerScene> self(this);
  if (UI::ButtonBase* receive = _receiveButton.get()) {
    receive->onClick.AddListener([self] {
      if (ChallengeBeginnerScene* page = self.get()) page->OnClickedReceive();
    });
  }
  if (UI::ButtonBase* link = _challengeButton.get()) {
    link->onClick.AddListener([self] {
      // The mission is read when the button is tapped, so this one listener also serves the
      // missions that later refreshes put in _currentChallenge.
      if (ChallengeBeginnerScene* page = self.get()) FollowMissionLink(page->_currentChallenge);
    });
  }
}

// The page counts as loading until the info request ends. The three ways out, no request, success
// and error, all set the flag back to true.
void ChallengeBeginnerScene::Create() {
  set_isLoadingFinish(false);
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(App::HeaderType::Home);
    header.SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::challenge_title));
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  ConnectButtons();
  const Engine::Handle<ChallengeBeginnerScene> self(this);
  // Shared by the missing request and the server error. Loading is marked finished first, then the
  // routine takes the player off the page once the popups are closed.
  auto failed = [self] {
    if (ChallengeBeginnerScene* page = self.get()) {
      page->set_isLoadingFinish(true);
      page->StartRoutine(LeaveWhenPopupsClose());
    }
  };
  auto request = App::AppliAPIManager::CreateRequest<API::ChallengeInfoRequest>();
  if (!request) return failed();
  request->Send(
      [self](const auto&) {
        if (ChallengeBeginnerScene* page = self.get()) {
          page->set_isLoadingFinish(true);
          page->UpdateUI();
        }
      },
      [failed](IAPIRequest&, const APIErrorResponseData&) { failed(); });
}

// Reads the records anew on each call, so it has to run after they change: here after the info
// response and after the reward popup closes.
void ChallengeBeginnerScene::UpdateUI() {
  const std::int32_t current = CurrentBeginnerId();
  const Player::UserChallengeBeginner* record = RecordOf(current);
  // A mission without a record is built with a value of 0, so a mission not yet begun needs no
  // record of its own.
  _currentChallenge = Logic::Challenge(EnumList::ChallengeType::Beginner, current, 0, record ? record->value : 0);
  const Logic::Challenge& challenge = _currentChallenge;
  ShowProgress(challenge, _progressSlider.get(), _progressText);
  ShowRewardIcons(challenge, _rewardIconList);
  SetText(_descriptionText, challenge.Description());
  SetText(_howToText, challenge.howTo ? MessageMasterAccessor::GetMessage(challenge.howTo->str()) : "");
  const auto total = static_cast<std::int32_t>(MasterDataAccessor::challengeBeginner().All().size());
  // The count done is derived from the id, not counted, so it relies on ids running 1, 2, 3 in
  // table order. With 10 missions and the third received last, current is 4 and the text gets 3
  // and 10; after the tenth, current is 11 and it gets 10 and 10.
  SetText(_statusText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction, {current - 1, total}));
  const bool claimable = challenge.CanReceiveReward();
  SetShown(_receiveButton, claimable);
  // The claim button takes precedence, so the two are not shown together. A mission that is
  // neither claimable nor has a link target shows no button at all.
  SetShown(_challengeButton, !claimable && challenge.transition && !challenge.transition->empty());
}

void ChallengeBeginnerScene::OnClickedReceive() {
  // Drops taps while a claim is under way, and checks the stored mission again instead of relying
  // on the button being hidden.
  if (_claiming || !_currentChallenge.CanReceiveReward()) return;
  auto request = App::AppliAPIManager::CreateRequest<API::ChallengeReceiveRequest>();
  if (!request) return;
  API::ChallengeReceivePost post;
  post.challengeType = API::ChallengeTypeName(API::ChallengeType::Beginner);
  post.challengeDetailIds = {_currentChallenge.detailId};
  request->SetData(post);
  // Set only once the request exists, since from here on just the two callbacks clear it. Setting
  // it before the early returns above would block further claims.
  _claiming = true;
  const Engine::Handle<ChallengeBeginnerScene> self(this);
  request->Send(
      [self](const std::shared_ptr<API::ChallengeReceiveResponse>& response) {
        ChallengeBeginnerScene* page = self.get();
        if (!page) return;
        page->_claiming = false;
        std::vector<Logic::Reward> own;
        std::vector<Logic::Reward> completion;
        if (response && response->Reward) {
          // One response carries both kinds of reward. Two rewards of the mission and one for
          // completing the series give two entries in own and one in completion, in the order
          // received.
          for (const Logic::Reward& reward : *response->Reward)
            (reward.IsBeginnerChallengeCompleteReason() ? completion : own).push_back(reward);
        }
        // The second popup is opened from the first one's closing callback, so the completion
        // rewards come after the mission's own. The lambda is mutable because it moves completion
        // out, which makes it good for a single run.
        OpenMissionRewards(std::move(own), MessageDefine::challenge_reward_status_receive,
                           [self, completion = std::move(completion)]() mutable {
                             if (completion.empty()) {
                               if (ChallengeBeginnerScene* shown = self.get()) shown->UpdateUI();
                               return;
                             }
                             OpenMissionRewards(std::move(completion),
                                                MessageDefine::dialog_challenge_beginner_complete_message, [] {
                                                  // This branch leaves for the home page, so it does
                                                  // not refresh the mission view. It uses no handle to
                                                  // the page and works even if the page has gone.
                                                  if (Game::AppliSceneManager::exists())
                                                    Game::AppliSceneManager::instance().ChangePageScene("mypage");
                                                });
                           });
      },
      [self](IAPIRequest&, const APIErrorResponseData&) {
        // A failed claim only releases the lock. The mission and its claim button stay as they
        // were, so the player can tap again.
        if (ChallengeBeginnerScene* page = self.get()) page->_claiming = false;
      });
}

}  // namespace Velmo::Pages::Mission
