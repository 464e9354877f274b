/*
 * Loads and builds what stands on the lesson stage: the characters with their speech balloons, the
 * background and the pool that creates the characters. The pool needs its load data before it
 * starts; it then downloads bundles, creates the characters, waits until none is outstanding and
 * reports itself finished, one state per update. Each character builds its skeleton asynchronously
 * and reports back once, whether the build worked, failed or took too long. Missing bundles,
 * skeletons or widgets are tolerated, so that the stage can go on with what it has.
 */
#include "pages/lesson/lesson/lesson_stage_objects.h"

#include <algorithm>

#include "app/download/appli_download_asset_manager.h"
#include "app/popups/present_texts.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/large_card.h"
#include "app/widgets/lesson_synchro_talk.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/lookups/item_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "pages/lesson/lesson/lesson_talk.h"
#include "player/store/user_data.h"
#include "story/skeleton/skeleton_animation_controller.h"
#include "story/skeleton/skeleton_factories.h"
#include "ui/icon_maker.h"

namespace Velmo::Pages::Lesson {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using ::EnumList::LessonType;
namespace Skeleton = ApplicationSkeleton;

// The half width of the stage in world units (the right screen edge).
constexpr float kScreenRightEdge = 5.68F;
// This is a message key, not the placeholder itself: the text searched for in a line is what the
// message master returns for it.
constexpr const char* kPlayerNamePlaceholder = "lesson_player_name_placeholder";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty search text matches at every position, so the loop below would not end.
  if (from.empty()) return;
  // The search goes on behind the inserted text, so a replacement that contains the search text is
  // not replaced again: "a" to "aa" turns "ba" into "baa" and stops.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Picks the skeleton source by lesson type. An event lesson is keyed by its event id where the
// others use the chapter id, and types without a case of their own share the plain lesson factory.
// The costume is the one the player's data holds at the time of the call.
std::shared_ptr<Skeleton::SkeletonFactoryBase> StageFactory(const LessonCharacterData& data) {
  const std::int32_t costume = Player::UserData::data().costumeId;
  switch (data.lessonType) {
    case LessonType::EVENT:
      return std::make_shared<Skeleton::EventLessonSkeletonFactory>(costume, data.charaId, data.eventId, data.stageNo);
    case LessonType::DAILY:
      return std::make_shared<Skeleton::DailyLessonSkeletonFactory>(costume, data.charaId, data.chapterId,
                                                                    data.stageNo);
    default:
      return std::make_shared<Skeleton::LessonSkeletonFactory>(costume, data.charaId, data.chapterId, data.stageNo);
  }
}

}  // namespace

// Lines of type NONE are taken as they come, the others go through the lesson talk lookup first.
// The name is put in afterwards, so a placeholder inside a looked-up line is replaced too. A
// player without a nickname gets an empty name.
std::string ResolveLessonLine(const LessonCharacterData& data, const std::string& message) {
  std::string text =
      data.lessonType == LessonType::NONE ? message : App::LessonTalkMessage(data.lessonType, data.eventId, message);
  // The nickname is the player's own text: a "<" in it stays a character.
  ReplaceAll(text, MessageMasterAccessor::GetMessage(kPlayerNamePlaceholder),
             App::PresentTexts::EscapeRichText(Player::UserData::data().nickName.value_or("")));
  return text;
}

// Balloon.

void LessonCharacterMessageBalloon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonCharacterMessageBalloon>("LessonCharacterMessageBalloon")
      .Field("_messageText", &LessonCharacterMessageBalloon::_messageText)
      .Field("_nameText", &LessonCharacterMessageBalloon::_nameText)
      .Field("_attrList", &LessonCharacterMessageBalloon::_attrList)
      .Field("_partnerIcon", &LessonCharacterMessageBalloon::_partnerIcon);
}

void LessonCharacterMessageBalloon::RemapReferences(const Engine::ReferenceMap& map) {
  _messageText.Remap(map);
  _nameText.Remap(map);
  for (auto& mark : _attrList) mark.Remap(map);
  _partnerIcon.Remap(map);
}

