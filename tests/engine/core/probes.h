// Components that record what the runtime does to them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Velmo::Engine::Probes {

using Journal = std::vector<std::string>;

// Writes one "tag:hook" entry for each hook, so several recorders can share a journal and their
// relative order can be compared.
class Recorder : public ComponentBase<Recorder> {
 public:
  Recorder() = default;
  Recorder(Journal& j, std::string t) : journal(&j), tag(std::move(t)) {}
  // Not owned: it must outlive the component, whose OnDestroy still writes to it. When null,
  // nothing is recorded.
  Journal* journal = nullptr;
  std::string tag;
  std::function<void(Recorder&)> onUpdate;

  void Note(const std::string& what) {
    if (journal) journal->push_back(tag + ":" + what);
  }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the callback, so the entry stands even if onUpdate throws or destroys this
    // object.
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

inline Recorder* AddRecorder(GameObject* o, Journal& j, const std::string& tag) {
  return o->AddComponent<Recorder>(j, tag);
}

}  // namespace Velmo::Engine::Probes
