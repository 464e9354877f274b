/*
 * Runs a campaign panel with two buttons, one for a notice and one for a streamed movie.
 * Initialize keeps the parameter, connects the buttons, tells the caller it has finished and
 * starts the music; the rest happens on taps. A tap on play sends the campaign's id, and the
 * success callback passes the movie's address to the streaming page.
 */
#include "pages/campaign/top/campaign_privilege_movie_ui_content.h"

#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/streaming_param.h"
#include "app/settings/appli_save_data.h"
#include "app/sound/appli_sound_manager.h"
#include "app/sound/sound_enums.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/campaign/campaign_requests.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Campaign {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// Ties a button to a member function through a handle, so a tap after the panel is gone does
// nothing; a missing button is skipped. Each call adds one more listener, so Initialize should run
// once per panel or a tap would act twice.
template <class Self>
void Connect(Self* self, const Engine::Handle<UI::ButtonBase>& button, void (Self::*action)()) {
  UI::ButtonBase* target = button.get();
  if (!target) return;
  const Engine::Handle<Self> owner(self);
  target->onClick.AddListener([owner, action] {
    if (Self* content = owner.get()) (content->*action)();
  });
}

}  // namespace

void CampaignPrivilegeMovieUiContent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CampaignPrivilegeMovieUiContent>("CampaignPrivilegeMovieUiContent")
      .Field("_noticeButton", &CampaignPrivilegeMovieUiContent::_noticeButton)
      .Field("_playButton", &CampaignPrivilegeMovieUiContent::_playButton);
}

void CampaignPrivilegeMovieUiContent::Initialize(std::shared_ptr<CampaignUiContentParamBase> param) {
  _param = std::dynamic_pointer_cast<CampaignPrivilegeMovieUiContentParam>(param);
  // A parameter of another kind leaves an empty default, which the play button can still read.
  if (!_param) _param = std::make_shared<CampaignPrivilegeMovieUiContentParam>();
  Connect(this, _noticeButton, &CampaignPrivilegeMovieUiContent::OnClickCampaignNotice);
  Connect(this, _playButton, &CampaignPrivilegeMovieUiContent::OnClickPlayStreamingMovie);
  // Asks the parameter as passed, not `_param`, so the caller is told even when the cast above
  // failed.
  if (param && param->FinishedCallback) param->FinishedCallback();
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Mypage);
}

void CampaignPrivilegeMovieUiContent::OnClickCampaignNotice() {
  if (!UI::PopupManager::exists()) return;
  UI::PopupManager::instance().OpenMessagePopup(
      MessageMasterAccessor::GetMessage("privilege_movie_notice_popup_title"),
      MessageMasterAccessor::GetMessage("privilege_movie_notice_popup_content"));
}

// Every tap reports the viewing again; the movie opens only once the
// server has accepted the report. A failed report is the error policy's.
void CampaignPrivilegeMovieUiContent::OnClickPlayStreamingMovie() {
  auto request = App::AppliAPIManager::CreateRequest<API::CampaignPrivilegeMovieShowRequest>();
  // `_param` is null until Initialize has run; a tap before that sends nothing.
  if (!request || !_param) return;
  API::CampaignIdPost post;
  post.campaignId = _param->campaignId;
  request->SetData(post);
  const Engine::Handle<CampaignPrivilegeMovieUiContent> self(this);
  request->Send(
      [self](const auto&) {
        // The reply may arrive after the panel has been removed, and then no page change follows.
        CampaignPrivilegeMovieUiContent* content = self.get();
        if (!content) return;
        auto stream = std::make_shared<Story::StreamingParam>();
        // The two parts are joined as they stand, with no slash added, so one of them has to bring
        // it.
        stream->moviePath = App::AppliSaveData::Url().movieUrl + content->_param->moviePath;
        Game::AppliSceneManager::instance().ChangePageSceneHistory(kStreamingPage, std::move(stream));
      },
      nullptr);
}

}  // namespace Velmo::Pages::Campaign