void LessonCharacterMessageBalloon::Initialize(const LessonCharacterData& data) {
  // Kept because ShowMessage needs the lesson type and event id to resolve its lines, so
  // Initialize has to come before the first message.
  _characterData = data;
  // The name plate: the character's name, its colour mark, the partner icon.
  if (Engine::Text* name = _nameText.get()) {
    name->text =
        MessageMasterAccessor::GetMessage(std::string_view(Game::MasterDataAccessor::chara().Find(data.charaId).name));
  }
  for (std::size_t i = 0; i < _attrList.size(); ++i) {
    // Attributes count from 1 and the list from 0: attribute 3 lights the mark at index 2. With 0
    // or a number beyond the list all marks stay dark.
    if (Engine::GameObject* mark = _attrList[i].get()) mark->SetActive(static_cast<int>(i) + 1 == data.attribute);
  }
  if (Engine::GameObject* icon = _partnerIcon.get()) icon->SetActive(data.isPartner);
}

void LessonCharacterMessageBalloon::ShowMessage(const std::string& message, bool /*isSynchroBuff*/) {
  Show();
  _message = ResolveLessonLine(_characterData, message);
  if (Engine::Text* text = _messageText.get()) text->text = _message;
}

// Character.

void LessonCharacterObject::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonCharacterObject>("LessonCharacterObject")
      .Field("_dropPoint", &LessonCharacterObject::_dropPoint)
      .Field("_messageBalloonTemplate", &LessonCharacterObject::_messageBalloonTemplate);
}

void LessonCharacterObject::RemapReferences(const Engine::ReferenceMap& map) {
  _dropPoint.Remap(map);
  _messageBalloonTemplate.Remap(map);
}

// Makes the balloon, then starts the skeleton build and returns without waiting for it. onFinished
// runs once when the build ends in whatever way, and possibly before this method returns if the
// factory answers at once.
void LessonCharacterObject::Initialize(const LessonCharacterData& data, Engine::GameObject* balloonParent,
                                       std::function<void()> onFinished) {
  _characterData = data;
  _onFinished = std::move(onFinished);
  if (Engine::GameObject* proto = _messageBalloonTemplate.get()) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*proto, balloonParent);
    // The partner speaks from the left and a member from the right, so their balloons do not cover
    // each other.
    copy->transform().localPosition = {data.isPartner ? -300.0F : 300.0F, 160, 0};
    if (auto* balloon = copy->GetComponent<LessonCharacterMessageBalloon>()) {
      _messageBalloon = Engine::Handle<LessonCharacterMessageBalloon>(balloon);
      balloon->Initialize(data);
      balloon->Hide();
    }
  }
  _skillSkeletonFactory = std::make_shared<Skeleton::SkillSkeletonFactory>(data.charaId);
  _skeletonFactory = StageFactory(data);
  // Must be set before CreateSkeleton: Finish ignores a call while this is false, so an answer
  // given during that call would be lost.
  _building = true;
  _waited = 0;
  const Engine::Handle<LessonCharacterObject> self(this);
  _skeletonFactory->CreateSkeleton(
      [self](Engine::GameObject* built) {
        LessonCharacterObject* character = self.get();
        if (!character) {
          // The character is gone and nothing else would take the built object, so it is destroyed
          // here.
          if (built) Engine::Runtime::Current().Destroy(built);
          return;
        }
        character->OnBuilt(built);
      },
      [self](const Skeleton::SplineBuildError&) {
        LessonCharacterObject* character = self.get();
        if (!character) return;
        Engine::Console::Warning("lesson character without skeleton: chara " +
                                 std::to_string(character->_characterData.charaId));
        // The character stays without a skeleton. The methods that need one test for it, so
        // messages still work.
        character->Finish();
      });
}

void LessonCharacterObject::Update() {
  if (!_building) return;
  // A build that never reports back (a bundle that never arrives) must not
  // hold the stage.
  _waited += Engine::Time::unscaledDeltaTime();
  // Finish clears the building flag, so a skeleton that arrives after this is destroyed in OnBuilt
  // and not attached to a stage already running.
  if (_waited >= kBuildWaitLimit) {
    Engine::Console::Warning("lesson character build timed out: chara " + std::to_string(_characterData.charaId));
    Finish();
  }
}

