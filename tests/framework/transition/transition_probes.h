// Components and helpers the transition tests watch the framework with:
// receivers that write every event they hear into a journal, probe pages and
// a probe scene root, stoppers whose flags the test sets, and a releaser
// that records the release steps in the same journal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "framework/scene/page_change_releaser.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "framework/scene/transition_stopper.h"

namespace Velmo::Game::Probes {

using Journal = std::vector<std::string>;

// Receives every page event.
class PageEvents : public IPageSceneOutAnimationBeginEventHandler,
                   public ITransitionPageSceneRequestEventHandler,
                   public IPageSceneOutAnimationFinishEventHandler,
                   public IDestoryPageSceneEventHandler,
                   public ICreatePageSceneEventHandler,
                   public IPageSceneInAnimationBeginEventHandler,
                   public IPageSceneInAnimationFinishEventHandler,
                   public ITransitionPageSceneFinishEventHandler {
 public:
  Journal* journal = nullptr;
  std::string tag;
  std::vector<HandlerParam> params;  // what each event carried, in order
  std::function<void(const std::string& event)> onEvent;

  void OnTransitionSceneRequest(const HandlerParam& p) override { Note("Request", p); }
  void OnOutAnimationBegin(const HandlerParam& p) override { Note("OutBegin", p); }
  void OnOutAnimationFinish(const HandlerParam& p) override { Note("OutFinish", p); }
  void OnDestoryScene(const HandlerParam& p) override { Note("Destroy", p); }
  void OnCreateScene(const HandlerParam& p) override { Note("CreateEv", p); }
  void OnInAnimationBegin(const HandlerParam& p) override { Note("InBegin", p); }
  void OnInAnimationFinish(const HandlerParam& p) override { Note("InFinish", p); }
  void OnTransitionSceneFinish(const HandlerParam& p) override { Note("Finish", p); }

 protected:
  void Note(const std::string& what, const HandlerParam& p) {
    if (journal) journal->push_back(tag + ":" + what);
    params.push_back(p);
    if (onEvent) onEvent(what);
  }
};

// Receives every host-scene event.
class SceneEvents : public ITransitionSceneRequestEventHandler,
                    public ISceneOutAnimationBeginEventHandler,
                    public ISceneOutAnimationFinishEventHandler,
                    public IDestorySceneEventHandler,
                    public ICreateSceneEventHandler,
                    public ISceneInAnimationBeginEventHandler,
                    public ISceneInAnimationFinishEventHandler,
                    public ITransitionSceneFinishEventHandler {
 public:
  Journal* journal = nullptr;
  std::string tag;

  void OnTransitionSceneRequest(const HandlerParam&) override { Note("SceneRequest"); }
  void OnOutAnimationBegin(const HandlerParam&) override { Note("SceneOutBegin"); }
  void OnOutAnimationFinish(const HandlerParam&) override { Note("SceneOutFinish"); }
  void OnDestoryScene(const HandlerParam&) override { Note("SceneDestroy"); }
  void OnCreateScene(const HandlerParam&) override { Note("SceneCreateEv"); }
  void OnInAnimationBegin(const HandlerParam&) override { Note("SceneInBegin"); }
  void OnInAnimationFinish(const HandlerParam&) override { Note("SceneInFinish"); }
  void OnTransitionSceneFinish(const HandlerParam&) override { Note("SceneFinish"); }

 private:
  void Note(const std::string& what) {
    if (journal) journal->push_back(tag + ":" + what);
  }
};

class PageListener : public Engine::ComponentBase<PageListener>, public PageEvents {};
class SceneListener : public Engine::ComponentBase<SceneListener>, public SceneEvents {};

// The parameter record of the probe pages.
class PageParam : public ParamObject {
 public:
  explicit PageParam(std::string v = "") : value(std::move(v)) {}
  std::string value;
};

// A page that hears every page event and notes its creation and its end.
class ProbePage : public Engine::ComponentBase<ProbePage, PageSceneRoot<PageParam>>, public PageEvents {
 public:
  using PageSceneRoot<PageParam>::Create;
  std::shared_ptr<PageParam> received;
  int createCount = 0;
  bool holdLoading = false;  // keeps isLoadingFinish false from Create on
  std::function<void(ProbePage&)> onCreate;

