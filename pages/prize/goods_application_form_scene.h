// The prize-winner application form "real_event_application/index", opened
// with history by the lottery result page and the campaigns: it reads the
// stored application, then shows one of its five contents (input, address
// search, confirmation, finished, expired) and registers the application.
// The page runs in portrait; every way out (the logout buttons, the back
// key, a page change from outside) restores landscape-left when the page
// goes, and clears the application record from the parameter kept in the
// history. The personal values live in this page's objects only.
//
// A stored-application request that fails, or gives no answer within
// kLoadWaitSeconds, ends the page through the title page as the error
// policy does.
#pragma once

#include <memory>

#include "app/navigation/prize_page_params.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "net/endpoints/prize/personal_requests.h"
#include "pages/prize/applicant_contents.h"

namespace Velmo::Pages::Prize {

class ApplicantFormContent;
class ApplicantFormAddressSearchContent;

class GoodsApplicationFormScene
    : public Engine::ComponentBase<GoodsApplicationFormScene, Game::PageSceneRoot<App::GoodsApplicationFormSceneParam>>,
      public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = "real_event_application/index";
  static constexpr double kLoadWaitSeconds = 30.0;
  static constexpr int kPrivacyPolicyNotation = 32;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  using Game::PageSceneRoot<App::GoodsApplicationFormSceneParam>::Create;
  void Create(std::shared_ptr<App::GoodsApplicationFormSceneParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  void ChangeFormState(ContentType state);
  ContentType formState() const { return _formState; }
  void ActivatePolicyPrivacyForm(bool isActive);
  void OnCLickClosePrivacyForm() { ActivatePolicyPrivacyForm(false); }
  // The chosen street result goes into the input content.
  void SetKoreaAddressSearchData(const API::PersonalSearchResult& result);
  // Fields the server rejected: back to the input, each with its warning.
  void ShowRejectedFields(const std::vector<API::PersonalConfirmInputInfo>& rejected);

  App::GoodsApplicationFormSceneParam& param() { return *_param; }
  Logic::EventRegistryInformation& registryInfo() { return _param->registryInfo; }
  ApplicantFormContent* formContent() const;

 protected:
  void OnDestroy() override;

 private:
  void OnInfo(const API::PersonalInfoResponse& response);
  Engine::Routine WaitForInfo(std::shared_ptr<bool> answered);
  RealGoodsApplicantContentBase* Content(int index) const;

  std::shared_ptr<App::GoodsApplicationFormSceneParam> _param;
  ContentType _formState = ContentType::NONE;
  // Input, confirmation, finished, error, address search: the order the
  // contents are set up and shown in.
  Engine::Handle<RealGoodsApplicantContentBase> _contents[5];
  Engine::Handle<Engine::GameObject> _privacyPolicyForm;
  Engine::Handle<Engine::Text> _privacyPolicyText;
  Engine::Handle<UI::ButtonBase> _privacyCloseButton;
  Engine::Handle<Engine::GameObject> _canvas;
};

}  // namespace Velmo::Pages::Prize