void LessonCharacterObject::OnBuilt(Engine::GameObject* built) {
  if (!_building) {
    // Too late: the stage went on without this character.
    if (built) Engine::Runtime::Current().Destroy(built);
    return;
  }
  if (built) {
    built->SetParent(gameObject(), false);
    built->transform().localPosition = {};
    _skeleton = Engine::Handle<Engine::GameObject>(built);
    auto* controller = built->GetComponent<Skeleton::SkeletonAnimationController>();
    // Draw order, motions and speed all go through this controller, so a skeleton that comes
    // without one is given one.
    if (!controller) controller = built->AddComponent<Skeleton::SkeletonAnimationController>();
    ResetPosition();
    // Members draw at order 1. A partner goes behind them at 0, or in front at 2 when it is marked
    // as over the layer.
    controller->SetOrderInLayer(_characterData.isPartner ? (_characterData.isOverLayerPartner ? 2 : 0) : 1);
    // Built characters stay out of sight until StartAction or Show brings them on.
    Hide();
  }
  // Also reached with a null object, since the pool waits for an answer from this character either
  // way.
  Finish();
}

// Success, error and timeout all end here. The flag lets the first one through and the callback is
// emptied as it runs, so the pool does not count one character twice.
void LessonCharacterObject::Finish() {
  if (!_building) return;
  _building = false;
  if (_onFinished) std::exchange(_onFinished, nullptr)();
}

// Looked up on each call and not cached, so a destroyed skeleton gives null. Callers have to test
// the result.
Skeleton::SkeletonAnimationController* LessonCharacterObject::Controller() const {
  Engine::GameObject* skeleton = _skeleton.get();
  return skeleton ? skeleton->GetComponent<Skeleton::SkeletonAnimationController>() : nullptr;
}

void LessonCharacterObject::Show() {
  if (Engine::GameObject* skeleton = _skeleton.get()) skeleton->SetActive(true);
}

void LessonCharacterObject::Hide() {
  // Switches off the skeleton and not the character's own object, which keeps its place and its
  // balloon.
  if (Engine::GameObject* skeleton = _skeleton.get()) skeleton->SetActive(false);
  HideMessage();
}

void LessonCharacterObject::HideMessage() {
  if (auto* balloon = _messageBalloon.get()) balloon->Hide();
}

// Plays the entrance with the line the master data holds for this character, side and mode. The
// first matching row wins. Without a match the message stays empty, so the motion plays with no
// balloon.
void LessonCharacterObject::OnStage(bool isColorfulMode) {
  const std::int32_t type = _characterData.isPartner ? 0 : 1;
  CharacterEventData entry;
  entry.motionName = _characterData.isPartner ? "c02_l" : "c02_r";
  for (const auto& row : Game::MasterDataAccessor::lessonEntrymessage().All()) {
    if (row.charaId != _characterData.charaId || row.type != type || row.colorful != (isColorfulMode ? 1 : 0)) {
      continue;
    }
    if (!row.voice.empty() && App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayVoice(row.voice);
    entry.message = MessageMasterAccessor::GetMessage(std::string_view(row.message));
    break;
  }
  StartAction(entry);
}

// Shows the character, then sets line, motion and place from one event. The event is stored before
// SetAnimation is called, because that method reads the loop flag from the stored copy.
void LessonCharacterObject::StartAction(const CharacterEventData& eventData) {
  Show();
  _eventData = eventData;
  if (eventData.message.empty()) {
    HideMessage();
  } else if (auto* balloon = _messageBalloon.get()) {
    balloon->ShowMessage(eventData.message, false);
  }
  SetAnimation(eventData.motionName);
  // A motion without the common prefix is played from the middle of the stage, at x = 0 with the
  // height kept. Nothing here moves the character back; ResetPosition does. The empty test guards
  // front().
  if (!eventData.motionName.empty() && eventData.motionName.front() != COMMON_MOTION_PREFIX) {
    Engine::Vector3 p = gameObject()->transform().localPosition;
    gameObject()->transform().localPosition = {GetPosition(Middle), p.y, 0};
  }
}

void LessonCharacterObject::SetAnimation(const std::string& motionName) {
  // An empty name or "0" stands for no change: the motion already running goes on.
  if (motionName.empty() || motionName == "0") return;
  Skeleton::SkeletonAnimationController* controller = Controller();
  if (!controller) return;
  if (_eventData.loop) {
    controller->AnimationLoop(0, motionName);
  } else {
    controller->AnimationStart(0, motionName, nullptr, false);
  }
  // Applied again after each start, so a new motion runs at the speed chosen earlier.
  controller->SetTimeScale(_timeScale);
}

// Returns the character to its side and its waiting loop. Visibility and balloon are left as they
// are.
void LessonCharacterObject::Reset() {
  ResetPosition();
  if (Skeleton::SkeletonAnimationController* controller = Controller()) {
    controller->AnimationLoop(0, _characterData.isPartner ? "01_wait_1" : "00_wait_1");
  }
}

float LessonCharacterObject::GetPosition(CharacterPosition position) {
  // Each step away from Middle is an eighth of the half width, 0.125 * 5.68 = 0.71 units, so two
  // steps make 1.42.
  return static_cast<float>(position - Middle) * 0.125F * kScreenRightEdge;
}

void LessonCharacterObject::ResetPosition() {
  Engine::Vector3 p = gameObject()->transform().localPosition;
  gameObject()->transform().localPosition = {GetPosition(_characterData.isPartner ? Left2 : Right2), p.y, 0};
}

void LessonCharacterObject::SetTimeScale(float scale) {
  // Remembered even without a skeleton, so a speed set before the build is done still reaches the
  // first motion.
  _timeScale = scale;
  if (Skeleton::SkeletonAnimationController* controller = Controller()) controller->SetTimeScale(scale);
}

// A character without a skeleton counts as not playing, so waiting for its motion ends at once.
bool LessonCharacterObject::IsPlayingAnimation() const {
  Skeleton::SkeletonAnimationController* controller = Controller();
  return controller != nullptr && controller->IsPlaying();
}

Engine::Vector3 LessonCharacterObject::DropPoint() const {
  Engine::GameObject* point = _dropPoint.get();
  // A character without a drop point lets its items fall from its own position.
  return point ? point->position() : gameObject()->position();
}

// Background.

void LessonBackground::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonBackground>("LessonBackground")
      .Field("_stageBackground", &LessonBackground::_stageBackground)
      .Field("_synchroBackground", &LessonBackground::_synchroBackground);
}