  void Create(std::shared_ptr<PageParam> param) override {
    received = std::move(param);
    ++createCount;
    if (journal) journal->push_back(tag + ":Create");
    if (holdLoading) set_isLoadingFinish(false);
    if (onCreate) onCreate(*this);
  }
};

// The root of a probe host scene.
class ProbeSceneRoot : public Engine::ComponentBase<ProbeSceneRoot, SceneRoot<>>, public SceneEvents {
 public:
  using SceneRoot<>::Create;
  void Create() override {
    if (SceneEvents::journal) SceneEvents::journal->push_back(SceneEvents::tag + ":Create");
  }
};

// Holds a transition in every wait state while its flags say so; it can
// raise its request flag from inside the request event.
class Stopper : public Engine::ComponentBase<Stopper>,
                public IChangeSceneRequestStopper,
                public ICreateNewSceneStopper,
                public IInAnimationStopper,
                public ITransitionPageSceneRequestEventHandler {
 public:
  bool hold = false;
  bool holdOnRequest = false;  // raise `hold` when the request event comes
  mutable int asked = 0;

  bool isStopEnable() const override {
    ++asked;
    return hold;
  }
  void OnTransitionSceneRequest(const HandlerParam&) override {
    if (holdOnRequest) hold = true;
  }
};

// Only one of the three stopper kinds.
template <class Kind>
class OneStopper : public Engine::ComponentBase<OneStopper<Kind>>, public Kind {
 public:
  bool hold = false;
  mutable int asked = 0;
  bool isStopEnable() const override {
    ++asked;
    return hold;
  }
};

class RecordingReleaser : public IPageChangeReleaser {
 public:
  explicit RecordingReleaser(Journal& j) : journal(&j) {}
  Journal* journal;
  void ClearDownloadRequest() override { journal->push_back("R:ClearDownloadRequest"); }
  void AbortDownloads() override { journal->push_back("R:AbortDownloads"); }
  void ClearRegisteredDownloads() override { journal->push_back("R:ClearRegisteredDownloads"); }
  void AutoReleaseBundles(bool isForce) override {
    journal->push_back(std::string("R:AutoReleaseBundles(") + (isForce ? "true" : "false") + ")");
  }
  void AutoReleaseSceneObjects() override { journal->push_back("R:AutoReleaseSceneObjects"); }
  void UnloadUnusedAssets() override { journal->push_back("R:UnloadUnusedAssets"); }
  void CollectMemory() override { journal->push_back("R:CollectMemory"); }
};

// A page layout: a probe page root named `name` with `children` plain
// objects below it.
inline std::unique_ptr<Engine::GameObject> BuildPage(Journal& journal, const std::string& name, int children = 0) {
  auto root = Engine::GameObject::CreatePrototype(name);
  auto* page = root->AddComponent<ProbePage>();
  page->journal = &journal;
  page->tag = name;
  for (int i = 0; i < children; ++i) Engine::GameObject::Create("part" + std::to_string(i), root.get());
  return root;
}

// Registers built-in page layouts under their own names.
inline void RegisterPages(Journal& journal, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    std::string n = name;
    Engine::Resources::RegisterLayout(n, [&journal, n] { return BuildPage(journal, n); });
  }
}

inline PageListener* AddPageListener(Journal& journal, const std::string& tag) {
  auto* l = Engine::GameObject::Create(tag)->AddComponent<PageListener>();
  l->journal = &journal;
  l->tag = tag;
  return l;
}

// The live probe page of that name, or none.
inline ProbePage* FindPage(const std::string& tag) {
  for (ProbePage* p : Engine::Runtime::Current().FindObjectsOfType<ProbePage>())
    if (p->tag == tag) return p;
  return nullptr;
}

}  // namespace Velmo::Game::Probes
