/*
 * Puts message texts into the campaign balloons and switches the home page's album badge and
 * balloons on or off. Initialize sets the badge and passes both campaign rows to
 * InitializeCampaign, which can also be called by itself to refresh the balloons. Awake demands
 * the badge and both balloons, so the later methods use them without a test.
 */
#include "pages/home/widgets/mypage_main_buttons.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_master_accessor.h"
#include "ui/animator_helpers.h"

namespace Velmo::Pages::Home {

using ::DTO::Accessor::MessageMasterAccessor;

void MyPageCampaignBalloon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MyPageCampaignBalloon>("MyPageCampaignBalloon")
      .Field("_titleText", &MyPageCampaignBalloon::_titleText)
      .Field("_valueText", &MyPageCampaignBalloon::_valueText)
      .Field("_descriptionText", &MyPageCampaignBalloon::_descriptionText);
}

void MyPageCampaignBalloon::RemapReferences(const Engine::ReferenceMap& map) {
  _titleText.Remap(map);
  _valueText.Remap(map);
  _descriptionText.Remap(map);
}

void MyPageCampaignBalloon::Initialize(const std::string& titleMessageId, const std::string& valueMessageId,
                                       const std::string& descriptionMessageId) {
  // Each text may be absent from the layout and is then skipped; the other texts are still filled.
  const auto fill = [](Engine::Handle<Engine::Text>& text, const std::string& name) {
    if (Engine::Text* t = text.get()) t->text = MessageMasterAccessor::GetMessage(name);
  };
  fill(_titleText, titleMessageId);
  fill(_valueText, valueMessageId);
  fill(_descriptionText, descriptionMessageId);
}

void MypageMainButtons::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MypageMainButtons>("MypageMainButtons")
      .Field("_albumBadge", &MypageMainButtons::_albumBadge)
      .Field("_lessonBalloon", &MypageMainButtons::_lessonBalloon)
      .Field("_workBalloon", &MypageMainButtons::_workBalloon);
}

void MypageMainButtons::RemapReferences(const Engine::ReferenceMap& map) {
  // The same three handles as in RegisterLayoutType; a handle added there needs its line here too.
  _albumBadge.Remap(map);
  _lessonBalloon.Remap(map);
  _workBalloon.Remap(map);
}

void MypageMainButtons::Awake() {
  if (!_albumBadge || !_lessonBalloon || !_workBalloon)
    throw std::logic_error("main buttons: the layout lacks the album badge or a campaign balloon");
}

void MypageMainButtons::Initialize(bool showAlbumBadge, const ::DTO::DTOCampaignMypageLesson& lessonCampaign,
                                   const ::DTO::DTOCampaignMypageWork& workCampaign) {
  _albumBadge->gameObject()->SetActive(showAlbumBadge);
  // The exclamation mark is asked for only after the badge is active; a hidden badge is otherwise
  // left as it was.
  if (showAlbumBadge) _albumBadge->ShowExclamation();
  InitializeCampaign(lessonCampaign, workCampaign);
}

void MypageMainButtons::InitializeCampaign(const ::DTO::DTOCampaignMypageLesson& lessonCampaign,
                                           const ::DTO::DTOCampaignMypageWork& workCampaign) {
  // Both are hidden first, so a balloon left from an earlier call goes away. With a lesson id of 7
  // and a work id of 0, only the lesson balloon comes back.
  _lessonBalloon->gameObject()->SetActive(false);
  _workBalloon->gameObject()->SetActive(false);
  if (lessonCampaign.id > 0) {
    _lessonBalloon->gameObject()->SetActive(true);
    _lessonBalloon->Initialize(lessonCampaign.titleMessageId, lessonCampaign.valueMessageId,
                               lessonCampaign.descriptionMessageId);
  }
  if (workCampaign.id > 0) {
    _workBalloon->gameObject()->SetActive(true);
    _workBalloon->Initialize(workCampaign.titleMessageId, workCampaign.valueMessageId,
                             workCampaign.descriptionMessageId);
  }
}

void MypageMainButtons::SetBadgeAnimationsPlayState(bool play) {
  // Looked up at each call, so no handle has to be stored or remapped; without an animation the
  // call does nothing.
  auto* animation = _albumBadge->gameObject()->GetComponentInChildren<UI::BadgeAnimation>();
  if (!animation) return;
  if (play) {
    animation->Play();
  } else {
    animation->Stop();
  }
}

}  // namespace Velmo::Pages::Home