void LessonBackground::RemapReferences(const Engine::ReferenceMap& map) {
  _stageBackground.Remap(map);
  _synchroBackground.Remap(map);
}

void LessonBackground::Initialize(const std::string& bg) {
  // The picture comes with its bundle; a load error leaves the layout's.
  const std::string path = bg.empty() ? std::string() : App::PathUtils::GetLessonBackgroundPath(bg);
  Engine::Image* image = _stageBackground.get();
  // A picture the catalog does not list is not asked for, and the one from the layout stays.
  if (image && !path.empty() &&
      Networking::DownloadAsset::DownloadAssetManager::instance().FindDownloadAssetInfo(path)) {
    App::SpriteUtils::SetSprite(path, image, nullptr);
  }
  if (Engine::GameObject* synchro = _synchroBackground.get()) synchro->SetActive(false);
}

void LessonBackground::SetStage() {
  if (Engine::GameObject* synchro = _synchroBackground.get()) synchro->SetActive(false);
  if (Engine::Image* image = _stageBackground.get()) image->gameObject()->SetActive(true);
}

// Leaves the stage picture untouched: after SetSynchro it remains off until SetStage turns it on
// again.
void LessonBackground::SetSkill() {
  if (Engine::GameObject* synchro = _synchroBackground.get()) synchro->SetActive(false);
}

void LessonBackground::SetSynchro() {
  if (Engine::Image* image = _stageBackground.get()) image->gameObject()->SetActive(false);
  if (Engine::GameObject* synchro = _synchroBackground.get()) synchro->SetActive(true);
}

// Pool.

void LessonObjectPool::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonObjectPool>("LessonObjectPool")
      .Field("_characterTemplate", &LessonObjectPool::_characterTemplate)
      .Field("_messageUI", &LessonObjectPool::_messageUI);
}

void LessonObjectPool::RemapReferences(const Engine::ReferenceMap& map) {
  _characterTemplate.Remap(map);
  _messageUI.Remap(map);
  for (auto& [id, object] : _partners) object.Remap(map);
  for (auto& [id, object] : _characters) object.Remap(map);
}

// Has to come before OnStart, since the download list and the characters are made from this data.
// The total is the number of characters still awaited: 1 partner and 5 members make 6.
void LessonObjectPool::SetLoadData(const std::vector<LessonCharacterData>& partners,
                                   const std::vector<LessonCharacterData>& characters, const std::string& bg) {
  _bg = bg;
  _tempPartnerDatas = partners;
  _tempCharacterDatas = characters;
  _totalLessonMembers = static_cast<int>(partners.size() + characters.size());
}

