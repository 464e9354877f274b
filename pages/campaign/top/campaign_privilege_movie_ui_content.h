// The privilege movie campaign's content on the campaign page: ready at
// once, with a notice button and a play button. Play reports the viewing
// to the game server first and, once the server has accepted it, opens
// the streaming movie page on the movie site's address (the settings
// file's movie address) followed by the movie's file name.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "pages/campaign/top/campaign_ui_content.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Campaign {

class CampaignPrivilegeMovieUiContent : public Engine::ComponentBase<CampaignPrivilegeMovieUiContent>,
                                        public IInitCampaignUiContent {
 public:
  static constexpr const char* kStreamingPage = "streaming_movie/index";

  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _noticeButton;
  Engine::Handle<UI::ButtonBase> _playButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _noticeButton.Remap(map);
    _playButton.Remap(map);
  }

  void Initialize(std::shared_ptr<CampaignUiContentParamBase> param) override;
  void OnClickCampaignNotice();
  void OnClickPlayStreamingMovie();

  const CampaignPrivilegeMovieUiContentParam* param() const { return _param.get(); }

 private:
  std::shared_ptr<CampaignPrivilegeMovieUiContentParam> _param;
};

}  // namespace Velmo::Pages::Campaign
