/*
 * Turns a campaign's kind and number into a bundle name, loads that bundle and places its layout,
 * in a chain of callbacks that starts in Create and ends when the content reports ready. A freebie
 * campaign first runs a routine that holds the chain back until its terms are agreed to. Failures
 * along the way meet in GiveUp, which only marks the page; Update takes the step back later and
 * also counts the time-out. The callbacks hold a handle to the page, not a bare pointer, because
 * an answer can come after the page is gone, and _givenUp keeps a late one from showing content.
 */
#include "pages/campaign/top/campaign_top_scene.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/navigation/appli_scene_manager.h"
#include "app/popups/notice_popup_openers.h"
#include "app/settings/appli_save_data.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Campaign {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

// Shared by all instances and not const, so the bound can be changed while the program runs.
double CampaignTopScene::loadTimeOutSeconds = CampaignTopScene::kDefaultLoadTimeOutSeconds;

namespace {

// Compared exactly, case included: privilegeMovie has a capital where the other kinds are all
// lower case.
constexpr const char* kVoting = "voting";
constexpr const char* kFreebie = "freebie";
constexpr const char* kChallengeBoard = "challenge_board";
constexpr const char* kPrivilegeMovie = "privilegeMovie";

// A missing popup manager counts as no popup, so Update is not held up where none exists.
bool NoPopupOpen() { return !UI::PopupManager::exists() || UI::PopupManager::instance().OpenedPopupCount() == 0; }

}  // namespace

void CampaignTopScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CampaignTopScene>("CampaignTopScene");
}

std::string CampaignTopScene::GetUiPath(const std::string& campaignType) {
  if (campaignType == kVoting) return VOTING_UI_CONTENT_PATH;
  if (campaignType == kFreebie) return FREEBIE_UI_CONTENT_PATH;
  if (campaignType == kChallengeBoard) return CHALLENGE_BOARD_CONTENT_PATH;
  if (campaignType == kPrivilegeMovie) return PRIVILEGE_MV_UI_CONTENT_PATH;
  return {};
}

std::string CampaignTopScene::ContentBundleName(const App::CampaignTopSceneParam& param) {
  std::string name = GetUiPath(param.campaignType);
  // Must come before the replace: an empty name has no {0}, and replacing at the position find
  // then returns would throw.
  if (name.empty()) return name;
  // A movie layout number other than 0 wins whatever the kind is. Kind freebie with manager id 12
  // and prefabId 0 gives partial/page/campaign/freebie/12; kind privilegeMovie with prefabId 7
  // gives partial/page/campaign/privilege_movie/7.
  const std::int32_t number =
      param.privilegeMovieInfo.prefabId != 0 ? param.privilegeMovieInfo.prefabId : param.managerId;
  return name.replace(name.find("{0}"), 3, std::to_string(number));
}

std::shared_ptr<CampaignUiContentParamBase> CampaignTopScene::GetContentParam(const App::CampaignTopSceneParam& param) {
  const std::string& kind = param.campaignType;
  if (kind == kVoting) return std::make_shared<CampaignVotingUiContentParam>();
  if (kind == kFreebie) return std::make_shared<CampaignFreebieUiContentParam>();
  if (kind == kChallengeBoard) return std::make_shared<CampaignChallengeBoardContentParam>();
  // The only kind with fields of its own to fill; ManagerId and FinishedCallback are set for every
  // kind by ShowContent.
  if (kind == kPrivilegeMovie) {
    auto movie = std::make_shared<CampaignPrivilegeMovieUiContentParam>();
    movie->moviePath = param.privilegeMovieInfo.fileName;
    movie->campaignId = param.privilegeMovieInfo.id;
    return movie;
  }
  return std::make_shared<CampaignUiContentParamBase>();
}

IInitCampaignUiContent* CampaignTopScene::content() const {
  Engine::GameObject* shown = _contentObject.get();
  return shown ? shown->GetComponent<IInitCampaignUiContent>() : nullptr;
}

void CampaignTopScene::Create(std::shared_ptr<App::CampaignTopSceneParam> param) {
  // A null parameter becomes a default one, so the later steps can dereference _param without a
  // check.
  _param = param ? std::move(param) : std::make_shared<App::CampaignTopSceneParam>();
  set_isLoadingFinish(false);
  if (_param->campaignType == kFreebie) {
    const Engine::Handle<CampaignTopScene> self(this);
    StartRoutine(WaitForFreebieTerm([self] {
      if (CampaignTopScene* page = self.get()) page->InitContent();
    }));
    return;
  }
  InitContent();
}

Engine::Routine CampaignTopScene::WaitForFreebieTerm(std::function<void()> onFinish) {
  std::vector<std::int32_t>& agreed = App::AppliSaveData::data().freebieTermShowedIds;
  const std::int32_t id = _param->managerId;
  // An id agreed to earlier sets the flag at once, so the wait below finds its condition already
  // met.
  if (std::find(agreed.begin(), agreed.end(), id) != agreed.end()) {
    _termsConfirmed = true;
  } else if (UI::PopupManager::exists()) {
    const Engine::Handle<CampaignTopScene> self(this);
    _waitingForTerms = true;
    App::OpenEventTermsPopup(
        id,
        [self, id] {
          CampaignTopScene* page = self.get();
          if (!page) return;
          // The id is stored and saved only on agreement, so cancelled terms are asked for again
          // at the next opening.
          App::AppliSaveData::data().freebieTermShowedIds.push_back(id);
          App::AppliSaveData::Save();
          page->_waitingForTerms = false;
          page->_termsConfirmed = true;
        },
        [self] {
          if (CampaignTopScene* page = self.get()) page->OnTermsCancelled();
        },
        FREEBIE_CAMPAIGN_TERMS_OF_SERVICE);
    // The terms popup comes from a bundle; one that cannot be made leaves
    // nothing to agree to, and the page must not wait for it.
    if (NoPopupOpen()) {
      Engine::Console::Warning("the freebie terms popup did not open");
      _waitingForTerms = false;
      GiveUp(true);
      co_return;
    }
  } else {
    GiveUp(false);
    co_return;
  }
  const Engine::Handle<CampaignTopScene> self(this);
  const auto confirmed = [self] {
    const CampaignTopScene* page = self.get();
    return !page || page->_termsConfirmed || page->_givenUp;
  };
  co_await Engine::WaitUntil(confirmed);
  // Giving up ends the wait too, so the flags are read again here and the content starts only
  // after an agreement.
  if (_termsConfirmed && !_givenUp) onFinish();
}

