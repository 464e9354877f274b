// The lesson stage: the background, the partners and the deck members as
// skeletal characters with a speech balloon each, and the pool that
// builds every character before play. The pool walks Download → Member →
// Etc → Finished. Download fetches, with the loading indicator, the
// stage's bundles the catalog lists (background, skill templates, card and
// member pictures, jewel icons); a failed download, or one that has not
// reported back within `kDownloadWaitLimit`, lets the pool go on with what
// it has. A character whose skeleton cannot be built (or whose build never
// reports back within `kBuildWaitLimit`) counts as built and stays without
// a picture, so a missing asset never holds the stage.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pages/lesson/lesson/lesson_views.h"

namespace Velmo::ApplicationSkeleton {
class SkeletonFactoryBase;
class SkeletonAnimationController;
}  // namespace Velmo::ApplicationSkeleton

namespace Velmo::Pages::Lesson {

// A talk line or motion for one character.
struct CharacterEventData {
  std::string message;
  std::string motionName;
  bool loop = false;
  bool isSynchroBuff = false;
};

// The text a talk line names, through the talk table of the lesson kind;
// the name itself when the table has no such row, and for `NONE` the given
// text. The player-name placeholder becomes the player's nickname.
std::string ResolveLessonLine(const LessonCharacterData& data, const std::string& message);

class LessonCharacterMessageBalloon : public Engine::ComponentBase<LessonCharacterMessageBalloon> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(const LessonCharacterData& data);
  void Show() { gameObject()->SetActive(true); }
  void Hide() { gameObject()->SetActive(false); }
  void ShowMessage(const std::string& message, bool isSynchroBuff);
  const std::string& message() const { return _message; }

 private:
  Engine::Handle<Engine::Text> _messageText;
  Engine::Handle<Engine::Text> _nameText;
  std::vector<Engine::Handle<Engine::GameObject>> _attrList;
  Engine::Handle<Engine::GameObject> _partnerIcon;
  std::string _message;
  LessonCharacterData _characterData;
};

class LessonCharacterObject : public Engine::ComponentBase<LessonCharacterObject> {
 public:
  static constexpr const char* COMMON_JOIN_MOTION = "c02";
  static constexpr char COMMON_MOTION_PREFIX = 'c';
  // Longest real time a skeleton build may take before the character goes
  // on without a picture.
  static constexpr double kBuildWaitLimit = 5.0;
  enum CharacterPosition { Left3 = 1, Left2, Left, Middle, Right, Right2, Right3 };

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  // Builds the balloon under `balloonParent` and starts the skeleton's
  // build; `onFinished` runs once, built or not.
  void Initialize(const LessonCharacterData& data, Engine::GameObject* balloonParent, std::function<void()> onFinished);
  void Show();
  void Hide();
  void OnStage(bool isColorfulMode);
  void StartAction(const CharacterEventData& eventData);
  void HideMessage();
  void SetAnimation(const std::string& motionName);
  void Reset();
  void ResetPosition();
  static float GetPosition(CharacterPosition position);
  void SetTimeScale(float scale);
  bool IsPlayingAnimation() const;
  bool HasSkeleton() const { return _skeleton.get() != nullptr; }
  Engine::Vector3 DropPoint() const;
  const LessonCharacterData& data() const { return _characterData; }
  LessonCharacterMessageBalloon* balloon() const { return _messageBalloon.get(); }
  const std::shared_ptr<ApplicationSkeleton::SkeletonFactoryBase>& stageSkeletonFactory() const {
    return _skeletonFactory;
  }
  // The skill cut-in's skeleton source of this character.
  const std::shared_ptr<ApplicationSkeleton::SkeletonFactoryBase>& skillSkeletonFactory() const {
    return _skillSkeletonFactory;
  }

 protected:
  void Update() override;

 private:
  void OnBuilt(Engine::GameObject* skeleton);
  void Finish();
  ApplicationSkeleton::SkeletonAnimationController* Controller() const;

  Engine::Handle<Engine::GameObject> _dropPoint;
  Engine::Handle<Engine::GameObject> _messageBalloonTemplate;
  LessonCharacterData _characterData;
  Engine::Handle<Engine::GameObject> _skeleton;
  Engine::Handle<LessonCharacterMessageBalloon> _messageBalloon;
  std::shared_ptr<ApplicationSkeleton::SkeletonFactoryBase> _skeletonFactory;
  std::shared_ptr<ApplicationSkeleton::SkeletonFactoryBase> _skillSkeletonFactory;
  std::function<void()> _onFinished;
  CharacterEventData _eventData;
  double _waited = 0;
  bool _building = false;
  float _timeScale = 1;
};

class LessonBackground : public Engine::ComponentBase<LessonBackground> {
 public:
  static constexpr const char* kBackgroundFolder = "partial/textures/zemra/sd_bg";
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(const std::string& bg);
  void SetStage();
  void SetSkill();
  void SetSynchro();

 private:
  Engine::Handle<Engine::Image> _stageBackground;
  Engine::Handle<Engine::GameObject> _synchroBackground;
};

class LessonObjectPool : public Engine::ComponentBase<LessonObjectPool> {
 public:
  enum class State { None, Download, Member, Etc, Finished };
  // Longest real time the stage's download may take before the pool goes
  // on without it (well inside the lesson's own loading bound).
  static constexpr double kDownloadWaitLimit = 4.0;
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  // `bg` is the stage master's background.
  void SetLoadData(const std::vector<LessonCharacterData>& partners, const std::vector<LessonCharacterData>& characters,
                   const std::string& bg = {});
  // Every bundle the stage shows, in the order they are fetched.
  std::vector<std::string> GetAllAssetPath() const;
  // The bundles the last download asked for: those of GetAllAssetPath the
  // catalog lists.
  const std::vector<std::string>& requestedBundles() const { return _requested; }
  void OnStart();
  // One step of the loading states.
  void OnUpdate();
  bool IsFinishedLoading() const { return _loadingProgress >= 1.0F; }
  float loadingProgress() const { return _loadingProgress; }
  State state() const { return _state; }

  LessonCharacterObject* GetPartnerInstance(std::int32_t id) const;
  LessonCharacterObject* GetCharaInstance(std::int32_t id) const;
  std::vector<LessonCharacterObject*> All() const;

 private:
  void ChangeState(State next);
  void StartDownload();
  void OnDownloaded() { _downloaded = true; }
  void OnCharacterBuilt() { --_totalLessonMembers; }
  LessonCharacterObject* CreateCharacter(const LessonCharacterData& data);

  Engine::Handle<LessonCharacterObject> _characterTemplate;
  Engine::Handle<Engine::GameObject> _messageUI;
  std::vector<LessonCharacterData> _tempPartnerDatas;
  std::vector<LessonCharacterData> _tempCharacterDatas;
  std::map<std::int32_t, Engine::Handle<LessonCharacterObject>> _partners;
  std::map<std::int32_t, Engine::Handle<LessonCharacterObject>> _characters;
  std::string _bg;
  std::vector<std::string> _requested;
  bool _downloaded = false;
  double _downloadWaited = 0;
  int _totalLessonMembers = 0;  // characters still being built
  float _loadingProgress = 0;
  State _state = State::None;
};

void RegisterLessonStageObjectTypes();

}  // namespace Velmo::Pages::Lesson