void LessonObjectPool::OnStart() { ChangeState(State::Download); }

// Collects the bundle paths for the stage, without empty ones or repeats and in the order first
// met. The result depends on the moment: the load data is cleared once the characters are built,
// and the skeleton paths need characters that exist.
std::vector<std::string> LessonObjectPool::GetAllAssetPath() const {
  std::vector<std::string> paths;
  const auto add = [&paths](std::string path) {
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
  };
  const auto addNeeded = [&add](const std::map<std::int32_t, Engine::Handle<LessonCharacterObject>>& objects) {
    for (const auto& [id, handle] : objects) {
      if (const LessonCharacterObject* object = handle.get()) {
        for (const auto& factory : {object->stageSkeletonFactory(), object->skillSkeletonFactory()}) {
          if (!factory) continue;
          for (std::string& path : factory->CreateNeededAssetBundleList()) add(std::move(path));
        }
      }
    }
  };
  if (!_bg.empty()) add(App::PathUtils::GetLessonBackgroundPath(_bg));
  for (const LessonCharacterData& partner : _tempPartnerDatas) {
    add(App::PathUtils::GetLessonAnimationTemplatePath(partner.charaId));
  }
  // On the first download the map is still empty and adds nothing. Once characters are created,
  // their factories add the skeleton bundles.
  addNeeded(_partners);
  const std::vector<std::int32_t>& switchedBack = App::AppliSaveData::switchedExceedViewCardIds();
  for (const LessonCharacterData& member : _tempCharacterDatas) {
    // The second artwork needs at least one exceed and a card the player has not switched back. An
    // exceeded card in that list loads its first artwork here, while the medium picture below goes
    // by the exceed count alone.
    const bool secondArtwork = member.cardExceeded >= 1 &&
                               std::find(switchedBack.begin(), switchedBack.end(), member.id) == switchedBack.end();
    for (const std::string& path : App::LargeCard::GetAssetBundleNames(member.cardId, secondArtwork)) add(path);
    add(App::PathUtils::GetTexturePath(::EnumList::SpriteType::CardM, std::to_string(member.cardId),
                                       member.cardExceeded > 0));
    add(App::PathUtils::GetMemberStoryImageFilePath(member.charaId, 1, "a"));
  }
  addNeeded(_characters);
  // All jewels are included because any of them may drop; the drop popup's rows use the same image
  // names.
  for (const ::DTO::DTOItem& jewel : MasterData::Lookups::Item::FindAllJewel()) {
    add(App::PathUtils::GetTexturePath(::EnumList::SpriteType::Item,
                                       UI::IconMaker::GetImageName(::EnumList::RewardType::Item, jewel.id)));
  }
  return paths;
}

void LessonObjectPool::StartDownload() {
  _downloaded = false;
  _downloadWaited = 0;
  _requested.clear();
  // Only what the catalog lists is asked for: a bundle the content lacks
  // leaves the layout's picture rather than the error popup.
  const auto& catalog = Networking::DownloadAsset::DownloadAssetManager::instance();
  for (std::string& path : GetAllAssetPath()) {
    if (catalog.FindDownloadAssetInfo(path)) _requested.push_back(std::move(path));
  }
  // With nothing to request no callback would come, so the step is marked done here.
  if (_requested.empty()) {
    _downloaded = true;
    return;
  }
  const Engine::Handle<LessonObjectPool> self(this);
  AppDownload::AppliDownloadAssetManager::instance().DownloadBundle(
      _requested,
      [self](const auto&) {
        if (LessonObjectPool* pool = self.get()) pool->OnDownloaded();
      },
      [self](const std::string& error) {
        // The facility leaves the indicator up on an error: the stage goes
        // on with what it has, so it comes down here.
        AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
        Engine::Console::Warning("lesson stage download failed: " + error);
        // A failed download ends the waiting just as a finished one does.
        if (LessonObjectPool* pool = self.get()) pool->OnDownloaded();
      },
      true);
}