void CampaignTopScene::OnTermsCancelled() {
  _waitingForTerms = false;
  // With _leaving set as well, Update does nothing more and cannot take a second step back in the
  // history. No error message is shown, since the user chose to leave.
  _givenUp = _leaving = true;
  Game::AppliSceneManager& navigator = Game::AppliSceneManager::instance();
  navigator.AbortSceneTransition();
  navigator.HistoryPopBackScene();
  if (UI::PopupManager::exists()) UI::PopupManager::instance().Pop();
}

void CampaignTopScene::InitContent() {
  const std::string name = ContentBundleName(*_param);
  auto& downloads = DownloadAssetManager::instance();
  // Bundle names resolve through the catalog alone: a kind or number it
  // does not list has no content here.
  if (name.empty() || !downloads.FindDownloadAssetInfo(name)) {
    Engine::Console::Warning("campaign content '" + name + "' is not in the catalog");
    return GiveUp(true);
  }
  const Engine::Handle<CampaignTopScene> self(this);
  downloads.LoadFromCacheOrDownload(
      name,
      [self](const LoadBundleData& data) {
        CampaignTopScene* page = self.get();
        if (!page) return;
        if (auto loader = data.assetBundleLoader()) {
          // The first text asset is taken as the layout and any further ones are ignored. A null
          // loader or a bundle without text falls through to the warning.
          for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Text)) {
            if (auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset))
              return page->ShowContent(std::string(text->text()));
          }
        }
        Engine::Console::Warning("campaign content bundle holds no layout");
        page->GiveUp(true);
      },
      Networking::DownloadAsset::TextErrorCallback([self](const std::string& error) {
        Engine::Console::Warning("campaign content not loaded: " + error);
        if (CampaignTopScene* page = self.get()) page->GiveUp(true);
      }));
}

void CampaignTopScene::ShowContent(const std::string& layoutText) {
  // The bundle can arrive after the time-out has given up; its layout must not appear behind the
  // error message.
  if (_givenUp) return;
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(layoutText);
  if (!read) {
    Engine::Console::Warning("campaign content layout does not read: " + read.error);
    return GiveUp(true);
  }
  Engine::GameObject* shown = Engine::Runtime::Current().Instantiate(*read.root, gameObject());
  IInitCampaignUiContent* target = shown ? shown->GetComponent<IInitCampaignUiContent>() : nullptr;
  if (!target) {
    Engine::Console::Warning("campaign content layout has no content component");
    return GiveUp(true);
  }
  // Stored before Initialize runs, so content() already finds the component if the content reports
  // ready from inside that call.
  _contentObject = Engine::Handle<Engine::GameObject>(shown);
  std::shared_ptr<CampaignUiContentParamBase> param = GetContentParam(*_param);
  param->ManagerId = _param->managerId;
  const Engine::Handle<CampaignTopScene> self(this);
  param->FinishedCallback = [self] {
    CampaignTopScene* page = self.get();
    if (page && !page->_givenUp) page->set_isLoadingFinish(true);
  };
  target->Initialize(std::move(param));
}

void CampaignTopScene::OnInAnimationBegin(const Game::HandlerParam& /*param*/) {
  // The header and footer are left alone when another page is the current one.
  if (Game::AppliSceneManager::instance().pageName() != kPageName) return;
  SetUpHeaderAndFooter();
}

void CampaignTopScene::SetUpHeaderAndFooter() {
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.ChangeType(App::HeaderType::NoTitle);
    header.SetVisible(true, false);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
}

void CampaignTopScene::GiveUp(bool tell) {
  // The first reason wins: a later failure neither opens a second message nor changes the state.
  if (_givenUp) return;
  _givenUp = true;
  // The transition fades in, so the message can be read and the step back
  // is taken once it has ended.
  set_isLoadingFinish(true);
  if (tell && UI::PopupManager::exists()) {
    UI::PopupManager::instance().OpenMessagePopup(
        MessageMasterAccessor::GetMessage(MessageDefine::game_error),
        MessageMasterAccessor::GetMessage(MessageDefine::dialog_error_download_failed));
  }
}

void CampaignTopScene::Update() {
  if (_leaving) return;
  if (_givenUp) {
    // Stepping back waits until the message is closed and the running transition has ended.
    if (!NoPopupOpen() || Game::SceneManager::instance().isProgressing()) return;
    _leaving = true;
    Game::AppliSceneManager::instance().HistoryPopBackScene();
    return;
  }
  if (isLoadingFinish() || _waitingForTerms || !NoPopupOpen()) return;
  // Only frames without a popup count: 20 seconds of loading and a popup open for 60 still make
  // 20. Unscaled time keeps the bound the same when the game's time scale changes.
  _waited += Engine::Time::unscaledDeltaTime();
  if (_waited > loadTimeOutSeconds) {
    Engine::Console::Warning("the campaign content did not become ready within its bound; going back");
    GiveUp(true);
  }
}

}  // namespace Velmo::Pages::Campaign
