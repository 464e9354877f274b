// The home page's main button sets: each with the album badge and the two
// campaign balloons (lesson and work) that a running campaign of the home
// page fills (`MyPageCampaignBalloon`: title, value and description).
#pragma once

#include <string>

#include "app/widgets/badge.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "masterdata/records/home.h"

namespace Velmo::Pages::Home {

class MyPageCampaignBalloon : public Engine::ComponentBase<MyPageCampaignBalloon> {
 public:
  static void RegisterLayoutType();

  // The three texts by message name.
  void Initialize(const std::string& titleMessageId, const std::string& valueMessageId,
                  const std::string& descriptionMessageId);

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::Text> _valueText;
  Engine::Handle<Engine::Text> _descriptionText;
};

class MypageMainButtons : public Engine::ComponentBase<MypageMainButtons> {
 public:
  static void RegisterLayoutType();

  // The album badge shows "!" exactly when `showAlbumBadge`; then the
  // balloons (below).
  void Initialize(bool showAlbumBadge, const ::DTO::DTOCampaignMypageLesson& lessonCampaign,
                  const ::DTO::DTOCampaignMypageWork& workCampaign);
  // Each balloon shows only for a campaign row (id above 0).
  void InitializeCampaign(const ::DTO::DTOCampaignMypageLesson& lessonCampaign,
                          const ::DTO::DTOCampaignMypageWork& workCampaign);
  // The badge animation under the album badge, when there is one.
  void SetBadgeAnimationsPlayState(bool play);

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  Engine::Handle<App::Badge> _albumBadge;
  Engine::Handle<MyPageCampaignBalloon> _lessonBalloon;
  Engine::Handle<MyPageCampaignBalloon> _workBalloon;
};

}  // namespace Velmo::Pages::Home