void LessonObjectPool::ChangeState(State next) {
  // The marks of the states left behind.
  if (_state == State::Download) _loadingProgress = 0.25F;
  if (_state == State::Member) _loadingProgress = 0.5F;
  if (_state == State::Etc) _loadingProgress = 0.75F;
  _state = next;
  // Set after the marks above: leaving Etc writes 0.75 and this raises it to 1 in the same call,
  // so progress ends full.
  if (next == State::Finished) _loadingProgress = 1.0F;
  if (next == State::Download) StartDownload();
  if (next == State::Member) {
    for (const LessonCharacterData& data : _tempPartnerDatas) {
      if (LessonCharacterObject* object = CreateCharacter(data)) {
        // emplace keeps the first entry for an id, so ids have to be unique within each list.
        // Partners and members have separate maps and may share an id.
        _partners.emplace(data.id, Engine::Handle<LessonCharacterObject>(object));
      }
    }
    for (const LessonCharacterData& data : _tempCharacterDatas) {
      if (LessonCharacterObject* object = CreateCharacter(data)) {
        _characters.emplace(data.id, Engine::Handle<LessonCharacterObject>(object));
      }
    }
  }
}

// Moves on by at most one state per call, so even with nothing to load the pool needs several
// updates to finish.
void LessonObjectPool::OnUpdate() {
  switch (_state) {
    // The skeleton bundles are fetched by each character's factory.
    case State::Download:
      _downloadWaited += Engine::Time::unscaledDeltaTime();
      // Counted in unscaled time, so a slowed or stopped game clock does not lengthen the wait.
      if (!_downloaded && _downloadWaited >= kDownloadWaitLimit) {
        Engine::Console::Warning("lesson stage download timed out");
        AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
        _downloaded = true;
      }
      if (_downloaded) ChangeState(State::Member);
      break;
    case State::Member:
      // Also true at once for a stage without characters. The load data has served its purpose by
      // now and is dropped.
      if (_totalLessonMembers < 1) {
        _tempPartnerDatas.clear();
        _tempCharacterDatas.clear();
        ChangeState(State::Etc);
      }
      break;
    case State::Etc: ChangeState(State::Finished); break;
    default: break;
  }
}

LessonCharacterObject* LessonObjectPool::CreateCharacter(const LessonCharacterData& data) {
  LessonCharacterObject* proto = _characterTemplate.get();
  if (!proto) {
    // No character means no callback to report it, so the count is lowered by hand. Otherwise the
    // Member state would wait for good.
    --_totalLessonMembers;
    return nullptr;
  }
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*proto->gameObject(), gameObject());
  copy->SetActive(true);
  copy->SetName((data.isPartner ? "Partner-" + std::to_string(data.charaId) : "Chara-" + std::to_string(data.cardId)));
  auto* object = copy->GetComponent<LessonCharacterObject>();
  const Engine::Handle<LessonObjectPool> self(this);
  // Balloons go under the message layer, or under the pool itself when the layout has none. The
  // callback holds a handle because the build may outlast the pool.
  object->Initialize(data, _messageUI.get() ? _messageUI.get() : gameObject(), [self] {
    if (LessonObjectPool* pool = self.get()) pool->OnCharacterBuilt();
  });
  return object;
}

// Null both for an unknown id and for a character that has since been destroyed.
LessonCharacterObject* LessonObjectPool::GetPartnerInstance(std::int32_t id) const {
  auto it = _partners.find(id);
  return it == _partners.end() ? nullptr : it->second.get();
}

LessonCharacterObject* LessonObjectPool::GetCharaInstance(std::int32_t id) const {
  auto it = _characters.find(id);
  return it == _characters.end() ? nullptr : it->second.get();
}

// Partners come first, then members, each group in ascending id order as the maps keep it.
// Destroyed characters are left out.
std::vector<LessonCharacterObject*> LessonObjectPool::All() const {
  std::vector<LessonCharacterObject*> all;
  for (const auto& [id, object] : _partners) {
    if (object.get()) all.push_back(object.get());
  }
  for (const auto& [id, object] : _characters) {
    if (object.get()) all.push_back(object.get());
  }
  return all;
}

// A new component type in this group has to be added here to be registered with the others.
void RegisterLessonStageObjectTypes() {
  LessonCharacterMessageBalloon::RegisterLayoutType();
  LessonCharacterObject::RegisterLayoutType();
  LessonBackground::RegisterLayoutType();
  LessonObjectPool::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Lesson
